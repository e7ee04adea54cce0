// Where the windows go on their monitor, from the system's rectangles.
#include "win32/owned_place.h"

#include "window/placement.h"

namespace quill::win32 {

window::Rect outer_rect(HWND window) {
    RECT outer{};
    ::GetWindowRect(window, &outer);
    return {outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top};
}

// MONITOR_DEFAULTTONEAREST means a window lying off every monitor still gets a work area, the
// nearest monitor's, and cbSize has to be set before GetMonitorInfoW will fill the structure.
window::Rect work_area(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

// Both rectangles passed on are the owner's, so the window lands on its owner's monitor; only the
// window's own width and height are taken from it.
window::Point centred_on_owner(HWND owner, HWND window) {
    const window::Rect outer = outer_rect(window);
    return window::centred_on(outer_rect(owner), work_area(owner), outer.width, outer.height);
}

} // namespace quill::win32
