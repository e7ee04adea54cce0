// The last word of an update that replaced product databases: how many, and which data cycle
// they now hold.
#pragma once

#include "run/source_cycles.h"

#include <cstddef>
#include <string>

namespace quill {

// "8 product databases now hold data cycle 2606." for every category of one
// cycle; otherwise each group of the selected categories with its cycle:
// "1 product database now holds the waypoints and airways of data cycle 2606."
std::string closing_line(std::size_t updated, const SelectedCycles& cycles);

} // namespace quill
