// Tells a source file that was cut short, in a download or a copy, from a complete one.
#pragma once

#include <string>

namespace quill {

// Whether a source file's last line, blanks, line ends and a DOS end-of-file
// byte (26) aside, is the end line "99" that closes every complete X-Plane
// data file: a file without it has most likely been cut short. Only the file's
// end is read; an entry of a zip is inflated to its end, so that a damaged
// entry is refused here. Throws the system's reason when the file cannot be
// read.
bool ends_with_end_line(const std::string& path);

// The number of a source file's last line when the file lacks its end line
// and that line lacks its line end: it was cut part-way. 0 otherwise. Throws
// as ends_with_end_line.
long line_cut_part_way(const std::string& path);

} // namespace quill
