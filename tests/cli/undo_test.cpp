// Tests of --restore and --list, and of the record of what each product holds.
#include "cli_fixture.h"
#include "publish/previous_database.h"
#include "run/update_lock.h"
#include "support/cycle_folder.h"
#include "support/product_states.h"
#include "support/sql_rows.h"

#include <filesystem>
#include <regex>

namespace quill::cli {
namespace {

namespace fs = std::filesystem;
using test::CycleFolder;
using test::read_file;

class Undo : public Cli {
protected:
    // The path where a product's previous database is kept, under the work folder that work_file
    // gives for an empty name.
    std::string previous_of(ProductIndex product) {
        return previous_database_path(work_file(""), TargetTable[product]);
    }
    // The lines --list gives for a product database, from its key to the next one.
    std::string listed(ProductIndex product) {
        // --list is run again on every call, so each call shows the record as it stands then, and
        // a failure message that calls this runs the tool once more.
        const Result r = run({"--list"});
        // A product's entry starts with its key and a tab, as in "efis-gps3\tBrannock 3 EFIS
        // GPS\t" followed by the path.
        const std::size_t start = r.out.find(std::string(TargetTable[product].key) + "\t");
        // The whole listing follows the marker, so any comparison fails and its message shows what
        // was listed.
        if (start == std::string::npos) return "(not listed)\n" + r.out;
        // The entry ends at the first newline after "previous:" that is followed by two spaces; if
        // "previous:" or that newline is missing, find gives npos and the rest of the output is
        // taken.
        const std::size_t end = r.out.find("\n  ", r.out.find("previous:", start));
        // The length end - start + 1 keeps the newline that closes the "previous:" line.
        return r.out.substr(start, end == std::string::npos ? std::string::npos : end - start + 1);
    }
};

TEST_F(Undo, RestorePutsBackTheDatabaseBeforeTheUpdateAndASecondRestoreTheUpdate) {
    const std::string path = install(ProductIndex{0});
    const std::string before = read_file(path);
    ASSERT_EQ(run({sample}).status, kSuccess);
    const std::string updated = read_file(path);
    // Without a change made by the update, the equality checks below would pass with restore doing
    // nothing.
    ASSERT_NE(updated, before);

    Result r = run({"--restore"});
    EXPECT_EQ(r.status, kSuccess) << r.err;
    EXPECT_EQ(r.out, "Restored Skelmar Builder\n");
    EXPECT_EQ(read_file(path), before);
    // A restore swaps the two: the updated database becomes the one kept, which is why a second
    // restore brings the update back.
    EXPECT_EQ(read_file(previous_of(ProductIndex{0})), updated);

    r = run({"--restore", "--targets", "skelmar-builder"});
    EXPECT_EQ(r.status, kSuccess) << r.err;
    EXPECT_EQ(read_file(path), updated);
    EXPECT_EQ(read_file(previous_of(ProductIndex{0})), before);
}

TEST_F(Undo, ATargetWithoutAPreviousDatabaseIsRefusedWhenNamedAndPassedOverOtherwise) {
    install(ProductIndex{0});
    install(ProductIndex{1});
    // Only the Builder is updated, so the Console has nothing kept.
    ASSERT_EQ(run({"--targets", "skelmar-builder", sample}).status, kSuccess);

    Result r = run({"--restore", "--targets", "skelmar-console"});
    // Naming a target with nothing kept is a usage error, not a failed restore.
    EXPECT_EQ(r.status, kUsage);
    EXPECT_NE(r.err.find("'skelmar-console' has no previous database"), std::string::npos) << r.err;

    r = run({"--restore"});
    EXPECT_EQ(r.status, kSuccess) << r.err;
    EXPECT_EQ(r.out, "Restored Skelmar Builder\n");
    EXPECT_EQ(r.err, "") << "a product with nothing kept is not what a plain --restore asks for";
}

// No update has run, so nothing is kept anywhere.
TEST_F(Undo, NothingKeptToRestoreIsAFailureThatSaysSo) {
    const std::string path = install(ProductIndex{0});
    const std::string before = read_file(path);
    const Result r = run({"--restore"});
    EXPECT_EQ(r.status, kFailed);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Nothing to restore: no product database has a previous database "
                     "kept\nNothing was changed.\n");
    EXPECT_EQ(read_file(path), before);
}

// While an update runs, a restore says that and nothing else: not what it
// would pass over, nor what it would refuse, since the running update may
// be changing what is kept.
struct RestoreCase {
    const char* name;
    std::vector<std::string> args;
};

void PrintTo(const RestoreCase& c, std::ostream* out) { *out << c.name; }

class RestoreWhileAnUpdateRuns : public Undo, public testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreWhileAnUpdateRuns, SaysOnlyThatAnotherUpdateIsRunning) {
    const std::string kept = install(ProductIndex{0});
    install(ProductIndex{1});
    ASSERT_EQ(run({"--targets", "skelmar-builder", sample}).status, kSuccess);
    const std::string updated = read_file(kept);
    // The test holds the update lock in the work folder for its whole body, as a running update
    // would; the ASSERT makes sure the lock was taken, or the run would be an ordinary restore.
    const FileLock running(work_file(std::string(kUpdateLockName)));
    ASSERT_TRUE(running.held());

    // Both cases get the same single message, though without the lock the first would succeed and
    // the second would be refused with kUsage.
    const Result r = run(GetParam().args);
    EXPECT_EQ(r.status, kFailed);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string(kAnotherUpdateRunning) + "\nNothing was changed.\n");
    EXPECT_EQ(read_file(kept), updated);
}

INSTANTIATE_TEST_SUITE_P(Choices, RestoreWhileAnUpdateRuns,
                         testing::Values(RestoreCase{"EveryProductKept", {"--restore"}},
                                         RestoreCase{
                                             "ANamedProductWithNothingKept",
                                             {"--restore", "--targets", "skelmar-console"}}),
                         [](const testing::TestParamInfo<RestoreCase>& case_info) {
                             return std::string(case_info.param.name);
                         });

TEST_F(Undo, AFailedPublishKeepsThePreviousDatabaseAlreadyKept) {
    install(ProductIndex{0});
    const std::string path = install(ProductIndex{1});
    ASSERT_EQ(run({sample}).status, kSuccess);
    const std::string kept = read_file(previous_of(ProductIndex{1}));
    const std::string recorded = listed(ProductIndex{1});

    // The Console's database, kept open for writing by the test, stops its second update, so the
    // run ends with kSomeNotUpdated.
    const test::RunningProduct product(path, test::RunningProduct::Mode::Writing);
    ASSERT_EQ(run({"--categories", "waypoints", sample}).status, kSomeNotUpdated);
    EXPECT_EQ(read_file(previous_of(ProductIndex{1})), kept);
    // No file with the .taking suffix is left beside the previous database after the failed
    // update.
    EXPECT_FALSE(fs::exists(previous_of(ProductIndex{1}) + ".taking"));
    EXPECT_EQ(listed(ProductIndex{1}), recorded);
}

TEST_F(Undo, TheRecordFollowsPartialUpdates) {
    install(ProductIndex{0});
    EXPECT_NE(
        listed(ProductIndex{0})
            .find("holds: unknown\n    updated: never by this program\n    previous: none kept\n"),
        std::string::npos)
        << listed(ProductIndex{0});

    // Cycles are given in the order apt.dat, earth_nav.dat, earth_fix.dat, earth_awy.dat, so
    // waypoints come from earth_fix.dat with 2603.
    const CycleFolder first("2601", "2601", "2603", "2601");
    ASSERT_EQ(run({"--categories", "waypoints", first.path()}).status, kSuccess);
    std::string lines = listed(ProductIndex{0});
    EXPECT_NE(
        lines.find("holds: airports unknown, navaids unknown, waypoints 2603, airways unknown\n"),
        std::string::npos)
        << lines;
    EXPECT_TRUE(std::regex_search(
        lines, std::regex("updated: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\(waypoints\\)\n")))
        << lines;
    // The previous database is the one installed, which held nothing the program knows of.
    EXPECT_NE(lines.find("previous: kept, holds unknown\n"), std::string::npos) << lines;

    // earth_nav.dat names no cycle, so navaids become "none"; waypoints keep the 2603 of the first
    // run since they are not selected.
    const CycleFolder second("2606", "", "2606", "2606");
    ASSERT_EQ(run({"--categories", "airports,navaids", second.path()}).status, kSuccess);
    lines = listed(ProductIndex{0});
    EXPECT_NE(lines.find("holds: airports 2606, navaids none, waypoints 2603, airways unknown\n"),
              std::string::npos)
        << lines;
    // The time line names only the categories of the latest run.
    EXPECT_NE(lines.find("(airports, navaids)\n"), std::string::npos) << lines;
    // The previous database is now the one after the first run, with its waypoints 2603.
    EXPECT_NE(lines.find("previous: kept, holds airports unknown, navaids unknown, waypoints 2603, "
                         "airways unknown\n"),
              std::string::npos)
        << lines;
}

TEST_F(Undo, ListWithTargetsShowsOnlyThose) {
    install(ProductIndex{0});
    install(ProductIndex{5});
    const std::string db = install(ProductIndex{6});
    const Result r = run({"--list", "--targets", "efis-gps3"});
    EXPECT_EQ(r.status, kSuccess) << r.err;
    EXPECT_NE(r.out.find("efis-gps3\tBrannock 3 EFIS GPS\t" + db), std::string::npos) << r.out;
    // Keys of the unselected products must not appear anywhere on standard output.
    for (const char* other : {"skelmar-builder", "efis-brannock3"})
        EXPECT_EQ(r.out.find(other), std::string::npos) << r.out;
}

TEST_F(Undo, ListShowsADatabaseChangedBehindTheProgramsBack) {
    const std::string path = install(ProductIndex{0});
    ASSERT_EQ(run({sample}).status, kSuccess);
    EXPECT_EQ(listed(ProductIndex{0}).find("changed since"), std::string::npos)
        << listed(ProductIndex{0});
    // A row written straight into the database, not by the program, must mark the entry as changed
    // since its update.
    test::sql_exec(path, "INSERT INTO NavWPT (WPTName) VALUES ('MINE');");
    EXPECT_NE(listed(ProductIndex{0}).find(", changed since\n"), std::string::npos)
        << listed(ProductIndex{0});
}

struct MixedCase {
    const char* name;
    std::vector<std::string> categories;
    // One cycle per file, in the order apt.dat, earth_nav.dat, earth_fix.dat, earth_awy.dat; an
    // empty string is a file naming no cycle, shown as "none".
    const char* cycles[4];
    // The whole standard error expected, or empty when no warning is due.
    std::string warning;
};

class MixedCycles : public Undo, public testing::WithParamInterface<MixedCase> {};

TEST_P(MixedCycles, AreWarnedOfOnceBeforeTheFirstConversion) {
    install(ProductIndex{0});
    const MixedCase& c = GetParam();
    const CycleFolder folder(c.cycles[0], c.cycles[1], c.cycles[2], c.cycles[3]);
    std::vector<std::string> args = c.categories;
    args.push_back(folder.path());
    const Result r = run(args);
    EXPECT_EQ(r.status, kSuccess) << r.err;
    // Comparing the whole of standard error checks that the warning comes once, and the status
    // above that it does not fail the run.
    EXPECT_EQ(r.err, c.warning);
}

// In TwoDiffer, airports and waypoints read apt.dat 2601 and earth_fix.dat 2606, and only those
// two are named; with one file, or with the differing apt.dat unselected, nothing is compared
// against it and no warning is given.
INSTANTIATE_TEST_SUITE_P(
    Cases, MixedCycles,
    testing::Values(MixedCase{"AllAgree", {}, {"2606", "2606", "2606", "2606"}, ""},
                    MixedCase{"TwoDiffer",
                              {"--categories", "airports,waypoints"},
                              {"2601", "2606", "2606", "2606"},
                              "Warning: the source files name different data cycles: apt.dat 2601, "
                              "earth_fix.dat 2606\n"},
                    MixedCase{"OneNamesNone",
                              {},
                              {"2606", "", "2606", "2606"},
                              "Warning: the source files name different data cycles: apt.dat 2606, "
                              "earth_nav.dat none, "
                              "earth_fix.dat 2606, earth_awy.dat 2606\n"},
                    MixedCase{"OnlyOneSelected",
                              {"--categories", "airports"},
                              {"2601", "2606", "2606", "2606"},
                              ""},
                    MixedCase{"DifferingFileNotSelected",
                              {"--categories", "navaids,waypoints"},
                              {"2601", "2606", "2606", "2606"},
                              ""}),
    [](const testing::TestParamInfo<MixedCase>& case_info) {
        return std::string(case_info.param.name);
    });

TEST_F(Undo, NoProductDatabaseNamesTheFolderSearched) {
    // Nothing is installed, so a plain update is a usage error naming the folder it searched and
    // the variable it came from.
    const Result r = run({sample});
    EXPECT_EQ(r.status, kUsage);
    EXPECT_NE(r.err.find("no product database found in " + appdata.path() + " (APPDATA)"),
              std::string::npos)
        << r.err;
    const Result list = run({"--list"});
    EXPECT_NE(
        list.out.find("Product databases in " + appdata.path() + " (APPDATA):\n  none found\n"),
        std::string::npos)
        << list.out;
}

} // namespace
} // namespace quill::cli
