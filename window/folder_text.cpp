// How a folder text is read as a folder or a zip file, and how one without source files is told.
#include "window/folder_text.h"

#include "app/categories.h"
#include "app/error.h"
#include "app/file_system.h"
#include "convert/source_files.h"

#include <algorithm>

namespace quill::window {

namespace {

enum class Fault { Missing, NotAFolder, UnreadableZip, NoSourceFile };

// What is wrong with a folder (or zip) that offers nothing: the subfolder that holds the files
// instead, if one does, or why a zip cannot be read.
struct EmptyFolder {
    Fault fault;
    std::optional<std::string> subfolder;
    std::string zip_fault;
};

std::optional<EmptyFolder> why_empty(const std::string& folder) {
    const bool zip = is_zip_source(folder);
    if (!zip && !folder_exists(folder))
        return EmptyFolder{anything_exists(folder) ? Fault::NotAFolder : Fault::Missing, {}, {}};
    try {
        if (holds_a_source_file(folder)) return std::nullopt;
    } catch (const Error& error) {
        return EmptyFolder{Fault::UnreadableZip, {}, error.message()};
    }
    return EmptyFolder{
        Fault::NoSourceFile, zip ? std::nullopt : subfolder_with_sources(folder), {}};
}

} // namespace

std::string folder_named(const std::string& text) {
    const auto surrounding = [](char c) { return c == ' ' || c == '\t' || c == '"'; };
    const auto first = std::ranges::find_if_not(text, surrounding);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), surrounding).base();
    return first < last ? std::string(first, last) : std::string();
}

bool names_a_source(const std::string& path) { return folder_exists(path) || is_zip_source(path); }

bool offers_source_file(const std::string& folder, Category category) {
    try {
        return !folder.empty() && source_exists(folder, source_name(category));
    } catch (const Error&) {
        return false; // a zip that cannot be read, which the status line tells
    }
}

std::optional<std::string> nothing_to_run(const std::string& folder) {
    const std::optional<EmptyFolder> empty = why_empty(folder);
    if (!empty) return std::nullopt;
    const std::string named = "'" + folder + "'";
    if (empty->fault == Fault::Missing) return named + " does not exist";
    if (empty->fault == Fault::NotAFolder) return named + " is not a folder";
    if (empty->fault == Fault::UnreadableZip) return named + ": " + empty->zip_fault;
    std::string reason = named + " holds none of " + source_names();
    if (empty->subfolder) reason += "; choose its subfolder '" + *empty->subfolder + "'";
    return reason;
}

std::optional<std::string> nothing_to_run_briefly(const std::string& folder) {
    const std::optional<EmptyFolder> empty = why_empty(folder);
    if (!empty) return std::nullopt;
    if (empty->fault == Fault::Missing) return "This folder does not exist";
    if (empty->fault == Fault::NotAFolder) return "This is a file, not a folder";
    if (empty->fault == Fault::UnreadableZip) return "This zip file cannot be read";
    if (!empty->subfolder)
        return (is_zip_source(folder) ? "This zip file" : "This folder") +
               std::string(" holds none of ") + source_names();
    // The subfolder's path is the folder, a separator and its name.
    return "Choose its subfolder '" + empty->subfolder->substr(folder.size() + 1) +
           "': the files are there";
}

} // namespace quill::window
