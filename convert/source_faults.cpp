// How a failure in a line is traced to its source line, and how a source file is told from an
// X-Plane file of its kind.
#include "convert/source_faults.h"

#include "convert/airport_converter.h"
#include "convert/airway_converter.h"
#include "convert/end_line.h"
#include "convert/fix_converter.h"
#include "convert/navaid_converter.h"
#include "convert/source_files.h"
#include "text/intermediate_file.h"
#include "text/intermediate_files.h"
#include "text/source_bytes.h"
#include "text/text.h"
#include "text/text_encoding.h"

#include <array>
#include <optional>
#include <string_view>

namespace quill {

namespace {

// The header and version lines, with room to spare.
constexpr std::size_t kHeadBytes = 4096;
// How much of a first line a note quotes.
constexpr std::size_t kQuotedBytes = 60;

// The word that the version line of a cycle's files names their kind by:
// "1101 Version - data cycle 2606, ..., metadata FixXP1101. ..."
constexpr std::array<std::string_view, kCategoryCount> kKindTags{"AptXP", "NavXP", "FixXP",
                                                                 "AwyXP"};
// What a file of each kind holds, and one of its lines, as the user names them.
constexpr std::array<std::string_view, kCategoryCount> kKindHolds{"airports", "navaids", "fixes",
                                                                  "airways"};
constexpr std::array<std::string_view, kCategoryCount> kKindLine{"airport data", "a navaid",
                                                                 "a fix", "an airway point"};

// Control bytes that no text file holds: C0 but the tab, the line ends, the
// form feed and the end-of-file byte 26. A stray one can be a typing error;
// a NUL, or one in a hundred bytes, is not text.
bool holds_non_text(std::string_view bytes) {
    std::size_t controls = 0;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0) return true;
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != 26) ++controls;
    }
    return controls * 100 > bytes.size();
}

std::string_view next_line(std::string_view& text) {
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end);
    if (text.starts_with("\r\n")) text.remove_prefix(2);
    else if (!text.empty()) text.remove_prefix(1);
    return line;
}

bool is_header_line(std::string_view line) {
    line = trim(line);
    return line == "I" || line == "A";
}

// "1100 Version - ...": the format number, then a blank or nothing.
bool is_version_line(std::string_view line) {
    const std::size_t digits = line.find_first_not_of("0123456789");
    if (digits == 0 || line.empty()) return false;
    return digits == std::string_view::npos || static_cast<unsigned char>(line[digits]) <= 32;
}

std::optional<Category> kind_named(std::string_view version_line) {
    constexpr std::string_view kMarker = "metadata ";
    const std::size_t at = version_line.find(kMarker);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view tag = version_line.substr(at + kMarker.size());
    for (const Category c : kCategories)
        if (tag.starts_with(kKindTags[index_of(c)])) return c;
    return std::nullopt;
}

std::string quoted(std::string_view line) {
    return "\"" + shown_text(line.substr(0, kQuotedBytes)) + "\"";
}

// The kind of X-Plane file the first bytes name when it is another one than
// the category's.
std::optional<Category> other_kind(std::string_view head, Category category) {
    if (head.starts_with("\xEF\xBB\xBF")) head.remove_prefix(3);
    const std::string_view first = next_line(head);
    const std::string_view second = next_line(head);
    if (!is_header_line(first) || !is_version_line(second)) return std::nullopt;
    const std::optional<Category> kind = kind_named(second);
    if (kind == category) return std::nullopt;
    return kind;
}

// Why the first bytes of a file are not those of an X-Plane file of the
// category's kind; empty when they are.
std::string why_not_x_plane(std::string_view head, Category category) {
    if (head.starts_with("\xEF\xBB\xBF")) head.remove_prefix(3);
    std::string_view lines = head;
    const std::string_view first = next_line(lines);
    const std::string_view second = next_line(lines);
    // Lines further on may be damaged; the file still is an X-Plane file.
    if (is_header_line(first) && is_version_line(second)) {
        const std::optional<Category> kind = kind_named(second);
        if (kind && *kind != category) return "it is an X-Plane " + std::string(source_name(*kind));
        return {};
    }
    if (holds_non_text(head)) return "it holds bytes that are not text";
    std::string_view page = trim(head);
    if (page.starts_with('<')) return "it holds a web page that begins " + quoted(next_line(page));
    if (!is_header_line(first))
        return "its first line is " + quoted(first) + ", not the header line \"I\"";
    return "its second line is " + quoted(second) + ", not a version line";
}

std::string read_head(const std::string& path) {
    SourceBytes file(path);
    return file.read_up_to(kHeadBytes);
}

std::string_view file_name(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

void watch_source(Category category, const std::string& source_folder, const RecordWatch& watch) {
    switch (category) {
    case Category::Airports: return watch_airports(source_folder, watch);
    case Category::NavAids: return watch_navaids(source_folder, watch);
    case Category::Waypoints: return watch_fixes(source_folder, watch);
    case Category::Airways: return watch_airways(source_folder, watch);
    }
}

} // namespace

std::string not_x_plane_fault(const std::string& path, Category category) {
    const std::string name(source_name(category));
    try {
        const std::string why = why_not_x_plane(read_head(path), category);
        if (!why.empty())
            return name + " is not an X-Plane " + name + ": " + why + ". Download the cycle again.";
    } catch (const Error&) {
    }
    return {};
}

std::string cut_short_refusal(Category category, std::string_view how_to_go_on) {
    return std::string(source_name(category)) +
           " does not end with its end line 99: it may have been cut short. Download it again; "
           "to use it as it is, " +
           std::string(how_to_go_on) + ".";
}

std::string source_file_fault(const std::string& path, Category category, long line,
                              std::string_view how_to_go_on) {
    const std::string name(source_name(category));
    const std::string at_line = "line " + std::to_string(line);
    try {
        if (const std::optional<Category> kind = other_kind(read_head(path), category))
            return name + " holds " + std::string(kKindHolds[index_of(*kind)]) +
                   ": it is an X-Plane " + std::string(source_name(*kind)) + ". Put the cycle's " +
                   name + " in its place.";
        if (std::string fault = not_x_plane_fault(path, category); !fault.empty()) return fault;
        if (!ends_with_end_line(path)) {
            const std::string refusal = cut_short_refusal(category, how_to_go_on);
            if (line == 0 || line != line_cut_part_way(path)) return refusal;
            return name + " ends in the middle of " + at_line + ": the download stopped early.\n" +
                   refusal;
        }
        if (line != 0)
            return name + " is damaged at " + at_line + ": it cannot be read as " +
                   std::string(kKindLine[index_of(category)]) + ". Download the cycle again.";
    } catch (const Error&) {
    }
    return {};
}

long source_line_of(Category category, const std::string& source_folder, const RecordWatch& watch) {
    try {
        watch_source(category, source_folder, watch);
    } catch (const RecordReached& reached) {
        return reached.line();
    } catch (const Error&) {
        // The source changed since it was converted: the record is not met.
    }
    return 0;
}

namespace {

// The error told again with what is wrong with the source file said first,
// its message and place kept as they were.
void put_first(Error& error, const std::string& fault) {
    if (fault.empty()) return;
    Error told(fault + "\n" + error.message());
    told.locate_in_text(error.file(), error.line());
    error = told;
}

} // namespace

void tell_in_source_terms(Error& error, const std::string& source_folder,
                          std::string_view how_to_go_on) {
    if (!error.in_text()) return;
    for (const Category c : kCategories) {
        const std::string path = source_path(source_folder, source_name(c));
        if (error.file() == path) {
            put_first(error, source_file_fault(path, c, error.line(), how_to_go_on));
            return;
        }
    }
    const std::string_view name = file_name(error.file());
    const std::optional<Category> category = category_of_intermediate(name);
    if (!category) return;
    const long line = source_line_of(*category, source_folder, RecordWatch{name, error.line()});
    if (line == 0) return;
    const std::string path = source_path(source_folder, source_name(*category));
    error.relocate(path, line);
    put_first(error, source_file_fault(path, *category, line, how_to_go_on));
}

} // namespace quill
