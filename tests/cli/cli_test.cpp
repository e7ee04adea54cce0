// Tests of whole updates through the headless tool: progress, publishing, products in use, failures
// and usage errors.
#include "app/platform.h"
#include "app/target_table.h"
#include "cli/cli_app.h"
#include "cli_fixture.h"
#include "database/connection.h"
#include "run/update_run.h"
#include "support/cycle_folder.h"
#include "support/file_layer_hook.h"
#include "support/product_states.h"
#include "support/sql_rows.h"
#include "support/temp_dir.h"
#include "support/unshared_hold.h"
#include "support/zip_bytes.h"

#include <cctype>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sstream>

namespace quill::cli {
namespace {

using test::AppDataSandbox;
using test::sql_count;

// Progress of a full run: four Converting lines, a line holding one space, then the loading steps
// in order. Tests append the closing line.
const std::string kAllFourLines =
    "Converting Airports...\nConverting NavAids...\nConverting Waypoints...\n"
    "Converting Airways...\n \n"
    "Loading Airports (Land)...\nLoading Airports (Water)...\nLoading Airports (Heliports)...\n"
    "Loading Airport Comms...\nLoading Airport Info...\nLoading Nav NDBs...\n"
    "Loading Nav NDB-DMEs...\nLoading Nav VORs...\nLoading Nav VOR-DMEs...\n"
    "Loading Nav VORTACs...\nLoading Nav TACANs...\nLoading Nav DMEs...\n"
    "Loading Waypoints/Fixes...\nLoading Airways (High)...\nLoading Airways (Low)...\n"
    "Loading Localizers...\nLoading Glideslopes...\nLoading Marker Beacons...\n"
    "Loading FPAPs...\nLoading LTPs...\n";

// The closing line of a waypoint file whose version line names no cycle.
const std::string kUnnamedWaypoints =
    "1 product database now holds the waypoints of a data cycle its file does not name.\n";

TEST_F(Cli, UpdatesEveryCategoryInOrderAndPublishesToEveryTarget) {
    const std::string first = install(ProductIndex{0});
    const std::string third = install(ProductIndex{5});
    // A folder with no options converts every category and publishes to every installed product.
    const Result r = run({sample});
    EXPECT_EQ(r.status, kSuccess) << r.err;
    EXPECT_EQ(r.out, kAllFourLines + "2 product databases now hold data cycle 2606.\n");
    for (const std::string& db : {first, third}) {
        EXPECT_GT(sql_count(db, "SELECT count(*) FROM Airport"), 0);
        EXPECT_GT(sql_count(db, "SELECT count(*) FROM NavAirway"), 0);
        // The seed waypoint is gone: the waypoint table is refilled, not added to.
        EXPECT_EQ(sql_count(db, "SELECT count(*) FROM NavWPT WHERE WPTName = 'OLDWP'"), 0);
    }
    // The two product files end byte for byte equal, since both are published from the same work
    // database.
    EXPECT_EQ(test::read_file(first), test::read_file(third));
    // The work database stays in the work folder while intermediate CSV files are removed.
    // KeepIntermediate shows the other case.
    EXPECT_TRUE(std::filesystem::exists(work_file("GPS.db")));
    EXPECT_FALSE(std::filesystem::exists(work_file("earth_fix.csv")));
}

TEST_F(Cli, OnlyWaypointsRefillsOnlyTheWaypointTable) {
    const std::string db = install(ProductIndex{1});
    const Result r = run({"--categories", "waypoints", sample});
    EXPECT_EQ(r.status, kSuccess) << r.err;
    EXPECT_EQ(r.out, "Converting Waypoints...\n \nLoading Waypoints/Fixes...\n"
                     "1 product database now holds the waypoints of data cycle 2606.\n");
    EXPECT_EQ(sql_count(db, "SELECT count(*) FROM NavWPT WHERE WPTName = 'OLDWP'"), 0);
    EXPECT_GT(sql_count(db, "SELECT count(*) FROM NavWPT"), 0);
    // Seed rows in tables outside the asked category stay.
    EXPECT_EQ(sql_count(db, "SELECT count(*) FROM NavNDB WHERE NDBID = 'OLD'"), 1);
    EXPECT_EQ(sql_count(db, "SELECT count(*) FROM NavAirway WHERE FixName = 'OLD'"), 1);
}

TEST_F(Cli, StaleIntermediateFileOfAFailedRunIsNotLoaded) {
    const std::string db = install(ProductIndex{0});
    test::make_folders(work_file(""));
    // A pipe-separated NDB file with CRLF lines, left behind as if by an earlier failed run.
    test::write_file(work_file("earth_nav_ndb.csv"),
                     "SHAPEID|LAT(Y)|LON(X)|ELEVATION(FEET AMSL)|ID|NAME|TYPE|FREQ\r\n"
                     "1|1|2|0|STALE|STALE|NDB|300\r\n");
    // Only waypoints are asked for. The stale NDB row must neither be loaded nor produce a loading
    // line for NDBs.
    const Result r = run({"--categories=waypoints", sample});
    EXPECT_EQ(r.status, kSuccess) << r.err;
    EXPECT_EQ(sql_count(db, "SELECT count(*) FROM NavNDB WHERE NDBID = 'STALE'"), 0);
    EXPECT_EQ(r.out.find("NDB"), std::string::npos);
}

TEST_F(Cli, FailureWhileLoadingLeavesEveryProductDatabaseAsItWas) {
    // The broken product lacks a column the NavLTP load needs, so loading fails.
    const std::string broken = install(
        ProductIndex{0}, std::string(kSeedRows) + "ALTER TABLE NavLTP DROP COLUMN ProviderName;");
    const std::string other = install(ProductIndex{1});
    const std::string broken_before = test::read_file(broken);
    const std::string other_before = test::read_file(other);
    const Result r = run({sample});
    // A failed load gives kFailed. The error names the column, and the product that was not broken
    // is left untouched too.
    EXPECT_EQ(r.status, kFailed);
    EXPECT_NE(r.err.find("ProviderName"), std::string::npos) << r.err;
    EXPECT_EQ(test::read_file(broken), broken_before);
    EXPECT_EQ(test::read_file(other), other_before);
}

TEST_F(Cli, TargetThatCannotBeReplacedIsReportedWhileTheOthersAreUpdated) {
    const std::string good = install(ProductIndex{0});
    const std::string stuck = install(ProductIndex{1});
    const std::string stuck_before = test::read_file(stuck);
    // A folder where the temporary copy has to go makes the replacement fail, even for root.
    test::make_folders(stuck + ".tmp/blocker");
    const Result r = run({"--categories", "waypoints", sample});
    // One product failing gives kSomeNotUpdated. Standard output names the product, the error
    // stream counts "1 of 2", and the good product is still updated.
    EXPECT_EQ(r.status, kSomeNotUpdated);
    EXPECT_NE(r.out.find("\nCould not update Skelmar Console: "), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("1 of 2 product databases could not be updated"), std::string::npos)
        << r.err;
    EXPECT_EQ(test::read_file(stuck), stuck_before);
    EXPECT_EQ(sql_count(good, "SELECT count(*) FROM NavWPT WHERE WPTName = 'OLDWP'"), 0);
}

// A product killed with rows still in its WAL: the run reads them, keeps the
// ones of the tables it does not reload, and no old frame replays later.
TEST_F(Cli, RowsAProductLeftInItsWalSurviveAnUpdateOfOtherTables) {
    const std::string path = target_path(TargetTable[ProductIndex{0}]);
    test::make_folders(target_folder(TargetTable[ProductIndex{0}]));
    // The product leaves its seed rows and 3000 waypoints in a write-ahead log, as a killed
    // process would.
    test::leave_wal_behind(path, std::string(kSeedRows) + test::waypoint_rows("WALWP", 3000));
    const Result r = run({"--categories", "waypoints", sample});
    EXPECT_EQ(r.status, kSuccess) << r.err;
    // No -wal file is left, so no old frame can be replayed over the new data.
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
    // Seed rows of the tables not reloaded were read from the log and kept.
    EXPECT_EQ(sql_count(path, "SELECT count(*) FROM NavAirway WHERE FixName = 'OLD'"), 1);
    EXPECT_EQ(sql_count(path, "SELECT count(*) FROM NavNDB WHERE NDBID = 'OLD'"), 1);
    // The logged waypoints are replaced because waypoints were reloaded.
    EXPECT_EQ(sql_count(path, "SELECT count(*) FROM NavWPT WHERE WPTName LIKE 'WALWP%'"), 0);
    EXPECT_GT(sql_count(path, "SELECT count(*) FROM NavWPT"), 0);
    EXPECT_EQ(test::sql_rows(path, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
}

// The ways a product keeps its database from being updated while it runs.
struct HoldCase {
    const char* name;
    // False where this kind of hold cannot be made, and the test is skipped.
    bool possible;
    // Returns an object that keeps the database held until it is released.
    std::function<std::shared_ptr<void>(const std::string& path)> hold;
};

void PrintTo(const HoldCase& c, std::ostream* out) { *out << c.name; }

class ProductHold : public Cli, public testing::WithParamInterface<HoldCase> {};

// Held second, then first: the product the work database would be seeded
// from is passed over like any other.
TEST_P(ProductHold, IsReportedAsInUseAndTheOthersAreUpdated) {
    // The hold must be possible on this system, or the case is skipped.
    if (!GetParam().possible) GTEST_SKIP() << GetParam().name << ": not on this system";
    // Product 1 is held first, then product 0, which is the one that seeds the work database when
    // it is present.
    for (const ProductIndex held_product : {ProductIndex{1}, ProductIndex{0}}) {
        SCOPED_TRACE(TargetTable[held_product].caption);
        // Each pass starts from an empty application folder, so nothing carries over from the last
        // one.
        std::filesystem::remove_all(appdata / "Orvanel");
        // 1 - index gives the other product: held 1 gives free 0, held 0 gives free 1.
        const std::string free = install(ProductIndex{1 - index_of(held_product)});
        const std::string held = install(held_product);
        const std::string held_bytes = test::read_file(held);
        Result r;
        {
            // The hold lasts only for the run. The block ends before the files are read.
            const std::shared_ptr<void> product = GetParam().hold(held);
            r = run({"--categories", "waypoints", sample});
        }
        EXPECT_EQ(r.status, kSomeNotUpdated) << r.err;
        const std::string line = "Could not update " +
                                 std::string(TargetTable[held_product].caption) +
                                 ": in use by another program\n";
        EXPECT_NE(r.out.find(line), std::string::npos) << r.out;
        const TargetRow& target = TargetTable[held_product];
        // The error stream repeats the line, then gives the path and the advice to close the
        // product and rerun with its target key.
        EXPECT_NE(r.err.find(line + "  " + held + "\n  Close " + std::string(target.caption) +
                             " and run again with --targets " + std::string(target.key) + ".\n"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(test::read_file(held), held_bytes);
        EXPECT_EQ(sql_count(free, "SELECT count(*) FROM NavWPT WHERE WPTName = 'OLDWP'"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ProductHold,
    testing::Values(HoldCase{"WritingThroughSqlite", true,
                             [](const std::string& path) {
                                 return std::make_shared<test::RunningProduct>(
                                     path, test::RunningProduct::Mode::Writing);
                             }},
                    // A Windows share mode: the file cannot even be opened.
                    HoldCase{"OpenWithoutSharing", test::UnsharedHold::kPossible,
                             [](const std::string& path) {
                                 return std::make_shared<test::UnsharedHold>(path);
                             }}),
    [](const testing::TestParamInfo<HoldCase>& case_info) {
        return std::string(case_info.param.name);
    });

// Windows writes a product database in place through SQLite while its
// product holds it open. A disk that fills up part way through is rolled back
// before the run ends: the product keeps its database byte for byte, with no
// journal beside it, and a product that only reads it opens it. (The work
// database is large enough for SQLite to write pages before the end of the
// copy, as with real navigation data.)
TEST_F(Cli, ADiskFillingUpDuringAnInPlaceWriteLeavesTheProductDatabaseAsItWas) {
    // Where rename replaces files even while open, nothing is written in place and this case
    // cannot occur.
    if (kRenameReplacesOpenFiles)
        GTEST_SKIP() << "targets are replaced by rename here, none in place";
    // 100000 waypoints make the work database large, as the test's comment explains.
    const std::string updated =
        install(ProductIndex{0}, std::string(kSeedRows) + test::waypoint_rows("KEPT", 100000));
    const std::string full = install(ProductIndex{1});
    const std::string before = test::read_file(full);
    Result r;
    {
        // Writes to the full product fail once it would grow past its present size plus 8 * 4096 =
        // 32768 bytes.
        const auto disk = test::FileLayerHook::full_disk(
            full, static_cast<std::int64_t>(before.size()) + 8 * 4096);
        // Keeping a connection open makes this an in-place write.
        Connection product;
        product.open(full);
        r = run({"--categories", "airways", sample});
    }
    EXPECT_EQ(r.status, kSomeNotUpdated);
    EXPECT_NE(r.out.find("Could not update Skelmar Console: Disk full\n"), std::string::npos)
        << r.out;
    // The failed write is rolled back with no journal left. A read-only open still finds the seed
    // waypoint, while the other product got the new airways.
    EXPECT_TRUE(test::read_file(full) == before) << "the product database changed";
    EXPECT_FALSE(std::filesystem::exists(full + "-journal"));
    EXPECT_EQ(sql_count(full, "SELECT count(*) FROM NavWPT WHERE WPTName = 'OLDWP'",
                        test::Access::ReadOnly),
              1);
    EXPECT_EQ(sql_count(updated, "SELECT count(*) FROM NavAirway WHERE FixName = 'OLD'"), 0);
}

// A second update while one is running touches nothing and says why.
TEST_F(Cli, ASecondUpdateWhileOneRunsFailsAtOnce) {
    const std::string path = install(ProductIndex{0});
    const std::string before = test::read_file(path);
    test::make_folders(work_file(""));
    // Stands for a running update's intermediate file, which a second run must not touch.
    test::write_file(work_file("earth_fix.csv"), "the running update's file");
    // Holding the update lock makes this test the running update.
    const FileLock running(work_file(std::string(kUpdateLockName)));
    // The check requires that the lock was actually taken.
    ASSERT_TRUE(running.held());

    const Result r = run({sample});
    EXPECT_EQ(r.status, kFailed);
    // The second run prints nothing to standard output and tells only the lock message and
    // "Nothing was changed." on the error stream.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string(kAnotherUpdateRunning) + "\nNothing was changed.\n");
    EXPECT_EQ(test::read_file(work_file("earth_fix.csv")), "the running update's file");
    EXPECT_EQ(test::read_file(path), before);
}

TEST_F(Cli, KeepIntermediateLeavesTheFilesForInspection) {
    install(ProductIndex{0});
    // With --keep-intermediate, the CSV files of both asked categories stay in the work folder.
    const Result r = run({"--keep-intermediate", "--categories", "waypoints,airways", sample});
    EXPECT_EQ(r.status, kSuccess) << r.err;
    EXPECT_TRUE(std::filesystem::exists(work_file("earth_fix.csv")));
    EXPECT_TRUE(std::filesystem::exists(work_file("earth_awy_High.csv")));
}

// A pipe or a device named like a source file would hang a reader: it is no
// source file, so its category is not found and nothing tries to read it.
TEST_F(Cli, PipesAndDevicesNamedLikeSourceFilesAreNotSourceFiles) {
    const std::string db = install(ProductIndex{0});
    test::TempDir cycle;
    test::write_file(cycle / "earth_fix.dat", "I\n1101 Version\n47.5 -122.25 ABCDE\n99\n");
    // Pipes and a link to /dev/zero stand where the other source files would be. Reading any of
    // them would hang or never end.
    test::make_pipe(cycle / "earth_nav.dat");
    test::make_pipe(cycle / "EARTH_AWY.DAT");
    std::filesystem::create_symlink("/dev/zero", cycle / "apt.dat");
    const Result r = run({cycle.path()});
    EXPECT_EQ(r.status, kSuccess) << r.err;
    // Only waypoints are converted. The closing line is the one for a version line naming no
    // cycle.
    EXPECT_EQ(r.out,
              "Converting Waypoints...\n \nLoading Waypoints/Fixes...\n" + kUnnamedWaypoints);
    EXPECT_EQ(sql_count(db, "SELECT count(*) FROM NavWPT WHERE WPTName = 'ABCDE'"), 1);
    // --list also leaves out the pipe and the device.
    const Result list = run({"--list", cycle.path()});
    EXPECT_EQ(list.out.find("earth_nav.dat"), std::string::npos) << list.out;
    EXPECT_EQ(list.out.find("apt.dat"), std::string::npos) << list.out;
}

TEST_F(Cli, ListShowsProductDatabasesAndSourceFilesWithTheirCycle) {
    // Only product 6 is installed. --list shows it as key, caption and path separated by tabs, and
    // leaves out products not installed.
    const std::string db = install(ProductIndex{6});
    const Result r = run({"--list", sample});
    EXPECT_EQ(r.status, kSuccess);
    EXPECT_NE(r.out.find("efis-gps3\tBrannock 3 EFIS GPS\t" + db), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("earth_fix.dat\tdata cycle 2606"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("skelmar-builder"), std::string::npos);
}

struct UsageCase {
    // Placeholders such as "SAMPLE" are replaced by real paths in the test body.
    std::vector<std::string> args;
    // Text that must appear in the error stream.
    std::string reason;
};

void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.reason; }

class CliUsage : public Cli, public testing::WithParamInterface<UsageCase> {};

TEST_P(CliUsage, IsRefusedBeforeAnythingIsConverted) {
    install(ProductIndex{0});
    test::TempDir only_fixes;
    test::write_file(only_fixes / "earth_fix.dat", "I\n1101 Version\n47.5 -122.25 ABCDE\n99\n");
    const test::TempDir empty;
    test::TempDir downloads;
    // A zip holding only a readme, so it holds no source file.
    test::write_file(downloads / "navdata.zip", test::zip_bytes({{"readme.txt", "the cycle\n"}}));
    // A zip saved without its ending is still taken as the zip it is.
    test::write_file(downloads / "navdata-download",
                     test::zip_bytes({{"readme.txt", "the cycle\n"}}));
    // A subfolder with a source file, so the downloads folder can point to it.
    test::make_folders(downloads / "navdata-2606");
    test::write_file(downloads / "navdata-2606/earth_fix.dat",
                     "I\n1101 Version\n47.5 -122.25 ABCDE\n99\n");
    const std::map<std::string, std::string> folders{
        {"SAMPLE", sample},
        {"FIXES", only_fixes.path()},
        {"EMPTY", empty.path()},
        {"FILE", only_fixes / "earth_fix.dat"},
        {"ZIP", downloads / "navdata.zip"},
        {"DOWNLOADS", downloads.path()},
        {"UNNAMED_ZIP", downloads / "navdata-download"}};
    std::vector<std::string> args;
    // Any argument that is a placeholder key becomes its path. Other arguments pass through
    // unchanged.
    for (const std::string& arg : GetParam().args)
        args.push_back(folders.contains(arg) ? folders.at(arg) : arg);
    const Result r = run(args);
    // Every case is refused with kUsage and nothing on standard output. The error stream gives the
    // reason and a pointer to --help, and no conversion starts.
    EXPECT_EQ(r.status, kUsage);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find(GetParam().reason), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--help"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(work_file("earth_fix.csv")));
}

// Refusals: missing or repeated folders, unknown options, categories or targets, bad paths, empty
// list items, and options that cannot be combined.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliUsage,
    testing::Values(
        UsageCase{{}, "no source folder given"},
        UsageCase{{"SAMPLE", "SAMPLE"}, "more than one source folder"},
        UsageCase{{"--bogus", "SAMPLE"}, "unknown option '--bogus'"},
        UsageCase{{"--categories", "fixes", "SAMPLE"}, "unknown category 'fixes'"},
        UsageCase{{"--categories", "airports", "FIXES"}, "category 'airports' has no apt.dat"},
        UsageCase{{"/nonexistent/folder"}, "'/nonexistent/folder' does not exist"},
        UsageCase{{"FILE"}, "is not a folder"},
        UsageCase{{"EMPTY"},
                  "' holds none of apt.dat, earth_nav.dat, earth_fix.dat, earth_awy.dat"},
        UsageCase{
            {"ZIP"},
            "navdata.zip' holds none of apt.dat, earth_nav.dat, earth_fix.dat, earth_awy.dat"},
        UsageCase{{"DOWNLOADS"}, "navdata-2606' does: give that folder"},
        UsageCase{{"--list", "/nonexistent/list"}, "'/nonexistent/list' does not exist"},
        UsageCase{{"--list", "EMPTY"}, "' holds none of apt.dat, earth_nav.dat"},
        UsageCase{{"--list", "ZIP"}, "navdata.zip' holds none of apt.dat"},
        UsageCase{{"--list", "DOWNLOADS"}, "its subfolder '"},
        UsageCase{{"UNNAMED_ZIP"}, "navdata-download' holds none of apt.dat"},
        UsageCase{{"--appdata", "/nonexistent/appdata", "SAMPLE"},
                  "option '--appdata': '/nonexistent/appdata' does not exist"},
        UsageCase{{"--appdata", "EMPTY", "--appdata=DOWNLOADS", "SAMPLE"},
                  "option '--appdata' given more than once"},
        UsageCase{{"--targets", "efis-gps,", "SAMPLE"},
                  "option '--targets' has an empty name in 'efis-gps,'"},
        UsageCase{{"--targets=,mfd-gps", "SAMPLE"},
                  "option '--targets' has an empty name in ',mfd-gps'"},
        UsageCase{{"--categories", "airports,,navaids", "SAMPLE"},
                  "option '--categories' has an empty name in 'airports,,navaids'"},
        UsageCase{{"--list", "--appdata", "FILE"}, "earth_fix.dat' is not a folder"},
        UsageCase{{"--appdata=", "SAMPLE"}, "option '--appdata' needs a folder"},
        UsageCase{{"--restore", "SAMPLE"}, "--restore cannot be combined with a source folder"},
        UsageCase{{"--restore", "--categories", "waypoints"},
                  "--restore cannot be combined with --categories"},
        UsageCase{{"--restore", "--keep-intermediate"},
                  "--restore cannot be combined with --keep-intermediate"},
        UsageCase{{"--list", "--restore"}, "--list cannot be combined with --restore"},
        UsageCase{{"--check", "--list", "SAMPLE"}, "--check cannot be combined with --list"},
        UsageCase{{"--check", "--restore"}, "--check cannot be combined with --restore"},
        UsageCase{{"--list", "--categories", "waypoints", "SAMPLE"},
                  "--list cannot be combined with --categories"},
        UsageCase{{"--list", "--keep-intermediate"},
                  "--list cannot be combined with --keep-intermediate"},
        UsageCase{{"--list", "--targets", "efis-gps"},
                  "product database 'efis-gps' does not exist"},
        UsageCase{{"--targets", "mfd-gps", "SAMPLE"}, "product database 'mfd-gps' does not exist"},
        UsageCase{{"--targets", "gps", "SAMPLE"}, "unknown product database 'gps'"},
        UsageCase{{"--targets"}, "needs a value"},
        UsageCase{{"--", "SAMPLE", "--"}, "more than one source folder given"},
        UsageCase{{"--", "--categories=waypoints"}, "'--categories=waypoints' does not exist"}),
    [](const testing::TestParamInfo<UsageCase>& case_info) {
        // Keeps only letters and digits of the reason, e.g. "unknown option '--bogus'" becomes
        // "unknownoptionbogus". Reasons must therefore stay distinct after this filtering.
        std::string name;
        for (char c : case_info.param.reason)
            if (std::isalnum(static_cast<unsigned char>(c))) name.push_back(c);
        return name;
    });

// "--" ends the options: a folder after it is taken whatever its name, and
// "--" after the folder changes nothing.
TEST_F(Cli, DoubleDashEndsTheOptions) {
    const std::string db = install(ProductIndex{0});
    test::TempDir parent;
    // A folder literally named "--list" must be read as the source folder.
    const std::string dashed = parent / "--list";
    test::make_folders(dashed);
    test::write_file(dashed + "/earth_fix.dat", "I\n1101 Version\n47.5 -122.25 ABCDE\n99\n");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--", dashed}, std::vector<std::string>{dashed, "--"}}) {
        const Result r = run(args);
        EXPECT_EQ(r.status, kSuccess) << r.err;
        EXPECT_EQ(r.out,
                  "Converting Waypoints...\n \nLoading Waypoints/Fixes...\n" + kUnnamedWaypoints);
    }
    // After two runs there is still one ABCDE, since each run refills the waypoint table.
    EXPECT_EQ(sql_count(db, "SELECT count(*) FROM NavWPT WHERE WPTName = 'ABCDE'"), 1);
}

// --list only looks: it makes no folder of its own.
TEST_F(Cli, ListMakesNoWorkFolder) {
    install(ProductIndex{0});
    const Result r = run({"--list", sample});
    EXPECT_EQ(r.status, kSuccess) << r.err;
    // Not even the work folder under the application folder is created.
    EXPECT_FALSE(std::filesystem::exists(test::fs_path(work_file(""))));
}

// --targets and --categories given more than once add up.
TEST_F(Cli, RepeatedListsAreJoined) {
    const std::string first = install(ProductIndex{0});
    const std::string passed_over = install(ProductIndex{5});
    const std::string second = install(ProductIndex{6});
    const std::string passed_over_before = test::read_file(passed_over);
    // Two --targets and two --categories options add up to two products and two categories.
    const Result r = run({"--targets", "skelmar-builder", "--categories", "waypoints",
                          "--targets=efis-gps3", "--categories", "airways", sample});
    EXPECT_EQ(r.status, kSuccess) << r.err;
    EXPECT_NE(r.out.find("Converting Waypoints...\nConverting Airways...\n"), std::string::npos)
        << r.out;
    EXPECT_NE(
        r.out.find("2 product databases now hold the waypoints and airways of data cycle 2606.\n"),
        std::string::npos)
        << r.out;
    for (const std::string& db : {first, second})
        EXPECT_EQ(sql_count(db, "SELECT count(*) FROM NavAirway WHERE FixName = 'OLD'"), 0);
    // Product 5, installed but not named, is left byte for byte.
    EXPECT_EQ(test::read_file(passed_over), passed_over_before);
}

// The usual half-extracted download: the categories whose files are missing
// are named, and the others are updated.
TEST_F(Cli, ACategoryWhoseFileIsMissingIsNamedAsNotUpdated) {
    install(ProductIndex{0});
    test::TempDir cycle;
    test::write_file(cycle / "earth_fix.dat", "I\n1101 Version\n47.5 -122.25 ABCDE\n99\n");
    const Result r = run({cycle.path()});
    EXPECT_EQ(r.status, kSuccess) << r.err;
    // Missing files are named in the order apt.dat, earth_nav.dat, earth_awy.dat. The run still
    // succeeds with the file it has.
    EXPECT_EQ(r.err, "apt.dat is not in " + cycle.path() +
                         ": airports are not updated\n"
                         "earth_nav.dat is not in " +
                         cycle.path() +
                         ": navaids are not updated\n"
                         "earth_awy.dat is not in " +
                         cycle.path() + ": airways are not updated\n");
    // With only waypoints asked for, nothing missing is told.
    EXPECT_EQ(run({"--categories", "waypoints", cycle.path()}).err, "")
        << "none missing of those asked for";
}

TEST_F(Cli, SlashQuestionMarkShowsTheHelpAsWindowsProgramsDo) {
    const Result r = run({"/?"});
    EXPECT_EQ(r.status, kSuccess) << r.err;
    EXPECT_EQ(r.out, run({"--help"}).out);
    // The help's usage line confirms that the text compared is the help.
    EXPECT_NE(r.out.find("Usage: quillstrom-cli"), std::string::npos);
}

// An older cycle's name holds a dot: it is named whole, and two such cycles
// that differ after the dot are two cycles.
TEST_F(Cli, ACycleWithADotIsNamedWhole) {
    install(ProductIndex{0});
    // The four cycle names are given per source file. The mixed case below shows the second one is
    // earth_nav.dat's.
    const test::CycleFolder same("2013.10", "2013.10", "2013.10", "2013.10");
    Result r = run({same.path()});
    EXPECT_EQ(r.status, kSuccess) << r.err;
    EXPECT_NE(r.out.find("1 product database now holds data cycle 2013.10.\n"), std::string::npos)
        << r.out;
    r = run({"--list", same.path()});
    EXPECT_NE(r.out.find("2013.10"), std::string::npos) << r.out;

    // One file naming 2013.11 while the others name 2013.10 gives a warning naming each file's
    // cycle.
    const test::CycleFolder mixed("2013.10", "2013.11", "2013.10", "2013.10");
    r = run({mixed.path()});
    EXPECT_EQ(r.status, kSuccess) << r.err;
    EXPECT_NE(r.err.find("Warning: the source files name different data cycles: apt.dat 2013.10, "
                         "earth_nav.dat 2013.11"),
              std::string::npos)
        << r.err;

    // Each file is compared with what Skelmar Builder holds now: airports 2013.10, navaids 2013.11
    // from the mixed run. So both "older" warnings name different held cycles.
    const test::CycleFolder older("2013.09", "2013.09", "2013.09", "2013.09");
    r = run({older.path()});
    EXPECT_NE(r.err.find("Warning: apt.dat is of data cycle 2013.09, older than the one held by "
                         "Skelmar Builder (2013.10)"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("Warning: earth_nav.dat is of data cycle 2013.09, older than the one held "
                         "by Skelmar Builder (2013.11)"),
              std::string::npos)
        << r.err;
}

// The help names every way an option is written that the tool takes.
TEST_F(Cli, HelpShowsTheShortFormAndTheEqualsForm) {
    const Result r = run({"-h"});
    EXPECT_EQ(r.status, kSuccess) << r.err;
    EXPECT_EQ(r.out, run({"--help"}).out);
    // The help lists all three ways to ask for it, and the equals form of options.
    EXPECT_NE(r.out.find("  --help, -h, /?"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("--option=VALUE"), std::string::npos) << r.out;
}

TEST_F(Cli, NoProductDatabaseAtAllIsAUsageError) {
    // With no product installed the run is refused as usage, before any conversion.
    const Result r = run({sample});
    EXPECT_EQ(r.status, kUsage);
    EXPECT_NE(r.err.find("no product database found"), std::string::npos);
}

} // namespace
} // namespace quill::cli
