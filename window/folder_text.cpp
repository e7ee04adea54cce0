// How a folder text is read as a folder, and how a folder without source files is told.
#include "window/folder_text.h"

#include <algorithm>
#include <vector>

#include "app/categories.h"
#include "app/environment.h"
#include "app/file_system.h"
#include "convert/source_files.h"

namespace quill::window {

namespace {

bool holds_a_source_file(const std::string& folder) {
    return std::ranges::any_of(kCategories, [&](Category category) {
        return source_exists(folder, source_name(category));
    });
}

// The first subfolder in name order that holds a source file: the usual slip is to choose the
// folder the download was extracted into, one level above the files.
std::optional<std::string> subfolder_with_sources(const std::string& folder) {
    std::vector<std::string> entries = folder_entries(folder);
    std::ranges::sort(entries);
    for (const std::string& entry : entries) {
        const std::string path = folder + kPathSeparator + entry;
        if (folder_exists(path) && holds_a_source_file(path)) return path;
    }
    return std::nullopt;
}

} // namespace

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
