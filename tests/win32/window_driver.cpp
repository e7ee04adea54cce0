// Driving the Win32 main window through window messages, answering its message boxes, and
// where the programs built with the tests lie.
#include "window_driver.h"

#include "app/file_system.h"
#include "app/wide_text.h"
#include "win32/child_controls.h"

#include <commctrl.h>
#include <shellapi.h>

#include <cwchar>
#include <gtest/gtest.h>

namespace quill::test {

namespace {

// The live MessageBoxAnswers that the timer callbacks report to. It is null outside that object's
// lifetime, so a stray tick does nothing; a second object would replace the pointer, and either
// destructor clears it.
MessageBoxAnswers* g_answers = nullptr;

// The button drawn as the one Enter presses.
int default_button(HWND box) {
    // Tries the four standard ids in this order and returns the first whose button style is
    // BS_DEFPUSHBUTTON. It returns 0 when none is drawn as the default.
    for (const int id : {IDOK, IDCANCEL, IDYES, IDNO}) {
        const HWND button = ::GetDlgItem(box, id);
        if (button && (::GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return id;
    }
    return 0;
}

// Callback for EnumThreadWindows. Returning TRUE skips a window and goes on; returning FALSE stops
// after the first box, so each timer tick answers at most one box.
BOOL CALLBACK answer_box(HWND window, LPARAM) {
    wchar_t kind[16] = {};
    ::GetClassNameW(window, kind, 16);
    // Only visible windows of the dialog class count, so hidden or half-built dialogs are left for
    // a later tick.
    if (std::wstring(kind) != L"#32770" || !::IsWindowVisible(window)) return TRUE;
    wchar_t text[1024] = {};
    ::GetDlgItemTextW(window, 0xFFFF, text, 1024);
    g_answers->texts.push_back(to_utf8(text));
    g_answers->defaults.push_back(default_button(window));
    // A box with a No button is answered with yes_or_no, which is IDNO unless the test changes it.
    // Every other box gets IDOK. The answer is posted so that the box's own modal loop handles it.
    const bool asks = ::GetDlgItem(window, IDNO) != nullptr;
    ::PostMessageW(window, WM_COMMAND, asks ? g_answers->yes_or_no : IDOK, 0);
    return FALSE;
}

// Fires every 50 ms from whatever message loop runs on this thread, including a message box's
// modal loop. That is how a box raised inside a blocking SendMessageW, such as click, gets
// answered.
void CALLBACK look_for_box(HWND, UINT, UINT_PTR, DWORD) {
    if (g_answers) ::EnumThreadWindows(::GetCurrentThreadId(), answer_box, 0);
}

// Posts WM_QUIT with status 99, which ends whichever message loop is running at the time.
void CALLBACK give_up(HWND, UINT, UINT_PTR, DWORD) { ::PostQuitMessage(99); }

} // namespace

// A timer with no window has its callback dispatched by this thread's message loops; the returned
// id is needed to kill it.
MessageBoxAnswers::MessageBoxAnswers() : timer_(::SetTimer(nullptr, 0, 50, look_for_box)) {
    g_answers = this;
}

MessageBoxAnswers::~MessageBoxAnswers() {
    ::KillTimer(nullptr, timer_);
    g_answers = nullptr;
}

Deadline::Deadline(UINT milliseconds) : timer_(::SetTimer(nullptr, 0, milliseconds, give_up)) {}

Deadline::~Deadline() { ::KillTimer(nullptr, timer_); }

// The old window is destroyed before anything else. Its quit message is then drained by pump
// before the new window exists.
win32::MainWindow& WindowDriver::open(std::vector<std::string> parameters) {
    window_.reset();
    // A window destroyed before, in this test or an earlier one, has posted its quit: taken
    // here, so that a message box of the new window does not end at once on it.
    pump();
    window_ = std::make_unique<win32::MainWindow>(std::move(parameters));
    window_->show();
    pump();
    return *window_;
}

HWND WindowDriver::control(window::Control control) const {
    return ::GetDlgItem(window_->handle(), win32::control_id(control));
}

void WindowDriver::type_folder(const std::string& text) const {
    ::SetWindowTextW(control(window::Control::SourceFolder), to_wide(text).c_str());
}

void WindowDriver::click(window::Control control) const {
    ::SendMessageW(this->control(control), BM_CLICK, 0, 0);
}

void WindowDriver::post_key(window::Control control, WPARAM key) const {
    ::PostMessageW(this->control(control), WM_KEYDOWN, key, 0);
}

// PM_REMOVE takes WM_QUIT off the queue too. Returning on it consumes one quit and leaves later
// messages queued for the next pump.
void WindowDriver::pump() const {
    MSG message{};
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) return;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

bool WindowDriver::checked(window::Control control) const {
    return ::SendMessageW(this->control(control), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool WindowDriver::enabled(window::Control control) const {
    return ::IsWindowEnabled(this->control(control)) != FALSE;
}

bool WindowDriver::visible(window::Control control) const {
    return (::GetWindowLongPtrW(this->control(control), GWL_STYLE) & WS_VISIBLE) != 0;
}

std::vector<std::string> WindowDriver::progress_lines() const {
    const HWND list = control(window::Control::ProgressList);
    std::vector<std::string> lines;
    // LB_ERR (-1) as a count makes the loop run zero times.
    const auto count = ::SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) lines.push_back(to_utf8(win32::list_line(list, i)));
    return lines;
}

// A simple status bar's one part is read as part 0.
std::string WindowDriver::status_text() const {
    const HWND bar = control(window::Control::StatusBar);
    // The length sits in the low word; the extra character leaves room for the terminator.
    std::wstring text(LOWORD(::SendMessageW(bar, SB_GETTEXTLENGTHW, 0, 0)) + 1, L'\0');
    ::SendMessageW(bar, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text.data()));
    // Trims the string at the first terminator, so the returned text has no trailing nulls.
    text.resize(std::wcslen(text.c_str()));
    return to_utf8(text);
}

namespace {

struct TooltipSearch {
    HWND owner;
    HWND found = nullptr;
};

// Picks the tooltip window owned by the given main window; an unowned or foreign tooltip is
// skipped.
BOOL CALLBACK find_tooltip(HWND window, LPARAM search_address) {
    auto& search = *reinterpret_cast<TooltipSearch*>(search_address);
    wchar_t kind[32] = {};
    ::GetClassNameW(window, kind, 32);
    if (std::wstring(kind) != TOOLTIPS_CLASSW || ::GetWindow(window, GW_OWNER) != search.owner)
        return TRUE;
    search.found = window;
    return FALSE;
}

} // namespace

namespace {

HWND tooltip_of(HWND window) {
    TooltipSearch search{window};
    ::EnumThreadWindows(::GetCurrentThreadId(), find_tooltip, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The tool arrives by value, so pointing lpszText at this local 1024-character buffer leaves the
// caller's struct untouched.
std::string tool_text(HWND tooltip, TTTOOLINFOW tool) {
    std::wstring text(1024, L'\0');
    tool.lpszText = text.data();
    ::SendMessageW(tooltip, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
    text.resize(std::wcslen(text.c_str()));
    return to_utf8(text);
}

} // namespace

// The tool is looked up by the main window plus the control's handle as its id. "(no tooltip)"
// stays distinguishable from an empty tip.
std::string WindowDriver::tip(window::Control control) const {
    const HWND tooltip = tooltip_of(window_->handle());
    if (!tooltip) return "(no tooltip)";
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = window_->handle();
    tool.uId = reinterpret_cast<UINT_PTR>(this->control(control));
    return tool_text(tooltip, tool);
}

std::string WindowDriver::shown_tip() const {
    const HWND tooltip = tooltip_of(window_->handle());
    if (!tooltip || !::IsWindowVisible(tooltip)) return "";
    // The tip shown of its own accord is its tracking tool's.
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    // TTM_ENUMTOOLSW returns false past the last tool, which ends the loop.
    for (WPARAM i = 0; ::SendMessageW(tooltip, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&tool));
         ++i)
        if (tool.uFlags & TTF_TRACK) return tool_text(tooltip, tool);
    return "";
}

RECT WindowDriver::outer_rect() const {
    RECT rect{};
    ::GetWindowRect(window_->handle(), &rect);
    return rect;
}

namespace {

std::string beside_the_tests(const wchar_t* program) {
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    folder.resize(folder.find_last_of(L'\\'));
    folder.resize(folder.find_last_of(L'\\'));
    return to_utf8(folder + L"\\" + program);
}

} // namespace

std::string window_program() { return beside_the_tests(L"quillstrom.exe"); }

std::string tool_program() { return beside_the_tests(L"quillstrom-cli.exe"); }

} // namespace quill::test
