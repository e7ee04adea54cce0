// The Win32 restore window driven through window messages: opened from the system menu and the
// product group's context menu, it lists, restores, and refuses while another update runs; the
// record and the headless tool's --list agree with what it did.
#include "win32/restore_window.h"

#include "app/platform.h"
#include "app/wide_text.h"
#include "cli/cli_app.h"
#include "publish/target_faults.h"
#include "run/update_lock.h"
#include "support/cycle_folder.h"
#include "support/sql_rows.h"
#include "win32/child_controls.h"
#include "window/texts.h"
#include "window_driver.h"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace quill::test {
namespace {

using window::Control;
using window::RestoreControl;

HWND restore_control(HWND window, RestoreControl control) {
    return ::GetDlgItem(window, win32::restore_control_id(control));
}

void click_in(HWND window, RestoreControl control) {
    ::SendMessageW(restore_control(window, control), BM_CLICK, 0, 0);
}

// What the restore window showed as it came up.
struct RestoreShown {
    std::vector<std::string> boxes; // the visible boxes' captions, from the top
    bool all_checked = true;
    RECT client{};
};

class RestoreWindowAnswers;
RestoreWindowAnswers* g_restore_answers = nullptr;

// Works every restore window this thread shows while the object lives, as soon as it is up:
// keeps what it shows, then answers it.
class RestoreWindowAnswers {
public:
    explicit RestoreWindowAnswers(std::function<void(HWND)> answer)
        : answer_(std::move(answer)), timer_(::SetTimer(nullptr, 0, 50, look)) {
        g_restore_answers = this;
    }
    ~RestoreWindowAnswers() {
        ::KillTimer(nullptr, timer_);
        g_restore_answers = nullptr;
    }
    RestoreWindowAnswers(const RestoreWindowAnswers&) = delete;
    RestoreWindowAnswers& operator=(const RestoreWindowAnswers&) = delete;

    std::vector<RestoreShown> shown;

private:
    static BOOL CALLBACK answer_window(HWND window, LPARAM) {
        wchar_t kind[32] = {};
        ::GetClassNameW(window, kind, 32);
        if (std::wstring(kind) != win32::kRestoreWindowClass || !::IsWindowVisible(window))
            return TRUE;
        RestoreShown seen;
        for (std::size_t slot = 0; slot < kTargetCount; ++slot) {
            const HWND box = restore_control(window, window::product_slot(slot));
            if (!::IsWindowVisible(box)) continue;
            seen.boxes.push_back(to_utf8(win32::window_text(box)));
            seen.all_checked =
                seen.all_checked && ::SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
        }
        ::GetClientRect(window, &seen.client);
        g_restore_answers->shown.push_back(seen);
        g_restore_answers->answer_(window);
        return FALSE;
    }
    static void CALLBACK look(HWND, UINT, UINT_PTR, DWORD) {
        if (g_restore_answers) ::EnumThreadWindows(::GetCurrentThreadId(), answer_window, 0);
    }

    std::function<void(HWND)> answer_;
    UINT_PTR timer_;
};

void CALLBACK pick_first_item(HWND, UINT, UINT_PTR timer, DWORD) {
    const HWND menu = ::FindWindowW(L"#32768", nullptr);
    if (!menu || !::IsWindowVisible(menu)) return;
    ::KillTimer(nullptr, timer);
    ::PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
    ::PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
}

// Two products updated from a cycle 2601 that carries one waypoint more, then from 2606.
class Win32Restore : public WindowDriver {
protected:
    void update_twice() {
        for (const ProductIndex product : {kBuilder, kConsole}) paths_[product] = install(product);
        const std::string fixes = older_ / "earth_fix.dat";
        std::string text = read_file(fixes);
        text.insert(text.rfind("99"), " 45.30000000  -12.70000000 OLDFX ENRT QX 2105\n");
        write_file(fixes, text);
        open({older_.path()});
        click(Control::Run);
        type_folder(newer_.path());
        click(Control::Run);
        ASSERT_EQ(boxes_.texts, std::vector<std::string>(2, "Update Complete!"));
        boxes_.texts.clear();
    }
    // Whether the product holds the waypoint that only cycle 2601 has.
    bool holds_older(ProductIndex product) const {
        return sql_count(paths_[product], "SELECT count(*) FROM NavWPT WHERE WPTName = 'OLDFX'") ==
               1;
    }
    void restore_from_system_menu() const {
        ::SendMessageW(window_->handle(), WM_SYSCOMMAND, win32::kRestoreCommand, 0);
    }
    // A right click on a box of the product group, or the menu key with the focus on it, and
    // its menu's item picked.
    void restore_from_context_menu(bool from_keys = false) const {
        const HWND box = control(Control::SkelmarBuilder);
        RECT area{};
        ::GetWindowRect(box, &area);
        // What the display still has queued (the boxes just closed) is handled first, as the
        // window's own loop would before the user's next key: met inside the menu's loop, it
        // ends the menu at once.
        pump();
        if (from_keys) ::SetFocus(box);
        pump();
        const LPARAM at = from_keys ? MAKELPARAM(-1, -1) : MAKELPARAM(area.left + 4, area.top + 4);
        ::SetTimer(nullptr, 0, 50, pick_first_item);
        ::SendMessageW(window_->handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(box), at);
    }
    // What the headless tool's --list says of the product, from its key to its previous
    // database.
    static std::string listed(ProductIndex product) {
        std::ostringstream out, err;
        EXPECT_EQ(cli::run_cli({"--list"}, out, err), 0) << err.str();
        const std::string text = out.str();
        const std::size_t start = text.find(std::string(TargetTable[product].key) + "\t");
        if (start == std::string::npos) return text;
        const std::size_t holds = text.find("holds:", start);
        const std::size_t previous = text.find("previous:", start);
        return text.substr(holds, text.find('\n', holds) - holds) + "; " +
               text.substr(previous, text.find('\n', previous) - previous);
    }

    static constexpr ProductIndex kBuilder{0};
    static constexpr ProductIndex kConsole{1};
    const CycleFolder older_{"2601", "2601", "2601", "2601"};
    const CycleFolder newer_{"2606", "2606", "2606", "2606"};
    PerProduct<std::string> paths_;
    MessageBoxAnswers boxes_;
    const Deadline deadline_{120000};
};

const std::string kHolds2601 =
    "holds: airports 2601, navaids 2601, waypoints 2601, airways 2601; previous: kept, holds "
    "airports 2606, navaids 2606, waypoints 2606, airways 2606";
const std::string kHolds2606 =
    "holds: airports 2606, navaids 2606, waypoints 2606, airways 2606; previous: kept, holds "
    "airports 2601, navaids 2601, waypoints 2601, airways 2601";

TEST_F(Win32Restore, ListsRestoresAndASecondRestoreBringsTheUpdateBack) {
    update_twice();
    wchar_t item[64] = {};
    ::GetMenuStringW(::GetSystemMenu(window_->handle(), FALSE), win32::kRestoreCommand, item, 64,
                     MF_BYCOMMAND);
    EXPECT_EQ(to_utf8(item), window::kRestoreMenuItem);
    {
        RestoreWindowAnswers answers(
            [](HWND window) { click_in(window, RestoreControl::Restore); });
        restore_from_system_menu();
        ASSERT_EQ(answers.shown.size(), 1u);
        EXPECT_EQ(answers.shown[0].boxes,
                  (std::vector<std::string>{"Skelmar Builder (cycle 2601)",
                                            "Skelmar Console (cycle 2601)"}));
        EXPECT_TRUE(answers.shown[0].all_checked);
        EXPECT_EQ(answers.shown[0].client.right, window::kRestoreClientWidth) << "at 96 dpi";
        EXPECT_EQ(answers.shown[0].client.bottom, window::restore_client_height(2));
    }
    EXPECT_EQ(progress_lines(),
              (std::vector<std::string>{"Restored Skelmar Builder", "Restored Skelmar Console"}));
    EXPECT_EQ(boxes_.texts, std::vector<std::string>{"Restore Complete!"});
    EXPECT_TRUE(holds_older(kBuilder));
    EXPECT_TRUE(holds_older(kConsole));
    EXPECT_EQ(listed(kBuilder), kHolds2601);
    EXPECT_EQ(outer_rect().right - outer_rect().left, window::kNarrowWidth);

    {
        RestoreWindowAnswers answers([](HWND window) {
            click_in(window, RestoreControl::Product2);
            click_in(window, RestoreControl::Restore);
        });
        restore_from_context_menu();
        ASSERT_EQ(answers.shown.size(), 1u);
        EXPECT_EQ(answers.shown[0].boxes,
                  (std::vector<std::string>{"Skelmar Builder (cycle 2606)",
                                            "Skelmar Console (cycle 2606)"}));
    }
    EXPECT_EQ(progress_lines(), std::vector<std::string>{"Restored Skelmar Builder"});
    EXPECT_FALSE(holds_older(kBuilder)) << "the update is back";
    EXPECT_TRUE(holds_older(kConsole)) << "left unchecked";
    EXPECT_EQ(listed(kBuilder), kHolds2606);
    EXPECT_EQ(listed(kConsole), kHolds2601);
}

TEST_F(Win32Restore, IsRefusedWhileAnotherUpdateRunsAndChangesNothing) {
    update_twice();
    const FileLock running(window_->model().work_folder() + std::string(kUpdateLockName));
    ASSERT_TRUE(running.held());
    std::vector<std::string> lines = progress_lines();
    RestoreWindowAnswers answers([](HWND window) { click_in(window, RestoreControl::Restore); });
    restore_from_system_menu();
    EXPECT_EQ(answers.shown.size(), 1u);
    EXPECT_EQ(boxes_.texts, std::vector<std::string>{std::string(kAnotherUpdateRunning)});
    lines.emplace_back(kAnotherUpdateRunning); // told in the list as an update's failure is
    lines.emplace_back(kNothingWasChanged);
    EXPECT_EQ(progress_lines(), lines);
    EXPECT_FALSE(holds_older(kBuilder));
    EXPECT_EQ(listed(kBuilder), kHolds2606);
}

// From the keyboard alone: the menu key on a product's box opens the group's menu, and Esc
// closes the restore window, which restores nothing.
TEST_F(Win32Restore, EscapeClosesTheWindowAndChangesNothing) {
    update_twice();
    RestoreWindowAnswers answers([](HWND window) {
        ::PostMessageW(restore_control(window, RestoreControl::Product1), WM_KEYDOWN, VK_ESCAPE, 0);
    });
    restore_from_context_menu(true);
    EXPECT_EQ(answers.shown.size(), 1u);
    EXPECT_TRUE(boxes_.texts.empty());
    EXPECT_FALSE(holds_older(kBuilder));
    EXPECT_TRUE(::IsWindowEnabled(window_->handle())) << "the main window takes input again";
}

} // namespace
} // namespace quill::test
