// The Win32 class and styles of each kind of control in the tables.
#include "win32/child_controls.h"

#include "app/wide_text.h"
#include "win32/dpi_sizes.h"

#include <commctrl.h>

namespace quill::win32 {

namespace {

using window::ControlKind;

// Pixels at 96 dpi between a button's picture and its caption.
constexpr int kPictureGap = 4;

// Each kind maps to the window class it is made from: Label and Bevel share STATIC, and the five
// button-like kinds share BUTTON, so only style_of tells them apart. The status bar's
// common-controls class is one main registers through InitCommonControlsEx with ICC_BAR_CLASSES.
const wchar_t* class_of(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label:
    case ControlKind::Bevel: return L"STATIC";
    case ControlKind::TextField: return L"EDIT";
    case ControlKind::List: return L"LISTBOX";
    case ControlKind::StatusBar: return STATUSCLASSNAMEW;
    case ControlKind::PictureButton:
    case ControlKind::Button:
    case ControlKind::DefaultButton:
    case ControlKind::GroupBox:
    case ControlKind::CheckBox: return L"BUTTON";
    }
    // A value outside the listed kinds falls out of the switch and is made as a plain static.
    return L"STATIC";
}

// Only the kind's own bits are returned; make_child adds WS_CHILD, WS_VISIBLE and WS_CLIPSIBLINGS.
// WS_TABSTOP is given only to the kinds the keyboard should reach, so picture buttons, group
// boxes, labels and bevels are passed over by Tab.
DWORD style_of(const window::ControlLook& look) {
    switch (look.kind) {
    case ControlKind::Label: return SS_NOPREFIX | (look.wraps ? SS_LEFT : SS_LEFTNOWORDWRAP);
    case ControlKind::Bevel: return SS_SUNKEN;
    case ControlKind::TextField: return WS_TABSTOP | ES_AUTOHSCROLL;
    // LBS_NOINTEGRALHEIGHT keeps the list exactly the laid-out height rather than rounded down to
    // whole lines.
    case ControlKind::List: return WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | LBS_NOINTEGRALHEIGHT;
    case ControlKind::StatusBar: return SBARS_TOOLTIPS;
    case ControlKind::PictureButton: return BS_PUSHBUTTON | BS_ICON | BS_FLAT;
    case ControlKind::Button: return WS_TABSTOP | BS_PUSHBUTTON;
    case ControlKind::DefaultButton: return WS_TABSTOP | BS_DEFPUSHBUTTON;
    case ControlKind::GroupBox: return BS_GROUPBOX;
    case ControlKind::CheckBox: return WS_TABSTOP | BS_AUTOCHECKBOX | BS_NOTIFY;
    }
    return 0;
}

DWORD extended_style_of(ControlKind kind) {
    return kind == ControlKind::TextField || kind == ControlKind::List ? WS_EX_CLIENTEDGE : 0;
}

} // namespace

// The control is made at 0,0 with no size and gets its place only from lay_out_child. Its id
// travels as the HMENU, through INT_PTR so the int widens before becoming a pointer, and comes
// back in WM_COMMAND.
HWND make_child(HWND parent, const window::ControlLook& look, int id) {
    return ::CreateWindowExW(
        extended_style_of(look.kind), class_of(look.kind), to_wide(look.text).c_str(),
        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style_of(look), 0, 0, 0, 0, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleW(nullptr), nullptr);
}

// Each 96-dpi value is scaled on its own: at 144 dpi a left of 10 becomes MulDiv(10, 144, 96) =
// 15. No repaint is asked for here.
void lay_out_child(HWND child, const window::Rect& place, UINT dpi, HFONT font, HICON picture) {
    ::MoveWindow(child, scaled(place.left, dpi), scaled(place.top, dpi), scaled(place.width, dpi),
                 scaled(place.height, dpi), FALSE);
    ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (!picture) return;
    ::SendMessageW(child, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(picture));
    // A caption beside its picture keeps a gap from it rather than touching it.
    RECT margin{scaled(kPictureGap, dpi), 0, 0, 0};
    ::SendMessageW(child, BCM_SETTEXTMARGIN, 0, reinterpret_cast<LPARAM>(&margin));
}

void draw_child(HWND child, bool visible, bool enabled) {
    // This reads the child's own WS_VISIBLE bit, not IsWindowVisible, so a child of a hidden
    // parent still counts as shown. SW_SHOWNA shows it without activating it.
    const bool shown = (::GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE) != 0;
    if (shown != visible) ::ShowWindow(child, visible ? SW_SHOWNA : SW_HIDE);
    if ((::IsWindowEnabled(child) != FALSE) != enabled) ::EnableWindow(child, enabled);
}

void draw_check(HWND box, bool checked) {
    const WPARAM state = checked ? BST_CHECKED : BST_UNCHECKED;
    // An indeterminate state matches neither wanted state, so it is always overwritten.
    if (static_cast<WPARAM>(::SendMessageW(box, BM_GETCHECK, 0, 0)) != state)
        ::SendMessageW(box, BM_SETCHECK, state, 0);
}

std::wstring window_text(HWND handle) {
    // The extra character is for the terminating null. GetWindowTextW returns how many characters
    // it copied, so resizing to that drops the null: "Open" gets a buffer of 5, and 4 are kept.
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(handle)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(handle, text.data(), static_cast<int>(text.size()))));
    return text;
}

// LB_GETTEXT returns the copied length, which trims the null as window_text does.
std::wstring list_line(HWND list, LRESULT index) {
    std::wstring line(static_cast<std::size_t>(::SendMessageW(list, LB_GETTEXTLEN, index, 0)) + 1,
                      L'\0');
    line.resize(static_cast<std::size_t>(
        ::SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(line.data()))));
    return line;
}

} // namespace quill::win32
