// How the data cycle is looked for in the first lines of a source file; an unreadable file has
// none.
#include "convert/data_cycle.h"

#include "app/error.h"
#include "text/line_reader.h"

#include <string_view>

namespace quill {

namespace {
constexpr std::string_view kMarker = "data cycle ";
constexpr int kLinesLooked = 3;
// The first lines are short: a block of a whole file's size would be read for nothing.
constexpr std::size_t kFirstLinesBlock = 1 << 12;

// The digits that follow the marker, with the dots between them: an older
// cycle such as "2013.10" is named whole, and a full stop after the number
// ends it.
std::string_view cycle_named(std::string_view text) {
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t end = 0;
    while (end < text.size() &&
           (is_digit(text[end]) ||
            (text[end] == '.' && end > 0 && end + 1 < text.size() && is_digit(text[end + 1]))))
        ++end;
    return text.substr(0, end);
}

} // namespace

std::string data_cycle(const std::string& path) {
    try {
        LineReader reader(path, {}, kFirstLinesBlock);
        std::string_view line;
        for (int n = 0; n < kLinesLooked && reader.next(line); ++n) {
            const std::size_t at = line.find(kMarker);
            if (at == std::string_view::npos) continue;
            return std::string(cycle_named(line.substr(at + kMarker.size())));
        }
    } catch (const Error&) {
    }
    return {};
}

} // namespace quill
