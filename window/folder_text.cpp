// How a folder text is read as a folder or a zip file, and how one without source files is told.
#include "window/folder_text.h"

#include <algorithm>

#include "app/categories.h"
#include "app/error.h"
#include "app/file_system.h"
#include "convert/source_files.h"

namespace quill::window {

std::string folder_named(const std::string& text) {
    const auto surrounding = [](char c) { return c == ' ' || c == '\t' || c == '"'; };
    const auto first = std::ranges::find_if_not(text, surrounding);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), surrounding).base();
    return first < last ? std::string(first, last) : std::string();
}

bool names_a_source(const std::string& path) {
    return folder_exists(path) || is_zip_source(path);
}

bool offers_source_file(const std::string& folder, Category category) {
    try {
        return !folder.empty() && source_exists(folder, source_name(category));
    } catch (const Error&) {
        return false; // a zip that cannot be read, which the status line tells
    }
}

std::optional<std::string> nothing_to_run(const std::string& folder) {
    const std::string named = "'" + folder + "'";
    if (!names_a_source(folder))
        return named + (anything_exists(folder) ? " is not a folder" : " does not exist");
    try {
        if (holds_a_source_file(folder)) return std::nullopt;
    } catch (const Error& error) {
        return named + ": " + error.message();
    }
    std::string reason = named + " holds none of " + source_names();
    if (const std::optional<std::string> subfolder = subfolder_with_sources(folder))
        reason += "; choose its subfolder '" + *subfolder + "'";
    return reason;
}

} // namespace quill::window
