// Tests of reading number texts to the nearest double, refusing others, and writing numbers back.
#include "text/number_text.h"

#include "app/error.h"

#include <gtest/gtest.h>
#include <string>

namespace quill {
namespace {

struct NumberCase {
    std::string text;
    double value;
};

// Quotes and escapes the text, since cases hold blanks and long runs of digits.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << testing::PrintToString(c.text); }

class Numbers : public testing::TestWithParam<NumberCase> {};

// The two entry points must agree. value starts at -1 so that a parse which never writes it does
// not pass a case whose value is 0.
TEST_P(Numbers, GiveTheNearestDouble) {
    double value = -1.0;
    ASSERT_TRUE(parse_number(GetParam().text, value));
    EXPECT_EQ(value, GetParam().value);
    EXPECT_EQ(text_to_number(GetParam().text), GetParam().value);
}

// Blanks before or after, a plus sign, no digit before or after the point, and E in either case
// are all accepted. 9007199254740993 is 2^53 + 1, which no double holds; it lies halfway between
// two doubles and rounds to the even one, 2^53.
INSTANTIATE_TEST_SUITE_P(Texts, Numbers,
                         testing::Values(NumberCase{" 37.5", 37.5}, NumberCase{"37.5  ", 37.5},
                                         NumberCase{"+37.5", 37.5}, NumberCase{"-.5", -0.5},
                                         NumberCase{"5.", 5.0}, NumberCase{"1.5E3", 1500.0},
                                         NumberCase{"1.5e-3", 0.0015}, NumberCase{"2E+2", 200.0},
                                         NumberCase{"-033.940333", -33.940333},
                                         NumberCase{"0", 0.0}, NumberCase{"3E-5", 0.00003},
                                         NumberCase{"0.1", 0.1},
                                         NumberCase{"0.30000000000000004", 0.30000000000000004},
                                         NumberCase{"9007199254740993", 9007199254740992.0}));

// Below half the smallest denormal the nearest double is zero; the denormals
// themselves are numbers as well.
const std::string kTinyFraction = "0." + std::string(400, '0') + "1";
// 0.00111…e-321 is about 1.1e-324, below half the smallest denormal (about 2.47e-324), so it
// becomes zero however many digits follow.
const std::string kTinyManyDigits = "0.00" + std::string(400, '1') + "e-321";

// The two texts around 2.470328e-324 lie just below and just above half the smallest denormal, so
// the first rounds to zero and the second to that denormal. An exponent with twenty-odd digits
// must give zero without overflowing the exponent count.
INSTANTIATE_TEST_SUITE_P(
    Underflow, Numbers,
    testing::Values(NumberCase{"1e-400", 0.0}, NumberCase{"-1e-400", -0.0},
                    NumberCase{" 1E-400 ", 0.0}, NumberCase{"2.4703282292062327e-324", 0.0},
                    NumberCase{"2.4703282292062328e-324", 4.9406564584124654e-324},
                    NumberCase{"1e-310", 1e-310}, NumberCase{"1e-99999999999999999999999", 0.0},
                    NumberCase{kTinyFraction, 0.0}, NumberCase{kTinyManyDigits, 0.0},
                    NumberCase{std::string(400, '0') + ".0001e-321", 0.0}));

class NotNumbers : public testing::TestWithParam<std::string> {};

// Both entry points refuse the text, and the message repeats it between single quotes.
TEST_P(NotNumbers, AreRejectedNamingTheText) {
    double value = 0.0;
    EXPECT_FALSE(parse_number(GetParam(), value));
    try {
        (void)text_to_number(GetParam());
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "'" + GetParam() + "' is not a valid floating point value");
    }
}

// A comma, a blank inside the number, a leading tab (unlike a leading space), a lone sign, a
// missing exponent, hex, inf and nan are all refused.
INSTANTIATE_TEST_SUITE_P(Texts, NotNumbers,
                         testing::Values("37,5", "1 000", "", " ", "37.5x", "\t37.5", "+", "-",
                                         "+-5", "1.2.3", "E5", "1E", "1E+", "0x10", "inf", "nan",
                                         "1,000.5"));

// Past the largest double there is no nearest number: refused, not infinity.
INSTANTIATE_TEST_SUITE_P(Overflow, NotNumbers,
                         testing::Values("1e400", "-1e400", "1e99999999999999999999999",
                                         "0.0001e313", std::string(400, '9'),
                                         std::string(400, '1') + "e-80",
                                         "0." + std::string(400, '0') + "1e800"));

// The message is shown as UTF-8 text: source bytes are decoded as values are.
struct MessageCase {
    std::string text;
    std::string shown;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << testing::PrintToString(c.text); }

class NumberMessages : public testing::TestWithParam<MessageCase> {};

// The message shows the refused text converted to UTF-8 rather than its raw source bytes.
TEST_P(NumberMessages, ShowTheTextDecoded) {
    try {
        (void)text_to_number(GetParam().text);
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(),
                  "'" + GetParam().shown + "' is not a valid floating point value");
    }
}

// A lone byte above 0x7F becomes its UTF-8 form, two bytes for 0xB0 and three for 0x80. Text that
// is already UTF-8 stays as it is. An escape byte, and 0x81, which has no mapping, appear as \x
// plus two hex digits, so they cannot act on a terminal.
INSTANTIATE_TEST_SUITE_P(Texts, NumberMessages,
                         testing::Values(MessageCase{"47\xB0"
                                                     "30'",
                                                     "47\xC2\xB0"
                                                     "30'"},
                                         MessageCase{"\x80"
                                                     "12",
                                                     "\xE2\x82\xAC"
                                                     "12"},
                                         MessageCase{"47\xC2\xB0", "47\xC2\xB0"},
                                         MessageCase{"47\x1B[2J", "47\\x1B[2J"},
                                         MessageCase{"\x81"
                                                     "5",
                                                     "\\x81"
                                                     "5"}));

struct FormatCase {
    double value;
    std::string text;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.text; }

class Formatting : public testing::TestWithParam<FormatCase> {};

// The form is general with 15 significant digits and no trailing zeros. The exponent is written as
// E with no plus sign or leading zeros, and is used below 1e-4 or once the integer part needs more
// than 15 digits. -0.0 is written as 0. The binary noise in 37.5 + 0.05 rounds away at 15 digits,
// giving 37.55, and 1/3 ends after fifteen 3s.
TEST_P(Formatting, WritesGeneralFormWithFifteenDigits) {
    EXPECT_EQ(format_number(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Formatting,
    testing::Values(
        FormatCase{40.0, "40"}, FormatCase{-99.99, "-99.99"}, FormatCase{0.00003, "3E-5"},
        FormatCase{-0.00005, "-5E-5"}, FormatCase{1.5e-10, "1.5E-10"}, FormatCase{0.0001, "0.0001"},
        FormatCase{0.0, "0"}, FormatCase{-0.0, "0"}, FormatCase{37.5 + (37.6 - 37.5) / 2, "37.55"},
        FormatCase{-122.25, "-122.25"}, FormatCase{1.0 / 3, "0.333333333333333"},
        FormatCase{2.0 / 3, "0.666666666666667"}, FormatCase{999999999999999.0, "999999999999999"},
        FormatCase{1e15, "1E15"}, FormatCase{123456789012345678.0, "1.23456789012346E17"}));

} // namespace
} // namespace quill
