// Tests of telling a cut-short source file by its missing end line.
#include "convert/end_line.h"

#include "app/error.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <string>

namespace quill {
namespace {

// A source text and whether ends_with_end_line must take it as complete.
struct EndLineCase {
    const char* name;
    std::string text;
    bool complete;
};

void PrintTo(const EndLineCase& c, std::ostream* out) { *out << c.name; }

class EndLine : public testing::TestWithParam<EndLineCase> {};

// Each case writes its text to a fresh temporary folder and checks that one file.
TEST_P(EndLine, TellsACompleteFileFromACutShortOne) {
    const test::TempDir folder;
    test::write_file(folder / "earth_fix.dat", GetParam().text);
    EXPECT_EQ(ends_with_end_line(folder / "earth_fix.dat"), GetParam().complete);
}

// A header, a version line, a blank line and one record indented by 600 spaces, so each case's
// tail sits well past the start of the file.
const std::string kRecords =
    "I\n1101 Version\n\n" + std::string(600, ' ') + "45.25 -12.6 ADLEN ENRT QX 2105\n";

// A file is complete when its last non-blank line, trimmed of blanks and of a trailing 0x1A byte,
// is exactly 99. A "199", a lone "9", more records after 99, or 99 only at the top all fail. A
// 0x1A with no 99 before it does not count, and an empty file counts as cut short.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndLine,
    testing::Values(EndLineCase{"end_line", kRecords + "99\n", true},
                    EndLineCase{"without_line_end", kRecords + "99", true},
                    EndLineCase{"blank_lines_after", kRecords + "99\r\n\r\n  \n", true},
                    EndLineCase{"blanks_around", kRecords + " 99\t\n", true},
                    EndLineCase{"only_the_end_line", "99", true},
                    EndLineCase{"dos_end_of_file_byte", kRecords + "99\r\n\x1a", true},
                    EndLineCase{"dos_end_of_file_byte_on_the_line", kRecords + "99\x1a", true},
                    EndLineCase{"dos_end_of_file_byte_alone", kRecords + "\x1a", false},
                    EndLineCase{"empty", "", false},
                    EndLineCase{"cut_after_a_record", kRecords, false},
                    EndLineCase{"cut_inside_the_end_line", kRecords + "9", false},
                    EndLineCase{"more_after_it", kRecords + "99\n45.25 -12.6 ADLEN ENRT QX 2105\n",
                                false},
                    EndLineCase{"a_longer_number", kRecords + "199\n", false},
                    EndLineCase{"end_line_only_at_the_top", "99\n" + kRecords, false}),
    [](const testing::TestParamInfo<EndLineCase>& case_info) {
        // Case names become test names, so they must stay valid test identifiers.
        return std::string(case_info.param.name);
    });

// A missing file throws Error rather than reading as cut short.
TEST(EndLineErrors, AMissingFileIsAnError) {
    const test::TempDir folder;
    EXPECT_THROW(ends_with_end_line(folder / "earth_fix.dat"), Error);
}

} // namespace
} // namespace quill
