// How a folder text is read as a folder, and how a folder without source files is told.
#include "window/folder_text.h"

#include <algorithm>

#include "app/categories.h"
#include "app/file_system.h"
#include "convert/source_files.h"

namespace quill::window {

namespace {

enum class Fault { Missing, NotAFolder, NoSourceFile };

// What is wrong with a folder that offers nothing, and the subfolder that holds the files
// instead, if one does.
struct EmptyFolder {
    Fault fault;
    std::optional<std::string> subfolder;
};

std::optional<EmptyFolder> why_empty(const std::string& folder) {
    if (!folder_exists(folder))
        return EmptyFolder{anything_exists(folder) ? Fault::NotAFolder : Fault::Missing, {}};
    if (holds_a_source_file(folder)) return std::nullopt;
    return EmptyFolder{Fault::NoSourceFile, subfolder_with_sources(folder)};
}

} // namespace

std::string folder_named(const std::string& text) {
    const auto surrounding = [](char c) { return c == ' ' || c == '\t' || c == '"'; };
    const auto first = std::ranges::find_if_not(text, surrounding);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), surrounding).base();
    return first < last ? std::string(first, last) : std::string();
}

std::optional<std::string> nothing_to_run(const std::string& folder) {
    const std::optional<EmptyFolder> empty = why_empty(folder);
    if (!empty) return std::nullopt;
    const std::string named = "'" + folder + "'";
    if (empty->fault == Fault::Missing) return named + " does not exist";
    if (empty->fault == Fault::NotAFolder) return named + " is not a folder";
    std::string reason = named + " holds none of " + source_names();
    if (empty->subfolder) reason += "; choose its subfolder '" + *empty->subfolder + "'";
    return reason;
}

std::optional<std::string> nothing_to_run_briefly(const std::string& folder) {
    const std::optional<EmptyFolder> empty = why_empty(folder);
    if (!empty) return std::nullopt;
    if (empty->fault == Fault::Missing) return "This folder does not exist";
    if (empty->fault == Fault::NotAFolder) return "This is a file, not a folder";
    if (!empty->subfolder) return "This folder holds none of " + source_names();
    // The subfolder's path is the folder, a separator and its name.
    return "Choose its subfolder '" + empty->subfolder->substr(folder.size() + 1) +
           "': the files are there";
}

} // namespace quill::window
