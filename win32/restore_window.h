// The restore window on Win32: the products with a kept previous database, to be put back.
#pragma once

#include "win32/gdi_objects.h"
#include "window/restore_model.h"

#include <windows.h>

#include <array>
#include <memory>
#include <optional>

// Built from the restore window's control table at the dpi of the owner's monitor, drawn from
// its model, to which it hands the user's actions; it decides nothing. Shown modally by the
// main window until the model says it is closed.

namespace quill::win32 {

// The control id of each control of the restore window: the tests find the controls by it.
int restore_control_id(window::RestoreControl control);

// The restore window's class name, by which the tests find it.
inline constexpr const wchar_t* kRestoreWindowClass = L"QuillstromRestore";

class RestoreWindow : private window::RestoreView {
public:
    RestoreWindow(HWND owner, window::RestoreModel& model);
    ~RestoreWindow() override;
    RestoreWindow(const RestoreWindow&) = delete;
    RestoreWindow& operator=(const RestoreWindow&) = delete;

    // Shows the window centred on its owner, which takes no input meanwhile, and returns when
    // the model's state is closed.
    void show_modal();

    LRESULT handle_message(HWND window, UINT message, WPARAM w, LPARAM l);

private:
    void draw(const window::RestoreWindowState& state) override;
    void create_controls();
    void lay_out(UINT dpi);
    // Esc and Enter go to the model with the control they were typed in.
    bool handle_key(const MSG& message);
    void handle_command(WORD id, WORD code);
    HWND control(window::RestoreControl control) const;
    std::optional<window::RestoreControl> control_of(HWND handle) const;

    HWND owner_;
    window::RestoreModel& model_;
    HWND window_ = nullptr;
    std::array<HWND, window::kRestoreControlCount> controls_{};
    std::unique_ptr<Font> font_;
    std::unique_ptr<ButtonPictures> pictures_;
    UINT dpi_ = 96;
    std::size_t products_ = 0;
    bool drawing_ = false;
};

} // namespace quill::win32
