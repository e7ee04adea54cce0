// The folder a folder text names, and why a folder offers nothing to run.
#pragma once

#include <optional>
#include <string>

namespace quill::window {

// The text without the blanks and double quotes around it, which Windows' "Copy as path" and
// a careless paste leave there: they are not part of the folder.
std::string folder_named(const std::string& text);

// Why a run could take no category from the folder, in the command-line tool's words: "'<folder>'
// does not exist", "… is not a folder", "… holds none of <the four names>", then, when one of
// its subfolders holds them, "; choose its subfolder '<path>'". Nothing when the folder holds a
// source file.
std::optional<std::string> nothing_to_run(const std::string& folder);

// The same reason in the few words the status bar has room for: the folder text beside it
// names the folder, so they do not repeat it, and a subfolder to choose is named by its own
// name, first. Nothing when the folder holds a source file.
std::optional<std::string> nothing_to_run_briefly(const std::string& folder);

} // namespace quill::window
