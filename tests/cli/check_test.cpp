// Tests that --check shows each product's cycles and rows now and after, and ends as the update
// would.
#include "cli_fixture.h"
#include "publish/previous_database.h"
#include "run/holdings_record.h"
#include "support/cycle_folder.h"
#include "support/product_states.h"
#include "support/sql_rows.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// --check: the update's preview, which changes nothing.

namespace quill::cli {
namespace {

namespace fs = std::filesystem;
using test::read_file;

class Check : public Cli {
protected:
    // Path at which a previous database of the product would be kept in the work folder. The tests
    // only assert that a check never creates one.
    std::string previous_of(ProductIndex product) const {
        return previous_database_path(work_file(""), TargetTable[product]);
    }
};

// Setup: an update from a 2601 folder goes to skelmar-builder alone, so Skelmar Builder holds
// cycle 2601 and the Brannock product holds only its seed rows. The check then previews waypoints
// and airways from the 2606 sample.
TEST_F(Check, ShowsNowAndAfterWithoutChangingAnything) {
    const std::string first = install(ProductIndex{0});
    const std::string second = install(ProductIndex{5});
    const test::CycleFolder older("2601", "2601", "2601", "2601");
    // ASSERT rather than EXPECT: if the setup update fails, the expected "now" lines could not
    // hold.
    ASSERT_EQ(run({"--targets", "skelmar-builder", older.path()}).status, kSuccess);
    // These snapshots are taken after the setup run, so the comparisons below catch only what the
    // check itself writes.
    const std::string first_before = read_file(first);
    const std::string second_before = read_file(second);
    const std::string record_before = read_file(work_file(kHoldingsRecordName));

    // Airports and navaids are not asked for. Their "after" columns in the expected text stay at
    // what Skelmar Builder holds now.
    const Result r = run({"--check", "--categories", "waypoints,airways", sample});

    EXPECT_EQ(r.status, kSuccess) << r.err;
    EXPECT_EQ(r.err, "");
    // Worked case for the Brannock product: kSeedRows puts one row in each of NavNDB, NavAirway
    // and NavWPT and none in Airport. That gives "0 rows" for airports and "1 row" for the others,
    // with the cycle unknown. Its "after" airports and navaids take Skelmar Builder's 2601 counts,
    // 41 and 29.
    const std::string expected =
        "Source files in " + sample +
        ":\n"
        "  earth_fix.dat: data cycle 2606, 12 fixes\n"
        "  earth_awy.dat: data cycle 2606, 15 airway segments\n"
        "Product databases:\n"
        "  Skelmar Builder\t" +
        first +
        "\n"
        "    airports: now data cycle 2601, 41 rows; after data cycle 2601, 41 rows\n"
        "    navaids: now data cycle 2601, 29 rows; after data cycle 2601, 29 rows\n"
        "    waypoints: now data cycle 2601, 12 rows; after data cycle 2606, 12 rows\n"
        "    airways: now data cycle 2601, 30 rows; after data cycle 2606, 30 rows\n"
        "  Brannock 3 EFIS Moving Map\t" +
        second +
        "\n"
        "    airports: now data cycle unknown, 0 rows; after data cycle 2601, 41 rows\n"
        "    navaids: now data cycle unknown, 1 row; after data cycle 2601, 29 rows\n"
        "    waypoints: now data cycle unknown, 1 row; after data cycle 2606, 12 rows\n"
        "    airways: now data cycle unknown, 1 row; after data cycle 2606, 30 rows\n"
        "Nothing was changed.\n";
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(read_file(first), first_before);
    EXPECT_EQ(read_file(second), second_before);
    EXPECT_EQ(read_file(work_file(kHoldingsRecordName)), record_before);
    // Only the second product is looked at here, since the setup update already wrote to the
    // first.
    EXPECT_FALSE(fs::exists(previous_of(ProductIndex{5}))) << "a check keeps no previous database";
}

TEST_F(Check, EndsAsTheUpdateWouldAndNamesWhatItWouldPassOver) {
    const std::string busy = install(ProductIndex{0});
    const std::string free = install(ProductIndex{5});
    const std::string busy_before = read_file(busy);
    const std::string free_before = read_file(free);
    // Declared outside the block so the RunningProduct is gone before the assertions read the
    // files.
    Result r;
    {
        // Busy holds the database open for writing for the length of the check only.
        const test::RunningProduct product(busy, test::RunningProduct::Mode::Writing);
        r = run({"--check", "--categories", "waypoints", sample});
    }
    // The check changes nothing, yet it returns the status the update would give when one product
    // is passed over.
    EXPECT_EQ(r.status, kSomeNotUpdated) << r.err;
    EXPECT_NE(r.out.find("  Skelmar Builder\t" + busy +
                         "\n    would not be updated: in use by another program\n"),
              std::string::npos)
        << r.out;
    // The free product still gets its preview. It shows "unknown" and "1 row" because kSeedRows
    // names no cycle and holds one waypoint.
    EXPECT_NE(
        r.out.find("waypoints: now data cycle unknown, 1 row; after data cycle 2606, 12 rows\n"),
        std::string::npos)
        << r.out;
    EXPECT_EQ(read_file(busy), busy_before);
    EXPECT_EQ(read_file(free), free_before);
    // Neither product gets a previous database: not the one passed over, nor the one that would
    // have been updated.
    EXPECT_FALSE(fs::exists(previous_of(ProductIndex{0})));
    EXPECT_FALSE(fs::exists(previous_of(ProductIndex{5})));
}

TEST_F(Check, TellsEachFilesWarningsBesideItAndRefusesWhatAnUpdateWould) {
    const std::string product = install(ProductIndex{0});
    const std::string before = read_file(product);
    const test::TempDir cycle;
    // Only fixes and airways are copied, so the check covers just those two source files.
    for (const char* name : {"earth_fix.dat", "earth_awy.dat"})
        fs::copy_file(sample + "/" + name, cycle / name);
    const std::string fixes = read_file(cycle / "earth_fix.dat");
    test::write_file(cycle / "earth_fix.dat",
                     fixes.substr(0, fixes.find('\n', fixes.size() / 2) + 1));

    // Without --accept-cut-short the check refuses the cut file as an update would, with kFailed
    // and the reason on the error stream.
    const Result refused_cut = run({"--check", cycle.path()});
    EXPECT_EQ(refused_cut.status, kFailed);
    EXPECT_NE(refused_cut.err.find(
                  "earth_fix.dat does not end with its end line 99: it may have been cut short."),
              std::string::npos)
        << refused_cut.err;

    // With the flag the check goes on. The warning sits indented beneath the fix file's line,
    // before the airway file's line, and only 5 fixes remain.
    const Result cut = run({"--check", "--accept-cut-short", cycle.path()});
    EXPECT_EQ(cut.status, kSuccess) << cut.err;
    EXPECT_NE(cut.out.find("  earth_fix.dat: data cycle 2606, 5 fixes\n"
                           "    Warning: earth_fix.dat does not end with its end line 99; it may "
                           "have been cut short\n"
                           "  earth_awy.dat: "),
              std::string::npos)
        << cut.out;

    // An empty airway file is refused even with --accept-cut-short, so that flag only lets through
    // a file that is cut short.
    test::write_file(cycle / "earth_awy.dat", "");
    const Result refused = run({"--check", "--accept-cut-short", cycle.path()});
    EXPECT_EQ(refused.status, kFailed);
    EXPECT_NE(refused.err.find("earth_awy.dat holds no airway"), std::string::npos) << refused.err;
    // The product is compared after all three runs: neither a refusal nor a passing check writes
    // to it.
    EXPECT_EQ(read_file(product), before);
}

// Each apt.dat line that cannot be converted is told with its place, and
// one line counts them all, in the update and in the check alike.
TEST_F(Check, CountsTheAirportLinesLeftOutAsTheUpdateDoes) {
    install(ProductIndex{0});
    const test::TempDir cycle;
    std::string airports = read_file(sample + "/apt.dat");
    const std::size_t fifth = [&] {
        std::size_t at = 0;
        for (int line = 1; line < 5; ++line) at = airports.find('\n', at) + 1;
        return at;
    }();
    airports.insert(fifth, "100 ab\n100 cd\n");
    test::write_file(cycle / "apt.dat", airports);
    const std::string path = cycle / "apt.dat";
    // Each line left out is told on the error stream with its text, then the file's path and line
    // number. The check and the update produce the same text for this.
    const std::string told = "Error in apt.dat at line (data read): 100 ab\n" + path +
                             ", line 5\nError in apt.dat at line (data read): 100 cd\n" + path +
                             ", line 6\n";
    const std::string summary =
        "Warning: 2 lines of apt.dat were left out: they could not be read as airport data\n";

    // In the check, the per-line errors go to the error stream while the summary goes to standard
    // output, beneath apt.dat's line.
    const Result check = run({"--check", "--categories", "airports", cycle.path()});
    EXPECT_EQ(check.status, kSuccess) << check.err;
    EXPECT_EQ(check.err, told);
    EXPECT_NE(check.out.find("  apt.dat: data cycle 2606, 8 airports\n    " + summary),
              std::string::npos)
        << check.out;

    // The update puts both on the error stream, with the summary after the per-line errors.
    const Result update = run({"--categories", "airports", cycle.path()});
    EXPECT_EQ(update.status, kSuccess) << update.err;
    EXPECT_EQ(update.err, told + summary);
}

// A product file in each state an update meets, selected after a product
// that seeds the work database: the check ends as the update does, and
// names the same reason for a product it would pass over.
struct ProductFileCase {
    // Used by PrintTo and as the generated test name.
    const char* name;
    // Puts the product file at the path in its state; what it gives lives
    // through both runs.
    std::function<std::shared_ptr<void>(const std::string& path)> make;
    // The status expected from both the check and the update.
    int status;
};

void PrintTo(const ProductFileCase& c, std::ostream* out) { *out << c.name; }

class ProductFile : public Check, public testing::WithParamInterface<ProductFileCase> {};

TEST_P(ProductFile, IsTakenByTheCheckAsByTheUpdate) {
    // Product 0 is installed first so that it seeds the work database, leaving the product under
    // test as the one that is passed over or taken.
    install(ProductIndex{0});
    const std::string product = install(ProductIndex{5});
    // Holding the returned object keeps any hold, such as a running product, in place through both
    // runs below.
    const std::shared_ptr<void> state = GetParam().make(product);

    // The check runs first, because the update may change the product file the check is meant to
    // see.
    const Result check = run({"--check", "--categories", "waypoints", sample});
    const Result update = run({"--categories", "waypoints", sample});

    EXPECT_EQ(check.status, GetParam().status) << check.out << check.err;
    EXPECT_EQ(update.status, GetParam().status) << update.out << update.err;
    const std::string said = "    would not be updated: ";
    // In the check's output, this text introduces the reason a product would be passed over.
    const std::size_t at = check.out.find(said);
    if (GetParam().status == kSuccess) {
        EXPECT_EQ(at, std::string::npos) << check.out;
        return;
    }
    ASSERT_NE(at, std::string::npos) << check.out;
    // The reason runs from just after the marker to the end of that line.
    const std::size_t from = at + said.size();
    const std::string reason = check.out.substr(from, check.out.find('\n', from) - from);
    // The update's error stream must name the same reason, which ties the preview to the real
    // outcome.
    EXPECT_NE(update.err.find(reason), std::string::npos) << reason << "\n" << update.err;
}

// An empty pointer, for states that leave nothing to keep alive.
std::shared_ptr<void> nothing_held() { return {}; }

INSTANTIATE_TEST_SUITE_P(
    Cases, ProductFile,
    testing::Values(ProductFileCase{"empty",
                                    [](const std::string& path) {
                                        // Both an empty file and a database without NavWPT are
                                        // expected to be taken and updated (kSuccess).
                                        test::write_file(path, "");
                                        return nothing_held();
                                    },
                                    kSuccess},
                    ProductFileCase{"table_missing",
                                    [](const std::string& path) {
                                        test::sql_exec(path, "DROP TABLE NavWPT");
                                        return nothing_held();
                                    },
                                    kSuccess},
                    ProductFileCase{"not_sqlite",
                                    [](const std::string& path) {
                                        // 4096 bytes of 'x' do not form a database, so this
                                        // product is passed over.
                                        test::write_file(path, std::string(4096, 'x'));
                                        return nothing_held();
                                    },
                                    kSomeNotUpdated},
                    ProductFileCase{"read_only",
                                    [](const std::string& path) {
                                        test::mark_read_only(path);
                                        return nothing_held();
                                    },
                                    kSomeNotUpdated},
                    ProductFileCase{"folder",
                                    [](const std::string& path) {
                                        // The product's path becomes a folder.
                                        fs::remove(test::fs_path(path));
                                        fs::create_directory(test::fs_path(path));
                                        return nothing_held();
                                    },
                                    kSomeNotUpdated},
                    ProductFileCase{"in_use",
                                    [](const std::string& path) {
                                        // The RunningProduct is wrapped in shared_ptr<void>, so it
                                        // stays open writing until the test drops the returned
                                        // pointer.
                                        return std::shared_ptr<void>(
                                            std::make_shared<test::RunningProduct>(
                                                path, test::RunningProduct::Mode::Writing));
                                    },
                                    kSomeNotUpdated}),
    [](const testing::TestParamInfo<ProductFileCase>& case_info) {
        // Case names become the test names, so each must be a valid, distinct identifier.
        return std::string(case_info.param.name);
    });

// Airway points find their fixes among the waypoints and navaids the work
// database holds; a segment with an end not found is left out, and said so,
// by the update and by the check alike.
struct LeftOutCase {
    const char* name;
    const char* categories;
    const char* warning; // "" for none
    // NavAirway row count expected after the update.
    long long airway_rows;
};

void PrintTo(const LeftOutCase& c, std::ostream* out) { *out << c.name; }

class LeftOutSegments : public Check, public testing::WithParamInterface<LeftOutCase> {};

TEST_P(LeftOutSegments, AreCountedByTheUpdateAndForeseenByTheCheck) {
    // Installed with no extra SQL, so NavAirway holds only what the update loads and the count
    // below is exact.
    const std::string product = install(ProductIndex{7}, "");
    const LeftOutCase& c = GetParam();
    // The newline is added only for a non-empty warning, so an empty one compares equal to an
    // empty error stream.
    const std::string warning = std::string(c.warning) + (*c.warning ? "\n" : "");

    const Result check = run({"--check", "--categories", c.categories, sample});
    EXPECT_EQ(check.status, kSuccess) << check.err;
    const std::size_t awy =
        check.out.find("  earth_awy.dat: data cycle 2606, 15 airway segments\n");
    ASSERT_NE(awy, std::string::npos) << check.out;
    // The text after the airway file's line, where any foreseen warning must come first.
    const std::string after_file = check.out.substr(check.out.find('\n', awy) + 1);
    // With no warning, the next line must be the product header, which means no warning lines of
    // any kind follow.
    if (*c.warning) EXPECT_TRUE(after_file.starts_with("    " + warning)) << check.out;
    else EXPECT_TRUE(after_file.starts_with("Product databases:")) << check.out;

    const Result update = run({"--categories", c.categories, sample});
    EXPECT_EQ(update.status, kSuccess) << update.err;
    // The update's error stream is exactly the warning, or empty.
    EXPECT_EQ(update.err, warning);
    EXPECT_EQ(test::sql_count(product, "SELECT count(*) FROM NavAirway"), c.airway_rows);
}

// Airways alone, or airways with waypoints but without navaids, both give the same warning. Only
// with navaids and waypoints together is there no warning and 30 rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeftOutSegments,
    testing::Values(
        LeftOutCase{"airways_alone", "airways",
                    "Warning: 15 airway segments of earth_awy.dat were left out (6 high, 9 low): "
                    "an end's fix "
                    "is not among the waypoints and navaids the product databases will hold; "
                    "update Waypoints and Nav Aids together with Airways",
                    0},
        LeftOutCase{"without_navaids", "waypoints,airways",
                    "Warning: 15 airway segments of earth_awy.dat were left out (6 high, 9 low): "
                    "an end's fix "
                    "is not among the waypoints and navaids the product databases will hold; "
                    "update Waypoints and Nav Aids together with Airways",
                    14},
        LeftOutCase{"with_their_fixes", "navaids,waypoints,airways", "", 30}),
    [](const testing::TestParamInfo<LeftOutCase>& case_info) {
        return std::string(case_info.param.name);
    });

} // namespace
} // namespace quill::cli
