// Tests that a failure in a line is told in the user's source file: the source line an
// intermediate record came from, and what is wrong with the file as a whole.
#include "convert/source_faults.h"

#include "app/file_system.h"
#include "conversion_folders.h"
#include "support/random_bytes.h"
#include "text/intermediate_file.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quill {
namespace {

// Closing sentence of each message saying a file is not of its kind.
constexpr const char* kAgain = ". Download the cycle again.";
// How to go on with a cut-short file; source_file_fault places it in the cut-short message after
// "to use it as it is, ".
constexpr const char* kHow = "run again with --accept-cut-short";

// A source file's bytes, the kind it must be, the line that failed if any, and the fault
// source_file_fault must name.
struct FaultCase {
    std::string name;
    Category category;
    std::string bytes;
    std::string fault; // empty: the file is one of its kind
    long line = 0;     // the line that failed; 0 for none
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

// Builds the expected not-X-Plane message. For earth_nav.dat and a reason R it gives
// "earth_nav.dat is not an X-Plane earth_nav.dat: R. Download the cycle again."
std::string not_x_plane(const std::string& name, const std::string& why) {
    return name + " is not an X-Plane " + name + ": " + why + kAgain;
}

// A web page that opens with a blank line and indentation. The expected quote starts at <!DOCTYPE
// html> and ends with that line, so leading white space is skipped and only one line is quoted.
const std::string kHtmlPage =
    "\r\n  <!DOCTYPE html>\n<html><head><title>404 Not Found</title></head>\n"
    "<body><h1>Not Found</h1></body></html>\n";
const std::string kFixFile = "I\n1101 Version - data cycle 2606, metadata FixXP1101. Made up\n\n"
                             " 45.25 -12.6 ADLEN ENRT QX 2105\n99\n";

class SourceFileFault : public testing::TestWithParam<FaultCase> {};

// The file is written under its kind's source name; an empty fault means nothing is wrong with the
// file as a whole.
TEST_P(SourceFileFault, NamesWhatTheFileIsInsteadOfItsKind) {
    const FaultCase& c = GetParam();
    test::ConversionFolders folders;
    const std::string name(source_name(c.category));
    folders.write_source(name, c.bytes);
    EXPECT_EQ(source_file_fault(folders.source_file(name), c.category, c.line, kHow), c.fault);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SourceFileFault,
    testing::Values(
        FaultCase{"fix_file", Category::Waypoints, kFixFile, ""},
        FaultCase{"apple_header_and_byte_order_mark", Category::Airports,
                  "\xEF\xBB\xBF"
                  "A\r1100\r1 412 1 0 QXAL Aldmere\r99\r",
                  ""},
        FaultCase{"damaged_further_on", Category::Waypoints,
                  std::string("I\n1101 V\n 1 2 A\0\x01\x02\n99\n", 22), ""},
        FaultCase{"version_line_without_a_kind", Category::Airways,
                  "I \n1100 Version\nA K1 11 B K1 11 N 1 0 1 V1\n99\n", ""},
        FaultCase{
            "web_page", Category::NavAids, kHtmlPage,
            not_x_plane("earth_nav.dat", "it holds a web page that begins \"<!DOCTYPE html>\"")},
        FaultCase{
            "one_line_page", Category::Waypoints, "<html><body>404 Not Found</body></html>",
            not_x_plane(
                "earth_fix.dat",
                "it holds a web page that begins \"<html><body>404 Not Found</body></html>\"")},
        FaultCase{"random_bytes", Category::Airports, test::random_bytes(),
                  not_x_plane("apt.dat", "it holds bytes that are not text")},
        FaultCase{"another_kind", Category::Airways, kFixFile,
                  "earth_awy.dat holds fixes: it is an X-Plane earth_fix.dat. Put the cycle's "
                  "earth_awy.dat in its place."},
        FaultCase{"navaids_saved_as_fixes", Category::Waypoints,
                  "I\n1150 Version - data cycle 2606, metadata NavXP1150.\n99\n",
                  "earth_fix.dat holds navaids: it is an X-Plane earth_nav.dat. Put the cycle's "
                  "earth_fix.dat in its place.",
                  3},
        FaultCase{"no_header_line", Category::Waypoints, " 45.25 -12.6 ADL\xC9N ENRT QX 2105\n99\n",
                  not_x_plane("earth_fix.dat",
                              "its first line is \" 45.25 -12.6 ADL\xC3\x89N ENRT QX 2105\", "
                              "not the header line \"I\"")},
        FaultCase{"a_stray_control_byte_with_its_first_line_cut", Category::Airways,
                  "\x1B" + std::string(100, 'x') + "\n1100 V\n99\n",
                  not_x_plane("earth_awy.dat", "its first line is \"\\x1B" + std::string(59, 'x') +
                                                   "\", not the header line \"I\"")},
        FaultCase{"no_version_line", Category::NavAids,
                  "I\n 2 45.2 -12.5 0 362 50 0.000 AD ENRT QX ALDMERE NDB\n99\n",
                  not_x_plane(
                      "earth_nav.dat",
                      "its second line is \" 2 45.2 -12.5 0 362 50 0.000 AD ENRT QX ALDMERE NDB\", "
                      "not a version line")},
        FaultCase{"cut_short", Category::Waypoints, kFixFile.substr(0, kFixFile.size() - 3),
                  "earth_fix.dat does not end with its end line 99: it may have been cut short. "
                  "Download it again; to use it as it is, run again with --accept-cut-short.",
                  4},
        FaultCase{"cut_in_its_last_line", Category::Waypoints,
                  kFixFile.substr(0, kFixFile.size() - 10),
                  "earth_fix.dat ends in the middle of line 4: the download stopped early.\n"
                  "earth_fix.dat does not end with its end line 99: it may have been cut short. "
                  "Download it again; to use it as it is, run again with --accept-cut-short.",
                  4},
        FaultCase{"cut_after_the_line_that_failed", Category::Waypoints,
                  kFixFile.substr(0, kFixFile.size() - 10),
                  "earth_fix.dat does not end with its end line 99: it may have been cut short. "
                  "Download it again; to use it as it is, run again with --accept-cut-short.",
                  3},
        FaultCase{"a_damaged_line", Category::Waypoints, kFixFile,
                  "earth_fix.dat is damaged at line 4: it cannot be read as a fix. Download the "
                  "cycle again.",
                  4}),
    [](const testing::TestParamInfo<FaultCase>& case_info) { return case_info.param.name; });

// A source that does not exist yields an empty fault rather than an error.
TEST(SourceFileFault, AFileThatCannotBeReadHasNone) {
    test::ConversionFolders folders;
    EXPECT_EQ(source_file_fault(folders.source_file("earth_fix.dat"), Category::Waypoints, 3, kHow),
              "");
}

// Records of one intermediate file, each with the source line it comes from:
// skipped lines, records of other files and lines that write two records in between.
struct OriginCase {
    std::string name;
    Category category;
    std::string source;
    // The intermediate output whose records are traced.
    std::string file;
    std::vector<long> source_lines; // of its lines 2, 3, ...
};

void PrintTo(const OriginCase& c, std::ostream* os) { *os << c.name; }

class SourceLineOf : public testing::TestWithParam<OriginCase> {};

TEST_P(SourceLineOf, IsTheLineTheRecordWasWrittenFrom) {
    const OriginCase& c = GetParam();
    test::ConversionFolders folders;
    folders.write_source(source_name(c.category), c.source);
    long line = 2;
    for (const long source_line : c.source_lines) {
        EXPECT_EQ(source_line_of(c.category, folders.source, RecordWatch{c.file, line}),
                  source_line)
            << c.file << ", line " << line;
        ++line;
    }
    EXPECT_EQ(source_line_of(c.category, folders.source, RecordWatch{c.file, line}), 0)
        << "past the last record";
    EXPECT_TRUE(folder_entries(folders.work).empty()) << "nothing is written";
}

// An airport line that starts each airport in the airport cases.
const std::string kAirport = "1 1200 1 0 XAPT Example Field\n";
// A runway line; the runway_ends case shows that one such line gives two apt_Land records.
const std::string kRunway =
    "100 30.00 1 0 0.25 0 2 0 18 10.0 20.0 0 0 1 0 0 0 36 10.2 20.2 0 0 1 0 0 0\n";

INSTANTIATE_TEST_SUITE_P(
    Files, SourceLineOf,
    testing::Values(
        OriginCase{"fixes",
                   Category::Waypoints,
                   "I\n1101 V\n\n 1 2 A\n\n 3 4 B\nI comment\n 5 6 C\n99\n",
                   "earth_fix.csv",
                   {4, 6, 8}},
        OriginCase{"high_airways",
                   Category::Airways,
                   "I\n1100 V\nA K1 11 B K1 11 N 2 180 450 J1\nC K1 11 D K1 11 N 1 0 180 V1\n"
                   "E K1 11 F K1 11 N 2 180 450 J2\n99\n",
                   "earth_awy_High.csv",
                   {3, 3, 5, 5}},
        OriginCase{"low_airways",
                   Category::Airways,
                   "I\n1100 V\nA K1 11 B K1 11 N 2 180 450 J1\nC K1 11 D K1 11 N 1 0 180 V1\n99\n",
                   "earth_awy_Low.csv",
                   {4, 4}},
        OriginCase{"ndbs_between_vors",
                   Category::NavAids,
                   "I\n1150 V\n2 1 2 3 1 0 0 A ENRT K1 A NDB\n3 1 2 3 1 0 0 V ENRT K1 V VOR\n"
                   "2 1 2 3 2 0 0 B ENRT K1 B NDB\n99\n",
                   "earth_nav_ndb.csv",
                   {3, 5}},
        OriginCase{"airport_infos_at_their_first_runway",
                   Category::Airports,
                   "I\n1100 V\n" + kAirport + "1050 128825 ATIS\n" + kRunway + kRunway +
                       "1 1200 1 0 YAPT Other\n" + kRunway + "99\n",
                   "apt_AirportInfo.csv",
                   {5, 8}},
        OriginCase{"runway_ends",
                   Category::Airports,
                   "I\n1100 V\n" + kAirport + "1050 128825 ATIS\n" + kRunway + "99\n",
                   "apt_Land.csv",
                   {5, 5}}),
    [](const testing::TestParamInfo<OriginCase>& case_info) { return case_info.param.name; });

// A failure in the text of a record is told at its source line, with what
// is wrong with the source file; other failures keep their place.
TEST(TellInSourceTerms, TracesARecordToItsSourceLineAndNamesTheFileFault) {
    test::ConversionFolders folders;
    folders.write_source("earth_fix.dat",
                         "I\n1101 V\n 1 2 A\n<html><body>404 Not Found</body></html>\n");
    Error error("'<html><body>404' is not a valid floating point value");
    error.locate_in_text(folders.work + "earth_fix.csv", 3);

    tell_in_source_terms(error, folders.source, kHow);

    EXPECT_EQ(error.display(),
              "earth_fix.dat does not end with its end line 99: it may have been cut short. "
              "Download it again; to use it as it is, run again with --accept-cut-short.\n"
              "'<html><body>404' is not a valid floating point value\n" +
                  folders.source_file("earth_fix.dat") + ", line 4");
}

// An error already placed in a source file keeps its place and only gains the file's fault in
// front: here, a fix file standing in place of earth_awy.dat.
TEST(TellInSourceTerms, NamesTheFaultOfASourceFileWhoseLineFailed) {
    test::ConversionFolders folders;
    folders.write_source("earth_awy.dat", kFixFile);
    Error error("List index out of bounds (7)");
    error.locate_in_text(folders.source_file("earth_awy.dat"), 4);

    tell_in_source_terms(error, folders.source, kHow);

    EXPECT_EQ(error.display(),
              "earth_awy.dat holds fixes: it is an X-Plane earth_fix.dat. Put the "
              "cycle's earth_awy.dat in its place.\nList index out of bounds (7)\n" +
                  folders.source_file("earth_awy.dat") + ", line 4");
}

TEST(TellInSourceTerms, LeavesFailuresOfReadingAndRecordsNotFound) {
    test::ConversionFolders folders;
    folders.write_source("earth_fix.dat", "<html>\n");
    Error reading("I/O error (5)");
    reading.locate(folders.work + "earth_fix.csv", 2);
    Error gone("List index out of bounds (3)");
    gone.locate_in_text(folders.work + "earth_fix.csv", 9);
    Error of_a_product("UNIQUE constraint failed: NavWPT.WPTName");
    of_a_product.locate_in_text(folders.work + "GPS.db", 2);

    for (Error* error : {&reading, &gone, &of_a_product}) {
        const std::string before = error->display();
        tell_in_source_terms(*error, folders.source, kHow);
        EXPECT_EQ(error->display(), before);
    }
}

} // namespace
} // namespace quill
