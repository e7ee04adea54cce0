// Where a widened window goes: it stays on its monitor's work area, moving left as far as it
// must, at every size a dpi gives it.
#include <gtest/gtest.h>

#include <ostream>

#include "window/placement.h"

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

} // namespace
} // namespace quill::test
