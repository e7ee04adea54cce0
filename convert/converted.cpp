// How a converter notes the end of the source file it read.
#include "convert/converted.h"

#include "text/line_reader.h"

namespace quill {

void SourceEnd::read_to_end(const LineReader& source) { end_line = source.ended_with_end_line(); }

void SourceEnd::leave_out(const LineReader& source, std::optional<Error> why) {
    line_left_out = source.line_number();
    failure = std::move(why);
}

} // namespace quill
