// Tests that a work folder that cannot be made, a folder in place of a product database and a
// product that is no longer installed are each named for what they are.
#include "cli_fixture.h"
#include "support/sql_rows.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quill::cli {
namespace {

namespace fs = std::filesystem;

// Every action that uses the work folder, with a file where the maker's
// folder of the work folder should be (products of another maker are there).
class WorkFolderInTheWay : public Cli,
                           public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(WorkFolderInTheWay, IsNamedWithWhyItCannotBeMade) {
    const std::string product = install(ProductIndex{2});
    const std::string before = test::read_file(product);
    const std::string maker = appdata / "Orvanel";
    test::write_file(maker, "");
    std::vector<std::string> args = GetParam();
    if (args.empty() || args[0] != "--restore") args.push_back(sample);

    const Result r = run(args);

    EXPECT_EQ(r.status, kFailed);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Cannot make the work folder " + (appdata / "Orvanel/Quillstrom") + ": " +
                         maker + " is not a folder\nNothing was changed.\n");
    EXPECT_EQ(test::read_file(product), before);
}

INSTANTIATE_TEST_SUITE_P(Actions, WorkFolderInTheWay,
                         testing::Values(std::vector<std::string>{},
                                         std::vector<std::string>{"--check"},
                                         std::vector<std::string>{"--restore"}));

// A folder where a product's database file should be is a product that a run
// cannot update, whether it was found or named.
TEST_F(Cli, AFolderInPlaceOfAProductDatabaseIsNamedAsSuch) {
    const std::string folder = target_path(TargetTable[ProductIndex{0}]);
    test::make_folders(folder);
    const std::string other = install(ProductIndex{5});
    const std::string reason = "Could not update Skelmar Builder: " + folder +
                               " is a folder, not a product database file\n";
    const std::string remedy = "  Move the folder out of the way, reinstall Skelmar Builder and "
                               "run again with --targets skelmar-builder.\n";

    Result r = run({"--categories", "waypoints", sample});
    EXPECT_EQ(r.status, kSomeNotUpdated) << r.err;
    EXPECT_NE(r.out.find(reason), std::string::npos) << r.out;
    EXPECT_EQ(r.err, reason + remedy + "1 of 2 product databases could not be updated.\n");
    EXPECT_EQ(test::sql_count(other, "SELECT count(*) FROM NavWPT WHERE WPTName = 'OLDWP'"), 0);

    r = run({"--targets", "skelmar-builder", "--categories", "waypoints", sample});
    EXPECT_EQ(r.status, kFailed) << r.err;
    EXPECT_EQ(r.err.find("does not exist"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(reason + remedy), std::string::npos) << r.err;
    EXPECT_TRUE(fs::is_directory(test::fs_path(folder)));
}

// A product removed after an update keeps its previous database in the work
// folder; restoring it says it is not installed, and creates nothing.
TEST_F(Cli, RestoringAProductThatIsNoLongerInstalledSaysSo) {
    const std::string gone = install(ProductIndex{4});
    install(ProductIndex{0});
    ASSERT_EQ(run({"--categories", "waypoints", sample}).status, kSuccess);
    fs::remove_all(test::fs_path(target_folder(TargetTable[ProductIndex{4}])));

    Result r = run({"--restore", "--targets", "mfd-gps"});
    EXPECT_EQ(r.status, kFailed);
    EXPECT_EQ(r.out,
              "Could not restore Brannock MFD GPS: the product is not installed: there is no " +
                  gone + "\n");
    EXPECT_NE(
        r.err.find("  Install Brannock MFD GPS and run again with --restore --targets mfd-gps.\n"
                   "1 of 1 product database could not be restored. Nothing was changed.\n"),
        std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(test::fs_path(target_folder(TargetTable[ProductIndex{4}]))));

    r = run({"--restore"});
    EXPECT_EQ(r.status, kSuccess) << r.err;
    EXPECT_EQ(r.out, "Restored Skelmar Builder\n");
    EXPECT_EQ(
        r.err,
        "Brannock MFD GPS is not installed; its previous database is kept but not restored\n");
}

} // namespace
} // namespace quill::cli
