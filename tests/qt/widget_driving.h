// Driving Qt widgets as a user does: answering modal windows, pressing keys, and waiting for
// what the window system does in its own time.
#pragma once

#include <QApplication>
#include <QWidget>
#include <functional>

namespace quill::test {

// Runs the answer on the next modal window as soon as it is up, e.g. to read
// and close a message box that the code under test opens and waits on.
void answer_next_modal(std::function<void(QWidget*)> answer);

// Presses and releases a key on the widget; unused keys travel up to its window.
void press_key(QWidget* widget, int key);

// Lets the event loop run until `done` holds; false if it does not within `ms`.
bool run_events_until(const std::function<bool()>& done, int ms = 10000);

// Lets the event loop run until the shown window is on screen: on an X server, mapped and
// framed by the window manager, as a user sees it before clicking in it.
bool wait_until_on_screen(const QWidget& window);

} // namespace quill::test
