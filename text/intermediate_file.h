// Writes the intermediate files, the pipe-separated records the converters hand to the loader.
#pragma once

#include "app/error.h"
#include "app/platform.h"
#include "text/intermediate_files.h"
#include "text/record_field.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quill {

// A conversion run again only to find the source line one record was written
// from: its files, named without a folder, write nothing, and the watched
// file throws RecordReached when it comes to write the watched line (the
// header is line 1).
struct RecordWatch {
    std::string_view file_name; // "earth_fix.csv"
    long line;
};

// Thrown when the watched record is reached; the converter's line loop
// locates it at the source line being converted.
class RecordReached : public Error {
public:
    RecordReached() : Error("record reached") {}
};

// A pipe-separated file written by a converter: created (replacing an older
// one) with its header line; every line ends with CR LF. Buffered; errors carry
// the file and the line being written.
class IntermediateFile {
public:
    // With a watch, nothing is created or written (see RecordWatch).
    IntermediateFile(std::string path, std::string_view header, const RecordWatch* watch = nullptr);
    // The file of that format in the work folder (empty while watching).
    IntermediateFile(const std::string& work_folder, Intermediate file, const RecordWatch* watch)
        : IntermediateFile(intermediate_path(work_folder, file), format_of(file).header, watch) {}
    ~IntermediateFile();
    IntermediateFile(const IntermediateFile&) = delete;
    IntermediateFile& operator=(const IntermediateFile&) = delete;

    // Joins the fields (at least one) with "|" and writes them as one line.
    template <RecordField... Fields>
    requires(sizeof...(Fields) > 0) void write(const Fields&... fields) {
        if (++lines_ == watched_line_) [[unlikely]]
            throw_record_reached();
        // the pipes between the fields, CR and LF
        const std::size_t length = (field_text(fields).size() + ...) + sizeof...(Fields) + 1;
        char* out = room_for(length);
        ((out = copy_field(out, fields), *out++ = '|'), ...);
        // The pipe after the last field becomes the line end.
        out[-1] = '\r';
        *out++ = '\n';
        used_ = static_cast<std::size_t>(out - buffer_.get());
    }
    // Writes out what is buffered and closes the file; errors are thrown.
    void close();

    const std::string& path() const { return path_; }
    // The lines written after the header.
    std::size_t records() const { return static_cast<std::size_t>(lines_ - 1); }

private:
    [[noreturn]] static void throw_record_reached();
    char* room_for(std::size_t length);
    void flush();

    std::string path_;
    std::optional<SystemFile> file_; // empty once closed
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_;
    std::size_t used_ = 0;
    long lines_ = 0;
    long watched_line_ = 0; // 0: none, the header comes first
};

} // namespace quill
