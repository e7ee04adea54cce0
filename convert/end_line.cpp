// How only the tail of a source file is read to find its end line.
#include "convert/end_line.h"

#include "text/line_reader.h"
#include "text/source_bytes.h"

#include <string_view>

namespace quill {

namespace {

// Enough for the end line and the blank lines or blanks that may follow it.
constexpr std::size_t kTailBytes = 256;

constexpr std::string_view kBlanks = " \t\r\n";
// What may follow the end line of a whole file: blanks, line ends and the
// end-of-file byte that DOS programs write.
constexpr std::string_view kAfterEndLine = " \t\r\n\x1a";

} // namespace

bool ends_with_end_line(const std::string& path) {
    SourceBytes file(path);
    file.skip_to_last(kTailBytes);
    const std::string tail = file.read_up_to(kTailBytes);
    std::string_view text(tail);
    text = text.substr(0, text.find_last_not_of(kAfterEndLine) + 1);
    text = text.substr(text.find_last_of("\r\n") + 1);
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first != std::string_view::npos && text.substr(first) == "99";
}

long line_cut_part_way(const std::string& path) {
    if (ends_with_end_line(path)) return 0;
    SourceBytes file(path);
    file.skip_to_last(1);
    const std::string last = file.read_up_to(1);
    if (last.empty() || last == "\n" || last == "\r") return 0;
    LineReader reader(path);
    std::string_view line;
    while (reader.next(line)) {
    }
    return reader.line_number();
}

} // namespace quill
