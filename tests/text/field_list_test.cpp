// Tests of the blank and pipe tokenizers, quoted fields and NULs among them.
#include "text/field_list.h"

#include "app/error.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quill {
namespace {

// Copies every field out through count() and operator[], so that a split can be compared with an
// expected vector in one EXPECT_EQ.
std::vector<std::string> fields(const FieldList& list) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < list.count(); ++i) out.emplace_back(list[i]);
    return out;
}

struct SplitCase {
    std::string line;
    std::vector<std::string> expected;
};

// Prints the line as a quoted, escaped string for a failing case, since lines hold NULs and
// control bytes.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << testing::PrintToString(c.line); }

class BlankTokenizer : public testing::TestWithParam<SplitCase> {};

TEST_P(BlankTokenizer, SplitsIntoFields) {
    FieldList list;
    list.split_blanks(GetParam().line);
    EXPECT_EQ(fields(list), GetParam().expected);
}

// Blanks and tabs separate fields, and so does every control byte below space (0x01, 0x1F, CR,
// VT). Bytes above 0x7F belong to fields. A quote opens a field only at its start: there a doubled
// quote gives one quote, an unclosed quote runs to the end, and "" gives an empty field. Elsewhere
// a quote is kept as a plain byte. A NUL ends the line.
INSTANTIATE_TEST_SUITE_P(
    Lines, BlankTokenizer,
    testing::Values(
        SplitCase{"  37.5  -122.25   ABCDE", {"37.5", "-122.25", "ABCDE"}},
        SplitCase{"37.5\t-122.25\tABCDE", {"37.5", "-122.25", "ABCDE"}},
        SplitCase{"ABC \"D E\" F", {"ABC", "D E", "F"}}, SplitCase{"\"AB\"CD", {"AB", "CD"}},
        SplitCase{"\"say \"\"hi\"\"\" x", {"say \"hi\"", "x"}},
        SplitCase{"\"open quote runs on", {"open quote runs on"}}, SplitCase{"   \t  ", {}},
        SplitCase{"", {}}, SplitCase{std::string("AB\0CD EF", 8), {"AB"}},
        SplitCase{"A\x01"
                  "B\x1F"
                  "C\rD\x0B"
                  "E",
                  {"A", "B", "C", "D", "E"}},
        SplitCase{"Z\xFCrich \xA0x", {"Z\xFCrich", "\xA0x"}},
        SplitCase{"AB\"C D\"", {"AB\"C", "D\""}}, SplitCase{"A \"\" B", {"A", "", "B"}}));

class PipeTokenizer : public testing::TestWithParam<SplitCase> {};

TEST_P(PipeTokenizer, SplitsIntoFields) {
    FieldList list;
    list.split_pipes(GetParam().line);
    EXPECT_EQ(fields(list), GetParam().expected);
}

// Every pipe separates, so n pipes give n + 1 fields: "|" gives two empty ones, while an empty
// line gives none. Blanks stay in fields. A quoted field followed by text becomes two fields ("Q",
// then "x"), and an unclosed quote takes in the rest of the line, pipes included.
INSTANTIATE_TEST_SUITE_P(
    Lines, PipeTokenizer,
    testing::Values(SplitCase{"12|37.5|-122.25|ABCDE", {"12", "37.5", "-122.25", "ABCDE"}},
                    SplitCase{"12||", {"12", "", ""}}, SplitCase{"a||b", {"a", "", "b"}},
                    SplitCase{"|a", {"", "a"}}, SplitCase{"a|", {"a", ""}}, SplitCase{"", {}},
                    SplitCase{" a | b ", {" a ", " b "}}, SplitCase{"1|\"Q\"|2", {"1", "Q", "2"}},
                    SplitCase{"1|\"Q\"x|2", {"1", "Q", "x", "2"}},
                    SplitCase{"1|\"open|2|3", {"1", "open|2|3"}},
                    SplitCase{"1|A|B|C", {"1", "A", "B", "C"}},
                    SplitCase{std::string("a|b\0|c", 6), {"a", "b"}}, SplitCase{"|", {"", ""}},
                    SplitCase{"\"Q\"|", {"Q", ""}}));

// Reading past count() throws an Error whose message carries the index asked for.
TEST(FieldList, AskingPastTheLastFieldNamesTheIndex) {
    FieldList list;
    list.split_blanks("47.5 -122.25");
    EXPECT_EQ(list[1], "-122.25");
    try {
        (void)list[2];
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "List index out of bounds (2)");
    }
}

// The second argument caps the count: reading stops after three fields and the rest of the line is
// ignored. A quoted field counts like any other.
TEST(FieldList, SplitUpToAFieldCountStopsThere) {
    FieldList list;
    list.split_blanks("  47.5  -122.25  abcde ENRT K1 2105", 3);
    EXPECT_EQ(fields(list), (std::vector<std::string>{"47.5", "-122.25", "abcde"}));
    list.split_blanks("47.5 \"-122.25\"", 3);
    EXPECT_EQ(fields(list), (std::vector<std::string>{"47.5", "-122.25"}));
}

} // namespace
} // namespace quill
