// What a product database holds, in the words --list and the window's tips both use.
#pragma once

#include "run/holdings_record.h"

#include <cstddef>
#include <optional>
#include <string>

namespace quill {

// One product database told in three parts, each the text after its label.
struct HoldingText {
    std::string holds;    // "apt 2606, nav 2606, fix 2606, awy 2606", or "unknown"
    std::string updated;  // "<when> (<what>)", ", changed since"; or "never by this program"
    std::string previous; // "kept, holds <cycles>", or "none kept"
};

// What the product's database holds, as the work folder's record (when it has one) says.
HoldingText describe_holding(ProductIndex product, const std::string& work_folder,
                             const std::optional<HoldingsRecord>& record);

// The cycle one category of a holding names; kUnknownCycle without a holding.
std::string category_cycle(const std::optional<Holding>& holding, Category category);

} // namespace quill
