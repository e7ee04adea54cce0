// Where the windows go on their monitor: an owned window first centred on its owner, and the
// rectangles both that and the main window's keeping on screen are reckoned from.
#pragma once

#include "window/window_state.h"

#include <windows.h>

namespace quill::win32 {

// The window's outer rectangle, frame included, in screen pixels.
window::Rect outer_rect(HWND window);

// The work area of the monitor the window is on (or nearest to).
window::Rect work_area(HWND window);

// The outer corner that centres the window on its owner without leaving the top or left edge
// of the owner's monitor's work area.
window::Point centred_on_owner(HWND owner, HWND window);

} // namespace quill::win32
