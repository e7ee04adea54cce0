// The main window on Win32: the window model's state drawn with Windows' own controls, the
// user's actions handed to the model.
#pragma once

#include "win32/gdi_objects.h"
#include "win32/help_window.h"
#include "window/main_window_model.h"
#include "window/placement.h"
#include "window/progress_shown.h"
#include "window/window_view.h"

#include <windows.h>

#include <shellapi.h> // HDROP, which the lean windows.h leaves out

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// It decides nothing. Its controls are laid out from the control table at the
// monitor's dpi; at 96 dpi every pixel is the table's own.

namespace quill::win32 {

// The control id of each control: the tests find the controls by it.
int control_id(window::Control control);

// The command of the restore window's item in the system menu and the product group's context
// menu: below the system's own, its low four bits clear, as the system menu asks.
inline constexpr UINT kRestoreCommand = 0x0110;

class MainWindow : private window::WindowView {
public:
    // The start-up parameters, without the program's own path. Makes the
    // window hidden; show() reads the parameters and shows it.
    explicit MainWindow(std::vector<std::string> parameters);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    void show();
    // Handles the window's messages until it is closed; the program's exit status.
    int run_until_closed();

    HWND handle() const { return window_; }
    HWND control(window::Control control) const;
    const window::MainWindowModel& model() const { return *model_; }

    LRESULT handle_message(HWND window, UINT message, WPARAM w, LPARAM l);

private:
    // The window model's requests.
    void draw(const window::MainWindowState& state) override;
    void show_message(window::MessageKind kind, const std::string& text) override;
    bool ask(const std::string& question) override;
    std::optional<std::string> choose_folder(const std::string& title,
                                             const std::optional<std::string>& start) override;
    window::Point show_help(const std::optional<window::Point>& place) override;
    void show_restore(window::RestoreModel& model) override;
    void close_window() override;

    void create_controls();
    void create_tips();
    // Shows the box's tip beside it, or hides the tip shown when there is no box.
    void show_focus_tip(std::optional<window::Control> box);
    void lay_out(UINT dpi);
    // Widened, keeps the window on its monitor's work area; narrowed, puts it back.
    void set_outer_width(int width_at_96_dpi);
    void place(const std::optional<window::Point>& corner);
    void draw_controls(const window::MainWindowState& state);
    void draw_progress(const window::MainWindowState& state);
    void widen_progress_list();
    void draw_timer(bool armed);
    void draw_busy(bool busy);
    void keep_focus();
    // Esc and Enter go to the model with the control they were typed in.
    bool handle_key(const MSG& message);
    void handle_command(WORD id, WORD code);
    // Files and folders dropped from Explorer onto the window or any of its controls.
    void take_drop(HDROP drop);
    // The product group's context menu, from a right click in the group or the menu key on
    // one of its boxes; false when asked elsewhere.
    bool show_context_menu(LPARAM at);
    std::optional<window::Control> control_of(HWND handle) const;

    HWND window_ = nullptr;
    std::array<HWND, window::kControlCount> controls_{};
    HWND tips_ = nullptr; // the boxes' tooltips
    std::array<std::string, window::kControlCount> tips_shown_{};
    std::string status_shown_;
    std::unique_ptr<window::MainWindowModel> model_;
    std::unique_ptr<HelpWindow> help_;
    UINT dpi_ = 96;
    int outer_width_ = window::kWideWidth; // at 96 dpi
    std::unique_ptr<Font> font_;
    std::unique_ptr<Font> bold_font_;
    std::unique_ptr<Icon> window_icon_;
    std::unique_ptr<Icon> title_icon_;
    std::unique_ptr<ButtonPictures> pictures_;
    window::ProgressShown progress_shown_;
    bool drawing_ = false;
    bool busy_ = false;
    bool timer_running_ = false;
    HWND last_focus_ = nullptr;
    window::WideningPlace widening_;
};

} // namespace quill::win32
