// Tests of the headless tool against broken source files and products that cannot take an
// update.
#include "cli_fixture.h"
#include "convert/source_files.h"
#include "publish/previous_database.h"
#include "support/cycle_folder.h"
#include "support/random_bytes.h"
#include "support/sql_rows.h"
#include "support/temp_dir.h"
#include "support/unshared_hold.h"
#include "text/text_encoding.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// What a failed or interrupted download leaves under a source file's name,
// and products that cannot take an update: the products keep what they have.

namespace quill::cli {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::write_file;

// The sample cycle in a folder of its own, one file of it replaced.
class BadDownload : public Cli {
protected:
    // Copies the four source files of the sample into this fixture's own folder, so that a test
    // can spoil one of them without touching the shared sample. cycle is a member, so it is built
    // before this body runs. copy_file with default options throws if the target already exists,
    // so each name is copied only once.
    BadDownload() {
        for (const char* name : {"apt.dat", "earth_nav.dat", "earth_fix.dat", "earth_awy.dat"})
            fs::copy_file(sample + "/" + name, cycle / name);
    }

    // A fresh folder for each test, holding the copied cycle that run() is pointed at.
    test::TempDir cycle;
};

// One spoiled source file: name becomes the test's suffix, file is the copy that is overwritten,
// bytes is its new content, and refusal is text that must appear somewhere on standard error.
struct BadFileCase {
    const char* name;
    const char* file;
    std::string bytes;
    const char* refusal;
};

// Found by GoogleTest through argument-dependent lookup, so a failing case is shown by its name
// rather than by its bytes, which may be random and not text.
void PrintTo(const BadFileCase& c, std::ostream* out) { *out << c.name; }

// Joins the copied cycle with a BadFileCase parameter.
class BadSourceFile : public BadDownload, public testing::WithParamInterface<BadFileCase> {};

// Two products are installed and their bytes are read before the spoiled file is written, so any
// change made by the run would show as a difference.
TEST_P(BadSourceFile, IsRefusedAndEveryProductKeepsItsDatabase) {
    const std::string first = install(ProductIndex{0});
    const std::string second = install(ProductIndex{5});
    const std::string first_before = read_file(first);
    const std::string second_before = read_file(second);
    // Overwrites only the copy in cycle; the other three files stay as the sample has them.
    write_file(cycle / GetParam().file, GetParam().bytes);

    // The cycle folder alone, with no option, is an ordinary update of every installed product.
    const Result r = run({cycle.path()});

    EXPECT_EQ(r.status, kFailed);
    EXPECT_NE(r.err.find(GetParam().refusal), std::string::npos) << r.err;
    // No "Loading" on standard output means the refusal came before any record was loaded.
    EXPECT_EQ(r.out.find("Loading"), std::string::npos) << "refused before loading:\n" << r.out;
    EXPECT_EQ(read_file(first), first_before);
    EXPECT_EQ(read_file(second), second_before);
    // Both products are checked, because a kept previous database would mean an update had been
    // published.
    for (const ProductIndex product : {ProductIndex{0}, ProductIndex{5}})
        EXPECT_FALSE(fs::exists(previous_database_path(work_file(""), TargetTable[product])))
            << "nothing published, so nothing kept";
}

// Each refusal is matched as a substring, so the random-bytes case, whose refusal is shorter,
// checks only the start of the message.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSourceFile,
    testing::Values(
        BadFileCase{"empty_airports", "apt.dat", "",
                    "apt.dat holds no airport: it is empty or not an X-Plane apt.dat\n"},
        BadFileCase{"error_page_as_airports", "apt.dat",
                    "<!DOCTYPE html>\n<html><head><title>404 Not Found</title></head>\n"
                    "<body><h1>Not Found</h1></body></html>\n",
                    "apt.dat holds no airport: it is empty or not an X-Plane apt.dat\n"},
        BadFileCase{"random_bytes_as_airports", "apt.dat", test::random_bytes(),
                    "apt.dat holds no airport"},
        BadFileCase{"empty_navaids", "earth_nav.dat", "",
                    "earth_nav.dat holds no navaid: it is empty or not an X-Plane earth_nav.dat\n"},
        BadFileCase{"fixes_without_records", "earth_fix.dat",
                    "I\n1101 Version - data cycle 2606\n\n99\n",
                    "earth_fix.dat holds no fix: it is empty or not an X-Plane earth_fix.dat\n"},
        BadFileCase{"empty_airways", "earth_awy.dat", "",
                    "earth_awy.dat holds no airway: it is empty or not an X-Plane earth_awy.dat\n"},
        // Its lines lack the fields of an airway segment: the line is named.
        BadFileCase{"error_page_as_airways", "earth_awy.dat",
                    "I\n1100 Version\n<html>\n<body>Gateway Timeout</body>\n</html>\n",
                    "earth_awy.dat, line 3"}),
    [](const testing::TestParamInfo<BadFileCase>& case_info) {
        // Names the case after its name field; the names given here use only letters and
        // underscores, which GoogleTest accepts in test names.
        return std::string(case_info.param.name);
    });

// What a bad download under each source file's name is told as: first what
// is wrong with the file in the user's terms and what to do, then the message
// the program has always shown for it and the user's own file and line (never
// a file of the work folder), and no raw byte that is not text.
struct ToldCase {
    // The test's suffix, shown by PrintTo as well.
    const char* name;
    // The source file in cycle that is overwritten.
    const char* file;
    // Makes the new content from the path of the sample's file of the same name, so a case can
    // cut, edit or swap the real file.
    std::function<std::string(const std::string& sample_file)> bytes;
    std::string message;    // as the program has always given it; empty: the update goes on
    long line;              // 0: no line is named
    std::string told_first; // what is wrong with the file and what to do; empty: none
};

void PrintTo(const ToldCase& c, std::ostream* out) { *out << c.name; }

// A page of several lines; the cases expect different messages for it than for the one-line page.
const std::string kWebPage = "<!DOCTYPE html>\n<html><head><title>404 Not Found</title></head>\n"
                             "<body><h1>Not Found</h1></body></html>\n";
const std::string kOneLinePage = "<html><body>404 Not Found</body></html>\n";

// These three ignore their argument; they take it only to fit ToldCase::bytes.
std::string web_page(const std::string&) { return kWebPage; }
std::string one_line_page(const std::string&) { return kOneLinePage; }
std::string noise(const std::string&) { return test::random_bytes(); }
std::string cut_in_a_line(const std::string& sample_file) {
    const std::string bytes = read_file(sample_file);
    return bytes.substr(0, bytes.size() / 2);
}
// Swaps the file name of the sample path for name: "s/apt.dat" with "earth_fix.dat" reads
// "s/earth_fix.dat". With no '/' in the path, rfind gives npos, npos + 1 wraps to 0, and name is
// read on its own.
std::function<std::string(const std::string&)> file_of(const char* name) {
    return [name](const std::string& sample_file) {
        return read_file(sample_file.substr(0, sample_file.rfind('/') + 1) + name);
    };
}
// The sample file with one of its lines replaced.
std::function<std::string(const std::string&)> line_replaced(int number, std::string line) {
    // Captures by value, because the lambda is called long after line_replaced has returned.
    return [number, line](const std::string& sample_file) {
        const std::string bytes = read_file(sample_file);
        std::size_t begin = 0;
        // Steps over number - 1 line ends: for number 3, begin lands just after the second '\n'.
        for (int n = 1; n < number; ++n) begin = bytes.find('\n', begin) + 1;
        const std::size_t end = bytes.find('\n', begin);
        // The old line's '\n' is kept by substr(end), so the new line must not bring a newline of
        // its own.
        return bytes.substr(0, begin) + line + bytes.substr(end);
    };
}

// These builders compose the expected user-facing text from the file's name and the case's
// details, so each case lists only what differs.
std::string not_x_plane(const std::string& file, const std::string& why) {
    return file + " is not an X-Plane " + file + ": " + why + ". Download the cycle again.";
}
// Two sentences on two lines: lines_of splits them, and the test expects both lines in this order.
std::string cut_in_line(const std::string& file, long line) {
    return file + " ends in the middle of line " + std::to_string(line) +
           ": the download stopped early.\n" + file +
           " does not end with its end line 99: it may have been cut short. Download it again; "
           "to use it as it is, run again with --accept-cut-short.";
}
std::string other_kind(const std::string& file, const std::string& holds, const std::string& kind) {
    return file + " holds " + holds + ": it is an X-Plane " + kind + ". Put the cycle's " + file +
           " in its place.";
}
std::string damaged(const std::string& file, long line, const std::string& record) {
    return file + " is damaged at line " + std::to_string(line) + ": it cannot be read as " +
           record + ". Download the cycle again.";
}
std::string holds_none(const std::string& file, const std::string& record) {
    return file + " holds no " + record + ": it is empty or not an X-Plane " + file;
}

// Splits on '\n' and drops the newlines: "a\nb" gives {"a", "b"} and "a\n" gives {"a"}, with no
// empty last element. Empty text gives an empty vector.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    for (std::size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1)
        lines.push_back(text.substr(begin, end - begin));
    if (begin < text.size()) lines.push_back(text.substr(begin));
    return lines;
}

class ToldInTheUsersFile : public BadDownload, public testing::WithParamInterface<ToldCase> {};

// Each case writes one bad file and checks the tail of standard error line by line.
TEST_P(ToldInTheUsersFile, FirstWhatIsWrongThenTheMessageAsAlwaysAndTheLine) {
    const ToldCase& c = GetParam();
    install(ProductIndex{0});
    // The bytes come from the sample's own file, which holds the same content as cycle's copy
    // before it is overwritten.
    write_file(cycle / c.file, c.bytes(sample + "/" + c.file));

    // A case that goes on is a file cut short and taken as it is.
    const Result r =
        c.message.empty() ? run({"--accept-cut-short", cycle.path()}) : run({cycle.path()});

    const std::vector<std::string> err = lines_of(r.err);
    // Both outputs are checked, including in the cases that succeed. A line that shown_text would
    // change holds something it escapes; a line naming a .csv file fails the case as well.
    for (const std::string& line : lines_of(r.out + r.err)) {
        EXPECT_EQ(shown_text(line), line) << "raw bytes that are not text";
        EXPECT_EQ(line.find(".csv"), std::string::npos) << line;
    }
    // Cases with an empty message were run with --accept-cut-short and need only succeed; the line
    // checks above still applied to them.
    if (c.message.empty()) {
        EXPECT_EQ(r.status, kSuccess) << r.err;
        return;
    }
    EXPECT_EQ(r.status, kFailed);
    std::vector<std::string> told = lines_of(c.told_first.empty() ? "" : c.told_first + "\n");
    told.push_back(c.message);
    if (c.line != 0) told.push_back((cycle / c.file) + ", line " + std::to_string(c.line));
    told.emplace_back("Nothing was changed.");
    // Warnings about the files (their cycles) may come before.
    ASSERT_GE(err.size(), told.size()) << r.err;
    // Compares only the last told.size() lines of standard error, so warnings printed before them
    // do not matter. The cast lets the size be subtracted from an iterator.
    EXPECT_EQ(std::vector<std::string>(err.end() - static_cast<long>(told.size()), err.end()),
              told);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToldInTheUsersFile,
    testing::Values(
        ToldCase{"web_page_as_airports", "apt.dat", web_page, holds_none("apt.dat", "airport"), 0,
                 ""},
        ToldCase{"one_line_page_as_airports", "apt.dat", one_line_page,
                 holds_none("apt.dat", "airport"), 0, ""},
        ToldCase{"random_bytes_as_airports", "apt.dat", noise, holds_none("apt.dat", "airport"), 0,
                 ""},
        ToldCase{"airports_cut_in_a_line", "apt.dat", cut_in_a_line, "", 0, ""},
        ToldCase{"fixes_as_airports", "apt.dat", file_of("earth_fix.dat"),
                 holds_none("apt.dat", "airport"), 0, ""},
        // A runway end with a C1 control in its latitude: the row is reported, escaped.
        ToldCase{"control_in_a_runway", "apt.dat",
                 line_replaced(14, "100 45.72 1 0 0.25 1 2 1 09 45.1\xC2\x9B"
                                   "25 -12.34 0 60 3 6 1 1 27 45.127 -12.28 "
                                   "120 0 3 10 1 1"),
                 "", 0, ""},
        ToldCase{"web_page_as_navaids", "earth_nav.dat", web_page,
                 holds_none("earth_nav.dat", "navaid"), 0, ""},
        ToldCase{"one_line_page_as_navaids", "earth_nav.dat", one_line_page,
                 holds_none("earth_nav.dat", "navaid"), 0, ""},
        ToldCase{"random_bytes_as_navaids", "earth_nav.dat", noise,
                 holds_none("earth_nav.dat", "navaid"), 0, ""},
        ToldCase{"navaids_cut_in_a_line", "earth_nav.dat", cut_in_a_line,
                 "List index out of bounds (3)", 18, cut_in_line("earth_nav.dat", 18)},
        ToldCase{"fixes_as_navaids", "earth_nav.dat", file_of("earth_fix.dat"),
                 holds_none("earth_nav.dat", "navaid"), 0, ""},
        // Found while loading: told at the source line, the byte escaped.
        ToldCase{"delete_byte_in_an_ndb", "earth_nav.dat",
                 line_replaced(
                     5,
                     " 2  45.05\x7F"
                     "200000  -12.13000000    138   415  25    0.000 BK   QXBK QX BARROWICK NDB"),
                 "'45.05\\x7F200000' is not a valid floating point value", 5,
                 damaged("earth_nav.dat", 5, "a navaid")},
        ToldCase{
            "web_page_as_fixes", "earth_fix.dat", web_page, "List index out of bounds (2)", 1,
            not_x_plane("earth_fix.dat", "it holds a web page that begins \"<!DOCTYPE html>\"")},
        ToldCase{
            "one_line_page_as_fixes", "earth_fix.dat", one_line_page,
            "'<html><body>404' is not a valid floating point value", 1,
            not_x_plane(
                "earth_fix.dat",
                "it holds a web page that begins \"<html><body>404 Not Found</body></html>\"")},
        ToldCase{"random_bytes_as_fixes", "earth_fix.dat", noise, "List index out of bounds (1)", 2,
                 not_x_plane("earth_fix.dat", "it holds bytes that are not text")},
        ToldCase{"fixes_cut_in_a_line", "earth_fix.dat", cut_in_a_line,
                 "List index out of bounds (2)", 8, cut_in_line("earth_fix.dat", 8)},
        ToldCase{"navaids_as_fixes", "earth_fix.dat", file_of("earth_nav.dat"),
                 "'Version' is not a valid floating point value", 2,
                 other_kind("earth_fix.dat", "navaids", "earth_nav.dat")},
        ToldCase{"c1_control_in_a_fix", "earth_fix.dat",
                 line_replaced(5, " 45.18\xC2\x9B -12.22 BOREK ENRT QX 2105"),
                 "'45.18\\xC2\\x9B' is not a valid floating point value", 5,
                 damaged("earth_fix.dat", 5, "a fix")},
        ToldCase{
            "web_page_as_airways", "earth_awy.dat", web_page, "List index out of bounds (7)", 1,
            not_x_plane("earth_awy.dat", "it holds a web page that begins \"<!DOCTYPE html>\"")},
        ToldCase{
            "one_line_page_as_airways", "earth_awy.dat", one_line_page,
            "List index out of bounds (7)", 1,
            not_x_plane(
                "earth_awy.dat",
                "it holds a web page that begins \"<html><body>404 Not Found</body></html>\"")},
        ToldCase{"random_bytes_as_airways", "earth_awy.dat", noise, "List index out of bounds (7)",
                 2, not_x_plane("earth_awy.dat", "it holds bytes that are not text")},
        ToldCase{"airways_cut_in_a_line", "earth_awy.dat", cut_in_a_line,
                 "List index out of bounds (7)", 9, cut_in_line("earth_awy.dat", 9)},
        ToldCase{"fixes_as_airways", "earth_awy.dat", file_of("earth_fix.dat"),
                 "List index out of bounds (7)", 4,
                 other_kind("earth_awy.dat", "fixes", "earth_fix.dat")}),
    [](const testing::TestParamInfo<ToldCase>& case_info) {
        // Names each case after its name field, as for BadSourceFile.
        return std::string(case_info.param.name);
    });

// Each source file cut short at a line end, as a download that stopped.
class CutShort : public BadDownload, public testing::WithParamInterface<const char*> {
protected:
    void cut(const std::string& name) {
        const std::string whole = read_file(cycle / name);
        write_file(cycle / name, whole.substr(0, whole.find('\n', whole.size() / 2) + 1));
    }
};

// The file is cut after install, which does not use cycle, so only the update sees the short file.
TEST_P(CutShort, IsRefusedBeforeAnythingIsLoadedAndNamedWithTheWayOn) {
    const std::string product = install(ProductIndex{0});
    const std::string before = read_file(product);
    const std::string name = GetParam();
    cut(name);

    const Result r = run({cycle.path()});

    EXPECT_EQ(r.status, kFailed);
    EXPECT_EQ(r.out.find("Loading"), std::string::npos) << r.out;
    // Matched exactly: the message, the file's path and "Nothing was changed." are the whole of
    // standard error, with no warning before them.
    EXPECT_EQ(
        r.err,
        name +
            " does not end with its end line 99: it may have been cut short. Download it again; "
            "to use it as it is, run again with --accept-cut-short.\n" +
            source_path(cycle.path(), name) + "\nNothing was changed.\n");
    EXPECT_EQ(read_file(product), before);
}

// The same cut as in the test above, now run with --accept-cut-short.
TEST_P(CutShort, IsWarnedOfAndLoadedWhenAccepted) {
    const std::string product = install(ProductIndex{0});
    const std::string name = GetParam();
    cut(name);

    const Result r = run({"--accept-cut-short", cycle.path()});

    EXPECT_EQ(r.status, kSuccess) << r.err;
    // The warning about the missing end line must come first on standard error.
    EXPECT_TRUE(r.err.starts_with(
        "Warning: " + name + " does not end with its end line 99; it may have been cut short\n"))
        << r.err;
    // The fixes cut off leave out the airway segments that end at them, and say so.
    EXPECT_EQ(r.err.find("airway segments of earth_awy.dat were left out") != std::string::npos,
              name == "earth_fix.dat")
        << r.err;
    // Loading went ahead past the cut file.
    EXPECT_NE(r.out.find("Loading LTPs...\n"), std::string::npos) << r.out;
    // Waypoints were written to the product, so the update itself ran.
    EXPECT_GT(test::sql_count(product, "SELECT count(*) FROM NavWPT"), 0);
}

// Every source file, each case named for it ("earth_nav_dat").
const auto kEverySourceFile =
    testing::Values("apt.dat", "earth_nav.dat", "earth_fix.dat", "earth_awy.dat");
// Replaces every dot, since GoogleTest names cannot hold one.
std::string file_case_name(const testing::TestParamInfo<const char*>& file) {
    std::string name = file.param;
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

// One case of CutShort for each of the four source files.
INSTANTIATE_TEST_SUITE_P(Files, CutShort, kEverySourceFile, file_case_name);

// Each source file cut in the middle of a line, taken as it is: its last line, which does not
// read, is left out and named, in the update and in the check alike, and the rest is loaded.
class CutInALine : public BadDownload, public testing::WithParamInterface<const char*> {};

// The same file is run twice: once as a check and once as an update.
TEST_P(CutInALine, IsTakenWithoutItsLastLineWhenAccepted) {
    const std::string product = install(ProductIndex{0});
    const std::string name = GetParam();
    const std::string bytes = cut_in_a_line(sample + "/" + name);
    write_file(cycle / name, bytes);
    const long last_line = static_cast<long>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    const std::string warnings =
        "Warning: " + name + " does not end with its end line 99; it may have been cut short\n" +
        "Warning: line " + std::to_string(last_line) + " of " + name +
        " was left out: the file stops part-way through it\n";

    // Both runs need --accept-cut-short; both are expected to succeed.
    const Result check = run({"--check", "--accept-cut-short", cycle.path()});
    const Result r = run({"--accept-cut-short", cycle.path()});

    EXPECT_EQ(check.status, kSuccess) << check.err;
    // The check lists each warning indented by four spaces. Inserting after the first newline
    // indents the second warning line too.
    std::string indented = "    " + warnings;
    indented.insert(indented.find("\nWarning") + 1, "    ");
    EXPECT_NE(check.out.find(indented), std::string::npos) << check.out;
    EXPECT_EQ(r.status, kSuccess) << r.err;
    EXPECT_NE(r.err.find(warnings), std::string::npos) << r.err;
    // The unread last line is reported only as left out, not a second time as an error of apt.dat.
    EXPECT_EQ(r.err.find("Error in apt.dat"), std::string::npos) << "told once, as left out";
    EXPECT_GT(test::sql_count(product, "SELECT count(*) FROM NavWPT"), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, CutInALine, kEverySourceFile, file_case_name);

// With no spoiled file, standard error must stay entirely empty: no warning and no note.
TEST_F(BadDownload, ACompleteCycleIsUpdatedWithoutAWord) {
    install(ProductIndex{0});
    const Result r = run({cycle.path()});
    EXPECT_EQ(r.status, kSuccess);
    EXPECT_EQ(r.err, "");
}

// Only a Windows share mode keeps this process from reading a file that the
// file system lets it read.
TEST_F(BadDownload, AnUnreadableSourceFileIsNamedBeforeAnythingIsConverted) {
    // Skipped where UnsharedHold cannot be taken.
    if (!test::UnsharedHold::kPossible) GTEST_SKIP() << "no share modes on this system";
    install(ProductIndex{0});
    Result r;
    {
        // The block ends the hold as soon as run() returns, so the file is free again for the rest
        // of the test.
        const test::UnsharedHold downloading(cycle / "apt.dat");
        r = run({cycle.path()});
    }
    EXPECT_EQ(r.status, kFailed);
    // An rfind starting at position 0 is a starts-with test: the message must open the output.
    EXPECT_EQ(r.err.rfind("Cannot read ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("apt.dat: in use by another program\n"), std::string::npos) << r.err;
    // Nothing at all on standard output, because the run stopped before any work began.
    EXPECT_EQ(r.out, "");
}

// Only the first product is given a cycle record, by a run limited to it with --targets.
TEST_F(Cli, AnOlderCycleThanAProductHoldsIsWarnedOf) {
    install(ProductIndex{0});
    install(ProductIndex{1});
    const test::CycleFolder newer("2606", "2606", "2606", "2606");
    // older differs from newer in every file but the third. The check below expects earth_fix.dat
    // to hold the same cycle, and so not to be warned of.
    const test::CycleFolder older("2601", "2601", "2606", "2601");
    // After this run only Skelmar Builder holds a cycle to compare with; the console's record
    // stays empty.
    ASSERT_EQ(run({"--targets", "skelmar-builder", newer.path()}).status, kSuccess);

    const Result r = run({older.path()});

    EXPECT_EQ(r.status, kSuccess) << r.err;
    const std::string expected = "Warning: apt.dat is of data cycle 2601, older than the one held "
                                 "by Skelmar Builder (2606)\n";
    EXPECT_NE(r.err.find(expected), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("earth_fix.dat is of data cycle"), std::string::npos)
        << "the same cycle is not older";
    EXPECT_EQ(r.err.find("Skelmar Console ("), std::string::npos)
        << "the record holds nothing for it";
    // Running the newer cycle again must bring no "older than" warning.
    EXPECT_EQ(run({newer.path()}).err.find("older than"), std::string::npos)
        << "a newer cycle is welcome";
}

// Products that a run passes over with a line of their own, while the
// others are updated.
struct PassedOverCase {
    // The case's name, used as the test's suffix.
    const char* name;
    // The product that is spoiled; the run's other product is chosen in the test.
    ProductIndex product;
    // Changes the installed database in place, after install and before the run.
    std::function<void(const std::string& path)> spoil;
    std::string reason; // "<path>" stands for the product database's path
    std::string remedy; // on standard error, after the product's reason and file
};

void PrintTo(const PassedOverCase& c, std::ostream* out) { *out << c.name; }

class PassedOver : public Cli, public testing::WithParamInterface<PassedOverCase> {};

// One product is spoiled and the other is left intact, so a run must report one and update the
// other.
TEST_P(PassedOver, IsReportedAndLeftAsItWasWhileTheOtherIsUpdated) {
    const ProductIndex spoiled_product = GetParam().product;
    const std::string spoiled = install(spoiled_product);
    // The partner is product 5 when 0 is spoiled, and 0 otherwise, so the two always differ.
    const std::string other =
        install(spoiled_product == ProductIndex{0} ? ProductIndex{5} : ProductIndex{0});
    GetParam().spoil(spoiled);
    // Read after spoiling, so the check below asks that the run left the spoiled state as it was.
    const std::string spoiled_before = read_file(spoiled);

    // Limited to waypoints, which the last line of output names.
    const Result r = run({"--categories", "waypoints", sample});

    EXPECT_EQ(r.status, kSomeNotUpdated) << r.err;
    const std::string line = "Could not update " +
                             std::string(TargetTable[spoiled_product].caption) + ": " +
                             test::naming(GetParam().reason, spoiled) + "\n";
    EXPECT_NE(r.out.find(line), std::string::npos) << r.out;
    // Reasons that do not name the path get a line of their own with it: "read-only" gives "
    // <path>\n", while the empty-file reasons already hold the path.
    const std::string file_line =
        GetParam().reason.find("<path>") == std::string::npos ? "  " + spoiled + "\n" : "";
    // Standard error exactly: reason, the optional file line, the indented remedy and the count of
    // products not updated.
    EXPECT_EQ(r.err, line + file_line + "  " + GetParam().remedy +
                         "\n1 of 2 product databases could not be updated.\n");
    // Searching back from size - 2 skips the final newline, so the line found is the last whole
    // line of output.
    EXPECT_EQ(r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1),
              "1 product database now holds the waypoints of data cycle 2606.\n");
    EXPECT_EQ(read_file(spoiled), spoiled_before);
    // The other product no longer holds OLDWP, so its waypoints were replaced.
    EXPECT_EQ(test::sql_count(other, "SELECT count(*) FROM NavWPT WHERE WPTName = 'OLDWP'"), 0);
}

// Each remedy names the --targets value of the product it concerns, so a second run can update
// that product alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, PassedOver,
    testing::Values(
        PassedOverCase{"first_empty", ProductIndex{0},
                       [](const std::string& path) { write_file(path, ""); },
                       "<path> is not a product database: the file is empty",
                       "Reinstall Skelmar Builder to put its database back and run again with "
                       "--targets skelmar-builder."},
        PassedOverCase{
            "first_foreign_file", ProductIndex{0},
            [](const std::string& path) { write_file(path, "<html>Service Unavailable</html>\n"); },
            "<path> is not a product database: the file is not an SQLite database",
            "Reinstall Skelmar Builder to put its database back and run again with --targets "
            "skelmar-builder."},
        PassedOverCase{
            "first_read_only", ProductIndex{0},
            [](const std::string& path) { test::mark_read_only(path); }, "read-only",
            "Clear the file's read-only mark and run again with --targets skelmar-builder."},
        PassedOverCase{
            "second_read_only", ProductIndex{5},
            [](const std::string& path) { test::mark_read_only(path); }, "read-only",
            "Clear the file's read-only mark and run again with --targets efis-brannock3."}),
    [](const testing::TestParamInfo<PassedOverCase>& case_info) {
        // Names each case after its name field.
        return std::string(case_info.param.name);
    });

} // namespace
} // namespace quill::cli
