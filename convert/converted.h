// What converting one source file gives: the records it yielded and how the file ended.
#pragma once

#include "app/error.h"

#include <cstddef>
#include <optional>

namespace quill {

class LineReader;

// How a source file ended, as its conversion read it to its end.
struct SourceEnd {
    // Its last line that is not blank is the end line "99".
    bool end_line = false;
    // The last line, when the file stops part-way through it and the line
    // could not be read: left out, so that the user may take the file as it
    // is. 0 when no line was left out.
    long line_left_out = 0;
    // Why that line could not be read, located at it, to be told when the
    // user does not take the file; none when only a line error would have
    // told it.
    std::optional<Error> failure;

    // Takes the end of a source read to its end.
    void read_to_end(const LineReader& source);
    // Leaves out the source's current line, a last line cut part-way.
    void leave_out(const LineReader& source, std::optional<Error> failure);
};

// What converting a source file gave.
struct Converted {
    std::size_t records = 0;
    SourceEnd end;
};

} // namespace quill
