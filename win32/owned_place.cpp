// Centring an owned window on its owner within the owner's monitor's work area.
#include "win32/owned_place.h"

#include "window/placement.h"

namespace quill::win32 {

window::Point centred_on_owner(HWND owner, HWND window) {
    RECT main{};
    ::GetWindowRect(owner, &main);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfoW(::MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    RECT outer{};
    ::GetWindowRect(window, &outer);
    return window::centred_on({main.left, main.top, main.right - main.left, main.bottom - main.top},
                              {work.left, work.top, work.right - work.left, work.bottom - work.top},
                              outer.right - outer.left, outer.bottom - outer.top);
}

} // namespace quill::win32
