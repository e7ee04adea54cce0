// The restore window on Qt: the products with a kept previous database, to be put back.
#pragma once

#include "window/restore_model.h"

#include <QDialog>
#include <array>

// Built from the restore window's control table and drawn from its model, to which it hands the
// user's actions; it decides nothing. Shown modally by the main window, it closes when the model
// says it is closed.
class RestoreWindow : public QDialog, private quill::window::RestoreView {
    Q_OBJECT

public:
    RestoreWindow(quill::window::RestoreModel& model, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void draw(const quill::window::RestoreWindowState& state) override;
    void connect_controls();
    template <typename Event>
    void forward(Event&& event);

    quill::window::RestoreModel& model_;
    std::array<QWidget*, quill::window::kRestoreControlCount> widgets_{};
    bool drawing_ = false;
};
