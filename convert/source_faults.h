// Tells a failure found in the text of a line in terms of the user's source files: the source
// line a record came from, and what is wrong with a source file as a whole.
#pragma once

#include "app/categories.h"
#include "app/error.h"

#include <string>

namespace quill {

struct RecordWatch;

// What is wrong with a source file as a whole, as a line for the user: that
// it is not an X-Plane file of its kind (bytes that are not text, a web page,
// no header line "I" or "A" and version line, an X-Plane file of another
// kind), or that it does not end with its end line. Empty when it begins and
// ends as an X-Plane file of its kind does, or cannot be read.
std::string source_file_fault(const std::string& path, Category category);

// Only the first of those faults: that the source file is plainly not an
// X-Plane file of its kind. Empty when it begins as one or cannot be read.
std::string not_x_plane_fault(const std::string& path, Category category);

// The source line the watched record of one of the category's intermediate
// files was written from, found by converting the source again up to that
// record; 0 when the source no longer yields it.
long source_line_of(Category category, const std::string& source_folder, const RecordWatch& watch);

// A failure in the text of a line (Error::in_text) of a source file in
// source_folder, or of an intermediate file written from one, told in terms
// of the source file: a record is relocated to its source line, and the
// source file's fault as a whole, if any, becomes the note. Any other
// failure is left as it is.
void tell_in_source_terms(Error& error, const std::string& source_folder);

} // namespace quill
