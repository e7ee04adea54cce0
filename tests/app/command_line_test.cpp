// Tests of the window's start-up parameters: which counts are taken, and how LEFT and TOP read.
#include "app/command_line.h"

#include "app/error.h"
#include "app/integer_text.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace quill {
namespace {

// Each case pairs a parameter list with the four fields parse_command_line should give;
// std::nullopt means the field stays unset.
struct CommandLineCase {
    std::vector<std::string> parameters;
    std::optional<std::string> folder;
    bool auto_run;
    std::optional<std::string> left;
    std::optional<std::string> top;
};

// Each parameter is printed in brackets so that leading or trailing spaces, which change the
// result, show in a failing case's name.
void PrintTo(const CommandLineCase& c, std::ostream* out) {
    *out << c.parameters.size() << " parameters";
    for (const std::string& p : c.parameters) *out << " [" << p << "]";
}

class ParseCommandLineTest : public testing::TestWithParam<CommandLineCase> {};

// All four fields are compared for every case, so a case that is refused must also leave the
// folder unset and auto_run false.
TEST_P(ParseCommandLineTest, TakesOnlyTheAcceptedCounts) {
    const CommandLineCase& c = GetParam();
    const StartOptions options = parse_command_line(c.parameters);
    EXPECT_EQ(options.folder, c.folder);
    EXPECT_EQ(options.auto_run, c.auto_run);
    EXPECT_EQ(options.left, c.left);
    EXPECT_EQ(options.top, c.top);
}

// Zero, one, two or four parameters are taken, and three or five are refused whole, folder
// included. The folder keeps its spaces (" nav "). Only "start" spelt exactly so sets auto_run:
// "Start", "START" and "start " parse but leave it false. With four parameters, LEFT and TOP are
// kept as text whatever the second word is, as the "later" case shows; they are converted only by
// convert_position.
INSTANTIATE_TEST_SUITE_P(
    Counts, ParseCommandLineTest,
    testing::Values(
        CommandLineCase{{}, std::nullopt, false, std::nullopt, std::nullopt},
        CommandLineCase{{"C:\\Nav\\"}, "C:\\Nav\\", false, std::nullopt, std::nullopt},
        CommandLineCase{{" nav ", "start"}, " nav ", true, std::nullopt, std::nullopt},
        CommandLineCase{{"nav", "Start"}, "nav", false, std::nullopt, std::nullopt},
        CommandLineCase{{"nav", "START"}, "nav", false, std::nullopt, std::nullopt},
        CommandLineCase{{"nav", "start "}, "nav", false, std::nullopt, std::nullopt},
        CommandLineCase{{"nav", "start", "200"}, std::nullopt, false, std::nullopt, std::nullopt},
        CommandLineCase{{"nav", "start", "200", "150"}, "nav", true, "200", "150"},
        CommandLineCase{{"nav", "later", "200", "150"}, "nav", false, "200", "150"},
        CommandLineCase{
            {"nav", "start", "200", "150", "x"}, std::nullopt, false, std::nullopt, std::nullopt}));

// A case whose value is empty expects text_to_integer to throw an Error naming the text.
struct IntegerCase {
    std::string text;
    std::optional<std::int32_t> value; // none: the text does not convert
};

void PrintTo(const IntegerCase& c, std::ostream* out) { *out << "[" << c.text << "]"; }

class IntegerTextTest : public testing::TestWithParam<IntegerCase> {};

// A convertible text must give exactly its value. Any other text must throw, with the text quoted
// in the message; a return without a throw fails the case.
TEST_P(IntegerTextTest, ConvertsOrNamesTheText) {
    const IntegerCase& c = GetParam();
    if (c.value) {
        EXPECT_EQ(text_to_integer(c.text), *c.value);
        return;
    }
    try {
        text_to_integer(c.text);
        FAIL() << "'" << c.text << "' converted";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "'" + c.text + "' is not a valid integer value for Integer type.");
    }
}

// These cases fix the accepted forms. Leading spaces and tabs are skipped, but a trailing space is
// refused ("200 "). "$" and "0x"/"0X" start hexadecimal, with digits of either case. A sign may
// come before the prefix ("-$C8" is -200), but not after it ("$-5"). The range is exactly that of
// int32_t, and hexadecimal does not wrap: "$80000000" is refused. The lowest value is written
// -2147483647 - 1 so that the literal stays an int.
INSTANTIATE_TEST_SUITE_P(
    Texts, IntegerTextTest,
    testing::Values(IntegerCase{"200", 200}, IntegerCase{" 200", 200}, IntegerCase{"\t 200", 200},
                    IntegerCase{"$C8", 200}, IntegerCase{"$c8", 200}, IntegerCase{"0xC8", 200},
                    IntegerCase{"0XC8", 200}, IntegerCase{"+200", 200}, IntegerCase{"-200", -200},
                    IntegerCase{"-$C8", -200}, IntegerCase{"2147483647", 2147483647},
                    IntegerCase{"-2147483648", -2147483647 - 1},
                    IntegerCase{"$7FFFFFFF", 2147483647}, IntegerCase{"200px", std::nullopt},
                    IntegerCase{"", std::nullopt}, IntegerCase{"2147483648", std::nullopt},
                    IntegerCase{"-2147483649", std::nullopt},
                    IntegerCase{"$80000000", std::nullopt},
                    IntegerCase{"99999999999999999999", std::nullopt},
                    IntegerCase{"200 ", std::nullopt}, IntegerCase{"   ", std::nullopt},
                    IntegerCase{"-", std::nullopt}, IntegerCase{"$", std::nullopt},
                    IntegerCase{"0x", std::nullopt}, IntegerCase{"+-5", std::nullopt},
                    IntegerCase{"$-5", std::nullopt}, IntegerCase{"C8", std::nullopt},
                    IntegerCase{"2.5", std::nullopt}));

// " 200" gives 200 after the leading space is skipped, and "$96" gives 9 × 16 + 6 = 150.
TEST(ConvertPositionTest, ReadsLeftThenTop) {
    StartOptions options = parse_command_line({"nav", "start", " 200", "$96"});
    const WindowPosition position = convert_position(options);
    EXPECT_EQ(position.left, 200);
    EXPECT_EQ(position.top, 150);
}

// The lambda gives the thrown message, or "converted" when nothing is thrown.
TEST(ConvertPositionTest, ReportsTheFirstTextThatFails) {
    const auto message_for = [](const std::vector<std::string>& parameters) {
        try {
            convert_position(parse_command_line(parameters));
        } catch (const Error& e) {
            return e.message();
        }
        return std::string("converted");
    };
    // Both texts are bad here, yet only "200px" is named, so LEFT is converted and fails before
    // TOP is read.
    EXPECT_EQ(message_for({"nav", "start", "200px", "top"}),
              "'200px' is not a valid integer value for Integer type.");
    EXPECT_EQ(message_for({"nav", "start", "200", "top"}),
              "'top' is not a valid integer value for Integer type.");
}

} // namespace
} // namespace quill
