// The line loop that the navaid, fix and airway converters share.
#pragma once

#include "app/error.h"
#include "convert/converted.h"
#include "text/field_list.h"
#include "text/intermediate_file.h"
#include "text/line_reader.h"
#include "text/text.h"

#include <string_view>

namespace quill {

// The line loop of a converter: every source line that the skip rule keeps
// is split on blanks, up to max_fields fields, and handed to
// handle(FieldList&). An error thrown on the way carries the source file and
// line, as a fault in that line's text (unless it already names a file, as a
// failure to read the source or write an output does). A last line that the
// file stops part-way through and that cannot be read is left out instead,
// noted in `end` with its failure, so that the user may take the file as it
// is; the handler reads all of a line's fields before it writes.
// Once the source is read to its end it is closed, before the caller closes
// its outputs.
template <typename Handler>
void for_each_source_line(LineReader& source, FieldList& fields, SourceEnd& end, Handler&& handle,
                          std::size_t max_fields = SIZE_MAX) {
    std::string_view line;
    try {
        while (source.next(line)) {
            if (skip_line(line)) continue;
            fields.split_blanks(line, max_fields);
            try {
                handle(fields);
            } catch (const RecordReached&) {
                throw;
            } catch (Error& error) {
                if (source.line_ended() || error.has_location()) throw;
                error.locate_in_text(source.path(), source.line_number());
                end.leave_out(source, error);
            }
        }
    } catch (Error& error) {
        error.locate_in_text(source.path(), source.line_number());
        throw;
    }
    end.read_to_end(source);
    source.close();
}

} // namespace quill
