// Tells a failure found in the text of a line in terms of the user's source files: the source
// line a record came from, and what is wrong with a source file as a whole.
#pragma once

#include "app/categories.h"
#include "app/error.h"

#include <string>
#include <string_view>

namespace quill {

struct RecordWatch;

// "earth_fix.dat does not end with its end line 99: it may have been cut
// short. Download it again; to use it as it is, <how_to_go_on>."
std::string cut_short_refusal(Category category, std::string_view how_to_go_on);

// What is wrong with a source file whose line `line` (0: none known) failed,
// in the user's terms, with the remedy that fits the cause: that it is an
// X-Plane file of another kind (put the right file in place), that it is not
// an X-Plane file of its kind (bytes that are not text, a web page, no header
// line "I" or "A" and version line: download again), that it ends in the
// middle of that line or does not end with its end line (the refusal of a
// file cut short, how_to_go_on naming how to use it all the same), or that
// the line is damaged. Empty when the file cannot be read, or begins and
// ends as an X-Plane file of its kind does and no line is known.
std::string source_file_fault(const std::string& path, Category category, long line,
                              std::string_view how_to_go_on);

// Only the first of those faults: that the source file is plainly not an
// X-Plane file of its kind. Empty when it begins as one or cannot be read.
std::string not_x_plane_fault(const std::string& path, Category category);

// The source line the watched record of one of the category's intermediate
// files was written from, found by converting the source again up to that
// record; 0 when the source no longer yields it.
long source_line_of(Category category, const std::string& source_folder, const RecordWatch& watch);

// A failure in the text of a line (Error::in_text) of a source file in
// source_folder, or of an intermediate file written from one, told in terms
// of the source file: a record is relocated to its source line, and what is
// wrong with the source file (source_file_fault) is said first, on lines
// before the message as it was. Any other failure is left as it is.
void tell_in_source_terms(Error& error, const std::string& source_folder,
                          std::string_view how_to_go_on);

} // namespace quill
