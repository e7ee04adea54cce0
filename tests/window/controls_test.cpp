// The controls outside a run: what a folder text offers, the product boxes, RUN's rule, the
// selection, the keys and the buttons, and the width.
#include "model_fixture.h"

#include <array>
#include <ostream>

namespace quill::test {
namespace {

using window::Control;
using window::ControlState;

enum class Folder { Empty, Cycle, Missing };

struct FolderCase {
    const char* name;
    Folder folder;
    std::vector<std::string> files;
    bool target_installed;
    std::array<ControlState, 4> boxes; // Airports, Nav Aids, Waypoints, Airways
    bool run_enabled;
};

void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }

constexpr ControlState kOffered{true, true, true};
constexpr ControlState kHidden{false, true, false};   // Airports without apt.dat
constexpr ControlState kDisabled{true, false, false}; // the others without their file

class FolderTextTest : public ModelTest, public testing::WithParamInterface<FolderCase> {};

TEST_P(FolderTextTest, OffersTheCategoriesWhoseFilesExist) {
    // Sources are written before open() and the folder text is taken after it, so they are there
    // when the text is scanned; product 0 is installed before open() because targets are detected
    // only once, at start-up.
    for (const std::string& file : GetParam().files) add_source(file);
    if (GetParam().target_installed) install_product(ProductIndex{0});
    window::MainWindowModel& model = open();
    const Folder folder = GetParam().folder;
    // Missing names a path inside the cycle folder that is never created, so it does not exist
    // when the text is taken.
    model.folder_edited(folder == Folder::Empty   ? std::string()
                        : folder == Folder::Cycle ? cycle_.path()
                                                  : cycle_ / "missing");

    // Reads the boxes in the same order as FolderCase::boxes, so one array comparison checks all
    // four, each by its whole state.
    const std::array<ControlState, 4> boxes{(*this)[Control::Airports], (*this)[Control::NavAids],
                                            (*this)[Control::Waypoints], (*this)[Control::Airways]};
    EXPECT_EQ(boxes, GetParam().boxes);
    // RUN needs an offered category and a checked target: in no_product_database Waypoints is
    // offered but no target is installed, so RUN stays off.
    EXPECT_EQ((*this)[Control::Run].enabled, GetParam().run_enabled);
    // The view must hold the model's latest state, so each change has been drawn.
    EXPECT_EQ(view_.drawn, state()) << "the view draws every change";
}

// In fixes_only, earth_fix.dat alone offers Waypoints, hides Airports and disables Nav Aids and
// Airways; product 0 is installed, so RUN is on.
INSTANTIATE_TEST_SUITE_P(
    Folders, FolderTextTest,
    testing::Values(FolderCase{"empty_text",
                               Folder::Empty,
                               {"apt.dat"},
                               true,
                               {kHidden, kDisabled, kDisabled, kDisabled},
                               false},
                    FolderCase{"all_four",
                               Folder::Cycle,
                               {"apt.dat", "earth_nav.dat", "earth_fix.dat", "earth_awy.dat"},
                               true,
                               {kOffered, kOffered, kOffered, kOffered},
                               true},
                    FolderCase{"any_letter_case",
                               Folder::Cycle,
                               {"Apt.dat", "EARTH_NAV.DAT", "Earth_Fix.dat", "earth_Awy.dat"},
                               true,
                               {kOffered, kOffered, kOffered, kOffered},
                               true},
                    FolderCase{"fixes_only",
                               Folder::Cycle,
                               {"earth_fix.dat"},
                               true,
                               {kHidden, kDisabled, kOffered, kDisabled},
                               true},
                    FolderCase{"no_product_database",
                               Folder::Cycle,
                               {"earth_fix.dat"},
                               false,
                               {kHidden, kDisabled, kOffered, kDisabled},
                               false},
                    FolderCase{"missing_folder",
                               Folder::Missing,
                               {"apt.dat"},
                               true,
                               {kHidden, kDisabled, kDisabled, kDisabled},
                               false}),
    [](const testing::TestParamInfo<FolderCase>& case_info) {
        // Gives each instance its case name, which gtest needs to be unique and made only of
        // letters, digits and underscores.
        return std::string(case_info.param.name);
    });

TEST_F(ModelTest, EveryTextChangeOffersTheFilesAgainButTheSameTextIsNoChange) {
    add_source("apt.dat");
    install_product(ProductIndex{0});
    // Opened with the cycle folder already taken, so Airports starts offered and checked, and
    // unchecking the only category turns RUN off.
    window::MainWindowModel& model = open({cycle_.path()});
    model.box_set(Control::Airports, false);
    EXPECT_FALSE((*this)[Control::Run].enabled);

    // Retaking an unchanged text does not scan again, so the user's unchecked Airports stays
    // unchecked.
    model.folder_edited(cycle_.path());
    EXPECT_FALSE((*this)[Control::Airports].checked) << "the same text runs nothing";

    // Changing the text and then going back scans the folder again, which offers Airports and
    // checks it again.
    model.folder_edited(cycle_.path() + "x");
    model.folder_edited(cycle_.path());
    EXPECT_TRUE((*this)[Control::Airports].checked);
    EXPECT_TRUE((*this)[Control::Run].enabled);
}

TEST_F(ModelTest, DetectsTheInstalledTargetsOnceAtStartUp) {
    install_product(ProductIndex{1});
    install_product(ProductIndex{5});
    window::MainWindowModel& model = open();
    // Every target box is visible, but only installed products 1 and 5 are enabled and checked.
    for (const ProductIndex product : kProductIndices) {
        const bool installed = product == ProductIndex{1} || product == ProductIndex{5};
        EXPECT_EQ((*this)[window::target_box(product)], (ControlState{true, installed, installed}))
            << TargetTable[product].key;
    }
    // Installed after open(); retaking the folder does not detect targets again.
    install_product(ProductIndex{0});
    model.folder_edited(cycle_.path());
    EXPECT_FALSE((*this)[window::target_box(ProductIndex{0})].enabled)
        << "not noticed until the next start";
}

TEST_F(ModelTest, RunNeedsACheckedTargetAndACheckedCategory) {
    install_product(ProductIndex{0});
    for (const char* file : {"apt.dat", "earth_nav.dat", "earth_fix.dat", "earth_awy.dat"})
        add_source(file);
    window::MainWindowModel& model = open({cycle_.path()});
    EXPECT_TRUE((*this)[Control::Run].enabled);
    // With every category unchecked RUN goes off, even though the target is still checked.
    for (const Category category : kCategories)
        model.box_set(window::category_box(category), false);
    EXPECT_FALSE((*this)[Control::Run].enabled);
    model.box_set(Control::Waypoints, true);
    EXPECT_TRUE((*this)[Control::Run].enabled);
    // Unchecking SkelmarBuilder leaves no checked target here, so RUN goes off again.
    model.box_set(Control::SkelmarBuilder, false);
    EXPECT_FALSE((*this)[Control::Run].enabled);
}

// The selection is read from each box's own state: a box taken away is not
// selected even when checked, and a locked or hidden group changes nothing.
TEST_F(ModelTest, SelectionReadsEachBoxsOwnState) {
    install_product(ProductIndex{0});
    install_product(ProductIndex{3});
    add_source("earth_fix.dat");
    window::MainWindowModel& model = open({cycle_.path()});
    // Airports and NavAids are checked while not offered, since only earth_fix.dat exists;
    // EfisGps3 is checked although its product is not installed.
    model.box_set(Control::Airports, true);
    model.box_set(Control::NavAids, true);
    model.box_set(Control::EfisGps3, true);

    // Only Waypoints is offered, so it is the only category selected, however the others were set.
    EXPECT_EQ(model.selected_categories(), (CategorySelection{false, false, true, false}));
    // Only products 0 and 3 are selected; checking EfisGps3 selects nothing.
    EXPECT_EQ(model.selected_targets(),
              (TargetSelection{true, false, false, true, false, false, false, false}));
    EXPECT_TRUE(state().shows(Control::Waypoints));
    EXPECT_FALSE(state().shows(Control::Airports));
    EXPECT_FALSE(state().lets_use(Control::NavAids));
}

struct KeyCase {
    const char* name;
    bool escape;   // Esc, or else Enter
    Control focus; // for Enter
    // False makes the key arrive while a converter has Exit locked, during the message a run
    // shows.
    bool exit_usable;
    bool closes;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class KeyTest : public ModelTest, public testing::WithParamInterface<KeyCase> {};

// Exit is the default and the cancel button; Enter in the folder text only takes the folder.
TEST_P(KeyTest, EscAndEnterPressExitUnlessAnotherButtonOrTheFolderTextHasTheFocus) {
    window::MainWindowModel& model = open();
    // Runs while a message box is up; the size check presses the key only during the first
    // message, so later messages are not affected.
    view_.while_message = [&] {
        if (view_.messages.size() > 1) return;
        if (GetParam().escape) model.escape_pressed();
        if (!GetParam().escape) model.enter_pressed(GetParam().focus);
    };
    // With Exit usable, the hook is called directly, with no message up, so the key acts on the
    // idle window.
    if (GetParam().exit_usable) {
        view_.while_message();
    } else {
        // A converter has locked Exit: the run shows a bad apt.dat line in a box meanwhile.
        write_file(cycle_ / "apt.dat", "I\n1100 Version\n1 10 0 0 XAPT Example\n100 short\n102 H1 "
                                       "40.0 -100.0 0 10 10 1 0 0 0 0\n99\n");
        model.folder_edited(cycle_.path());
        model.activate(Control::Run);
        ASSERT_FALSE(view_.messages.empty());
        // The state drawn at the first message has Exit disabled, so neither key may close the
        // window.
        EXPECT_FALSE(view_.messages[0].drawn[Control::Exit].enabled);
    }
    EXPECT_EQ(view_.closes, GetParam().closes ? 1 : 0);
    EXPECT_EQ(state().closed, GetParam().closes);
}

// Enter presses Exit from the progress list or from a box, but not from the folder text; on a
// disabled RUN it does nothing and does not fall through to Exit.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTest,
    testing::Values(KeyCase{"esc", true, Control::SourceFolder, true, true},
                    KeyCase{"enter_in_folder_field", false, Control::SourceFolder, true, false},
                    KeyCase{"enter_in_progress_list", false, Control::ProgressList, true, true},
                    KeyCase{"enter_on_a_box", false, Control::Airways, true, true},
                    KeyCase{"enter_on_disabled_run", false, Control::Run, true, false},
                    KeyCase{"esc_while_exit_is_locked", true, Control::SourceFolder, false, false},
                    KeyCase{"enter_while_exit_is_locked", false, Control::SourceFolder, false,
                            false}),
    [](const testing::TestParamInfo<KeyCase>& case_info) {
        return std::string(case_info.param.name);
    });

// Activated with no category offered, RUN does nothing at all: the window
// stays narrow and says nothing.
TEST_F(ModelTest, ADisabledButtonIgnoresTheUserButNotTheProgram) {
    window::MainWindowModel& model = open();
    ASSERT_FALSE((*this)[Control::Run].enabled);
    // Both calls on a disabled RUN with no category offered leave no progress, no message, a
    // narrow window and no close.
    model.pressed(Control::Run);
    model.activate(Control::Run);
    EXPECT_TRUE(state().progress.empty());
    EXPECT_TRUE(view_.messages.empty());
    EXPECT_EQ(state().width, window::Width::Narrow);
    EXPECT_EQ(view_.closes, 0);

    // No target is installed, so RUN stays disabled; activate still starts converting once
    // Waypoints is offered, and the first progress line names it.
    add_source("earth_fix.dat");
    model.folder_edited(cycle_.path());
    model.activate(Control::Run);
    EXPECT_EQ(state().progress.front(), "Converting Waypoints...");
}

// The chooser opens at the folder the text names, where there is one.
TEST_F(ModelTest, TheFolderButtonTakesTheChosenFolderAndCancelChangesNothing) {
    add_source("earth_fix.dat");
    window::MainWindowModel& model = open();
    model.pressed(Control::FolderButton);
    EXPECT_EQ(view_.chooser_titles.back(), "Select Input Folder for Update Nav Files");
    // With an empty folder text the chooser opens with no starting folder.
    EXPECT_EQ(view_.chooser_starts.back(), std::nullopt);
    EXPECT_EQ(state().folder_text, "");

    // The fake view returns this folder from the chooser; taking it offers Waypoints and checks
    // it.
    view_.chosen_folder = cycle_.path();
    model.pressed(Control::FolderButton);
    EXPECT_EQ(state().folder_text, cycle_.path());
    EXPECT_TRUE((*this)[Control::Waypoints].checked);

    // Quotes and the trailing blank are stripped, so the chooser starts at the cycle folder
    // itself.
    model.folder_edited("\"" + cycle_.path() + "\" ");
    model.pressed(Control::FolderButton);
    EXPECT_EQ(view_.chooser_starts.back(), cycle_.path());
    // A folder that does not exist gives the chooser no starting place.
    model.folder_edited(cycle_ / "missing");
    model.pressed(Control::FolderButton);
    EXPECT_EQ(view_.chooser_starts.back(), std::nullopt);
}

// Typed or pasted, the folder is taken again with Enter: files extracted into it since are
// offered, and the program goes on.
TEST_F(ModelTest, EnterInTheFolderTextTakesTheFolderAsItIsNow) {
    window::MainWindowModel& model = open();
    model.folder_edited(cycle_.path());
    // The folder is empty when the text is taken, so nothing is offered.
    EXPECT_FALSE((*this)[Control::Run].enabled);
    add_source("earth_fix.dat");
    // Unlike an edit to the same text, Enter scans the folder again, finds the new file and does
    // not close the window.
    model.enter_pressed(Control::SourceFolder);
    EXPECT_TRUE((*this)[Control::Waypoints].checked);
    // The status bar shows its usual notice, from the control table's entry for it.
    EXPECT_EQ(state().status, window::entry(Control::StatusBar).text);
    EXPECT_EQ(view_.closes, 0);
    EXPECT_FALSE(state().closed);
    EXPECT_EQ(view_.drawn, state());
}

TEST_F(ModelTest, HelpOpensModallyThenWhereTheUserLeftIt) {
    window::MainWindowModel& model = open();
    model.pressed(Control::HelpButton);
    model.pressed(Control::HelpButton);
    ASSERT_EQ(view_.help_places.size(), 2u);
    // The first opening is centred; the second opens where the fake view says the user left the
    // help.
    EXPECT_EQ(view_.help_places[0], std::nullopt) << "centred the first time";
    EXPECT_EQ(view_.help_places[1], view_.help_left_at);
    // help_open is set while help is shown and cleared once it closes, since help is modal.
    EXPECT_TRUE(view_.help_open_while_shown);
    EXPECT_FALSE(state().help_open);
}

TEST_F(ModelTest, TheNarrowWindowHidesTheProgressList) {
    window::MainWindowModel& model = open();
    EXPECT_EQ(state().width, window::Width::Narrow);
    EXPECT_FALSE((*this)[Control::ProgressList].visible);
    // Only the wide width shows the progress list.
    model.set_width(window::Width::Wide);
    EXPECT_TRUE((*this)[Control::ProgressList].visible);
}

} // namespace
} // namespace quill::test
