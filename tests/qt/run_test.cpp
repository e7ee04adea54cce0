// RUN in the Qt main window: the progress lines drawn as they come, the busy cursor, the
// message boxes of each kind, the width, and the unattended start that closes the window.
#include "main_window_fixture.h"
#include "support/sql_rows.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <functional>

namespace quill::test {
namespace {

using window::Control;

// The lines of a run of the whole sample cycle, as the list shows them.
QStringList sample_lines() {
    QStringList lines;
    for (const std::string& line : sample_run_lines()) lines << QString::fromStdString(line);
    return lines;
}

// Closes every message box the run opens and keeps what each said.
class MessageBoxes {
public:
    MessageBoxes() {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            shown.push_back({box->icon(), box->text(), QApplication::overrideCursor() != nullptr,
                             box->standardButtons(), box->defaultButton()});
            if (while_shown) while_shown();
            box->done(QMessageBox::Ok);
        });
        poll_.start(0);
    }
    struct Shown {
        QMessageBox::Icon icon;
        QString text;
        bool busy_cursor; // while the box was up
        QMessageBox::StandardButtons buttons;
        QPushButton* default_button;
    };
    std::vector<Shown> shown;
    // Runs while each box is up, after it is added to `shown`.
    std::function<void()> while_shown;

private:
    QTimer poll_;
};

class WindowRun : public MainWindowTest {
protected:
    QStringList progress() const {
        QStringList lines;
        auto* list = find<QListWidget>(Control::ProgressList);
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        return lines;
    }
    void click(Control button) const { find<QAbstractButton>(button)->click(); }
    // Lets the event loop run until the window has closed itself or time is up.
    bool wait_until_closed() {
        return run_events_until([&] { return !window_->isVisible(); }, 20000);
    }
    int frame_width() const { return window_->frameGeometry().width(); }
    void expect_idle_controls() {
        for (const Control control :
             {Control::SourceFolder, Control::FolderButton, Control::HelpButton,
              Control::TargetGroup, Control::CategoryGroup, Control::Run, Control::Exit})
            EXPECT_TRUE(find(control)->isEnabled()) << window::entry(control).name;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    const QString sample_ = QString::fromStdString(sample_cycle_folder());
};

// Each line is in the list as soon as the run has written it, each in a row of 13 pixels; the
// cursor is busy while the work database is loaded and published.
TEST_F(WindowRun, AllFourCategoriesInOrderThenUpdateComplete) {
    const std::string db = install_product(ProductIndex{2}, true);
    open({sample_});
    auto* list = find<QListWidget>(Control::ProgressList);
    QStringList busy_lines;
    QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, [&] {
        if (QApplication::overrideCursor()) busy_lines << list->item(list->count() - 1)->text();
    });
    MessageBoxes boxes;
    click(Control::Run);
    EXPECT_EQ(progress(), sample_lines());
    EXPECT_EQ(busy_lines, sample_lines().mid(4)) << "from the blank line to the last block";
    EXPECT_EQ(list->sizeHintForRow(0), window::kProgressLineHeight);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Update Complete!");
    EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Information);
    EXPECT_FALSE(boxes.shown[0].busy_cursor);
    EXPECT_EQ(frame_width(), window::kNarrowWidth);
    EXPECT_TRUE(list->isHidden()) << "the narrow window hides the list";
    expect_idle_controls();
    EXPECT_GT(sql_count(db, "SELECT count(*) FROM NavAirway"), 0);
}

TEST_F(WindowRun, OnlyWaypointsAndASecondRunStartsWithAnEmptyList) {
    install_product(ProductIndex{0}, true);
    open({sample_});
    for (const Control box : {Control::Airports, Control::NavAids, Control::Airways}) click(box);
    MessageBoxes boxes;
    click(Control::Run);
    click(Control::Run);
    EXPECT_EQ(progress(),
              QStringList({"Converting Waypoints...", " ", "Loading Waypoints/Fixes..."}));
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST_F(WindowRun, UnattendedStartRunsAndClosesByItself) {
    const std::string db = install_product(ProductIndex{5}, true);
    MainWindow& window = open({sample_, "start"});
    MessageBoxes boxes;
    ASSERT_TRUE(wait_until_closed());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(window.exit_status(), 0);
    EXPECT_EQ(progress(), sample_lines());
    EXPECT_GT(sql_count(db, "SELECT count(*) FROM Airport"), 0);
}

TEST_F(WindowRun, FailureWhileLoadingIsToldInAnErrorBoxAndLeavesTheWindowWide) {
    install_product(ProductIndex{0}, true, "ALTER TABLE NavLTP DROP COLUMN ProviderName;");
    open({sample_});
    // As for a user, RUN is clicked in the framed window: the wide width is of the frame.
    ASSERT_TRUE(wait_until_on_screen(*window_));
    MessageBoxes boxes;
    bool scrolls_sideways = false;
    boxes.while_shown = [&] {
        QApplication::processEvents(); // the list lays its lines out on a later turn
        scrolls_sideways =
            find<QListWidget>(Control::ProgressList)->horizontalScrollBar()->maximum() > 0;
    };
    click(Control::Run);
    EXPECT_TRUE(progress().join("\n").endsWith(boxes.shown.at(0).text + "\nNothing was changed."))
        << "the list ends with the message, and that nothing was changed";
    EXPECT_TRUE(scrolls_sideways) << "its long lines can be read whole";
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(boxes.shown[0].text.contains("ProviderName")) << boxes.shown[0].text.toStdString();
    EXPECT_FALSE(boxes.shown[0].busy_cursor);
    EXPECT_EQ(frame_width(), window::kWideWidth);
    EXPECT_FALSE(find(Control::ProgressList)->isHidden());
    expect_idle_controls();
}

TEST_F(WindowRun, TargetThatCannotBeReplacedIsToldInAWarningBox) {
    install_product(ProductIndex{0}, true);
    const std::string stuck = install_product(ProductIndex{3}, true);
    make_folders(stuck + ".tmp/blocker");
    open({sample_});
    MessageBoxes boxes;
    click(Control::Run);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("1 of the 2 selected product databases"));
    // Once the box is gone, the list is still there, ending with what the box said, and the
    // product's tip names its failure.
    EXPECT_EQ(frame_width(), window::kWideWidth);
    EXPECT_TRUE(find(Control::ProgressList)->isVisible());
    EXPECT_TRUE(progress().join("\n").endsWith(boxes.shown[0].text));
    EXPECT_TRUE(progress().contains(QRegularExpression("^Could not update Brannock EFIS GPS: .*")));
    EXPECT_TRUE(find(Control::EfisGps)->toolTip().contains("\nLast run: not updated: "))
        << find(Control::EfisGps)->toolTip().toStdString();
}

// Files of two cycles: the warning is a line of the list, and the closing box says the update
// completed with it.
TEST_F(WindowRun, AWarningIsAListLineAndTheClosingBoxSaysSo) {
    install_product(ProductIndex{0}, true);
    const CycleFolder mixed("2606", "2606", "2601", "2606");
    open({QString::fromStdString(mixed.path())});
    MessageBoxes boxes;
    QStringList list_then;
    boxes.while_shown = [&] { list_then = progress(); };
    click(Control::Run);
    const QString warning = "Warning: the source files name different data cycles: apt.dat 2606, "
                            "earth_nav.dat 2606, earth_fix.dat 2601, earth_awy.dat 2606";
    ASSERT_FALSE(list_then.isEmpty());
    EXPECT_EQ(list_then.first(), warning);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes.shown[0].text, "The update completed with warnings:\n" + warning);
    // After the box the list stays, ending with the warning, which is read whole: no line is
    // elided, the list scrolls sideways to its end, and each line's tip is the line.
    QApplication::processEvents();
    auto* list = find<QListWidget>(Control::ProgressList);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(progress().last(), warning);
    EXPECT_EQ(list->textElideMode(), Qt::ElideNone);
    const int wider = list->fontMetrics().horizontalAdvance(warning) - list->viewport()->width();
    ASSERT_GT(wider, 0) << "the warning is wider than the list";
    EXPECT_GE(list->horizontalScrollBar()->maximum(), wider);
    EXPECT_EQ(list->item(0)->toolTip(), warning);
    EXPECT_EQ(list->item(list->count() - 1)->toolTip(), warning);
}

// A source file without its end line is asked about in a Yes/No box that defaults to No; not
// answered Yes, the update is refused and the product left as it was.
TEST_F(WindowRun, ACutShortFileIsAskedAboutAndNoRefusesTheUpdate) {
    const std::string product = install_product(ProductIndex{0}, true);
    const std::string before = read_file(product);
    const CycleFolder cycle("2606", "2606", "2606", "2606");
    const std::string fixes = cycle.path() + "/earth_fix.dat";
    const std::string whole = read_file(fixes);
    write_file(fixes, whole.substr(0, whole.find('\n', whole.size() / 2) + 1));
    open({QString::fromStdString(cycle.path())});
    MessageBoxes boxes;
    QPushButton* no_button = nullptr;
    boxes.while_shown = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (boxes.shown.size() == 1)
            no_button = qobject_cast<QPushButton*>(box->button(QMessageBox::No));
    };
    click(Control::Run);
    ASSERT_EQ(boxes.shown.size(), 1u) << "no second box after No";
    EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes.shown[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(boxes.shown[0].default_button, no_button);
    EXPECT_TRUE(boxes.shown[0].text.contains(QString::fromStdString(fixes)));
    EXPECT_FALSE(boxes.shown[0].busy_cursor);
    const QStringList lines = progress();
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[lines.size() - 3].contains(
        "earth_fix.dat does not end with its end line 99: it may have been cut short."))
        << lines[lines.size() - 3].toStdString();
    EXPECT_EQ(lines.last(), "Nothing was changed.");
    EXPECT_EQ(find(Control::StatusBar)->findChild<QLabel*>()->text(), "Nothing was changed.");
    EXPECT_EQ(frame_width(), window::kWideWidth);
    expect_idle_controls();
    EXPECT_EQ(read_file(product), before);
}

// Pointed at, or read out to a keyboard user, a product's box tells the cycle it holds.
TEST_F(WindowRun, AProductsTipTellsTheCycleItHoldsBeforeAndAfterARun) {
    install_product(ProductIndex{0}, true);
    open({sample_});
    QCheckBox* builder = find<QCheckBox>(Control::SkelmarBuilder);
    EXPECT_TRUE(builder->toolTip().startsWith("Holds: unknown\n"))
        << builder->toolTip().toStdString();
    MessageBoxes boxes;
    click(Control::Run);
    const QString held = "Holds: airports 2606, navaids 2606, waypoints 2606, airways 2606\n";
    EXPECT_TRUE(builder->toolTip().startsWith(held)) << builder->toolTip().toStdString();
    EXPECT_EQ(builder->accessibleDescription(), builder->toolTip());
    EXPECT_EQ(find(Control::Airports)->toolTip(),
              "apt.dat: data cycle 2606\nSkelmar Builder holds 2606");
}

// Placed near the right edge of the screen's work area, the window widened for a run moves
// left as far as it must, and no farther; narrowed, it moves back.
TEST_F(WindowRun, WidenedNearTheRightEdgeTheWindowStaysOnTheWorkArea) {
    install_product(ProductIndex{0}, true);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int left = area.right() + 1 - window::kNarrowWidth - 10;
    open({sample_, "go", QString::number(left), "40"});
    ASSERT_EQ(window_->frameGeometry().left(), left);
    MessageBoxes boxes;
    QRect wide;
    boxes.while_shown = [&] { wide = window_->frameGeometry(); };
    click(Control::Run);
    EXPECT_EQ(wide.width(), window::kWideWidth);
    EXPECT_EQ(wide.right(), area.right());
    EXPECT_EQ(wide.top(), 40);
    // Narrowed after the run, it goes back where it was.
    QApplication::processEvents();
    EXPECT_EQ(frame_width(), window::kNarrowWidth);
    EXPECT_EQ(window_->frameGeometry().topLeft(), QPoint(left, 40));
}

class AirportLineErrors : public WindowRun {
protected:
    void SetUp() override {
        write_file(cycle_ / "apt.dat", "I\n1100 Version\n1 10 0 0 XAPT Example\n100 short row\n102 "
                                       "H1 40.0 -100.0 0 10 10 1 0 0 0 0\n99\n");
        install_product(ProductIndex{0}, true);
    }
    const QString kError = "Error in apt.dat at line (data read): 100 short row";
};

TEST_F(AirportLineErrors, InteractiveRunShowsEachInAPlainBox) {
    open({cycle()});
    MessageBoxes boxes;
    click(Control::Run);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(kError + "\n")) << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(boxes.shown[0].text.endsWith("apt.dat, line 4"))
        << boxes.shown[0].text.toStdString();
    EXPECT_EQ(boxes.shown[0].icon, QMessageBox::NoIcon);
    EXPECT_FALSE(boxes.shown[0].busy_cursor);
    EXPECT_TRUE(boxes.shown[1].text.contains("Warning: 1 line of apt.dat was left out"))
        << boxes.shown[1].text.toStdString();
    EXPECT_FALSE(progress().contains(kError));
}

// A converter locks Exit while it works, and with it Esc and Enter.
TEST_F(AirportLineErrors, KeysDoNothingWhileExitIsDisabled) {
    MainWindow& window = open({cycle()});
    MessageBoxes boxes;
    bool exit_locked = false;
    boxes.while_shown = [&] {
        if (boxes.shown.size() != 1) return;
        exit_locked = !find(Control::Exit)->isEnabled();
        press_key(find(Control::SourceFolder), Qt::Key_Escape);
        press_key(find(Control::SourceFolder), Qt::Key_Return);
    };
    click(Control::Run);
    EXPECT_TRUE(exit_locked);
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[1].text.contains("The update completed with warnings:"))
        << boxes.shown[1].text.toStdString();
}

} // namespace
} // namespace quill::test
