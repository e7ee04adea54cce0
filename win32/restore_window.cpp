// The Win32 restore window: its controls from the restore table at the monitor's dpi, the model's
// state drawn on them, their messages and keys handed to the model, in a modal loop of its own.
#include "win32/restore_window.h"

#include "app/wide_text.h"
#include "win32/child_controls.h"
#include "win32/dpi_sizes.h"
#include "win32/owned_place.h"
#include "win32/window_class.h"
#include "window/texts.h"

namespace quill::win32 {

namespace {

using window::RestoreControl;

// A fixed border: the system menu and close only.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExtendedStyle = WS_EX_DLGMODALFRAME;
// Ids run from 100 in the enum's order, so an id minus 100 is both the index into controls_ and
// the position in kRestoreControls; handle_command relies on this.
constexpr int kFirstControlId = 100;

std::size_t index_of(RestoreControl control) { return static_cast<std::size_t>(control); }

} // namespace

// For example, the enum's third value gets the id 102.
int restore_control_id(RestoreControl control) {
    return kFirstControlId + static_cast<int>(index_of(control));
}

// The window is created with zero size; lay_out gives it its real size at the first draw. dpi_ is
// read from the owner before model_.open receives this view, so any drawing that follows is laid
// out at the owner's dpi.
RestoreWindow::RestoreWindow(HWND owner, window::RestoreModel& model)
    : owner_(owner), model_(model) {
    window_ =
        ::CreateWindowExW(kExtendedStyle, window_class<RestoreWindow>(kRestoreWindowClass),
                          to_wide(window::kRestoreCaption).c_str(), kStyle, CW_USEDEFAULT,
                          CW_USEDEFAULT, 0, 0, owner, nullptr, ::GetModuleHandleW(nullptr), this);
    create_controls();
    dpi_ = ::GetDpiForWindow(owner);
    model_.open(*this);
}

RestoreWindow::~RestoreWindow() {
    // WM_NCDESTROY clears window_, so a window the system has already destroyed is not destroyed a
    // second time.
    if (window_) ::DestroyWindow(window_);
}

HWND RestoreWindow::control(RestoreControl control) const { return controls_[index_of(control)]; }

// In the table's order, which is the tab order.
void RestoreWindow::create_controls() {
    // controls_ is filled by each entry's id, not by its position in the table; creating them in
    // table order is what sets the tab order.
    for (const window::RestoreEntry& entry : window::kRestoreControls)
        controls_[index_of(entry.id)] = make_child(window_, entry, restore_control_id(entry.id));
}

// Font and pictures are made anew for this dpi before the children are placed, because
// lay_out_child is handed their handles. The client height depends on products_, so products_ must
// be set before this is called.
void RestoreWindow::lay_out(UINT dpi) {
    dpi_ = dpi;
    font_ = std::make_unique<Font>(window::kFontPixels, false, dpi);
    pictures_ = std::make_unique<ButtonPictures>(dpi);
    // outer_size turns the scaled client size into the size with the frame included; SWP_NOMOVE
    // keeps the corner that show_modal sets.
    const SIZE outer = outer_size(window_, scaled(window::kRestoreClientWidth, dpi),
                                  scaled(window::restore_client_height(products_), dpi), dpi);
    ::SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (const window::RestoreEntry& entry : window::kRestoreControls)
        lay_out_child(control(entry.id), window::restore_place(entry.id, products_), dpi,
                      font_->handle(), pictures_->icon(entry.picture));
    ::InvalidateRect(window_, nullptr, TRUE);
}

// The layout follows the number of products listed, which is set once, at the first drawing.
void RestoreWindow::draw(const window::RestoreWindowState& state) {
    if (!window_) return;
    // While drawing_ is set, handle_command ignores notifications, so the model's own changes are
    // not sent back to it as the user's clicks.
    drawing_ = true;
    // A missing font means no layout has run yet, so the first draw always lays the window out.
    if (!font_ || state.products != products_) {
        products_ = state.products;
        lay_out(dpi_);
    }
    for (const window::RestoreEntry& entry : window::kRestoreControls) {
        const HWND handle = control(entry.id);
        const window::ControlState& own = state[entry.id];
        draw_child(handle, own.visible, own.enabled);
        if (entry.kind != window::ControlKind::CheckBox) continue;
        // In the table, only Product1 to Product8 are check boxes, and they are consecutive, so
        // subtracting Product1 gives the slot into product_texts; for example, Product3 gives slot
        // 2.
        const std::size_t slot = index_of(entry.id) - index_of(RestoreControl::Product1);
        // A caption is set only when it differs from the control's current text.
        if (const std::wstring text = to_wide(state.product_texts[slot]);
            window_text(handle) != text)
            ::SetWindowTextW(handle, text.c_str());
        draw_check(handle, own.checked);
    }
    drawing_ = false;
    ::RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// The owner takes no input meanwhile; a quit asked for while the window is open still ends the
// program's loop.
void RestoreWindow::show_modal() {
    // The window is placed before it is shown, so it never appears at the CW_USEDEFAULT position
    // it was created with.
    const window::Point corner = centred_on_owner(owner_, window_);
    ::SetWindowPos(window_, nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ::EnableWindow(owner_, FALSE);
    ::ShowWindow(window_, SW_SHOW);
    ::SetFocus(control(RestoreControl::Product1));
    MSG message{};
    // The loop ends when the model reports closed, when GetMessageW returns 0 on WM_QUIT, or when
    // it returns -1 on an error.
    while (!model_.state().closed && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Esc and Enter are taken before IsDialogMessageW, which would otherwise consume them as
        // dialog keys.
        if (handle_key(message)) continue;
        if (::IsDialogMessageW(window_, &message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    // GetMessageW has taken WM_QUIT off the queue, so it is posted again with the same exit code
    // for the owner's loop to see; when the loop ended because the model closed, message holds an
    // ordinary message instead.
    if (message.message == WM_QUIT) ::PostQuitMessage(static_cast<int>(message.wParam));
    ::EnableWindow(owner_, TRUE);
    ::ShowWindow(window_, SW_HIDE);
    ::SetActiveWindow(owner_);
}

std::optional<RestoreControl> RestoreWindow::control_of(HWND handle) const {
    for (const window::RestoreEntry& entry : window::kRestoreControls)
        if (control(entry.id) == handle) return entry.id;
    // A handle that is not one of the controls, such as the window itself, gives nullopt.
    return std::nullopt;
}

bool RestoreWindow::handle_key(const MSG& message) {
    if (message.message != WM_KEYDOWN) return false;
    if (message.wParam != VK_ESCAPE && message.wParam != VK_RETURN) return false;
    // Keys typed in windows other than this one and its children are left for normal handling.
    if (message.hwnd != window_ && !::IsChild(window_, message.hwnd)) return false;
    if (message.wParam == VK_ESCAPE) {
        model_.escape_pressed();
    } else {
        model_.enter_pressed(control_of(message.hwnd));
    }
    return true;
}

// What the user did to a control; nothing while the window draws the model's own changes.
void RestoreWindow::handle_command(WORD id, WORD code) {
    // Only clicks are taken, and only from ids 100 through 100 + kRestoreControlCount - 1;
    // anything else is ignored.
    if (drawing_ || code != BN_CLICKED || id < kFirstControlId ||
        id >= kFirstControlId + window::kRestoreControlCount)
        return;
    const auto control_id = static_cast<RestoreControl>(id - kFirstControlId);
    const window::RestoreEntry& entry = window::kRestoreControls[index_of(control_id)];
    if (entry.kind == window::ControlKind::CheckBox) {
        // The check state is read back from the control after the click, rather than inferred from
        // the model.
        model_.box_set(control_id,
                       ::SendMessageW(control(control_id), BM_GETCHECK, 0, 0) == BST_CHECKED);
    } else {
        model_.pressed(control_id);
    }
}

LRESULT RestoreWindow::handle_message(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_COMMAND: handle_command(LOWORD(w), HIWORD(w)); return 0;
    case WM_CLOSE: model_.close_asked(); return 0;
    // IsDialogMessageW asks for this to find the default button; it is answered with Restore.
    case DM_GETDEFID: return MAKELRESULT(restore_control_id(RestoreControl::Restore), DC_HASDEFID);
    case WM_DPICHANGED:
        // The new dpi is in the high word of w, and l points at the system's suggested rectangle;
        // layout happens first so the move uses the new size.
        lay_out(HIWORD(w));
        move_to_suggested(window, l);
        return 0;
    // No return here, so DefWindowProcW still handles WM_NCDESTROY.
    case WM_NCDESTROY: window_ = nullptr; break;
    default: break;
    }
    return ::DefWindowProcW(window, message, w, l);
}

} // namespace quill::win32
