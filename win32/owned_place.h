// Where a window owned by the main window is first shown: centred on its owner, on the owner's
// monitor.
#pragma once

#include <windows.h>

#include "window/window_state.h"

namespace quill::win32 {

// The outer corner that centres the window on its owner without leaving the top or left edge
// of the owner's monitor's work area.
window::Point centred_on_owner(HWND owner, HWND window);

} // namespace quill::win32
