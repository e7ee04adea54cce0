// How intermediate files are created with their header, buffered and closed.
#include "text/intermediate_file.h"

#include "app/error.h"

namespace quill {

namespace {
constexpr std::size_t kBufferSize = 1 << 18;
} // namespace

IntermediateFile::IntermediateFile(std::string path, std::string_view header,
                                   const RecordWatch* watch)
    : path_(std::move(path)), buffer_(new char[kBufferSize]), capacity_(kBufferSize) {
    if (!watch) file_.emplace(located(path_, 0, [&] { return SystemFile::create(path_); }));
    else if (path_ == watch->file_name && watch->line > 1) watched_line_ = watch->line;
    write(header);
}

IntermediateFile::~IntermediateFile() {
    if (!file_) return;
    // On the way out of a failed conversion: keep what was written, report nothing.
    try {
        flush();
    } catch (const Error&) {
    }
}

void IntermediateFile::throw_record_reached() { throw RecordReached(); }

// A record longer than the buffer grows it: memory follows the longest line,
// never the size of the file.
char* IntermediateFile::room_for(std::size_t length) {
    if (length > capacity_ - used_) {
        flush();
        if (length > capacity_) {
            buffer_.reset(new char[length]);
            capacity_ = length;
        }
    }
    return buffer_.get() + used_;
}

void IntermediateFile::flush() {
    const std::size_t size = used_;
    used_ = 0;
    if (!file_) return; // watched: nothing is written
    located(path_, lines_, [&] { file_->write(buffer_.get(), size); });
}

void IntermediateFile::close() {
    if (!file_) return;
    flush();
    SystemFile file = std::move(*file_);
    file_.reset();
    located(path_, lines_, [&] { file.close(); });
}

} // namespace quill
