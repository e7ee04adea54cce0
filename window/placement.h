// Where the windows go on the screen, for both views; sizes are outer sizes, frame included.
#pragma once

#include "window/controls.h"
#include "window/window_state.h"

#include <optional>

namespace quill::window {

// The main window's corner when it is centred on the work area.
Point centred_in(const Rect& area, int width, int height);

// The help window's corner the first time it is shown: centred on the main
// window, without leaving the top or left edge of the work area.
Point centred_on(const Rect& main_window, const Rect& area, int width, int height);

// The corner that keeps a window on its work area once it has grown: moved left and up as far
// as it must, never past the area's left or top edge. A window already within stays put.
Point kept_within(const Rect& window, const Rect& area);

// The main window's corner as it widens for a run and narrows after: moved left to stay on its
// work area as it widens (kept_within), and back where it was as it narrows, unless the user
// has moved it meanwhile.
class WideningPlace {
public:
    // The corner for the window widened, given its outer rectangle at its present corner.
    Point widened(const Rect& window, const Rect& area);
    // The corner for the window narrowed, given where its corner is now.
    Point narrowed(const Point& now);

private:
    std::optional<Point> before_; // where it was before widening moved it
    Point moved_to_;
};

} // namespace quill::window
