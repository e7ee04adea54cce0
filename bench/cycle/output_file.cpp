// How generated lines are buffered, padded and written, and how each file opens and ends.
#include "cycle/output_file.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace quill::bench {

namespace {
// Output is collected in this one-megabyte buffer and reaches the file only when an append would
// not fit, or through flush and close.
constexpr std::size_t kBufferSize = 1 << 20;
// Room for the longest single item appended at once.
constexpr std::size_t kItemRoom = 64;

// Builds the message from errno, so it must be called straight after the failing system call,
// before anything else can change errno.
[[noreturn]] void fail(const std::string& path) {
    throw std::runtime_error(path + ": " + std::strerror(errno));
}
} // namespace

OutputFile::OutputFile(std::string path) : path_(std::move(path)), buffer_(new char[kBufferSize]) {
    // O_TRUNC empties any existing file at this path; a failed open throws from the constructor,
    // so no object is left holding a bad descriptor.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) fail(path_);
}

// Closes only the descriptor: bytes still in the buffer reach the file only through flush or
// close.
OutputFile::~OutputFile() {
    if (fd_ >= 0) ::close(fd_);
}

void OutputFile::flush() {
    std::size_t done = 0;
    // write may take fewer bytes than asked, so the loop resumes at done; an interrupted call
    // (EINTR) is simply retried.
    while (done < used_) {
        const ssize_t n = ::write(fd_, buffer_.get() + done, used_ - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(path_);
        done += static_cast<std::size_t>(n);
    }
    // bytes_ counts what has reached the file, so it lags behind the buffer until the next flush.
    bytes_ += static_cast<long long>(used_);
    used_ = 0;
}

OutputFile& OutputFile::text(std::string_view text) {
    // Flushes first when the text would not fit after what is buffered; text longer than the whole
    // buffer still throws, after that flush.
    if (used_ + text.size() > kBufferSize) flush();
    if (text.size() > kBufferSize) throw std::runtime_error("text too long for the output buffer");
    std::memcpy(buffer_.get() + used_, text.data(), text.size());
    used_ += text.size();
    return *this;
}

OutputFile& OutputFile::blanks(int count) {
    if (used_ + static_cast<std::size_t>(count) > kBufferSize) flush();
    std::memset(buffer_.get() + used_, ' ', static_cast<std::size_t>(count));
    used_ += static_cast<std::size_t>(count);
    return *this;
}

// Moves the item just written at [start, used_) right so it ends at width.
void OutputFile::pad_to(std::size_t start, int width) {
    // For example, "42" appended at start 10 with width 5 has length 2, so pad is 3: the digits
    // move to 13, spaces fill 10 to 12 and used_ becomes 15. An item already as wide as width is
    // left as it is.
    const std::size_t length = used_ - start;
    if (static_cast<std::size_t>(width) <= length) return;
    const std::size_t pad = static_cast<std::size_t>(width) - length;
    char* item = buffer_.get() + start;
    std::memmove(item + pad, item, length);
    std::memset(item, ' ', pad);
    used_ += pad;
}

OutputFile& OutputFile::number(long long value, int width) {
    // Room for the digits plus the padding is made before writing, so the digits and their padding
    // land in the buffer without a further flush.
    if (used_ + kItemRoom + static_cast<std::size_t>(width) > kBufferSize) flush();
    const std::size_t start = used_;
    char* end = std::to_chars(buffer_.get() + used_, buffer_.get() + kBufferSize, value).ptr;
    used_ = static_cast<std::size_t>(end - buffer_.get());
    pad_to(start, width);
    return *this;
}

OutputFile& OutputFile::fixed(double value, int decimals, int width) {
    if (used_ + kItemRoom + static_cast<std::size_t>(width) > kBufferSize) flush();
    const std::size_t start = used_;
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    // The value is rounded once to a whole count of the last decimal place: -3.14159 with 2
    // decimals gives scale 100 and scaled -314, written as '-', 3, '.', 14, so "-3.14". A value
    // that rounds to zero, such as -0.004, prints without a sign as "0.00".
    const long long scaled = std::llround(value * static_cast<double>(scale));
    const unsigned long long magnitude =
        static_cast<unsigned long long>(scaled < 0 ? -scaled : scaled);
    char* out = buffer_.get() + used_;
    if (scaled < 0) *out++ = '-';
    out = std::to_chars(out, buffer_.get() + kBufferSize, magnitude / scale).ptr;
    if (decimals > 0) {
        *out++ = '.';
        unsigned long long fraction = magnitude % scale;
        // Digits are filled from the right, so leading zeros of the fraction survive: fraction 5
        // with 2 decimals writes "05".
        for (int i = decimals - 1; i >= 0; --i) {
            out[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        out += decimals;
    }
    used_ = static_cast<std::size_t>(out - buffer_.get());
    pad_to(start, width);
    return *this;
}

OutputFile& OutputFile::column(std::string_view value, int width) {
    // A value shorter than width takes width + 1 characters, the last being the separating space:
    // "ABC" at width 5 gets 3 blanks. A value at or over width gets one blank and pushes later
    // columns right.
    text(value);
    return blanks(value.size() < static_cast<std::size_t>(width)
                      ? width - static_cast<int>(value.size()) + 1
                      : 1);
}

void OutputFile::end_line() {
    text("\n");
    // lines_ counts only lines ended through here, so line feeds inside text are not counted.
    ++lines_;
}

void OutputFile::close() {
    flush();
    if (::close(fd_) != 0) {
        // fd_ is cleared before throwing so the destructor does not close a descriptor that close
        // already released.
        fd_ = -1;
        fail(path_);
    }
    fd_ = -1;
}

void write_file_header(OutputFile& out, std::string_view version, std::string_view metadata) {
    // The header is the line "I", the version line, then one empty line: the first end_line ends
    // the version line and the second writes the empty one.
    out.text("I").end_line();
    out.text(version)
        .text(" Version - data cycle 2606, build 20260520, metadata ")
        .text(metadata)
        .text(". Synthetic data made by the Quillstrom cycle generator; free to copy and change.");
    out.end_line();
    out.end_line();
}

void write_file_end(OutputFile& out) {
    // The "99" line ends the file and close flushes it, so nothing may be written to out
    // afterwards.
    out.text("99").end_line();
    out.close();
}

} // namespace quill::bench
