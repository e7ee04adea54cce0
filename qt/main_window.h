// The main window on Qt: the window model's state drawn with Qt widgets, the user's actions
// handed to the model.
#pragma once

#include "window/main_window_model.h"
#include "window/placement.h"
#include "window/progress_shown.h"
#include "window/window_view.h"

#include <QDialog>
#include <QMargins>
#include <QPoint>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <string>

class QTimer;
class HelpWindow;

// The widgets are built from the control table. The window decides nothing;
// its own work is what Qt needs to show the state, such as keeping the outer
// width true to the window manager's frame.
class MainWindow : public QDialog, private quill::window::WindowView {
    Q_OBJECT

public:
    // The start-up parameters, without the program's own path.
    explicit MainWindow(QStringList parameters, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The status the program ends with once the window has closed (quill::ExitStatus).
    int exit_status() const { return model_->exit_status(); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEvent(const QByteArray& type, void* message, qintptr* result) override;
    void closeEvent(QCloseEvent* event) override;
    // A folder or a zip file dragged from a file manager onto the window: the model decides.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void reject() override;

private:
    // The window model's requests.
    void draw(const quill::window::MainWindowState& state) override;
    void show_message(quill::window::MessageKind kind, const std::string& text) override;
    bool ask(const std::string& question) override;
    std::optional<std::string> choose_folder(const std::string& title,
                                             const std::optional<std::string>& start) override;
    quill::window::Point show_help(const std::optional<quill::window::Point>& place) override;
    void show_restore(quill::window::RestoreModel& model) override;
    void close_window() override;

    QWidget* widget(quill::window::Control control) const;
    void make_widgets();
    void connect_controls();
    void draw_controls(const quill::window::MainWindowState& state);
    void draw_progress(const quill::window::MainWindowState& state);
    void draw_busy(bool busy);
    void draw_timer(bool armed);
    // Hands an event of a control to the model, unless it only echoes what
    // the model itself has just drawn.
    template <typename Event>
    void forward(Event&& event);

    // Puts the window's outer corner there, or centres the window when no
    // corner is given, frame included.
    void request_placement(std::optional<QPoint> corner);
    // Keeps the outer width, and a requested placement, true to the frame
    // the window manager has put around the window so far.
    void fit_to_frame();
    void place(const QMargins& frame);
    // Widened, keeps the window on its screen's work area; narrowed, puts it back.
    void keep_on_screen(const QMargins& frame);
    void centre_help();

    std::array<QWidget*, quill::window::kControlCount> widgets_{};
    std::unique_ptr<quill::window::MainWindowModel> model_;
    HelpWindow* help_ = nullptr;
    QTimer* auto_start_timer_ = nullptr;
    quill::window::ProgressShown progress_shown_;
    bool drawing_ = false;
    bool busy_ = false;
    bool shown_ = false;
    int outer_width_ = quill::window::kWideWidth;
    bool placing_ = false;
    std::optional<QPoint> requested_corner_;
    // The frame the last placement allowed for; a new frame places again.
    std::optional<QMargins> placed_for_;
    quill::window::WideningPlace widening_;
};
