// The folder (or zip file) a folder text names, and why it offers nothing to run.
#pragma once

#include "app/categories.h"

#include <optional>
#include <string>

namespace quill::window {

// The text without the blanks and double quotes around it, which Windows' "Copy as path" and
// a careless paste leave there: they are not part of the folder.
std::string folder_named(const std::string& text);

// Whether the path names what a run takes its source files from: a folder, or a zip file
// (is_zip_source).
bool names_a_source(const std::string& path);

// Whether the folder (or zip file) holds the category's source file; a zip that cannot be read
// offers none.
bool offers_source_file(const std::string& folder, Category category);

// Why a run could take no category from the folder, in the command-line tool's words: "'<folder>'
// does not exist", "… is not a folder", "… holds none of <the four names>", then, when one of
// its subfolders holds them, "; choose its subfolder '<path>'"; for a zip that cannot be read,
// "'<zip>': " and what is wrong with it. Nothing when the folder holds a source file.
std::optional<std::string> nothing_to_run(const std::string& folder);

// The same reason in the few words the status bar has room for: the folder text beside it
// names the folder, so they do not repeat it, and a subfolder to choose is named by its own
// name, first. Nothing when the folder holds a source file.
std::optional<std::string> nothing_to_run_briefly(const std::string& folder);

} // namespace quill::window
