// Tests of reading a zip's entries as source files: stored and deflated entries through the line
// reader, and every kind of zip that cannot be read as it is.
#include "app/error.h"
#include "support/temp_dir.h"
#include "support/zip_bytes.h"
#include "text/line_reader.h"
#include "text/source_bytes.h"
#include "text/zip_directory.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quill {
namespace {

using test::ZipMember;

// Reads an entry line by line through LineReader, copying each view into a string; any fault in
// the zip leaves this function as a thrown Error.
std::vector<std::string> read_lines(const std::string& path) {
    LineReader reader(path, {}, 64);
    std::vector<std::string> lines;
    std::string_view line;
    while (reader.next(line)) lines.emplace_back(line);
    return lines;
}

// Lines long and many enough to cross the reader's blocks and zlib's window.
std::string many_lines() {
    // A header line, a version line, 20000 numbered lines and "99" make 20003 lines, the count
    // checked below. Numbers vary from line to line: n=13 gives 13*7919 = 102947, and 102947 %
    // 100003 = 2944.
    std::string text = "I\r\n1100 Version - data cycle 2606\r\n";
    for (int n = 0; n < 20000; ++n) text += "line " + std::to_string(n * 7919 % 100003) + "\r\n";
    return text + "99\r\n";
}

TEST(ZipEntry, StoredAndDeflatedEntriesReadAsTheirFiles) {
    test::TempDir folder;
    const std::string text = many_lines();
    const std::string zip = folder / "navdata.zip";
    // A folder entry with no content, the text inside that folder and the text at the root, one
    // kept in each of the two storage kinds the test names.
    test::write_file(zip, test::zip_bytes({{"NavData/", ""},
                                           {"NavData/earth_fix.dat", text, true},
                                           {"earth_nav.dat", text, false}}));
    for (const char* entry : {"NavData/earth_fix.dat", "earth_nav.dat"}) {
        // zip_entry_place names an entry inside the zip, and LineReader opens that name as it
        // would a file.
        const std::vector<std::string> lines = read_lines(zip_entry_place(zip, entry));
        ASSERT_EQ(lines.size(), 20003u) << entry;
        EXPECT_EQ(lines[1], "1100 Version - data cycle 2606");
        EXPECT_EQ(lines.back(), "99");
    }
    // Skipping to the last 4 bytes of a deflated entry leaves "99\r\n". Asking for 100 bytes
    // returns only the 4 that remain.
    SourceBytes tail(zip_entry_place(zip, "NavData/earth_fix.dat"));
    tail.skip_to_last(4);
    EXPECT_EQ(tail.read_up_to(100), "99\r\n");
}

TEST(ZipEntry, AMissingEntryIsAMissingFileAtItsPlace) {
    test::TempDir folder;
    const std::string zip = folder / "navdata.zip";
    test::write_file(zip, test::zip_bytes({{"apt.dat", "I\n99\n"}}));
    try {
        read_lines(zip_entry_place(zip, "earth_fix.dat"));
        FAIL() << "read an entry the zip does not hold";
    } catch (const Error& error) {
        // The zip's path and the entry's name are joined by ": " on the second line.
        EXPECT_EQ(error.display(), "File not found\n" + zip + ": earth_fix.dat");
    }
}

struct BadZipCase {
    const char* name;
    std::string (*bytes)(); // made when the case runs, not when the program starts
    const char* fault;      // the start of the message
};

void PrintTo(const BadZipCase& c, std::ostream* os) { *os << c.name; }

// Made once, when a case first needs it.
const std::string& fix_text() {
    // Built on the first call and kept, so the cases do not each rebuild 20000 lines.
    static const std::string text = many_lines();
    return text;
}

// A valid zip; the two cut_short cases truncate it.
std::string good_zip() { return test::zip_bytes({{"earth_fix.dat", fix_text()}}); }

class BadZip : public testing::TestWithParam<BadZipCase> {};

// Each fault is met, at the latest, by the time the entry is read to its end; the message
// names the zip and the entry and says what to do.
TEST_P(BadZip, IsRefusedNamingTheZipAndWhatToDo) {
    test::TempDir folder;
    const std::string zip = folder / "navdata.zip";
    test::write_file(zip, GetParam().bytes());
    try {
        read_lines(zip_entry_place(zip, "earth_fix.dat"));
        FAIL() << "read a bad zip";
    } catch (const Error& error) {
        const std::string shown = error.display();
        // Every message must start with the case's fault and contain ". Download the cycle again".
        // Its last line is the zip alone for faults in the directory, or the zip and the entry for
        // faults in the entry.
        EXPECT_TRUE(shown.starts_with(GetParam().fault)) << shown;
        EXPECT_NE(shown.find(". Download the cycle again"), std::string::npos) << shown;
        EXPECT_TRUE(shown.ends_with("\n" + zip) || shown.ends_with("\n" + zip + ": earth_fix.dat"))
            << shown;
    }
}

ZipMember fix_member() { return {"earth_fix.dat", fix_text()}; }

// Changes a copy of member. Captureless lambdas convert to the function pointer, so each case
// stays one expression.
ZipMember with(ZipMember member, void (*change)(ZipMember&)) {
    change(member);
    return member;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadZip,
    testing::Values(
        BadZipCase{"cut_short",
                   [] { return std::string(good_zip().substr(0, good_zip().size() / 2)); },
                   "This zip was cut short: its directory"},
        BadZipCase{"cut_short_inside_the_directory",
                   [] { return std::string(good_zip().substr(0, good_zip().size() - 30)); },
                   "This zip was cut short: its directory"},
        BadZipCase{"web_page_named_zip",
                   [] { return std::string("<html><body>Not found</body></html>\n"); },
                   "This file is not a zip file"},
        BadZipCase{"crc_mismatch",
                   [] {
                       return std::string(test::zip_bytes(
                           {with(fix_member(), [](ZipMember& m) { m.declared_crc = 1; })}));
                   },
                   "earth_fix.dat is damaged in the zip: its content does not match its check sum"},
        // The reader stops at a DOS end-of-file byte, yet the entry is checked to its end.
        BadZipCase{"crc_mismatch_after_an_end_of_file_byte",
                   [] {
                       // Byte 0x1A sits between two copies of the text. With a checksum of 1 the
                       // mismatch is found only if the bytes after 0x1A are still read.
                       ZipMember member{"earth_fix.dat", fix_text() + "\x1a" + fix_text()};
                       member.declared_crc = 1;
                       return std::string(test::zip_bytes({member}));
                   },
                   "earth_fix.dat is damaged in the zip: its content does not match its check sum"},
        BadZipCase{"stored_crc_mismatch",
                   [] {
                       return std::string(test::zip_bytes({with(fix_member(), [](ZipMember& m) {
                           m.deflated = false;
                           m.declared_crc = 1;
                       })}));
                   },
                   "earth_fix.dat is damaged in the zip: its content does not match its check sum"},
        BadZipCase{"damaged_deflate_stream",
                   [] {
                       return std::string(test::zip_bytes(
                           {with(fix_member(), [](ZipMember& m) { m.damaged_stream = true; })}));
                   },
                   "earth_fix.dat is damaged in the zip: its compressed data cannot be read"},
        BadZipCase{"larger_than_declared",
                   [] {
                       // The real text is far longer than 1000 bytes, and the message names the
                       // declared size.
                       return std::string(test::zip_bytes(
                           {with(fix_member(), [](ZipMember& m) { m.declared_size = 1000; })}));
                   },
                   "earth_fix.dat is damaged in the zip: it holds more than the 1000 bytes"},
        BadZipCase{"smaller_than_declared",
                   [] {
                       return std::string(test::zip_bytes({with(fix_member(), [](ZipMember& m) {
                           // Declares 10 bytes more than the entry holds.
                           m.declared_size = static_cast<std::uint32_t>(fix_text().size() + 10);
                       })}));
                   },
                   "earth_fix.dat is damaged in the zip: it holds less than its declared size"}));

// Zips Quillstrom does not read are refused with what to do instead.
TEST(ZipEntry, OtherMethodsEncryptionAndPartsAreRefused) {
    struct Case {
        std::string bytes;
        const char* fault;
    };
    // Method 14 is not read, flag bit 0 marks an entry as encrypted, and the extra argument 1
    // makes the split-zip case whose message is shown.
    const std::vector<Case> cases{
        {test::zip_bytes({with(fix_member(), [](ZipMember& m) { m.method = 14; })}),
         "earth_fix.dat is compressed in the zip with a method Quillstrom cannot read (14;"},
        {test::zip_bytes({with(fix_member(), [](ZipMember& m) { m.flags = 1; })}),
         "earth_fix.dat is encrypted in the zip, which Quillstrom cannot read. Extract"},
        {test::zip_bytes({fix_member()}, 1),
         "This zip is one part of a zip split into several, which Quillstrom cannot read."},
    };
    test::TempDir folder;
    const std::string zip = folder / "navdata.zip";
    for (const Case& c : cases) {
        // Every case writes over the same path.
        test::write_file(zip, c.bytes);
        try {
            read_lines(zip_entry_place(zip, "earth_fix.dat"));
            // ADD_FAILURE, unlike FAIL, does not return, so the remaining cases still run.
            ADD_FAILURE() << "read " << c.fault;
        } catch (const Error& error) {
            EXPECT_TRUE(error.display().starts_with(c.fault)) << error.display();
            EXPECT_NE(error.display().find("\n" + zip), std::string::npos) << error.display();
        }
    }
}

} // namespace
} // namespace quill
