// Where a widened window goes: it stays on its monitor's work area, moving left as far as it
// must, at every size a dpi gives it, and goes back where it was as it narrows.
#include "window/placement.h"

#include <gtest/gtest.h>
#include <ostream>

namespace quill::test {
namespace {

using window::Point;
using window::Rect;

struct KeptCase {
    const char* name;
    Rect window;
    Rect area;
    Point corner;
};

void PrintTo(const KeptCase& c, std::ostream* out) { *out << c.name; }

class KeptWithinTest : public testing::TestWithParam<KeptCase> {};

TEST_P(KeptWithinTest, MovesLeftAndUpOnlyAsFarAsItMust) {
    EXPECT_EQ(window::kept_within(GetParam().window, GetParam().area), GetParam().corner);
}

// The work area of a second monitor lies right of the first; at 144 dpi the wide window is
// 1026 pixels.
INSTANTIATE_TEST_SUITE_P(
    Places, KeptWithinTest,
    testing::Values(
        KeptCase{"within", {100, 100, 684, 508}, {0, 0, 1280, 984}, {100, 100}},
        KeptCase{"past_the_right_edge", {800, 100, 684, 508}, {0, 0, 1280, 984}, {596, 100}},
        KeptCase{"past_the_bottom", {100, 700, 684, 508}, {0, 0, 1280, 984}, {100, 476}},
        KeptCase{"second_monitor", {2900, 50, 684, 508}, {1280, 0, 1920, 1040}, {2516, 50}},
        KeptCase{"at_144_dpi", {500, 200, 1026, 762}, {0, 0, 1280, 984}, {254, 200}},
        KeptCase{"wider_than_the_area", {500, 200, 1026, 762}, {0, 0, 800, 600}, {0, 0}},
        KeptCase{"taskbar_on_the_left", {-10, 0, 684, 508}, {48, 0, 1232, 1024}, {48, 0}}),
    [](const testing::TestParamInfo<KeptCase>& case_info) {
        return std::string(case_info.param.name);
    });

// The narrow window near the right edge: 410 wide at x 800 on a 1280 area, widened to 684.
constexpr Rect kArea{0, 0, 1280, 984};
constexpr Rect kWidenedAtTheEdge{800, 100, 684, 508};

TEST(WideningPlaceTest, ANarrowedWindowGoesBackWhereWideningMovedItFrom) {
    window::WideningPlace place;
    EXPECT_EQ(place.widened(kWidenedAtTheEdge, kArea), (Point{596, 100}));
    EXPECT_EQ(place.narrowed({596, 100}), (Point{800, 100}));
    // Once back, a second narrowing moves nothing.
    EXPECT_EQ(place.narrowed({800, 100}), (Point{800, 100}));
}

TEST(WideningPlaceTest, AWindowTheUserMovedOrThatWideningLeftStaysWhereItIs) {
    window::WideningPlace moved_by_user;
    moved_by_user.widened(kWidenedAtTheEdge, kArea);
    EXPECT_EQ(moved_by_user.narrowed({300, 120}), (Point{300, 120}));

    window::WideningPlace within;
    EXPECT_EQ(within.widened({100, 100, 684, 508}, kArea), (Point{100, 100}));
    EXPECT_EQ(within.narrowed({100, 100}), (Point{100, 100}));

    // Widened twice without narrowing between: back to where it was before the first.
    window::WideningPlace twice;
    twice.widened(kWidenedAtTheEdge, kArea);
    twice.widened({596, 100, 684, 508}, kArea);
    EXPECT_EQ(twice.narrowed({596, 100}), (Point{800, 100}));
}

} // namespace
} // namespace quill::test
