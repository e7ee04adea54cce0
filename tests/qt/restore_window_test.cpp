// The Qt restore window: opened from the product group's context menu, its boxes from the
// model, and the restore it starts shown in the main window's list and a box.
#include "app/work_folder.h"
#include "main_window_fixture.h"
#include "run/holdings_record.h"
#include "support/sql_rows.h"
#include "window/restore_model.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace quill::test {
namespace {

using window::Control;
using window::RestoreControl;

// What the restore window showed when it opened.
struct RestoreShown {
    QString title;
    QStringList boxes; // the visible boxes' captions, from the top
    bool all_checked = true;
    QSize size;
};

class QtRestore : public MainWindowTest {
protected:
    // Updates product 0 from the sample cycle, answering the box.
    void update() {
        install_product(ProductIndex{0}, true);
        open({QString::fromStdString(sample_cycle_folder())});
        answer_next_modal([](QWidget* box) { static_cast<QDialog*>(box)->accept(); });
        find<QAbstractButton>(Control::Run)->click();
    }
    // Opens the product group's context menu on a box, as a right click or the menu key does,
    // and picks the restore window's item; `answer` then works the restore window.
    void restore_from_menu(std::function<void(QDialog*)> answer,
                           QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse) {
        QTimer::singleShot(0, [this, answer] {
            QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr) << "no context menu";
            menu_items_.clear();
            for (QAction* action : menu->actions()) menu_items_ << action->text();
            answer_next_modal([this, answer](QWidget* modal) {
                auto* window = static_cast<QDialog*>(modal);
                shown_.title = window->windowTitle();
                shown_.size = window->size();
                for (std::size_t slot = 0; slot < kTargetCount; ++slot) {
                    auto* box = window->findChild<QCheckBox*>(
                        name_of(window::kRestoreControls[1 + slot].name));
                    if (box->isHidden()) continue;
                    shown_.boxes << box->text();
                    shown_.all_checked = shown_.all_checked && box->isChecked();
                }
                answer(window);
            });
            menu->setActiveAction(menu->actions().front());
            press_key(menu, Qt::Key_Return);
        });
        QWidget* box = find(Control::SkelmarBuilder);
        QContextMenuEvent event(reason, QPoint(4, 4), box->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(box, &event);
    }
    QStringList progress() const {
        QStringList lines;
        auto* list = find<QListWidget>(Control::ProgressList);
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        return lines;
    }

    QStringList menu_items_;
    RestoreShown shown_;
};

QPushButton* button(QDialog* window, RestoreControl control) {
    return window->findChild<QPushButton*>(
        name_of(window::kRestoreControls[static_cast<std::size_t>(control)].name));
}

TEST_F(QtRestore, TheGroupsMenuOpensTheWindowAndRestoreBringsBackTheDatabaseAndThenTheUpdate) {
    update();
    const std::string db = appdata_ / "Orvanel/Skelmar Builder/GPS.DB";
    ASSERT_GT(sql_count(db, "SELECT count(*) FROM NavAirway"), 0);
    QString box_text;
    restore_from_menu([&](QDialog* window) {
        answer_next_modal([&](QWidget* box) {
            box_text = static_cast<QMessageBox*>(box)->text();
            static_cast<QDialog*>(box)->accept();
        });
        button(window, RestoreControl::Restore)->click();
    });
    EXPECT_EQ(menu_items_, QStringList{"Restore Previous Databases..."});
    EXPECT_EQ(shown_.title, "Restore Previous Databases");
    EXPECT_EQ(shown_.boxes, QStringList{"Skelmar Builder (cycle unknown)"});
    EXPECT_TRUE(shown_.all_checked);
    EXPECT_EQ(shown_.size, QSize(window::kRestoreClientWidth, window::restore_client_height(1)));
    EXPECT_EQ(progress(), QStringList{"Restored Skelmar Builder"});
    EXPECT_EQ(box_text, "Restore Complete!");
    EXPECT_EQ(sql_count(db, "SELECT count(*) FROM NavAirway"), 0) << "the empty database is back";

    restore_from_menu([&](QDialog* window) {
        answer_next_modal([](QWidget* box) { static_cast<QDialog*>(box)->accept(); });
        button(window, RestoreControl::Restore)->click();
    });
    EXPECT_EQ(shown_.boxes.back(), "Skelmar Builder (cycle 2606)");
    EXPECT_GT(sql_count(db, "SELECT count(*) FROM NavAirway"), 0) << "the update is back";
    const HoldingsRecord record(make_work_folder());
    ASSERT_TRUE(record.current(TargetTable[ProductIndex{0}]));
    EXPECT_EQ(record.current(TargetTable[ProductIndex{0}])->cycles[0], "2606");
}

// From the keyboard's menu key: Esc closes the window and nothing is restored; with its box
// unchecked, a product cannot be restored.
TEST_F(QtRestore, EscapeAndUncheckingChangeNothing) {
    update();
    const std::string db = appdata_ / "Orvanel/Skelmar Builder/GPS.DB";
    bool restore_enabled = true;
    restore_from_menu(
        [&](QDialog* window) {
            window->findChild<QCheckBox*>(QStringLiteral("product1"))->click();
            restore_enabled = button(window, RestoreControl::Restore)->isEnabled();
            press_key(window->findChild<QCheckBox*>(QStringLiteral("product1")), Qt::Key_Escape);
        },
        QContextMenuEvent::Keyboard);
    EXPECT_FALSE(restore_enabled);
    EXPECT_EQ(progress().size(), static_cast<qsizetype>(sample_run_lines().size()));
    EXPECT_GT(sql_count(db, "SELECT count(*) FROM NavAirway"), 0);
}

} // namespace
} // namespace quill::test
