// Tests of the product databases in a run: finding them, seeding from them and publishing over
// them, whatever state their products left them in.
#include "publish/target_databases.h"

#include "app/error.h"
#include "app/platform.h"
#include "app/target_table.h"
#include "app/work_folder.h"
#include "database/connection.h"
#include "database/sqlite_error.h"
#include "database/statement.h"
#include "publish/previous_database.h"
#include "support/product_states.h"
#include "support/sql_rows.h"
#include "support/system_full_disk.h"
#include "support/temp_dir.h"
#include "support/unshared_hold.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace quill {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::sql_count;
using test::sql_rows;
using test::write_file;

// One product index and the path its database must have below the sandboxed application-data
// folder.
struct PathCase {
    ProductIndex product;
    std::string below_appdata;
};

// Lets gtest name a failing case by its relative path.
void PrintTo(const PathCase& c, std::ostream* out) { *out << c.below_appdata; }

class TargetPathTest : public testing::TestWithParam<PathCase> {};

// The expectation requires target_path to resolve under the sandbox. Because the expected path is
// the sandbox joined with the literal string, any change in a folder or file name's spelling or
// case fails, e.g. GPS.DB versus GPS.db.
TEST_P(TargetPathTest, KeepsFolderAndFileNamesAsWritten) {
    test::AppDataSandbox appdata;
    EXPECT_EQ(target_path(TargetTable[GetParam().product]), appdata / GetParam().below_appdata);
}

// Indices 0 to 7 in table order. Four products share the file name GPS.DB (0, 1, 2, 5), so only
// their folders tell them apart.
INSTANTIATE_TEST_SUITE_P(
    TableOrder, TargetPathTest,
    testing::Values(PathCase{ProductIndex{0}, "Orvanel/Skelmar Builder/GPS.DB"},
                    PathCase{ProductIndex{1}, "Orvanel/Skelmar Console/GPS.DB"},
                    PathCase{ProductIndex{2}, "Halvern/Corvistan/NavData/GPS.DB"},
                    PathCase{ProductIndex{3}, "Halvern/Corvistan/NavDataGPSEFIS/GPSEFIS.DB"},
                    PathCase{ProductIndex{4}, "Halvern/Corvistan/NavDataGPSMFD/GPSMFD.DB"},
                    PathCase{ProductIndex{5}, "Orvanel/Brannock3/NavData/GPS.DB"},
                    PathCase{ProductIndex{6}, "Orvanel/Brannock3/NavDataGPSEFIS/GPSEFIS.DB"},
                    PathCase{ProductIndex{7}, "Orvanel/Brannock3/NavDataGPSMFD/GPSMFD.DB"}));

// An application-data folder holding product databases and a work folder.
class TargetDatabasesTest : public testing::Test {
protected:
    // Members are constructed before SetUp runs, so appdata_'s sandbox already exists when
    // make_work_folder is called.
    void SetUp() override { work_folder_ = make_work_folder(); }

    static std::string path_of(ProductIndex product) { return target_path(TargetTable[product]); }
    // Installs a product database whose one waypoint is named after its place.
    std::string install(ProductIndex product) {
        // The folder is made first so the database can be created inside it. The marker is OLD
        // plus the index (product 4 gets OLD4), so after publishing a test can tell whose contents
        // a path holds.
        test::make_folders(target_folder(TargetTable[product]));
        test::create_product_database(path_of(product),
                                      marker_row("OLD" + std::to_string(index_of(product))));
        return path_of(product);
    }
    // One INSERT appended to the database-creation script; every database built here holds its
    // marker as its first waypoint.
    static std::string marker_row(const std::string& name) {
        return "INSERT INTO NavWPT(WPTName) VALUES('" + name + "');";
    }
    // A refilled work database, told apart by its one waypoint.
    void make_work_database(std::string_view extra_sql = {}) {
        // extra_sql runs after the NEW marker, so bulk rows (such as 20000 FILL rows) follow it
        // and waypoints(...).front() is still NEW.
        test::create_product_database(work_database(), marker_row("NEW") + std::string(extra_sql));
    }
    std::string work_database() const { return work_database_path(work_folder_); }

    // What the product sees when it opens its database for reading and writing.
    static std::vector<std::string> waypoints(const std::string& path) {
        // Ordering by id gives insertion order, so whole vectors can be compared.
        return sql_rows(path, "SELECT WPTName FROM NavWPT ORDER BY id");
    }
    // integrity_check must return the single row "ok". No -wal or -journal file may remain beside
    // the database, since SQLite would replay or roll back such a file into it the next time it is
    // opened.
    static void expect_sound(const std::string& path) {
        EXPECT_EQ(sql_rows(path, "PRAGMA integrity_check"), std::vector<std::string>{"ok"}) << path;
        EXPECT_FALSE(fs::exists(path + "-wal")) << path;
        EXPECT_FALSE(fs::exists(path + "-journal")) << path;
    }

    test::AppDataSandbox appdata_;
    std::string work_folder_;
};

// Product 1 is a real file and is found. Product 5 is a symlink to an existing file, followed and
// found. Product 3 is a symlink to a missing file and is not found. Product 4 has a folder at its
// database path and is found. Uninstalled products stay false, giving true only at 1, 4 and 5.
TEST_F(TargetDatabasesTest, DetectsFilesAndFollowsLinks) {
    install(ProductIndex{1});
    test::write_file(appdata_ / "elsewhere.db", "linked");
    test::make_folders(target_folder(TargetTable[ProductIndex{5}]));
    fs::create_symlink(appdata_ / "elsewhere.db", target_path(TargetTable[ProductIndex{5}]));
    test::make_folders(target_folder(TargetTable[ProductIndex{3}]));
    fs::create_symlink(appdata_ / "gone.db", target_path(TargetTable[ProductIndex{3}]));
    // A folder in place of the file is found, so that a run names it.
    test::make_folders(target_path(TargetTable[ProductIndex{4}]));

    const TargetSelection expected{false, true, false, false, true, true, false, false};
    EXPECT_EQ(detect_targets(), expected);
}

// The work database first holds 1000 bytes of junk, so the test shows seeding replaces it whole.
// Product 0 is installed but not selected, so the seed comes from product 1 (OLD1), the first
// selected, not product 4.
TEST_F(TargetDatabasesTest, SeedsFromTheFirstSelectedTarget) {
    install(ProductIndex{0});
    install(ProductIndex{1});
    install(ProductIndex{4});
    write_file(work_database(), std::string(1000, 'w'));

    seed_work_database({false, true, false, false, true, false, false, false}, work_folder_);

    EXPECT_EQ(waypoints(work_database()), std::vector<std::string>{"OLD1"});
    expect_sound(work_database());
}

// Product 0 has 3000 committed rows only in its WAL. Product 1 has 3000 rows plus a hot journal of
// an unfinished delete. Seeding must go through SQLite: the WAL rows appear, the copy ends in
// delete journal mode, and the KEPT rows survive because the journal is rolled back. The second
// call replaces the first seed.
TEST_F(TargetDatabasesTest, SeedingReadsWhatTheProductCommitted) {
    test::make_folders(target_folder(TargetTable[ProductIndex{0}]));
    test::leave_wal_behind(path_of(ProductIndex{0}), test::waypoint_rows("WAL", 3000));
    test::make_folders(target_folder(TargetTable[ProductIndex{1}]));
    test::leave_hot_journal(path_of(ProductIndex{1}), test::waypoint_rows("KEPT", 3000),
                            "DELETE FROM NavWPT;");

    seed_work_database({true, false, false, false, false, false, false, false}, work_folder_);
    EXPECT_EQ(sql_count(work_database(), "SELECT count(*) FROM NavWPT WHERE WPTName LIKE 'WAL%'"),
              3000);
    EXPECT_EQ(sql_rows(work_database(), "PRAGMA journal_mode"), std::vector<std::string>{"delete"})
        << "loading turns the journal off, which a WAL copy would refuse";
    expect_sound(work_database());

    seed_work_database({false, true, false, false, false, false, false, false}, work_folder_);
    EXPECT_EQ(sql_count(work_database(), "SELECT count(*) FROM NavWPT WHERE WPTName LIKE 'KEPT%'"),
              3000)
        << "the half-written delete is rolled back first";
    expect_sound(work_database());
}

// An empty selection is an Error with that exact message, and no work database file is created.
TEST_F(TargetDatabasesTest, SeedingWithoutASelectedTargetFails) {
    install(ProductIndex{0});
    try {
        seed_work_database({}, work_folder_);
        FAIL() << "seeded without a selection";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "No target database selected");
    }
    EXPECT_FALSE(fs::exists(work_database()));
}

// A first selected product database that cannot be read as one, and the
// reason it is passed over with; the path is named where the file is there
// but is no product database.
struct BrokenSeedCase {
    std::string name;
    // Receives the installed database's path and damages it in place.
    std::function<void(const std::string& path)> break_it;
    std::string reason; // "<path>" stands for the broken file's path
};

// Names a failing case by its case name.
void PrintTo(const BrokenSeedCase& c, std::ostream* out) { *out << c.name; }

class BrokenSeedTest : public TargetDatabasesTest,
                       public testing::WithParamInterface<BrokenSeedCase> {
protected:
    // Product 2 broken as the case says, product 3 a sound product database.
    std::string break_product_2() {
        // Product 2 is installed before being broken, and product 3 is sound, so a selection of
        // both has a fallback.
        const std::string broken = install(ProductIndex{2});
        GetParam().break_it(broken);
        install(ProductIndex{3});
        return broken;
    }
    // Puts the broken file's path in place of "<path>". For "vanished" the reason is empty, so the
    // expected prefix is empty and any reason matches.
    std::string expected_reason(const std::string& broken) const {
        return test::naming(GetParam().reason, broken);
    }
};

// Only a prefix is compared, so the reason may carry detail after it. The seed comes from product
// 3 (OLD3), and the outcome reports product 2 as not written.
TEST_P(BrokenSeedTest, IsPassedOverForTheNextSelectedTarget) {
    const std::string broken = break_product_2();

    const std::vector<TargetOutcome> passed_over =
        seed_work_database({false, false, true, true, false, false, false, false}, work_folder_);

    ASSERT_EQ(passed_over.size(), 1u);
    EXPECT_EQ(passed_over[0].product, ProductIndex{2});
    EXPECT_FALSE(passed_over[0].written);
    EXPECT_EQ(passed_over[0].reason.substr(0, expected_reason(broken).size()),
              expected_reason(broken));
    EXPECT_EQ(waypoints(work_database()), std::vector<std::string>{"OLD3"});
}

// With product 2 the only selection there is no fallback. The message must start "Could not copy
// <path> to the work folder: " followed by the reason, and no work database is left.
TEST_P(BrokenSeedTest, AloneFailsTheSeedingNamingIt) {
    const std::string broken = break_product_2();
    try {
        seed_work_database({false, false, true, false, false, false, false, false}, work_folder_);
        FAIL() << "seeded from a file that is no product database";
    } catch (const Error& e) {
        const std::string start =
            "Could not copy " + broken + " to the work folder: " + expected_reason(broken);
        EXPECT_EQ(e.message().substr(0, start.size()), start) << e.message();
    }
    EXPECT_FALSE(fs::exists(work_database()));
}

// Cases: the file removed, an empty file, an HTML page, and a sound SQLite file with some other
// schema.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSeedTest,
    testing::Values(
        BrokenSeedCase{"vanished", [](const std::string& path) { fs::remove(path); }, ""},
        BrokenSeedCase{"empty", [](const std::string& path) { write_file(path, ""); },
                       "<path> is not a product database: the file is empty"},
        BrokenSeedCase{"error_page",
                       [](const std::string& path) {
                           // Text with no SQLite header, as a download error page would have.
                           write_file(path, "<html><body>Not Found</body></html>\n");
                       },
                       "<path> is not a product database: the file is not an SQLite database"},
        BrokenSeedCase{"foreign_schema",
                       [](const std::string& path) {
                           // Removed first, so Create makes a new database rather than opening the
                           // installed one.
                           fs::remove(path);
                           Connection other;
                           other.open(path, Connection::Mode::Create);
                           // The only table is Notes, so the check for table Airport fails.
                           Statement(other, "CREATE TABLE Notes (Text TEXT)").execute();
                       },
                       "<path> is not a product database: it has no table Airport"}),
    [](const testing::TestParamInfo<BrokenSeedCase>& case_info) { return case_info.param.name; });

// All eight are installed. Product 2's folder is removed. For product 6 a folder holding a file
// occupies the staging path <path>.tmp. Product 0 is unselected.
TEST_F(TargetDatabasesTest, PublishingGoesOnPastTargetsThatCannotBeWritten) {
    for (const ProductIndex product : kProductIndices) install(product);
    make_work_database();
    const ProductIndex vanished{2};
    fs::remove_all(target_folder(TargetTable[vanished]));
    const ProductIndex blocked{6};
    const std::string in_the_way = path_of(blocked) + ".tmp";
    const std::string blocked_bytes = read_file(path_of(blocked));
    // With a folder at the staging path, the staged copy cannot be created there.
    test::make_folders(in_the_way);
    write_file(in_the_way + "/keep", "not ours");

    // A default selection, then every entry set to true.
    TargetSelection selected;
    selected.values.fill(true);
    selected[ProductIndex{0}] = false;
    const std::vector<TargetOutcome> results = publish_work_database(selected, work_folder_);

    // Eight products minus the unselected product 0 gives 7 outcomes. The front() check shows they
    // start at product 1, in index order.
    ASSERT_EQ(results.size(), 7u);
    for (const TargetOutcome& result : results) {
        const std::string path = path_of(result.product);
        if (result.product == vanished || result.product == blocked) {
            EXPECT_FALSE(result.written) << path;
            EXPECT_FALSE(result.reason.empty()) << path;
            continue;
        }
        EXPECT_TRUE(result.written) << path << ": " << result.reason;
        EXPECT_EQ(read_file(path), read_file(work_database())) << path;
        EXPECT_FALSE(fs::exists(path + ".tmp")) << path;
    }
    EXPECT_EQ(results.front().product, ProductIndex{1});
    // A failed target keeps its old bytes, and the folder in its way and that folder's contents
    // are left untouched.
    EXPECT_EQ(read_file(path_of(blocked)), blocked_bytes);
    EXPECT_EQ(read_file(in_the_way + "/keep"), "not ours");
    // Publishing does not recreate a removed product folder, unlike a removed file in an existing
    // folder (next-but-one test).
    EXPECT_FALSE(fs::exists(target_folder(TargetTable[vanished])));
    EXPECT_EQ(waypoints(path_of(ProductIndex{0})), std::vector<std::string>{"OLD0"})
        << "not selected";
}

// Product 3's database path is a folder with content, so its replace fails. Its .tmp must still be
// gone, the folder intact, and product 4, later in order, still written.
TEST_F(TargetDatabasesTest, AFailedReplaceRemovesItsTemporaryFile) {
    const std::string occupied = path_of(ProductIndex{3});
    test::make_folders(occupied);
    write_file(occupied + "/inside", "folder content");
    const std::string next = install(ProductIndex{4});
    make_work_database();

    const std::vector<TargetOutcome> results =
        publish_work_database({false, false, false, true, true, false, false, false}, work_folder_);

    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[0].written);
    EXPECT_FALSE(fs::exists(occupied + ".tmp"));
    EXPECT_EQ(read_file(occupied + "/inside"), "folder content");
    EXPECT_TRUE(results[1].written) << results[1].reason;
    EXPECT_EQ(waypoints(next), std::vector<std::string>{"NEW"});
}

// Only the file is removed and the folder stays, so publishing creates the database there.
TEST_F(TargetDatabasesTest, PublishingRecreatesAVanishedFileInAnExistingFolder) {
    const std::string path = install(ProductIndex{7});
    fs::remove(path);
    make_work_database();

    const std::vector<TargetOutcome> results = publish_work_database(
        {false, false, false, false, false, false, false, true}, work_folder_);

    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].written) << results[0].reason;
    EXPECT_EQ(waypoints(path), std::vector<std::string>{"NEW"});
}

// Whatever a killed product left beside its database, the product then opens
// the new cycle, whole, and nothing of the old file replays into it.
TEST_F(TargetDatabasesTest, PublishingOverWhatAKilledProductLeftGivesTheNewDatabase) {
    // Three states left behind: committed rows only in a WAL, a hot journal of a half-done delete,
    // and a database rebuilt by VACUUM with 1024-byte pages in WAL mode.
    test::make_folders(target_folder(TargetTable[ProductIndex{0}]));
    test::leave_wal_behind(path_of(ProductIndex{0}), test::waypoint_rows("WAL", 3000));
    test::make_folders(target_folder(TargetTable[ProductIndex{1}]));
    test::leave_hot_journal(path_of(ProductIndex{1}), test::waypoint_rows("OLD", 3000),
                            "DELETE FROM NavWPT;");
    install(ProductIndex{2});
    test::sql_exec(path_of(ProductIndex{2}),
                   "PRAGMA page_size = 1024; PRAGMA journal_mode = WAL; VACUUM;");
    make_work_database();

    const std::vector<TargetOutcome> results =
        publish_work_database({true, true, true, false, false, false, false, false}, work_folder_);

    // Each product must then read only NEW and pass expect_sound, so nothing of its old file was
    // replayed.
    ASSERT_EQ(results.size(), 3u);
    for (const TargetOutcome& result : results) {
        EXPECT_TRUE(result.written) << result.reason;
        EXPECT_EQ(waypoints(path_of(result.product)), std::vector<std::string>{"NEW"})
            << index_of(result.product);
        expect_sound(path_of(result.product));
    }
}

// A product still running keeps its database: it is reported, left byte for
// byte, and the next target is still updated.
class HeldTargetTest : public TargetDatabasesTest,
                       public testing::WithParamInterface<test::RunningProduct::Mode> {};

// Product 0 is held by a running product, either writing or reading in WAL mode. It must report
// exactly kInUseReason, keep its bytes and leave no .tmp, while product 1 is still published.
TEST_P(HeldTargetTest, IsReportedAndKept) {
    install(ProductIndex{0});
    install(ProductIndex{1});
    make_work_database();
    const test::RunningProduct product(path_of(ProductIndex{0}), GetParam());
    const std::string held_bytes = read_file(path_of(ProductIndex{0}));

    const std::vector<TargetOutcome> results =
        publish_work_database({true, true, false, false, false, false, false, false}, work_folder_);

    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[0].written);
    EXPECT_EQ(results[0].reason, kInUseReason);
    EXPECT_EQ(read_file(path_of(ProductIndex{0})), held_bytes);
    EXPECT_FALSE(fs::exists(path_of(ProductIndex{0}) + ".tmp"));
    EXPECT_TRUE(results[1].written) << results[1].reason;
    EXPECT_EQ(waypoints(path_of(ProductIndex{1})), std::vector<std::string>{"NEW"});
}

// A product that is not running: the staged copy is renamed over its file,
// which becomes the previous database as it was, byte for byte, on every
// system; an empty file too, which SQLite starts as a new database under the
// program's hold.
struct ClosedProductCase {
    std::string name;
    // Called with the installed database's path before publishing.
    std::function<void(const std::string& path)> leave; // puts the product's file in its state
};

void PrintTo(const ClosedProductCase& c, std::ostream* out) { *out << c.name; }

class ClosedProductTest : public TargetDatabasesTest,
                          public testing::WithParamInterface<ClosedProductCase> {};

// After a replace, the target holds the work database's bytes and the previous database holds the
// old bytes. No .tmp or .taking file remains. EXPECT_TRUE on == prints the message instead of both
// files' bytes on failure.
TEST_P(ClosedProductTest, IsReplacedAndItsOldFileKept) {
    const std::string path = install(ProductIndex{0});
    GetParam().leave(path);
    const std::string old_bytes = read_file(path);
    make_work_database();

    const std::vector<TargetOutcome> results = publish_work_database(
        {true, false, false, false, false, false, false, false}, work_folder_);

    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].written) << results[0].reason;
    EXPECT_EQ(results[0].path, PublishPath::Replaced);
    EXPECT_TRUE(results[0].kept_previous);
    EXPECT_TRUE(read_file(path) == read_file(work_database())) << "not the work database's bytes";
    const std::string previous = previous_database_path(work_folder_, TargetTable[ProductIndex{0}]);
    EXPECT_TRUE(read_file(previous) == old_bytes) << "not the old file's bytes";
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    EXPECT_FALSE(fs::exists(previous + ".taking"));
    expect_sound(path);
}

// The installed database as is, and the same file truncated to empty.
INSTANTIATE_TEST_SUITE_P(Cases, ClosedProductTest,
                         testing::Values(ClosedProductCase{"database", [](const std::string&) {}},
                                         ClosedProductCase{"empty_file",
                                                           [](const std::string& path) {
                                                               write_file(path, "");
                                                           }}),
                         [](const testing::TestParamInfo<ClosedProductCase>& case_info) {
                             return case_info.param.name;
                         });

// A disk that fills up while the new copy is staged beside a product: the
// product keeps its database byte for byte and its previous database, no
// staged file is left, and the next product is still updated.
TEST_F(TargetDatabasesTest, ADiskFillingUpWhileStagingLeavesTheProductAsItWas) {
    const std::string path = install(ProductIndex{0});
    install(ProductIndex{1});
    make_work_database(test::waypoint_rows("FILL", 20000));
    const std::string before = read_file(path);
    std::vector<TargetOutcome> results;
    {
        const test::SystemFullDisk disk(path + ".tmp", 100000);
        ASSERT_GT(fs::file_size(work_database()), 100000u);
        results = publish_work_database({true, true, false, false, false, false, false, false},
                                        work_folder_);
    }
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[0].written);
    // The reason names the staging file and the disk error. The product keeps its old bytes, and
    // no previous database is kept because nothing was replaced.
    EXPECT_EQ(results[0].reason, "cannot write " + path + ".tmp: Disk full");
    EXPECT_TRUE(read_file(path) == before) << "the product database changed";
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    EXPECT_FALSE(fs::exists(previous_database_path(work_folder_, TargetTable[ProductIndex{0}])));
    EXPECT_TRUE(results[1].written) << results[1].reason;
    EXPECT_EQ(waypoints(path_of(ProductIndex{1})).front(), "NEW");
}

// A product that has its database open but is not using it does not keep it
// from being updated: POSIX systems rename the new file over the open one,
// Windows (which refuses that) has it written in place, its old content kept
// as the previous database. The next target, closed, is replaced.
TEST_F(TargetDatabasesTest, ADatabaseThatAProductHoldsOpenIdleIsUpdated) {
    // Product 0 is opened, read once and reset, so the connection stays open with no active
    // statement.
    install(ProductIndex{0});
    install(ProductIndex{1});
    make_work_database();
    Connection product;
    product.open(path_of(ProductIndex{0}));
    Statement read(product, "SELECT count(*) FROM NavWPT");
    ASSERT_TRUE(read.step());
    read.reset();

    const std::vector<TargetOutcome> results =
        publish_work_database({true, true, false, false, false, false, false, false}, work_folder_);

    // Both targets must hold NEW with their old marker kept as the previous database. Product 0
    // takes the Replaced path where rename works over open files and WrittenInPlace otherwise.
    // Product 1, closed, is always Replaced.
    ASSERT_EQ(results.size(), 2u);
    for (const TargetOutcome& result : results) {
        EXPECT_TRUE(result.written) << path_of(result.product) << ": " << result.reason;
        EXPECT_EQ(waypoints(path_of(result.product)), std::vector<std::string>{"NEW"});
        expect_sound(path_of(result.product));
        EXPECT_FALSE(fs::exists(path_of(result.product) + ".tmp"));
        const std::string previous =
            previous_database_path(work_folder_, TargetTable[result.product]);
        EXPECT_EQ(waypoints(previous),
                  std::vector<std::string>{"OLD" + std::to_string(index_of(result.product))});
    }
    EXPECT_EQ(results[0].path,
              kRenameReplacesOpenFiles ? PublishPath::Replaced : PublishPath::WrittenInPlace);
    EXPECT_EQ(results[1].path, PublishPath::Replaced);
}

// A Windows program that holds the database open without sharing it: the
// database cannot even be read, so it is reported in use and left as it was,
// with no staged copy beside it and nothing kept as its previous database.
TEST_F(TargetDatabasesTest, ADatabaseHeldWithoutSharingIsReportedAndKept) {
    // Skipped where UnsharedHold::kPossible is false.
    if (!test::UnsharedHold::kPossible) GTEST_SKIP() << "no share modes on this system";
    install(ProductIndex{0});
    install(ProductIndex{1});
    make_work_database();
    const std::string held_bytes = read_file(path_of(ProductIndex{0}));
    std::vector<TargetOutcome> results;
    {
        // Held only for the publish call. The file is read before the hold and checked after the
        // hold is released.
        const test::UnsharedHold product(path_of(ProductIndex{0}));
        results = publish_work_database({true, true, false, false, false, false, false, false},
                                        work_folder_);
    }
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[0].written);
    EXPECT_EQ(results[0].reason, kInUseReason);
    EXPECT_EQ(read_file(path_of(ProductIndex{0})), held_bytes);
    EXPECT_FALSE(fs::exists(path_of(ProductIndex{0}) + ".tmp"));
    // Since the database cannot even be read, nothing is staged and no previous copy is made.
    EXPECT_FALSE(fs::exists(previous_database_path(work_folder_, TargetTable[ProductIndex{0}])));
    EXPECT_TRUE(results[1].written) << results[1].reason;
    EXPECT_EQ(results[1].path, PublishPath::Replaced);
}

// Each HeldTargetTest runs once with a writing product and once with one reading in WAL mode.
INSTANTIATE_TEST_SUITE_P(RunningProducts, HeldTargetTest,
                         testing::Values(test::RunningProduct::Mode::Writing,
                                         test::RunningProduct::Mode::ReadingWal));

} // namespace
} // namespace quill
