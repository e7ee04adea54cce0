// Where each product database lies below the application-data folder, and which are installed.
#include "app/target_table.h"

#include "app/environment.h"
#include "app/file_system.h"

namespace quill {

// Builds each product's database path from the application-data folder as it is at each call,
// turning every '/' of a table folder into kPathSeparator, and reads a TargetSelection by counting
// it, finding its first product in table order, or testing each product's path for a file or a
// folder.
std::string target_folder(const TargetRow& target) {
    std::string folder = application_data_folder();
    folder += kPathSeparator;
    for (const char c : target.folder) folder += c == '/' ? kPathSeparator : c;
    return folder;
}

std::string target_path(const TargetRow& target) {
    return target_folder(target) + kPathSeparator + std::string(target.file);
}

std::optional<ProductIndex> first_selected(const TargetSelection& selection) {
    for (const ProductIndex product : kProductIndices)
        if (selection[product]) return product;
    return std::nullopt;
}

std::size_t count_selected(const TargetSelection& selection) {
    std::size_t count = 0;
    // Each true adds 1 through bool-to-integer conversion, so three of eight selected gives 3.
    for (const bool selected : selection) count += selected;
    return count;
}

TargetSelection detect_targets() {
    TargetSelection found{};
    for (const ProductIndex product : kProductIndices)
        found[product] = file_exists(target_path(TargetTable[product])) ||
                         folder_exists(target_path(TargetTable[product]));
    return found;
}

} // namespace quill
