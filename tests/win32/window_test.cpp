// The Win32 main window driven through window messages: detection, RUN, Tab, keys, the
// unattended start, and the program itself as a calling program starts it.
#include "support/cycle_folder.h"
#include "support/product_states.h"
#include "support/sql_rows.h"
#include "window_driver.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

namespace quill::test {
namespace {

using window::Control;

class Win32Window : public WindowDriver {
protected:
    TempDir cycle_;
};

TEST_F(Win32Window, ATypedFolderOffersItsFilesAndRunFollowsTheBoxes) {
    install(ProductIndex{1});
    write_file(cycle_ / "earth_fix.dat", "I\n1100 Version\n");
    write_file(cycle_ / "Earth_Awy.dat", "I\n1100 Version\n");
    open();
    EXPECT_FALSE(visible(Control::Airports));
    EXPECT_FALSE(enabled(Control::Waypoints));
    EXPECT_FALSE(enabled(Control::Run));
    EXPECT_TRUE(checked(Control::SkelmarConsole));
    EXPECT_FALSE(enabled(Control::SkelmarBuilder)) << "not installed";

    type_folder(cycle_.path());
    EXPECT_TRUE(checked(Control::Waypoints));
    EXPECT_TRUE(checked(Control::Airways));
    EXPECT_FALSE(enabled(Control::NavAids));
    EXPECT_TRUE(enabled(Control::Run));

    click(Control::Waypoints);
    click(Control::Airways);
    EXPECT_FALSE(checked(Control::Airways));
    EXPECT_FALSE(enabled(Control::Run));
    click(Control::Airways);
    EXPECT_TRUE(enabled(Control::Run));
    click(Control::SkelmarConsole);
    EXPECT_FALSE(enabled(Control::Run));
}

// No box while typing: the status bar says why the folder offers nothing and names the
// subfolder holding the files, in words that leave the folder to the text beside it, and its tip
// says it whole; a path copied from Explorer, in quotes, is taken.
TEST_F(Win32Window, TheStatusBarTellsWhyAFolderOffersNothingAndCopyAsPathIsTaken) {
    install(ProductIndex{0});
    const std::string subfolder = cycle_ / "X-Plane 12";
    make_folders(subfolder);
    write_one_record_source(subfolder, "earth_fix.dat");
    open();
    const std::string usual(window::entry(Control::StatusBar).text);
    EXPECT_EQ(status_text(), usual);
    MessageBoxAnswers boxes;
    type_folder(cycle_.path());
    EXPECT_EQ(status_text(), "Choose its subfolder 'X-Plane 12': the files are there");
    EXPECT_EQ(tip(Control::StatusBar), "'" + cycle_.path() +
                                           "' holds none of apt.dat, earth_nav.dat, earth_fix.dat, "
                                           "earth_awy.dat; choose its subfolder '" +
                                           subfolder + "'");
    type_folder("\"" + subfolder + "\" ");
    EXPECT_TRUE(checked(Control::Waypoints));
    EXPECT_TRUE(enabled(Control::Run));
    EXPECT_EQ(status_text(), usual);
    EXPECT_EQ(tip(Control::StatusBar), "");
    pump();
    EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(Win32Window, RunUpdatesTheCheckedProductsAndSaysSo) {
    const std::string updated = install(ProductIndex{0});
    const std::string left_alone = install(ProductIndex{5});
    const std::string before = read_file(left_alone);
    open({sample_cycle_folder()});
    click(Control::EfisBrannock3);
    MessageBoxAnswers boxes;
    click(Control::Run);

    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Update Complete!"});
    EXPECT_EQ(progress_lines(), sample_run_lines());
    EXPECT_GT(sql_count(updated, "SELECT count(*) FROM NavAirway"), 0);
    EXPECT_EQ(read_file(left_alone), before);
    for (const Control control :
         {Control::SourceFolder, Control::FolderButton, Control::HelpButton, Control::TargetGroup,
          Control::CategoryGroup, Control::Run, Control::Exit})
        EXPECT_TRUE(enabled(control)) << window::entry(control).name;
    EXPECT_EQ(outer_rect().right - outer_rect().left, window::kNarrowWidth);
    EXPECT_FALSE(visible(Control::ProgressList)) << "the narrow window shows none of it";
}

// With every product and category offered, Tab visits every control that
// takes the focus in the table's order, and comes back to RUN; the narrow
// window's hidden progress list takes none.
TEST_F(Win32Window, TabMovesInTheTablesOrder) {
    for (const ProductIndex product : kProductIndices) install(product);
    win32::MainWindow& window = open({sample_cycle_folder()});
    std::vector<HWND> expected;
    for (const Control control : window::kTabOrder)
        if (control != Control::ProgressList) expected.push_back(this->control(control));
    std::vector<HWND> visited{control(Control::Run)};
    while (visited.size() <= expected.size())
        visited.push_back(::GetNextDlgTabItem(window.handle(), visited.back(), FALSE));
    expected.push_back(control(Control::Run));
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(::SendMessageW(control(Control::ProgressList), LB_GETITEMHEIGHT, 0, 0),
              window::kProgressLineHeight);
}

TEST_F(Win32Window, AFailedRunIsToldInABoxAndLeavesTheWindowWideAndUsable) {
    install(ProductIndex{0}, "DROP INDEX NavWPT_WPTName; ALTER TABLE NavWPT DROP COLUMN WPTName;");
    open({sample_cycle_folder()});
    MessageBoxAnswers boxes;
    click(Control::Run);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("WPTName"), std::string::npos) << boxes.texts[0];
    EXPECT_EQ(outer_rect().right - outer_rect().left, window::kWideWidth);
    EXPECT_TRUE(visible(Control::ProgressList));
    EXPECT_TRUE(enabled(Control::Exit));
    EXPECT_TRUE(enabled(Control::TargetGroup));
}

// A source file without its end line is asked about in a Yes/No box that defaults to No;
// answered No, the update is refused and the product left as it was.
TEST_F(Win32Window, ACutShortFileIsAskedAboutAndNoRefusesTheUpdate) {
    const std::string product = install(ProductIndex{0});
    const std::string before = read_file(product);
    const CycleFolder cycle("2606", "2606", "2606", "2606");
    const std::string fixes = cycle.path() + "/earth_fix.dat";
    const std::string whole = read_file(fixes);
    write_file(fixes, whole.substr(0, whole.find('\n', whole.size() / 2) + 1));
    open({cycle.path()});
    MessageBoxAnswers boxes;
    click(Control::Run);
    ASSERT_EQ(boxes.texts.size(), 1u) << "no second box after No";
    EXPECT_EQ(boxes.texts[0].rfind("earth_fix.dat does not end with its end line 99: it may have "
                                   "been cut short in the download.",
                                   0),
              0u)
        << boxes.texts[0];
    EXPECT_EQ(boxes.defaults[0], IDNO);
    const std::vector<std::string> lines = progress_lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_NE(lines[lines.size() - 3].find("earth_fix.dat does not end with its end line 99: it "
                                           "may have been cut short."),
              std::string::npos)
        << lines[lines.size() - 3];
    EXPECT_EQ(lines.back(), "Nothing was changed.");
    EXPECT_EQ(status_text(), "Nothing was changed.");
    EXPECT_TRUE(visible(Control::ProgressList));
    EXPECT_EQ(read_file(product), before);
}

// Files of two cycles: the warning is the list's first line, which can be scrolled along, and
// the closing box says the update completed with it; the product's tip tells what it holds.
TEST_F(Win32Window, AWarningReachesTheListAndATipTellsTheCycleBeforeAndAfterARun) {
    install(ProductIndex{0});
    const CycleFolder mixed("2606", "2606", "2601", "2606");
    open({mixed.path()});
    EXPECT_EQ(tip(Control::SkelmarBuilder),
              "Holds: unknown\nUpdated: never by this program\nPrevious: none kept");
    EXPECT_EQ(tip(Control::SkelmarConsole), "") << "not installed";
    MessageBoxAnswers boxes;
    click(Control::Run);

    const std::string warning = "Warning: the source files name different data cycles: apt.dat "
                                "2606, earth_nav.dat 2606, earth_fix.dat 2601, earth_awy.dat 2606";
    ASSERT_FALSE(progress_lines().empty());
    EXPECT_EQ(progress_lines().front(), warning);
    EXPECT_EQ(boxes.texts,
              std::vector<std::string>{"The update completed with warnings:\n" + warning});
    RECT list{};
    ::GetClientRect(control(Control::ProgressList), &list);
    EXPECT_GT(::SendMessageW(control(Control::ProgressList), LB_GETHORIZONTALEXTENT, 0, 0),
              list.right)
        << "the warning can be scrolled along";
    const std::string held = "Holds: airports 2606, navaids 2606, waypoints 2601, airways 2606\n";
    EXPECT_EQ(tip(Control::SkelmarBuilder).rfind(held, 0), 0u) << tip(Control::SkelmarBuilder);
    // Once the box is gone the list stays, its last line, the warning again, in sight.
    EXPECT_EQ(outer_rect().right - outer_rect().left, window::kWideWidth);
    EXPECT_TRUE(visible(Control::ProgressList));
    EXPECT_EQ(progress_lines().back(), warning);
    const HWND lines = control(Control::ProgressList);
    const auto last = ::SendMessageW(lines, LB_GETCOUNT, 0, 0) - 1;
    RECT last_line{};
    ::SendMessageW(lines, LB_GETITEMRECT, static_cast<WPARAM>(last),
                   reinterpret_cast<LPARAM>(&last_line));
    EXPECT_LE(last_line.bottom, list.bottom) << "the last line is in sight";
    EXPECT_GE(last_line.top, 0);
    EXPECT_EQ(tip(Control::Waypoints),
              "earth_fix.dat: data cycle 2601\nSkelmar Builder holds 2601");
}

// A keyboard user reaches the same text: the box with the focus shows its tip until the focus
// leaves it.
TEST_F(Win32Window, TheBoxWithTheFocusShowsItsTip) {
    install(ProductIndex{0});
    open({sample_cycle_folder()});
    ::SetFocus(control(Control::SkelmarBuilder));
    pump();
    EXPECT_EQ(shown_tip(), tip(Control::SkelmarBuilder));
    EXPECT_EQ(shown_tip().rfind("Holds: ", 0), 0u) << shown_tip();
    ::SetFocus(control(Control::Airports));
    pump();
    EXPECT_EQ(shown_tip(), "apt.dat: data cycle 2606\nSkelmar Builder holds unknown");
    ::SetFocus(control(Control::SourceFolder));
    pump();
    EXPECT_EQ(shown_tip(), "");
}

// Placed near the right edge of the work area, the window widened for a run moves left as far
// as it must; a failed run leaves it wide.
TEST_F(Win32Window, WidenedNearTheRightEdgeTheWindowStaysOnTheWorkArea) {
    install(ProductIndex{0}, "DROP INDEX NavWPT_WPTName; ALTER TABLE NavWPT DROP COLUMN WPTName;");
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const LONG left = work.right - window::kNarrowWidth - 10;
    open({sample_cycle_folder(), "go", std::to_string(left), "40"});
    ASSERT_EQ(outer_rect().left, left);
    MessageBoxAnswers boxes;
    click(Control::Run);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(outer_rect().right - outer_rect().left, window::kWideWidth);
    EXPECT_EQ(outer_rect().right, work.right);
    EXPECT_EQ(outer_rect().top, 40);
}

// Narrowed after a clean run, the window moved left to stay on the work area goes back.
TEST_F(Win32Window, NarrowedAfterARunTheWindowGoesBackWhereItWas) {
    install(ProductIndex{0});
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const LONG left = work.right - window::kNarrowWidth - 10;
    open({sample_cycle_folder(), "go", std::to_string(left), "40"});
    MessageBoxAnswers boxes;
    click(Control::Run);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Update Complete!"});
    EXPECT_EQ(outer_rect().right - outer_rect().left, window::kNarrowWidth);
    EXPECT_EQ(outer_rect().left, left);
    EXPECT_EQ(outer_rect().top, 40);
}

TEST_F(Win32Window, TheUnattendedStartRunsAndClosesWithoutABox) {
    const std::string path = install(ProductIndex{2});
    win32::MainWindow& window = open({sample_cycle_folder(), "start"});
    EXPECT_FALSE(visible(Control::TargetGroup));
    EXPECT_FALSE(visible(Control::EfisBrannock)) << "hidden with its group";
    EXPECT_TRUE(window.model().state()[Control::EfisBrannock].visible) << "its own state is kept";
    MessageBoxAnswers boxes;
    const Deadline deadline(60000);

    EXPECT_EQ(window.run_until_closed(), 0);

    EXPECT_EQ(window.handle(), nullptr) << "closed";
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(window.model().state().progress, sample_run_lines());
    EXPECT_GT(sql_count(path, "SELECT count(*) FROM Airport"), 0);
}

// Enter in the folder text takes the folder typed or pasted and never closes the program; Esc
// there, and Enter on Exit, do.
TEST_F(Win32Window, EnterInTheFolderFieldTakesTheFolderAndEscCloses) {
    install(ProductIndex{0});
    win32::MainWindow& window = open();
    type_folder(cycle_.path());
    write_one_record_source(cycle_.path(), "earth_fix.dat");
    post_key(Control::SourceFolder, VK_RETURN);
    {
        // The window's own loop handles the key; only the deadline ends it.
        const Deadline deadline(3000);
        window.run_until_closed();
    }
    ASSERT_NE(window.handle(), nullptr) << "Enter closed the program";
    EXPECT_TRUE(checked(Control::Waypoints)) << "the folder is taken afresh";
    EXPECT_TRUE(enabled(Control::Run));

    for (const auto& [control, key] :
         {std::pair{Control::SourceFolder, VK_ESCAPE}, std::pair{Control::Exit, VK_RETURN}}) {
        win32::MainWindow& again = open();
        post_key(control, static_cast<WPARAM>(key));
        const Deadline deadline(10000);
        again.run_until_closed();
        EXPECT_EQ(again.handle(), nullptr) << "key " << key;
    }
}

// The window can be minimised, not resized; a button's picture keeps a gap from its caption.
TEST_F(Win32Window, TheWindowMinimisesAndButtonPicturesStandApartFromTheirCaptions) {
    win32::MainWindow& window = open();
    const LONG_PTR style = ::GetWindowLongPtrW(window.handle(), GWL_STYLE);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & (WS_MAXIMIZEBOX | WS_THICKFRAME));
    for (const Control button : {Control::Run, Control::Exit}) {
        RECT margin{};
        ::SendMessageW(control(button), BCM_GETTEXTMARGIN, 0, reinterpret_cast<LPARAM>(&margin));
        EXPECT_GE(margin.left, 4) << window::entry(button).name;
    }
}

TEST_F(Win32Window, APositionThatIsNoNumberIsToldBeforeTheWindowOpensCentred) {
    MessageBoxAnswers boxes;
    const Deadline deadline(10000);
    open({cycle_.path(), "start", "200px", "150"});
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "'200px' is not a valid integer value for Integer type.");
    EXPECT_FALSE(window_->model().state().auto_start_armed);

    open({cycle_.path(), "start", "$C8", "150"});
    EXPECT_EQ(outer_rect().left, 200);
    EXPECT_EQ(outer_rect().top, 150);
}

// Every row of every table, table by table.
std::vector<std::string> contents(const std::string& database) {
    std::vector<std::string> rows;
    for (const std::string& table :
         sql_rows(database, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        std::vector<std::string> table_rows = sql_rows(database, "SELECT * FROM \"" + table + "\"");
        std::sort(table_rows.begin(), table_rows.end());
        rows.push_back(table);
        rows.insert(rows.end(), table_rows.begin(), table_rows.end());
    }
    return rows;
}

// The program itself, as a calling program starts it: it updates a product
// database exactly as the command-line tool does.
TEST_F(Win32Window, TheProgramEndsAnUnattendedRunWithItsStatus) {
    const std::string path = install(ProductIndex{0});
    const ProgramRun done = run_program(window_program(), {sample_cycle_folder(), "start"}, 60000);
    ASSERT_TRUE(done.finished);
    EXPECT_EQ(done.status, 0u);
    const std::vector<std::string> by_window = contents(path);
    EXPECT_GT(sql_count(path, "SELECT count(*) FROM NavWPT"), 0);

    install(ProductIndex{0});
    const ProgramRun by_tool = run_program(tool_program(), {sample_cycle_folder()}, 60000);
    ASSERT_TRUE(by_tool.finished);
    EXPECT_EQ(by_tool.status, 0u);
    EXPECT_EQ(contents(path), by_window);

    sql_exec(path, "ALTER TABLE NavLTP DROP COLUMN ProviderName;");
    const ProgramRun failed =
        run_program(window_program(), {sample_cycle_folder(), "start"}, 60000);
    ASSERT_TRUE(failed.finished) << "waited for a click";
    EXPECT_EQ(failed.status, 1u);
    EXPECT_NE(failed.error_output.find("ProviderName"), std::string::npos) << failed.error_output;
    EXPECT_NE(failed.error_output.find("Nothing was changed."), std::string::npos)
        << failed.error_output;
}

// Files of two cycles: the run goes on, and the warning reaches the standard error its caller
// gave it.
TEST_F(Win32Window, TheProgramWritesAnUnattendedRunsWarningToStandardError) {
    install(ProductIndex{0});
    const CycleFolder mixed("2606", "2606", "2601", "2606");
    const ProgramRun done = run_program(window_program(), {mixed.path(), "start"}, 60000);
    ASSERT_TRUE(done.finished);
    EXPECT_EQ(done.status, 0u);
    EXPECT_NE(done.error_output.find("Warning: the source files name different data cycles: "
                                     "apt.dat 2606, earth_nav.dat 2606, earth_fix.dat 2601, "
                                     "earth_awy.dat 2606"),
              std::string::npos)
        << done.error_output;
}

// Started unattended on a folder it can run nothing from, the program ends with status 1 and
// says why on standard error, without a box. The time allowed only keeps a window that stays
// open from hanging the tests.
TEST_F(Win32Window, TheProgramEndsAnUnattendedStartThatCanRunNothing) {
    install(ProductIndex{0});
    const std::string none = "holds none of apt.dat, earth_nav.dat, earth_fix.dat, earth_awy.dat";
    const std::pair<std::string, std::string> cases[] = {{cycle_ / "missing", "does not exist"},
                                                         {cycle_.path(), none}};
    for (const auto& [folder, reason] : cases) {
        SCOPED_TRACE(folder);
        const ProgramRun run = run_program(window_program(), {folder, "start"}, 30000);
        ASSERT_TRUE(run.finished) << "the window stayed open";
        EXPECT_EQ(run.status, 1u);
        EXPECT_NE(run.error_output.find("'" + folder + "' " + reason), std::string::npos)
            << run.error_output;
    }
}

} // namespace
} // namespace quill::test
