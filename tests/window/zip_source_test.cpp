// The cycle's zip file in the window: typed, dropped, chosen or given for an unattended start,
// it offers its categories and runs as the folder would; a zip that cannot be read offers none
// and says why.
#include "model_fixture.h"
#include "support/sql_rows.h"
#include "support/zip_bytes.h"
#include "window/texts.h"

#include <string>
#include <vector>

namespace quill::test {
namespace {

using window::Control;

// Each test gets a zip built from the sample cycle under a NavData/ prefix. The first member is
// renamed to upper case, and the expectations show it is still offered as airports.
class ZipModelTest : public ModelTest {
protected:
    ZipModelTest() {
        std::vector<ZipMember> members = members_of_folder(sample_cycle_folder(), "NavData/");
        members[0].name = "NavData/APT.DAT";
        members.pop_back(); // no airways
        write_file(zip, zip_bytes(members));
    }

    // Airports, navaids and waypoints are checked, airways cannot be chosen, and the status bar
    // keeps its default text from the entry table.
    void expect_offered_without_airways() {
        EXPECT_TRUE((*this)[Control::Airports].visible && (*this)[Control::Airports].checked);
        for (const Control box : {Control::NavAids, Control::Waypoints})
            EXPECT_TRUE((*this)[box].enabled && (*this)[box].checked) << window::entry(box).name;
        EXPECT_FALSE((*this)[Control::Airways].enabled);
        EXPECT_EQ(state().status, window::entry(Control::StatusBar).text);
    }

    // downloads is declared before zip, so it is built first; zip's initializer needs its path,
    // and the constructor body writes the file only after both members exist.
    TempDir downloads;
    const std::string zip = downloads / "navdata.zip";
};

TEST_F(ZipModelTest, ATypedZipOffersTheCategoriesItHolds) {
    install_product(ProductIndex{0}, true);
    window::MainWindowModel& model = open();
    // The typed path is wrapped in quotes, which the model strips before taking it.
    model.folder_edited("\"" + zip + "\"");
    expect_offered_without_airways();
    EXPECT_TRUE((*this)[Control::Run].enabled);
    EXPECT_TRUE(state().tip(Control::Waypoints).starts_with("earth_fix.dat: data cycle 2606"))
        << state().tip(Control::Waypoints);
}

TEST_F(ZipModelTest, ADroppedZipOrFolderIsTakenAsIfTyped) {
    window::MainWindowModel& model = open();
    ASSERT_TRUE(model.takes_drop());
    // Two paths are dropped, and only the first is taken.
    model.dropped({zip, downloads.path()});
    EXPECT_EQ(state().folder_text, zip) << "the first path dropped";
    expect_offered_without_airways();

    // A folder holding no source file leaves the categories disabled.
    model.dropped({downloads.path()});
    EXPECT_EQ(state().folder_text, downloads.path());
    EXPECT_FALSE((*this)[Control::Waypoints].enabled);
    model.dropped({});
    EXPECT_EQ(state().folder_text, downloads.path()) << "an empty drop changes nothing";
}

TEST_F(ZipModelTest, AChosenZipIsTaken) {
    window::MainWindowModel& model = open();
    view_.chosen_folder = zip;
    model.pressed(Control::FolderButton);
    EXPECT_EQ(state().folder_text, zip);
    expect_offered_without_airways();
}

TEST_F(ZipModelTest, AZipThatCannotBeReadOffersNothingAndSaysWhy) {
    const std::string whole = read_file(zip);
    // Keeping only the first half cuts off the zip's end, where its directory lies, which the tip
    // below names as the cause.
    write_file(zip, whole.substr(0, whole.size() / 2));
    window::MainWindowModel& model = open();
    model.folder_edited(zip);
    for (const Control box : {Control::NavAids, Control::Waypoints})
        EXPECT_FALSE((*this)[box].enabled) << window::entry(box).name;
    // In a few words in the status bar, whole in its tip.
    EXPECT_EQ(state().status, "This zip file cannot be read");
    EXPECT_EQ(state().tip(Control::StatusBar),
              "'" + zip +
                  "': This zip was cut short: its directory, at its end, "
                  "is missing, as when a download stops early. Download the cycle again.");
    EXPECT_FALSE((*this)[Control::Run].enabled);
}

TEST_F(ZipModelTest, AnUnattendedStartUpdatesFromTheZip) {
    // install_product returns the product database path, which is queried once the run is done.
    const std::string product = install_product(ProductIndex{0}, true);
    window::MainWindowModel& model = open({zip, "start"});
    EXPECT_FALSE((*this)[Control::TargetGroup].visible) << "hidden for the unattended run";
    const std::string err = run_for_stderr(model, true);
    EXPECT_EQ(model.exit_status(), 0) << err;
    EXPECT_EQ(view_.closes, 1);
    EXPECT_GT(sql_count(product, "SELECT COUNT(*) FROM NavWPT"), 0);
}

TEST_F(ZipModelTest, AnUnattendedStartFromADamagedZipChangesNothing) {
    const std::string product = install_product(ProductIndex{0}, true);
    const std::string before = read_file(product);
    std::vector<ZipMember> members = members_of_folder(sample_cycle_folder());
    // A declared check sum that does not match the content of the third member, earth_fix.dat per
    // the expected message, makes that member read as damaged.
    members[2].declared_crc = 3;
    write_file(zip, zip_bytes(members));
    window::MainWindowModel& model = open({zip, "start"});
    const std::string err = run_for_stderr(model, true);
    EXPECT_EQ(model.exit_status(), 1);
    EXPECT_NE(err.find("earth_fix.dat is damaged in the zip: its content does not match its "
                       "check sum (CRC). Download the cycle again.\n" +
                       zip + ": earth_fix.dat"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("Nothing was changed."), std::string::npos) << err;
    // The product file is byte for byte as before, so the failed run wrote nothing into it.
    EXPECT_EQ(read_file(product), before);
}

} // namespace
} // namespace quill::test
