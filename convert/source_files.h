// Finds the cycle's source files in the folder, or the zip file, the user chose.
#pragma once

#include "app/categories.h"
#include "app/file_system.h"

#include <optional>
#include <string>
#include <string_view>

namespace quill {

// A zip file given where a source folder is taken: a file whose name ends in
// ".zip" in any letter case, or that begins as a zip does. Wherever a folder is taken below, such a
// file is read as the folder it would make, its entries found as files are in a folder (without
// regard to letter case) at its root, or else one folder below it; the same name twice at one depth
// is refused, naming both. A zip that cannot be read (read_zip_directory) is refused alike by each.
bool is_zip_source(const std::string& path);

// The path of a source file in the folder (in a zip, the entry's place,
// zip_entry_place), found without regard to letter
// case: the exact lower-case name wins, then the first match in name order;
// only regular files (or links to them) match.
// Without any match, the folder text, a separator and the lower-case name.
std::string source_path(const std::string& folder, std::string_view name);

// True when the folder holds the source file under any letter case, as a
// regular file or a link to one: a pipe or a device is never a source file.
bool source_exists(const std::string& folder, std::string_view name);

// True when the folder holds any of the four source files.
bool holds_a_source_file(const std::string& folder);

// The first subfolder in name order that holds a source file: the folder the
// user meant when the download was extracted one level above the files.
std::optional<std::string> subfolder_with_sources(const std::string& folder);

// The four names as messages list them: "apt.dat, earth_nav.dat, earth_fix.dat, earth_awy.dat".
std::string source_names();

} // namespace quill
