// The system's own modal windows that the Win32 main window opens: the message box and the
// folder chooser.
#pragma once

#include "window/window_view.h"

#include <windows.h>

#include <optional>
#include <string>

namespace quill::win32 {

// A box with one OK button, titled with the program's name; returns when the
// user has closed it.
void show_message_box(HWND owner, window::MessageKind kind, const std::string& text);
// A warning box with Yes and No, No the default; true for Yes.
bool ask_box(HWND owner, const std::string& question);

// The platform's folder chooser, file-system folders only, opened at the start
// folder when one is given, with nothing preselected: the chosen folder's full
// path, or nothing when cancelled. Windows shows a zip file there as the
// compressed folder its users know, and lets it be chosen like a folder: then
// the zip's own path is given.
std::optional<std::string> choose_folder(HWND owner, const std::string& title,
                                         const std::optional<std::string>& start);

} // namespace quill::win32
