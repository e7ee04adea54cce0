// Centring the main window on the work area and the help window on the main window, and keeping
// a widened window on its work area.
#include "window/placement.h"

#include <algorithm>

namespace quill::window {

Point centred_in(const Rect& area, int width, int height) {
    return {area.left + (area.width - width) / 2, area.top + (area.height - height) / 2};
}

Point centred_on(const Rect& main_window, const Rect& area, int width, int height) {
    const Point centred = centred_in(main_window, width, height);
    return {std::max(centred.x, area.left), std::max(centred.y, area.top)};
}

Point kept_within(const Rect& window, const Rect& area) {
    const int left = std::min(window.left, area.left + area.width - window.width);
    const int top = std::min(window.top, area.top + area.height - window.height);
    return {std::max(left, area.left), std::max(top, area.top)};
}

} // namespace quill::window
