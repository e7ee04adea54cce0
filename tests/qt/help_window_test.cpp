// The Qt help window: opened modally by "?", placed centred then where the user left it, and
// closed by Done or Enter but not by Esc.
#include "qt/help_window.h"

#include "main_window_fixture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace quill::test {
namespace {

QPushButton* done_of(const HelpWindow& help) {
    return help.findChild<QPushButton*>(name_of(window::kHelpControls.back().name));
}

class HelpWindowTest : public MainWindowTest {
protected:
    HelpWindowTest() { open(); }

    // Opens help by "?" and runs the check on it while it is up, then "Done".
    void while_help_is_open(const std::function<void(HelpWindow&)>& check) {
        HelpWindow* shown = nullptr;
        answer_next_modal([&](QWidget* modal) {
            shown = qobject_cast<HelpWindow*>(modal);
            if (shown) check(*shown);
            if (shown) done_of(*shown)->click();
        });
        find<QPushButton>(window::Control::HelpButton)->click();
        ASSERT_NE(shown, nullptr) << "help was not shown modally";
        EXPECT_FALSE(shown->isVisible());
        EXPECT_EQ(shown->result(), QDialog::Accepted);
    }
    // The main window on screen, framed where the platform frames windows, and centred on its
    // screen, where it places itself once it knows its frame.
    bool main_window_placed() const {
        const QWindow* handle = window_->windowHandle();
        const bool frames = QGuiApplication::platformName() != "offscreen";
        const QPoint centre = window_->screen()->availableGeometry().center();
        return run_events_until([&] {
            return handle->isExposed() && (!frames || handle->frameMargins().top() > 0) &&
                   (window_->frameGeometry().center() - centre).manhattanLength() <= 2;
        });
    }
};

TEST_F(HelpWindowTest, ShowsTheStepsModally) {
    while_help_is_open([](HelpWindow& help) {
        EXPECT_EQ(help.windowTitle(), "Help");
        EXPECT_EQ(help.size(), QSize(587, 460));
        const QLabel* last = help.findChild<QLabel*>("step8");
        ASSERT_NE(last, nullptr);
        EXPECT_TRUE(last->text().endsWith("or choose it with the folder button; then press RUN."));
    });
}

// On Linux the steps name the desktop's file manager, not Windows Explorer.
TEST_F(HelpWindowTest, TheStepsSpeakOfTheLinuxDesktop) {
    while_help_is_open([](HelpWindow& help) {
        QString steps;
        for (const QLabel* label : help.findChildren<QLabel*>()) steps += label->text() + "\n";
        EXPECT_FALSE(steps.contains("Windows Explorer")) << steps.toStdString();
        EXPECT_FALSE(steps.contains("Extract All")) << steps.toStdString();
        EXPECT_TRUE(steps.contains("in the file manager")) << steps.toStdString();
        EXPECT_TRUE(steps.contains("will be saved to your Downloads folder"));
    });
}

TEST_F(HelpWindowTest, OpensCentredThenWhereTheUserLeftIt) {
    // Both windows framed where they are on screen, as a user sees them; the window system
    // moves a window in its own time.
    ASSERT_TRUE(main_window_placed()) << "the main window was not framed and centred in time";
    QPoint left_at;
    while_help_is_open([&](HelpWindow& help) {
        ASSERT_TRUE(wait_until_on_screen(help));
        const QPoint offset = help.frameGeometry().center() - window_->frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 2) << "centred on the main window";
        const QPoint opened_at = help.pos();
        help.windowHandle()->setPosition(40, 30); // as the window manager does for a drag
        run_events_until([&] { return help.pos() != opened_at; });
        left_at = help.pos();
    });
    ASSERT_LT(left_at.x(), 100) << "the drag did not move the window";
    while_help_is_open([&](HelpWindow& help) { EXPECT_EQ(help.pos(), left_at); });
}

TEST(HelpWindowKeys, EnterClosesButEscDoesNot) {
    HelpWindow help;
    help.show();
    QWidget* done = done_of(help);
    press_key(done, Qt::Key_Escape);
    EXPECT_TRUE(help.isVisible());
    press_key(done, Qt::Key_Return);
    EXPECT_FALSE(help.isVisible());
}

} // namespace
} // namespace quill::test
