// Centring the main window on the work area and the help window on the main window, keeping a
// widened window on its work area and putting it back as it narrows.
#include "window/placement.h"

#include <algorithm>
#include <utility>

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

Point WideningPlace::widened(const Rect& window, const Rect& area) {
    const Point corner{window.left, window.top};
    const Point kept = kept_within(window, area);
    if (kept == corner) return corner;
    if (!before_) before_ = corner;
    moved_to_ = kept;
    return kept;
}

Point WideningPlace::narrowed(const Point& now) {
    const std::optional<Point> before = std::exchange(before_, std::nullopt);
    return before && now == moved_to_ ? *before : now;
}

} // namespace quill::window
