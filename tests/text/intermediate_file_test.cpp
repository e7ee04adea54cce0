// Tests of writing intermediate files: names, line ends, upper-casing, buffering and a full disk.
#include "text/intermediate_file.h"

#include "app/error.h"
#include "support/temp_dir.h"
#include "text/intermediate_files.h"
#include "text/text.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace quill {
namespace {

using test::read_file;
using test::TempDir;

// Each file is named after the source file it is converted from, and found again by its name.
TEST(IntermediateFormats, EachIsNamedAfterItsSourceAndFoundByItsName) {
    // insert().second is false for a name already seen, which catches two formats sharing one
    // name.
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < kIntermediateCount; ++i) {
        const IntermediateFormat& format = kIntermediateFormats[i];
        const std::string_view source = source_name(format.category);
        // The stem runs up to the last dot. Without a dot, rfind gives npos and substr keeps the
        // whole name.
        const std::string_view stem = source.substr(0, source.rfind('.'));
        EXPECT_TRUE(format.name.starts_with(stem) && format.name.ends_with(".csv")) << format.name;
        EXPECT_TRUE(names.insert(format.name).second) << format.name << " twice";
        EXPECT_EQ(category_of_intermediate(format.name), format.category) << format.name;
        // The path is the folder and the name joined as they stand; this folder already ends in a
        // slash.
        EXPECT_EQ(intermediate_path("/work/", static_cast<Intermediate>(i)),
                  "/work/" + std::string(format.name));
    }
    // A source file's own name and a .csv name of no known format both map to no category.
    EXPECT_EQ(category_of_intermediate("earth_fix.dat"), std::nullopt);
    EXPECT_EQ(category_of_intermediate("apt_Other.csv"), std::nullopt);
}

TEST(IntermediateFormats, FieldIndexCountsTheHeadersFields) {
    // field_index counts the pipes before the matching name at compile time: NAME comes after
    // three pipes, so its index is 3.
    constexpr std::size_t first = field_index("SHAPEID|LAT(Y)|LON(X)|NAME", "SHAPEID");
    constexpr std::size_t last = field_index("SHAPEID|LAT(Y)|LON(X)|NAME", "NAME");
    // A name with a blank inside, here "PROVIDER NAME", is matched whole.
    constexpr std::size_t blank = field_index(intermediate_headers::kLtp, "PROVIDER NAME");
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(last, 3u);
    EXPECT_EQ(blank, 11u);
}

TEST(IntermediateFile, WritesHeaderAndRecordsWithCrLfReplacingAnOlderFile) {
    TempDir dir;
    // The older file is longer than the new one, so any of its 'o' bytes left behind would show
    // that the file was not truncated.
    test::write_file(dir / "out.csv", std::string(100, 'o'));
    IntermediateFile file(dir / "out.csv", "SHAPEID|NAME");
    file.write("1", "A B");
    // An empty last field still gets its pipe, giving "2|".
    file.write("2", "");
    file.close();
    EXPECT_EQ(read_file(dir / "out.csv"), "SHAPEID|NAME\r\n1|A B\r\n2|\r\n");
}

// Every byte value, at every length the copy treats differently, next to the
// same text written unchanged.
TEST(IntermediateFile, UpperCasesOnlyAtoZOfAField) {
    std::string bytes;
    for (int c = 0; c < 256; ++c) bytes.push_back(static_cast<char>(c));
    TempDir dir;
    IntermediateFile file(dir / "out.csv", "H");
    std::string expected = "H\r\n";
    // The starts place the 0 to 17 byte slices across the ends of A–Z and a–z and into the bytes
    // above 0x7F, all of which except a–z must come through unchanged.
    for (std::size_t first : {0x3Eu, 0x5Eu, 0x76u, 0xDEu, 0xF0u}) {
        for (std::size_t length = 0; length <= 17; ++length) {
            const std::string_view text = std::string_view(bytes).substr(first, length);
            // The expected text is built with append_upper, so the file must write the upper-cased
            // field and the raw one unchanged, joined by a pipe.
            file.write(upper_cased(text), text);
            append_upper(expected, text);
            expected.append("|").append(text).append("\r\n");
        }
    }
    // All 256 byte values go into a single field, NUL, CR, LF and pipe included, with no escaping.
    file.write(upper_cased(bytes));
    append_upper(expected, bytes);
    expected.append("\r\n");
    file.close();
    EXPECT_EQ(read_file(dir / "out.csv"), expected);
}

TEST(IntermediateFile, WritesRecordsLargerThanItsBuffer) {
    TempDir dir;
    // Each field is 600000 bytes, so the record cannot pass through the buffer in one fill.
    const std::string big(600000, 'x');
    IntermediateFile file(dir / "out.csv", "H");
    file.write("1", big, big);
    file.close();
    EXPECT_EQ(read_file(dir / "out.csv"), "H\r\n1|" + big + "|" + big + "\r\n");
}

// The file is never closed; leaving scope must still put the header and the record on disk.
TEST(IntermediateFile, KeepsWhatWasWrittenWhenNotClosed) {
    TempDir dir;
    {
        IntermediateFile file(dir / "out.csv", "H");
        file.write("1");
    }
    EXPECT_EQ(read_file(dir / "out.csv"), "H\r\n1\r\n");
}

TEST(IntermediateFile, FullDiskIsReportedWithTheFile) {
    // Opening /dev/full succeeds, and the header written by the constructor raises no error there.
    // The full disk is reported only by close, with the path attached to the error.
    IntermediateFile file("/dev/full", "H");
    try {
        file.close();
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "Disk full");
        EXPECT_EQ(error.file(), "/dev/full");
    }
}

} // namespace
} // namespace quill
