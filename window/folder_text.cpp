// How a folder text is read as a folder, and how a folder without source files is told.
#include "window/folder_text.h"

#include <algorithm>

#include "app/categories.h"
#include "app/file_system.h"
#include "convert/source_files.h"

namespace quill::window {

std::string folder_named(const std::string& text) {
    const auto surrounding = [](char c) { return c == ' ' || c == '\t' || c == '"'; };
    const auto first = std::ranges::find_if_not(text, surrounding);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), surrounding).base();
    return first < last ? std::string(first, last) : std::string();
}

std::optional<std::string> nothing_to_run(const std::string& folder) {
    const std::string named = "'" + folder + "'";
    if (!folder_exists(folder))
        return named + (anything_exists(folder) ? " is not a folder" : " does not exist");
    if (holds_a_source_file(folder)) return std::nullopt;
    std::string reason = named + " holds none of " + source_names();
    if (const std::optional<std::string> subfolder = subfolder_with_sources(folder))
        reason += "; choose its subfolder '" + *subfolder + "'";
    return reason;
}

} // namespace quill::window
