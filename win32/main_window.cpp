// The Win32 main window: its controls from the control table at the monitor's dpi, the model's
// state drawn on them, their messages and keys handed to the model.
#include "win32/main_window.h"

#include "app/wide_text.h"
#include "win32/child_controls.h"
#include "win32/dialogs.h"
#include "win32/dpi_sizes.h"
#include "win32/owned_place.h"
#include "win32/resource_ids.h"
#include "win32/restore_window.h"
#include "win32/window_class.h"
#include "window/placement.h"
#include "window/texts.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

namespace quill::win32 {

namespace {

using window::Control;
using window::ControlEntry;
using window::ControlKind;

// A fixed border: the system menu, minimise and close. The window paints the
// inside of the group boxes, which paint only their frames.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr int kFirstControlId = 100;
constexpr UINT_PTR kAutoStartTimer = 1;
// The tooltip's tool that shows the tip of the box with the keyboard focus.
constexpr UINT_PTR kFocusTip = 1;

// The controls that take the focus first, in tab order, then the others, the
// groups last: the order of creation is the tab order, and the later a
// control is made, the deeper it lies, so the groups lie beneath their boxes
// and headings.
std::vector<Control> creation_order() {
    std::vector<Control> order(window::kTabOrder.begin(), window::kTabOrder.end());
    const auto add_others = [&order](bool groups) {
        for (const ControlEntry& entry : window::kMainControls) {
            const bool listed = std::find(order.begin(), order.end(), entry.id) != order.end();
            if (!listed && (entry.kind == ControlKind::GroupBox) == groups)
                order.push_back(entry.id);
        }
    };
    add_others(false);
    add_others(true);
    return order;
}

// In the window's client area.
window::Rect place_of(const ControlEntry& entry) {
    window::Rect place = entry.rect;
    if (entry.in_group()) {
        place.left += window::entry(entry.group).rect.left;
        place.top += window::entry(entry.group).rect.top;
    }
    return place;
}

// The boxes' tips tell what the products hold; the status bar's, its notice whole.
bool has_tip(ControlKind kind) {
    return kind == ControlKind::CheckBox || kind == ControlKind::StatusBar;
}

// The tool of a tooltip that watches the control itself.
TTTOOLINFOW tool_of(HWND window, HWND control) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    return tool;
}

// How wide the text is drawn in the control's font, in pixels.
int text_width(HWND control, const std::wstring& text) {
    const HDC dc = ::GetDC(control);
    const HGDIOBJ before =
        ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ::SelectObject(dc, before);
    ::ReleaseDC(control, dc);
    return size.cx;
}

} // namespace

int control_id(Control control) {
    return kFirstControlId + static_cast<int>(window::index_of(control));
}

MainWindow::MainWindow(std::vector<std::string> parameters) {
    window_ =
        ::CreateWindowExW(0, window_class<MainWindow>(L"QuillstromMain"),
                          to_wide(window::kMainCaption).c_str(), kStyle, CW_USEDEFAULT,
                          CW_USEDEFAULT, 0, 0, nullptr, nullptr, ::GetModuleHandleW(nullptr), this);
    create_controls();
    // Drops onto the controls, which do not take them, come to the window.
    ::DragAcceptFiles(window_, TRUE);
    lay_out(::GetDpiForWindow(window_));
    const HMENU system_menu = ::GetSystemMenu(window_, FALSE);
    ::AppendMenuW(system_menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(system_menu, MF_STRING, kRestoreCommand,
                  to_wide(window::kRestoreMenuItem).c_str());
    window::WindowView& view = *this;
    model_ = std::make_unique<window::MainWindowModel>(view, std::move(parameters));
    help_ = std::make_unique<HelpWindow>(window_);
}

MainWindow::~MainWindow() {
    help_.reset();
    if (window_) ::DestroyWindow(window_); // and the tooltip it owns
}

HWND MainWindow::control(Control control) const { return controls_[window::index_of(control)]; }

void MainWindow::create_controls() {
    for (const Control id : creation_order())
        controls_[window::index_of(id)] = make_child(window_, window::entry(id), control_id(id));
    ::SendMessageW(control(Control::StatusBar), SB_SIMPLE, TRUE, 0);
    create_tips();
}

// Each box has a tip, shown when the box is pointed at and while it has the keyboard focus, and
// so has the status bar; the model gives their texts.
void MainWindow::create_tips() {
    tips_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                              WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                              ::GetModuleHandleW(nullptr), nullptr);
    for (const ControlEntry& entry : window::kMainControls) {
        if (!has_tip(entry.kind)) continue;
        TTTOOLINFOW tool = tool_of(window_, control(entry.id));
        tool.lpszText = const_cast<wchar_t*>(L"");
        ::SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    TTTOOLINFOW focus_tip = tool_of(window_, nullptr);
    focus_tip.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    focus_tip.uId = kFocusTip;
    focus_tip.lpszText = const_cast<wchar_t*>(L"");
    ::SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&focus_tip));
}

// A keyboard user reaches a box's tip as the box takes the focus: it shows below the box until
// the focus leaves.
void MainWindow::show_focus_tip(std::optional<Control> box) {
    TTTOOLINFOW tool = tool_of(window_, nullptr);
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    tool.uId = kFocusTip;
    const std::wstring text = box ? to_wide(tips_shown_[window::index_of(*box)]) : std::wstring();
    if (text.empty()) {
        ::SendMessageW(tips_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
        return;
    }
    tool.lpszText = const_cast<wchar_t*>(text.c_str());
    ::SendMessageW(tips_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    RECT place{};
    ::GetWindowRect(control(*box), &place);
    ::SendMessageW(tips_, TTM_TRACKPOSITION, 0, MAKELPARAM(place.left, place.bottom));
    ::SendMessageW(tips_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
}

void MainWindow::lay_out(UINT dpi) {
    dpi_ = dpi;
    font_ = std::make_unique<Font>(window::kFontPixels, false, dpi);
    bold_font_ = std::make_unique<Font>(window::kFontPixels, true, dpi);
    window_icon_ = std::make_unique<Icon>(QUILL_ICON_SATELLITE, 32, dpi);
    title_icon_ = std::make_unique<Icon>(QUILL_ICON_SATELLITE, 16, dpi);
    pictures_ = std::make_unique<ButtonPictures>(dpi);
    for (const ControlEntry& entry : window::kMainControls) {
        const HFONT font = entry.bold ? bold_font_->handle() : font_->handle();
        lay_out_child(control(entry.id), place_of(entry), dpi, font,
                      pictures_->icon(entry.picture));
    }
    ::SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(window_icon_->handle()));
    ::SendMessageW(window_, WM_SETICON, ICON_SMALL,
                   reinterpret_cast<LPARAM>(title_icon_->handle()));
    ::SendMessageW(control(Control::ProgressList), LB_SETITEMHEIGHT, 0,
                   scaled(window::kProgressLineHeight, dpi));
    widen_progress_list();
    // A tip breaks its lines only when it has a greatest width.
    ::SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, scaled(window::kNarrowWidth, dpi));
    const HWND status = control(Control::StatusBar);
    ::SendMessageW(status, SB_SETMINHEIGHT,
                   scaled(window::entry(Control::StatusBar).rect.height, dpi), 0);
    set_outer_width(outer_width_);
    ::InvalidateRect(window_, nullptr, TRUE);
}

// The width is the outer one, frame included, whatever frame Windows draws. Widened near the
// right edge of its monitor's work area, the window moves left as far as it must; narrowed, it
// goes back.
void MainWindow::set_outer_width(int width_at_96_dpi) {
    outer_width_ = width_at_96_dpi;
    const SIZE outer = outer_size(window_, 1, scaled(window::kClientHeight, dpi_), dpi_);
    ::SetWindowPos(window_, nullptr, 0, 0, scaled(width_at_96_dpi, dpi_), outer.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const window::Rect now = outer_rect(window_);
    const window::Point kept = width_at_96_dpi == window::kNarrowWidth
                                   ? widening_.narrowed({now.left, now.top})
                                   : widening_.widened(now, work_area(window_));
    if (kept.x != now.left || kept.y != now.top)
        ::SetWindowPos(window_, nullptr, kept.x, kept.y, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// By the outer corner, or centred on the primary screen's work area.
void MainWindow::place(const std::optional<window::Point>& corner) {
    RECT outer{};
    ::GetWindowRect(window_, &outer);
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const window::Point centred =
        window::centred_in({work.left, work.top, work.right - work.left, work.bottom - work.top},
                           outer.right - outer.left, outer.bottom - outer.top);
    const window::Point at = corner.value_or(centred);
    ::SetWindowPos(window_, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The command line is read before the window appears, so a position error is
// told first and the window then opens centred.
void MainWindow::show() {
    model_->shown();
    if (!window_) return;
    place(model_->state().corner);
    ::ShowWindow(window_, SW_SHOW);
    ::UpdateWindow(window_);
    keep_focus();
}

int MainWindow::run_until_closed() {
    MSG message{};
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (handle_key(message)) continue;
        if (window_ && ::IsDialogMessageW(window_, &message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return model_->exit_status();
}

std::optional<Control> MainWindow::control_of(HWND handle) const {
    for (const ControlEntry& entry : window::kMainControls) {
        const HWND candidate = control(entry.id);
        if (handle == candidate || ::IsChild(candidate, handle)) return entry.id;
    }
    return std::nullopt;
}

bool MainWindow::handle_key(const MSG& message) {
    if (message.message != WM_KEYDOWN || !window_) return false;
    if (message.wParam != VK_ESCAPE && message.wParam != VK_RETURN) return false;
    if (message.hwnd != window_ && !::IsChild(window_, message.hwnd)) return false;
    if (message.wParam == VK_ESCAPE) {
        model_->escape_pressed();
    } else {
        model_->enter_pressed(control_of(message.hwnd));
    }
    return true;
}

// What the user did to a control; nothing while the window draws the model's
// own changes, but the focus's tip follows the focus whoever moves it.
void MainWindow::handle_command(WORD id, WORD code) {
    if (id < kFirstControlId || id >= kFirstControlId + window::kControlCount) return;
    const Control control_id = static_cast<Control>(id - kFirstControlId);
    const HWND handle = control(control_id);
    const ControlKind kind = window::entry(control_id).kind;
    if (kind == ControlKind::CheckBox && (code == BN_SETFOCUS || code == BN_KILLFOCUS)) {
        show_focus_tip(code == BN_SETFOCUS ? std::optional(control_id) : std::nullopt);
        return;
    }
    if (drawing_) return;
    if (kind == ControlKind::TextField && code == EN_CHANGE) {
        model_->folder_edited(to_utf8(window_text(handle)));
    } else if (kind == ControlKind::CheckBox && code == BN_CLICKED) {
        model_->box_set(control_id, ::SendMessageW(handle, BM_GETCHECK, 0, 0) == BST_CHECKED);
    } else if (code == BN_CLICKED && window::is_button(control_id)) {
        model_->pressed(control_id);
    }
}

bool MainWindow::show_context_menu(LPARAM at) {
    const HWND group = control(Control::TargetGroup);
    RECT area{};
    ::GetWindowRect(group, &area);
    POINT point{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    const bool from_keys = point.x == -1 && point.y == -1;
    if (from_keys) {
        const std::optional<Control> focus = control_of(::GetFocus());
        if (!focus || window::entry(*focus).group != Control::TargetGroup) return false;
        point = {area.left, area.top};
    } else if (!::PtInRect(&area, point)) {
        return false;
    }
    const HMENU menu = ::CreatePopupMenu();
    ::AppendMenuW(menu, MF_STRING, kRestoreCommand, to_wide(window::kRestoreMenuItem).c_str());
    const auto chosen = static_cast<UINT>(::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON,
                                                           point.x, point.y, 0, window_, nullptr));
    ::DestroyMenu(menu);
    if (chosen == kRestoreCommand) model_->restore_asked();
    return true;
}

void MainWindow::take_drop(HDROP drop) {
    std::vector<std::string> paths;
    const UINT count = ::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        std::wstring path(::DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
        path.resize(::DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size())));
        paths.push_back(to_utf8(path));
    }
    ::DragFinish(drop);
    model_->dropped(paths);
}

LRESULT MainWindow::handle_message(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_COMMAND: handle_command(LOWORD(w), HIWORD(w)); return 0;
    case WM_DROPFILES: take_drop(reinterpret_cast<HDROP>(w)); return 0;
    case WM_SYSCOMMAND:
        if ((w & 0xFFF0) != kRestoreCommand) break;
        model_->restore_asked();
        return 0;
    case WM_CONTEXTMENU:
        if (!show_context_menu(l)) break;
        return 0;
    case WM_TIMER:
        if (w != kAutoStartTimer) break;
        ::KillTimer(window, kAutoStartTimer);
        timer_running_ = false;
        model_->timer_ticked();
        return 0;
    case WM_SETCURSOR:
        if (!busy_) break;
        ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
        return TRUE;
    case WM_SIZE: ::SendMessageW(control(Control::StatusBar), WM_SIZE, 0, 0); return 0;
    case WM_ACTIVATE:
        if (LOWORD(w) == WA_INACTIVE) {
            const HWND focus = ::GetFocus();
            if (focus && ::IsChild(window, focus)) last_focus_ = focus;
        } else {
            keep_focus();
        }
        return 0;
    case WM_DPICHANGED:
        lay_out(HIWORD(w));
        move_to_suggested(window, l);
        return 0;
    case WM_CLOSE: ::DestroyWindow(window); return 0;
    case WM_NCDESTROY:
        window_ = nullptr;
        ::PostQuitMessage(model_ ? model_->exit_status() : 0);
        break;
    default: break;
    }
    return ::DefWindowProcW(window, message, w, l);
}

void MainWindow::draw(const window::MainWindowState& state) {
    if (!window_) return;
    drawing_ = true;
    const HWND field = control(Control::SourceFolder);
    if (const std::wstring text = to_wide(state.folder_text); window_text(field) != text)
        ::SetWindowTextW(field, text.c_str());
    draw_controls(state);
    if (state.status != status_shown_) {
        status_shown_ = state.status;
        ::SendMessageW(control(Control::StatusBar), SB_SETTEXTW, SB_SIMPLEID,
                       reinterpret_cast<LPARAM>(to_wide(status_shown_).c_str()));
    }
    draw_progress(state);
    draw_timer(state.auto_start_armed);
    if (const int width = window::outer_width(state.width); width != outer_width_)
        set_outer_width(width);
    draw_busy(state.busy);
    keep_focus();
    drawing_ = false;
    ::RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// Win32 knows no groups: a box shows, and can be used, only when it and its
// group can, as the model says.
void MainWindow::draw_controls(const window::MainWindowState& state) {
    for (const ControlEntry& entry : window::kMainControls) {
        const HWND handle = control(entry.id);
        draw_child(handle, state.shows(entry.id), state.lets_use(entry.id));
        if (!has_tip(entry.kind)) continue;
        if (std::string& shown = tips_shown_[window::index_of(entry.id)];
            shown != state.tip(entry.id)) {
            shown = state.tip(entry.id);
            const std::wstring text = to_wide(shown);
            TTTOOLINFOW tool = tool_of(window_, handle);
            tool.lpszText = const_cast<wchar_t*>(text.c_str());
            ::SendMessageW(tips_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
        }
        if (entry.kind == ControlKind::CheckBox) draw_check(handle, state[entry.id].checked);
    }
}

void MainWindow::draw_progress(const window::MainWindowState& state) {
    const HWND list = control(Control::ProgressList);
    const window::ProgressChange change = progress_shown_.update(state);
    if (change.empty_first) ::SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const std::string& line : change.added)
        ::SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(to_wide(line).c_str()));
    if (!change.added.empty() || change.empty_first) widen_progress_list();
    // The last line, where a run ends its story, is in sight.
    if (!change.added.empty())
        ::SendMessageW(list, LB_SETTOPINDEX,
                       static_cast<WPARAM>(::SendMessageW(list, LB_GETCOUNT, 0, 0) - 1), 0);
}

// A line wider than the list can be scrolled to sideways: the list is as wide as its widest
// line in its font at the window's dpi.
void MainWindow::widen_progress_list() {
    const HWND list = control(Control::ProgressList);
    int widest = 0;
    const auto count = ::SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
        widest = std::max(widest, text_width(list, list_line(list, i)));
    ::SendMessageW(list, LB_SETHORIZONTALEXTENT, widest ? widest + scaled(4, dpi_) : 0, 0);
}

void MainWindow::draw_timer(bool armed) {
    if (armed && !timer_running_)
        ::SetTimer(window_, kAutoStartTimer, static_cast<UINT>(window::kStartDelay.count()),
                   nullptr);
    if (!armed && timer_running_) ::KillTimer(window_, kAutoStartTimer);
    timer_running_ = armed;
}

// No message reaches the window while a run works, so the cursor is set at
// once as well as on every WM_SETCURSOR.
void MainWindow::draw_busy(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    ::SetCursor(::LoadCursorW(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

// A control that loses the focus by being disabled leaves the window without
// one: the keys would go nowhere.
void MainWindow::keep_focus() {
    if (::GetActiveWindow() != window_) return;
    const HWND focus = ::GetFocus();
    if (focus && ::IsChild(window_, focus) && ::IsWindowEnabled(focus)) return;
    const bool last_usable =
        last_focus_ && ::IsWindowEnabled(last_focus_) && ::IsWindowVisible(last_focus_);
    const HWND next = last_usable ? last_focus_ : ::GetNextDlgTabItem(window_, nullptr, FALSE);
    if (next) ::SetFocus(next);
}

void MainWindow::show_message(window::MessageKind kind, const std::string& text) {
    show_message_box(window_, kind, text);
}

bool MainWindow::ask(const std::string& question) { return ask_box(window_, question); }

std::optional<std::string> MainWindow::choose_folder(const std::string& title,
                                                     const std::optional<std::string>& start) {
    return win32::choose_folder(window_, title, start);
}

window::Point MainWindow::show_help(const std::optional<window::Point>& place) {
    return help_->show_modal(place);
}

void MainWindow::show_restore(window::RestoreModel& model) {
    RestoreWindow restore(window_, model);
    restore.show_modal();
}

void MainWindow::close_window() {
    if (window_) ::DestroyWindow(window_);
}

} // namespace quill::win32
