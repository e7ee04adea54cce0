// Tests of choosing an airway segment's ends among fixes of one name.
#include "geometry/segment_ends.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace quill {
namespace {

struct Ends {
    std::string name;
    std::vector<FixPosition> first;
    std::vector<FixPosition> second;
    // Indexes into first and second of the pair expected to be chosen.
    std::size_t chosen_first;
    std::size_t chosen_second;
};

std::ostream& operator<<(std::ostream& out, const Ends& ends) { return out << ends.name; }

// A position with the given coordinates and 0 in its third field.
FixPosition at(double latitude, double longitude) { return {latitude, longitude, 0}; }
// A position whose coordinates are NaN and whose third field is 1.
FixPosition bad() { return {NAN, NAN, 1}; }

class ClosestEndsTest : public ::testing::TestWithParam<Ends> {};

TEST_P(ClosestEndsTest, ChoosesTheClosestPair) {
    // The choice holds indexes into the two lists.
    const EndChoice choice = closest_ends(GetParam().first, GetParam().second);
    EXPECT_EQ(choice.first, GetParam().chosen_first);
    EXPECT_EQ(choice.second, GetParam().chosen_second);
}

// SecondEndDecides: 47.5,−121 is far nearer 47,−122 than 48,11 is, so index 1. BothEndsDecide:
// −33,151 and −34,150 are the nearest pair, so 1 and 0. In a tie the earliest index wins; a
// position without numbers loses to any with them, and if none has numbers index 0 is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClosestEndsTest,
    ::testing::Values(
        Ends{"Unique", {at(1, 1)}, {at(2, 2)}, 0, 0},
        Ends{"SecondEndDecides", {at(47, -122)}, {at(48, 11), at(47.5, -121)}, 0, 1},
        Ends{"BothEndsDecide",
             {at(48, 11), at(-33, 151), at(47, -122)},
             {at(-34, 150), at(49, -118)},
             1,
             0},
        Ends{"TieTakesEarliestFirstEnd", {at(0, -1), at(0, 1)}, {at(0, 0)}, 0, 0},
        Ends{"TieTakesEarliestSecondEnd", {at(0, 0)}, {at(0, 1), at(0, -1)}, 0, 0},
        Ends{"AcrossTheAntimeridian", {at(0, 179.5)}, {at(0, 170), at(0, -179.5)}, 0, 1},
        Ends{"RowWithoutNumbersLoses", {bad(), at(10, 10)}, {at(0, 0)}, 1, 0},
        Ends{"OnlyRowsWithoutNumbers", {bad(), bad()}, {at(0, 0)}, 0, 0}),
    [](const auto& case_info) { return case_info.param.name; });

} // namespace
} // namespace quill
