// The Qt restore window's widgets from its table, the model's state drawn on them, and their
// events and keys handed to the model.
#include "qt/restore_window.h"

#include "qt/artwork.h"
#include "qt/dialog_font.h"
#include "qt/table_widgets.h"
#include "window/texts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>

using quill::window::RestoreControl;

namespace {

std::size_t index_of(RestoreControl control) { return static_cast<std::size_t>(control); }

} // namespace

RestoreWindow::RestoreWindow(quill::window::RestoreModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    // The dialog font is set first, so that every widget made from the table below takes it up as
    // its parent's font.
    use_dialog_font(this);
    setWindowTitle(
        QString::fromUtf8(quill::window::kRestoreCaption.data(),
                          static_cast<qsizetype>(quill::window::kRestoreCaption.size())));
    // Each table entry's widget goes in the slot its id names, and every entry is built before any
    // is connected or drawn.
    for (const quill::window::RestoreEntry& entry : quill::window::kRestoreControls)
        widgets_[index_of(entry.id)] = make_widget(entry, this);
    // A fixed border: the system menu and close only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(satellite_icon());
    connect_controls();
    // The model gets this view only after every widget exists and is connected, because draw sets
    // each slot's widget.
    model_.open(*this);
}

template <typename Event>
void RestoreWindow::forward(Event&& event) {
    // While draw is setting the widgets, the signals it raises (setChecked emits toggled) are
    // dropped, so the model never takes its own state for a user's action.
    if (!drawing_) event();
}

void RestoreWindow::connect_controls() {
    for (const quill::window::RestoreEntry& entry : quill::window::kRestoreControls) {
        QWidget* control = widgets_[index_of(entry.id)];
        // Every control is filtered so that Esc and Enter typed in any of them reach eventFilter.
        control->installEventFilter(this);
        const RestoreControl id = entry.id;
        // The check box test comes first because a QCheckBox is also a QAbstractButton and would
        // otherwise be wired as a press.
        if (auto* box = qobject_cast<QCheckBox*>(control)) {
            connect(box, &QCheckBox::toggled, this,
                    [this, id](bool checked) { forward([&] { model_.box_set(id, checked); }); });
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            connect(button, &QAbstractButton::clicked, this,
                    [this, id] { forward([&] { model_.pressed(id); }); });
        }
    }
}

// Esc and Enter go to the model with the control they were typed in.
bool RestoreWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
        model_.escape_pressed();
        // Consumed here, so that the dialog does not also turn the key into reject, which would
        // report it to the model a second time.
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return QDialog::eventFilter(watched, event);
    for (const quill::window::RestoreEntry& entry : quill::window::kRestoreControls)
        if (widgets_[index_of(entry.id)] == watched) model_.enter_pressed(entry.id);
    // Enter is consumed even after it is reported, so that the default button does not also act on
    // it.
    return true;
}

void RestoreWindow::draw(const quill::window::RestoreWindowState& state) {
    drawing_ = true;
    // The height follows state.products, and so does each control's place below, so the window
    // resizes whenever the product count changes.
    setFixedSize(quill::window::kRestoreClientWidth,
                 quill::window::restore_client_height(state.products));
    for (const quill::window::RestoreEntry& entry : quill::window::kRestoreControls) {
        QWidget* control = widgets_[index_of(entry.id)];
        const quill::window::Rect place = quill::window::restore_place(entry.id, state.products);
        control->setGeometry(place.left, place.top, place.width, place.height);
        const quill::window::ControlState& own = state[entry.id];
        control->setVisible(own.visible);
        control->setEnabled(own.enabled);
        if (auto* box = qobject_cast<QCheckBox*>(control)) {
            // Check boxes are taken to be the product boxes, in order from Product1: Product1
            // reads product_texts[0], the next box [1].
            const std::size_t slot = index_of(entry.id) - index_of(RestoreControl::Product1);
            box->setText(QString::fromStdString(state.product_texts[slot]));
            box->setChecked(own.checked);
        }
    }
    drawing_ = false;
    // drawing_ is already cleared here, and done(Accepted) ends the modal run only after every
    // widget shows the final state.
    if (state.closed) done(QDialog::Accepted);
}

// The close button asks the model, whose closed state ends the window.
void RestoreWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps Qt from closing the window; it closes only through draw.
    event->ignore();
    model_.close_asked();
}

// Esc reaching the window itself.
void RestoreWindow::reject() { model_.escape_pressed(); }
