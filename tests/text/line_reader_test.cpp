// Tests of the line reader: every line end, Ctrl-Z, byte-order marks, block edges, files still
// being written and files that are no files.
#include "text/line_reader.h"

#include "app/error.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace quill {
namespace {

using test::TempDir;
using test::write_file;

// The reader's block size: lines and line ends that straddle it need a refill.
constexpr std::size_t kBlock = 1 << 20;

// Each line is a string_view, so it is copied into an owned string at once, before the reader
// moves on.
std::vector<std::string> read_lines(const std::string& path) {
    LineReader reader(path);
    std::vector<std::string> lines;
    std::string_view line;
    while (reader.next(line)) lines.emplace_back(line);
    return lines;
}

// A run of one byte as long as the reader's blocks. Cases hold it as a count, and the bytes are
// written out only when the case runs, so that the program starts without megabytes of cases.
struct Run {
    // How many times `byte` repeats.
    std::size_t count;
    char byte;
};

// The bytes of a file or of a line: text as written, and runs.
class Bytes {
public:
    // These constructors are implicit, so case lists can write kLong + "\r\n": both sides become
    // Bytes and are joined by operator+.
    Bytes(const char* text) : pieces_{std::string(text)} {}
    Bytes(std::string text) : pieces_{std::move(text)} {}
    Bytes(Run run) : pieces_{run} {}

    friend Bytes operator+(Bytes front, const Bytes& back);
    std::string str() const;

private:
    // Literal strings and runs kept in their written order; runs are expanded only by str().
    std::vector<std::variant<std::string, Run>> pieces_;
};

// `front` is taken by copy, gets the back's pieces appended in order and is returned.
Bytes operator+(Bytes front, const Bytes& back) {
    front.pieces_.insert(front.pieces_.end(), back.pieces_.begin(), back.pieces_.end());
    return front;
}

// Expands each run into `count` copies of its byte, so megabyte files exist only while a case
// runs.
std::string Bytes::str() const {
    std::string bytes;
    for (const auto& piece : pieces_) {
        if (const auto* run = std::get_if<Run>(&piece)) {
            bytes.append(run->count, run->byte);
        } else {
            bytes += std::get<std::string>(piece);
        }
    }
    return bytes;
}

struct ReadCase {
    std::string name;
    Bytes bytes;
    std::vector<Bytes> lines;

    std::vector<std::string> expected_lines() const {
        std::vector<std::string> expected;
        for (const Bytes& line : lines) expected.push_back(line.str());
        return expected;
    }
};

// Prints only the name, because the bytes can run to megabytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class LineReading : public testing::TestWithParam<ReadCase> {};

// A file that is written while it is read: each wait of the reader adds the
// next piece, so lines and line ends are cut at every place in small files;
// the writer finishes as it adds the last one.
std::vector<std::string> read_lines_as_written(const std::string& path, const std::string& bytes) {
    write_file(path, "");
    const std::size_t piece = std::max<std::size_t>(1, bytes.size() / 64);
    std::size_t written = 0;
    LineReader reader(path, [&] {
        // The last piece may be shorter than the others; once it is written the hook returns
        // false, telling the reader the writer has finished.
        const std::size_t size = std::min(piece, bytes.size() - written);
        std::ofstream(test::fs_path(path), std::ios::binary | std::ios::app)
            << bytes.substr(written, size);
        written += size;
        return written < bytes.size();
    });
    std::vector<std::string> lines;
    std::string_view line;
    while (reader.next(line)) lines.emplace_back(line);
    return lines;
}

TEST_P(LineReading, GivesTheLines) {
    TempDir dir;
    write_file(dir / "source.dat", GetParam().bytes.str());
    EXPECT_EQ(read_lines(dir / "source.dat"), GetParam().expected_lines());
}

// Each case must give the same lines whether the file is complete when opened or still growing.
TEST_P(LineReading, GivesTheSameLinesOfAFileFollowedAsItIsWritten) {
    TempDir dir;
    EXPECT_EQ(read_lines_as_written(dir / "source.dat", GetParam().bytes.str()),
              GetParam().expected_lines());
}

// One byte short of a block, so the byte after the run is the last one in the first block: in
// "crlf_split" the CR ends the block and its LF begins the next.
constexpr Run kLong{kBlock - 1, 'x'};
// Spans three whole blocks and 17 more bytes, so a single line needs several refills.
constexpr Run kHuge{3 * kBlock + 17, 'y'};

// LF, CRLF and a lone CR each end a line. "\r\r\n" is a lone CR followed by a CRLF, giving an
// empty line between them. A last line without an end is still given, while a final line end adds
// no empty line. NUL is ordinary data.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, LineReading,
    testing::Values(ReadCase{"lf", "A\nB\n", {"A", "B"}},
                    ReadCase{"crlf", "A\r\nB\r\n", {"A", "B"}},
                    ReadCase{"lone_cr", "A\rB\r", {"A", "B"}},
                    ReadCase{"mixed", "A\r\nB\rC\nD", {"A", "B", "C", "D"}},
                    ReadCase{"cr_then_crlf", "A\r\r\nB", {"A", "", "B"}},
                    ReadCase{"empty_lines", "A\n\n\r\n\rB\n", {"A", "", "", "", "B"}},
                    ReadCase{"last_line_without_end", "A\nB", {"A", "B"}},
                    ReadCase{"last_line_lone_cr", "A\nB\r", {"A", "B"}},
                    ReadCase{"empty_file", "", {}}, ReadCase{"one_line_end", "\n", {""}},
                    ReadCase{"nul_is_kept", std::string("A\0B\n", 4), {std::string("A\0B", 3)}}));

// Ctrl-Z (0x1A) ends the file wherever it stands. Text before it on the same line is still a line,
// and nothing after it is read, not even a line end that follows it.
INSTANTIATE_TEST_SUITE_P(EndOfFile, LineReading,
                         testing::Values(ReadCase{"ctrl_z_after_line_end",
                                                  "A\n\x1A"
                                                  "B\n",
                                                  {"A"}},
                                         ReadCase{"ctrl_z_inside_line",
                                                  "A\nB\x1A"
                                                  "C\nD\n",
                                                  {"A", "B"}},
                                         ReadCase{"ctrl_z_first",
                                                  "\x1A"
                                                  "A\n",
                                                  {}},
                                         ReadCase{"ctrl_z_after_cr", "A\r\x1A\nB", {"A"}}));

// A byte-order mark is skipped only as the first three bytes of the file. Elsewhere, or when only
// part of it is present, its bytes are data.
INSTANTIATE_TEST_SUITE_P(ByteOrderMark, LineReading,
                         testing::Values(ReadCase{"at_start",
                                                  "\xEF\xBB\xBFI\r\n1101 Version\r\n",
                                                  {"I", "1101 Version"}},
                                         ReadCase{"alone", "\xEF\xBB\xBF", {}},
                                         ReadCase{"later_is_data",
                                                  "A\n\xEF\xBB\xBF"
                                                  "B\n",
                                                  {"A", "\xEF\xBB\xBF"
                                                        "B"}},
                                         ReadCase{"partial_is_data",
                                                  "\xEF\xBB"
                                                  "A\n",
                                                  {"\xEF\xBB"
                                                   "A"}}));

INSTANTIATE_TEST_SUITE_P(
    BlockBoundaries, LineReading,
    testing::Values(
        ReadCase{"line_longer_than_blocks", kHuge + "\nB\n", {kHuge, "B"}},
        ReadCase{"last_line_longer_than_blocks", "A\n" + kHuge, {"A", kHuge}},
        ReadCase{"crlf_split", kLong + "\r\nB\r\n", {kLong, "B"}},
        ReadCase{"lone_cr_last_in_block", kLong + "\rB", {kLong, "B"}},
        ReadCase{"lone_cr_ends_file_at_block", kLong + "\r", {kLong}},
        ReadCase{"lf_first_in_block", Run{kBlock, 'z'} + "\nB", {Run{kBlock, 'z'}, "B"}},
        ReadCase{"ctrl_z_in_second_block",
                 kLong + "\nB\x1A"
                         "C",
                 {kLong, "B"}},
        ReadCase{"byte_order_mark_and_long_line", "\xEF\xBB\xBF" + kHuge + "\r\n", {kHuge}}));

// The numbers go 1 to 5 with a lone CR, CRLF, LF, an empty line and an unended last line, and the
// skipped byte-order mark shifts none of them.
TEST(LineReader, CountsLinesOfEveryEnding) {
    TempDir dir;
    write_file(dir / "source.dat", "\xEF\xBB\xBF"
                                   "A\rB\r\nC\n\nD");
    LineReader reader(dir / "source.dat");
    std::string_view line;
    std::vector<long> numbers;
    while (reader.next(line)) numbers.push_back(reader.line_number());
    EXPECT_EQ(numbers, (std::vector<long>{1, 2, 3, 4, 5}));
    EXPECT_EQ(reader.path(), dir / "source.dat");
}

// The Error keeps the message and the path apart, and display() joins them with a newline.
TEST(LineReader, MissingFileIsNotFoundWithItsPath) {
    TempDir dir;
    try {
        LineReader reader(dir / "earth_fix.dat");
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "File not found");
        EXPECT_EQ(error.file(), dir / "earth_fix.dat");
        EXPECT_EQ(error.display(), "File not found\n" + (dir / "earth_fix.dat"));
    }
}

TEST(LineReader, FolderInsteadOfFileIsAccessDenied) {
    TempDir dir;
    test::make_folders(dir / "earth_fix.dat");
    try {
        LineReader reader(dir / "earth_fix.dat");
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "File access denied");
        EXPECT_EQ(error.file(), dir / "earth_fix.dat");
    }
}

// A source that is not a regular file would block the reader (a pipe with no
// writer) or never end (/dev/zero); it is refused before anything is read.
struct SpecialFileCase {
    std::string name;
    void (*make)(const std::string& path);
};

void PrintTo(const SpecialFileCase& c, std::ostream* os) { *os << c.name; }

class SpecialFile : public testing::TestWithParam<SpecialFileCase> {};

// line() is 0 because the refusal comes before any line is read.
TEST_P(SpecialFile, IsRefusedAsAccessDenied) {
    TempDir dir;
    GetParam().make(dir / "earth_nav.dat");
    try {
        LineReader reader(dir / "earth_nav.dat");
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "File access denied");
        EXPECT_EQ(error.file(), dir / "earth_nav.dat");
        EXPECT_EQ(error.line(), 0);
    }
}

// The symbolic link means the regular-file check must look at what the link points to. The last
// argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(Kinds, SpecialFile,
                         testing::Values(SpecialFileCase{"pipe", test::make_pipe},
                                         SpecialFileCase{"link_to_dev_zero",
                                                         [](const std::string& path) {
                                                             std::filesystem::create_symlink(
                                                                 "/dev/zero", path);
                                                         }}),
                         [](const auto& case_info) { return case_info.param.name; });

} // namespace
} // namespace quill
