// What a run tells the user about the cycle's files before converting them.
#pragma once

#include "app/categories.h"
#include "app/target_table.h"
#include "run/source_cycles.h"

#include <optional>
#include <string>
#include <vector>

namespace quill {

// A warning about the selected source files, told before the first
// conversion (or, for what a conversion or the load left out, once known);
// `file` is the category whose file it is about, none when it is about the
// files together.
struct SourceWarning {
    std::optional<Category> file;
    std::string text;
};

// The selected source files as a run finds them before converting.
struct SourceFindings {
    SelectedCycles cycles;
    std::vector<SourceWarning> warnings;
};

// Looks at every selected source file before anything is converted: one that
// cannot be read ends the run with "Cannot read <path>: <reason>". Warns when
// the files name different data cycles, and when a file's cycle is older than
// the one the work folder's record says a selected target holds. Whether a
// file ends with its end line "99" is found as it is converted, so that an
// entry of a zip is inflated once.
SourceFindings examine_sources(const std::string& source_folder, const CategorySelection& selected,
                               const TargetSelection& targets, const std::string& work_folder);

// "Warning: earth_fix.dat does not end with its end line 99; it may have been cut short"
std::string cut_short_warning(Category c);
// "Warning: line 32 of earth_nav.dat was left out: the file stops part-way through it"
std::string line_left_out_warning(Category c, long line);

} // namespace quill
