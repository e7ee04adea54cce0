// Tests of where the application-data folder is taken from and how the work folder is made
// below it.
#include "app/work_folder.h"

#include "app/environment.h"
#include "app/error.h"
#include "support/scoped_variable.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace quill {
namespace {

namespace fs = std::filesystem;
using test::ScopedVariable;

// ScopedVariable sets a variable, or unsets it for std::nullopt, for its own scope. An unset and
// an empty variable both read as empty text.
TEST(GetEnvVarTest, GivesEmptyTextForUnsetAndEmpty) {
    {
        ScopedVariable unset("QUILL_TEST_VARIABLE", std::nullopt);
        EXPECT_EQ(environment_variable("QUILL_TEST_VARIABLE"), "");
    }
    {
        ScopedVariable empty("QUILL_TEST_VARIABLE", "");
        EXPECT_EQ(environment_variable("QUILL_TEST_VARIABLE"), "");
    }
    ScopedVariable set("QUILL_TEST_VARIABLE", "C:\\Users\\pilot");
    EXPECT_EQ(environment_variable("QUILL_TEST_VARIABLE"), "C:\\Users\\pilot");
}

// APPDATA wins over XDG_DATA_HOME when both are set. The description names the variable the folder
// came from, in parentheses.
TEST(ApplicationDataFolderTest, IsAppDataWhenItIsSet) {
    ScopedVariable appdata("APPDATA", "/roaming");
    ScopedVariable xdg("XDG_DATA_HOME", "/xdg");
    EXPECT_EQ(application_data_folder(), "/roaming");
    EXPECT_EQ(describe_application_data_folder(), "/roaming (APPDATA)");
}

struct BaseFolderCase {
    std::optional<std::string> appdata;
    std::optional<std::string> xdg_data_home;
    std::string expected;
};

void PrintTo(const BaseFolderCase& c, std::ostream* out) { *out << c.expected; }

// The last fallback is HOME with /.local/share when XDG_DATA_HOME is unset or empty too; for
// example /home/pilot/.local/share.
const std::string kHome = "/home/pilot";
const std::string kHomeData = kHome + "/.local/share";

// POSIX systems: without APPDATA, the XDG data home.
class XdgDataHomeTest : public testing::TestWithParam<BaseFolderCase> {};

// An empty APPDATA counts as unset, and so does an empty XDG_DATA_HOME. HOME is set in every case
// so the fallback is known.
TEST_P(XdgDataHomeTest, StandsInForAnUnsetOrEmptyAppData) {
    const BaseFolderCase& c = GetParam();
    ScopedVariable home("HOME", kHome);
    ScopedVariable appdata("APPDATA", c.appdata);
    ScopedVariable xdg("XDG_DATA_HOME", c.xdg_data_home);
    EXPECT_EQ(application_data_folder(), c.expected);
    EXPECT_EQ(describe_application_data_folder(), c.expected + " (the XDG data home)");
}

INSTANTIATE_TEST_SUITE_P(Variables, XdgDataHomeTest,
                         testing::Values(BaseFolderCase{"", "/xdg", "/xdg"},
                                         BaseFolderCase{std::nullopt, "/xdg", "/xdg"},
                                         BaseFolderCase{"", "", kHomeData},
                                         BaseFolderCase{std::nullopt, std::nullopt, kHomeData}));

// A folder chosen on the command line stands in for APPDATA, and for the
// system's own folder, while its override lives; the one before comes back.
TEST(ApplicationDataOverrideTest, StandsInWhileItLives) {
    // Overrides stack. One made with std::nullopt leaves the folder in force unchanged, and an
    // inner override's label, not the variable's name, appears in the description. When each
    // override goes, the one before it is in force again, and at the end APPDATA is.
    ScopedVariable appdata("APPDATA", "/roaming");
    {
        const ApplicationDataOverride chosen(std::string("/prefix/Roaming"), "--appdata");
        EXPECT_EQ(application_data_folder(), "/prefix/Roaming");
        EXPECT_EQ(describe_application_data_folder(), "/prefix/Roaming (--appdata)");
        {
            const ApplicationDataOverride none(std::nullopt, "--appdata");
            EXPECT_EQ(application_data_folder(), "/prefix/Roaming");
        }
        {
            const ApplicationDataOverride inner(std::string("/other"), "inner");
            EXPECT_EQ(describe_application_data_folder(), "/other (inner)");
        }
        EXPECT_EQ(describe_application_data_folder(), "/prefix/Roaming (--appdata)");
    }
    EXPECT_EQ(describe_application_data_folder(), "/roaming (APPDATA)");
}

// A folder named with a trailing separator, as a shell completes it, gives
// the same paths below it.
TEST(ApplicationDataOverrideTest, DropsTrailingSeparators) {
    test::TempDir root;
    // The trailing separator is dropped from the folder, so paths below it have no doubled
    // separator.
    const ApplicationDataOverride chosen(root.path() + "/" + kPathSeparator, "--appdata");
    EXPECT_EQ(application_data_folder(), root.path());
    // make_work_folder creates the two program levels below the folder and returns the path with a
    // trailing separator.
    EXPECT_EQ(make_work_folder(), root / "Orvanel/Quillstrom/");
    EXPECT_TRUE(fs::is_directory(test::fs_path(root / "Orvanel/Quillstrom")));
}

// A second call finds the folder already there and gives the same path. The work database is
// GPS.db directly inside the work folder.
TEST(MakeWorkFolderTest, CreatesTheTwoProgramLevels) {
    test::AppDataSandbox appdata;
    const std::string expected = appdata / "Orvanel/Quillstrom/";
    EXPECT_EQ(make_work_folder(), expected);
    EXPECT_TRUE(fs::is_directory(expected));
    EXPECT_EQ(make_work_folder(), expected) << "an existing work folder is kept";
    EXPECT_EQ(work_database_path(expected), expected + "GPS.db");
}

// With an application-data folder that does not exist, make_work_folder still gives the path,
// throws nothing, and creates nothing, not even the missing folder.
TEST(MakeWorkFolderTest, LeavesAMissingApplicationDataFolderAlone) {
    test::TempDir root;
    ScopedVariable appdata("APPDATA", root / "missing");
    EXPECT_EQ(make_work_folder(), root / "missing/Orvanel/Quillstrom/");
    EXPECT_FALSE(fs::exists(root / "missing"));
}

// The ways the work folder cannot be there, each named with its folder.
struct WorkFolderFault {
    // Used both as the printed name and as the test's name suffix.
    const char* name;
    // Spoils the application-data folder `root`; gives the message expected, or a
    // part of it; empty when this system cannot make the fault.
    std::function<std::string(const std::string& root)> spoil;
};

void PrintTo(const WorkFolderFault& c, std::ostream* out) { *out << c.name; }

class RequireWorkFolder : public testing::TestWithParam<WorkFolderFault> {};

// The work folder is first made and then removed down to the maker level, so require_work_folder
// has to make it again and runs into the fault spoil set up.
TEST_P(RequireWorkFolder, SaysWhichFolderAndWhy) {
    test::TempDir root;
    const std::string appdata = root / "Roaming";
    test::make_folders(appdata);
    ScopedVariable variable("APPDATA", appdata);
    const std::string work_folder = make_work_folder();
    fs::remove_all(test::fs_path(appdata + "/Orvanel"));
    const std::string expected = GetParam().spoil(appdata);
    // An empty expected message means this system cannot make the fault, so the case is skipped
    // rather than passed.
    if (expected.empty()) GTEST_SKIP() << "this system cannot make the fault";
    try {
        require_work_folder(work_folder);
        ADD_FAILURE() << "no failure";
    } catch (const Error& failure) {
        // Only a part of the message is matched, so system texts around it may vary.
        EXPECT_NE(failure.message().find(expected), std::string::npos) << failure.message();
    }
    // After the failure, no update.lock is left in the work folder.
    EXPECT_FALSE(fs::exists(test::fs_path(work_folder + "update.lock")));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RequireWorkFolder,
    testing::Values(
        WorkFolderFault{"missing_application_data_folder",
                        [](const std::string& appdata) {
                            // The whole application-data folder goes. The message names it
                            // together with the variable it came from.
                            fs::remove_all(test::fs_path(appdata));
                            return "The application-data folder " + appdata +
                                   " (APPDATA) does not exist";
                        }},
        WorkFolderFault{"file_in_place_of_the_maker_folder",
                        [](const std::string& appdata) {
                            const std::string maker = appdata + kPathSeparator + "Orvanel";
                            // A plain file stands where the maker folder should be. The message
                            // names the folder it could not make and the path that is not a
                            // folder.
                            test::write_file(maker, "");
                            return "Cannot make the work folder " + maker + kPathSeparator +
                                   "Quillstrom: " + maker + " is not a folder";
                        }},
        WorkFolderFault{"file_in_place_of_the_work_folder",
                        [](const std::string& appdata) {
                            const std::string maker = appdata + kPathSeparator + "Orvanel";
                            test::make_folders(maker);
                            const std::string work = maker + kPathSeparator + "Quillstrom";
                            test::write_file(work, "");
                            return "Cannot make the work folder " + work + ": " + work +
                                   " is not a folder";
                        }},
        // A folder of another user's: only an ordinary user is kept out of it.
        WorkFolderFault{"maker_folder_not_writable",
                        [](const std::string& appdata) -> std::string {
                            const std::string maker = appdata + kPathSeparator + "Orvanel";
                            test::make_folders(maker);
                            // All owner permissions are removed, then only read and execute are
                            // given back, which leaves the maker folder unwritable for its owner.
                            fs::permissions(test::fs_path(maker), fs::perms::owner_all,
                                            fs::perm_options::remove);
                            fs::permissions(test::fs_path(maker),
                                            fs::perms::owner_read | fs::perms::owner_exec,
                                            fs::perm_options::add);
                            // A user who may write anyway, such as an administrator, still creates
                            // the probe folder; the fault then cannot be made and the case is
                            // skipped.
                            std::error_code made;
                            fs::create_directory(test::fs_path(maker + "/probe"), made);
                            if (!made) return "";
                            return "Cannot make the work folder " + maker + kPathSeparator +
                                   "Quillstrom: File access denied";
                        }}),
    [](const testing::TestParamInfo<WorkFolderFault>& case_info) {
        // Each case's name becomes its test name, so a failure names the fault.
        return std::string(case_info.param.name);
    });

// work_folder_path only computes the path, and require_work_folder then makes every missing level
// below an existing application-data folder.
TEST(RequireWorkFolderTest, MakesWhatIsMissingBelowAnApplicationDataFolderThatIsThere) {
    test::AppDataSandbox appdata;
    const std::string work_folder = work_folder_path();
    EXPECT_FALSE(fs::exists(test::fs_path(work_folder))) << "finding the path makes nothing";
    require_work_folder(work_folder);
    EXPECT_TRUE(fs::is_directory(test::fs_path(work_folder)));
}

} // namespace
} // namespace quill
