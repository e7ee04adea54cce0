// The text each product's box and each category's box shows when pointed at, and reads out to a
// keyboard user: what the product databases hold and the cycle of the folder's source files.
#pragma once

#include "app/categories.h"
#include "app/target_table.h"

#include <array>
#include <string>

namespace quill::window {

struct HoldingsTips {
    PerProduct<std::string> targets; // empty when not installed
    std::array<std::string, kCategoryCount> categories;
};

// What each installed product holds by the work folder's record, and for each category the
// cycle of its source file, where the folder offers it, and what each installed product holds.
HoldingsTips describe_holdings(const std::string& work_folder, const TargetSelection& installed,
                               const std::string& source_folder, const CategorySelection& offered);

} // namespace quill::window
