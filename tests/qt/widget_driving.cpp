// Answering the next modal window from the event loop, and keys sent as the window system sends
// them.
#include "widget_driving.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

namespace quill::test {

// Polls on a zero-interval timer owned by qApp, so it fires once the code under test has entered
// its modal loop. The timer stops and is scheduled for deletion before `answer` runs, so each call
// answers one modal only, even if the answer opens another.
void answer_next_modal(std::function<void(QWidget*)> answer) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [poll, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        answer(modal);
    });
    poll->start();
}

void press_key(QWidget* widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Processes events in slices of up to 50 ms until `done` holds or `ms` have passed.
bool run_events_until(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 50);
    // Checks `done` once more, so a condition met during the last slice still counts as success.
    return done();
}

bool wait_until_on_screen(const QWidget& window) {
    // `windowHandle()` is null until the widget has a native window, so it is tested before
    // `isExposed()`. The wait uses the default limit of 10000 ms.
    return run_events_until(
        [&] { return window.windowHandle() && window.windowHandle()->isExposed(); });
}

} // namespace quill::test
