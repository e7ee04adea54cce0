// Tests of decoding source bytes, UTF-8 and Windows-1252 mixed.
#include "text/text_encoding.h"

#include <gtest/gtest.h>
#include <string>

namespace quill {
namespace {

// One input and the text expected from it; ToUtf8 expects plain UTF-8 here, while ShownText
// expects the text with escapes.
struct EncodingCase {
    std::string bytes;
    std::string utf8;
};

// When a case fails, gtest prints only its input, and PrintToString escapes bytes that are not
// printable.
void PrintTo(const EncodingCase& c, std::ostream* os) { *os << testing::PrintToString(c.bytes); }

class ToUtf8 : public testing::TestWithParam<EncodingCase> {};

TEST_P(ToUtf8, KeepsUtf8AndReadsOtherBytesAsWindows1252) {
    EXPECT_EQ(to_utf8(GetParam().bytes), GetParam().utf8);
}

// Valid UTF-8 sequences pass through unchanged, even in a string that also holds Windows-1252
// bytes. A byte that starts no valid sequence is read on its own as Windows-1252. That covers a
// lone C3, the overlong C0 AF and the surrogate encoding ED A0 80, so ED A0 80 becomes C3 AD, C2
// A0, E2 82 AC. Byte 0x81, undefined in Windows-1252, becomes C2 81.
INSTANTIATE_TEST_SUITE_P(
    Texts, ToUtf8,
    testing::Values(EncodingCase{"PLAIN", "PLAIN"},
                    EncodingCase{"Riesa-G\xC3\xB6hlis", "Riesa-G\xC3\xB6hlis"},
                    EncodingCase{"Zweibr\xFC"
                                 "cken",
                                 "Zweibr\xC3\xBC"
                                 "cken"},
                    EncodingCase{"\xE9t\xE9 G\xC3\xB6hlis", "\xC3\xA9t\xC3\xA9 G\xC3\xB6hlis"},
                    EncodingCase{"\x80", "\xE2\x82\xAC"}, EncodingCase{"\x81", "\xC2\x81"},
                    EncodingCase{"\xC3", "\xC3\x83"}, EncodingCase{"\xC0\xAF", "\xC3\x80\xC2\xAF"},
                    EncodingCase{"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"}));

class ShownText : public testing::TestWithParam<EncodingCase> {};

// What a message shows of source bytes: their text, and every byte of a
// control character escaped, so that nothing raw reaches a terminal.
TEST_P(ShownText, EscapesEachByteOfAControlCharacter) {
    EXPECT_EQ(shown_text(GetParam().bytes), GetParam().utf8);
}

// Tab is kept, but NUL, CR, LF and ESC each become \xNN, while the "[31m" after ESC stays as text.
// The third case is built with a length of 9 because its first byte is NUL. Undefined Windows-1252
// bytes are escaped as their source byte, not as their UTF-8 form. The UTF-8 pair C2 9B is escaped
// byte by byte, while C2 A0 is not a control and is kept.
INSTANTIATE_TEST_SUITE_P(
    Texts, ShownText,
    testing::Values(EncodingCase{"PLAIN text\twith a tab", "PLAIN text\twith a tab"},
                    EncodingCase{"Zweibr\xFC"
                                 "cken G\xC3\xB6hlis \x80",
                                 "Zweibr\xC3\xBC"
                                 "cken G\xC3\xB6hlis \xE2\x82\xAC"},
                    EncodingCase{std::string("\x00\x01\r\n\x1B[31m", 9),
                                 "\\x00\\x01\\x0D\\x0A\\x1B[31m"},
                    EncodingCase{"\x7F", "\\x7F"},
                    // Undefined in Windows-1252, and C1 controls written as UTF-8.
                    EncodingCase{"\x81\x8D\x8F\x90\x9D", "\\x81\\x8D\\x8F\\x90\\x9D"},
                    EncodingCase{"\xC2\x9B"
                                 "1m",
                                 "\\xC2\\x9B"
                                 "1m"},
                    EncodingCase{"\xC2\xA0", "\xC2\xA0"}));

} // namespace
} // namespace quill
