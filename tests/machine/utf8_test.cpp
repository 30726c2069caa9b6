#include "machine/utf8.h"

#include <gtest/gtest.h>

namespace askalot {
namespace {

struct Utf8Case {
    std::string_view text;
    char32_t codePoint;
    std::size_t length;  // 0: not valid
};

TEST(Utf8, DecodesTheFirstCharacterOrRefusesIt) {
    const Utf8Case kCases[] = {
        {"Az", 'A', 1},
        {"\x7F", 0x7F, 1},
        {"\xC2\x80", 0x80, 2},   // the smallest of two bytes
        {"\xC3\xA9x", 0xE9, 2},  // e acute, then a letter not taken
        {"\xDF\xBF", 0x7FF, 2},
        {"\xE0\xA0\x80", 0x800, 3},        // the smallest of three bytes
        {"\xE2\x82\xAC", 0x20AC, 3},       // the euro sign
        {"\xED\x9F\xBF", 0xD7FF, 3},       // just below the surrogates
        {"\xEF\xBB\xBF", 0xFEFF, 3},       // the byte order mark is a character like any other
        {"\xF0\x90\x80\x80", 0x10000, 4},  // the smallest of four bytes
        {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
        {"", 0, 0},
        {"\x80", 0, 0},  // a continuation byte leads
        {"\xFF", 0, 0},
        {"\xF8\x88\x80\x80\x80", 0, 0},  // five bytes
        {"\xC3", 0, 0},                  // cut short
        {"\xE2\x82", 0, 0},
        {"\xC3"
         "A",
         0, 0},  // a continuation missing
        {"\xE2\x28\xA1", 0, 0},
        {"\xC0\xBC", 0, 0},  // an overlong '<'
        {"\xC1\xBF", 0, 0},
        {"\xE0\x9F\xBF", 0, 0},      // an overlong U+07FF
        {"\xF0\x8F\xBF\xBF", 0, 0},  // an overlong U+FFFF
        {"\xED\xA0\x80", 0, 0},      // a surrogate
        {"\xED\xBF\xBF", 0, 0},
        {"\xF4\x90\x80\x80", 0, 0},  // past U+10FFFF
    };
    for (const Utf8Case& c : kCases) {
        const Utf8Char decoded = firstUtf8Char(c.text);
        EXPECT_EQ(decoded.length, c.length) << testing::PrintToString(std::string(c.text));
        if (c.length != 0) {
            EXPECT_EQ(decoded.codePoint, c.codePoint) << testing::PrintToString(std::string(c.text));
        }
    }
}

TEST(Utf8, EncodesWhatItDecodes) {
    for (const char32_t codePoint :
         {U'A', U'\x7F', U'\x80', U'\xE9', U'\x7FF', U'\x800', U'\x2302', U'\xFFFF', U'\x10000', U'\x10FFFF'}) {
        std::string text;
        appendUtf8(text, codePoint);
        const Utf8Char decoded = firstUtf8Char(text);
        EXPECT_EQ(decoded.codePoint, codePoint);
        EXPECT_EQ(decoded.length, text.size()) << static_cast<unsigned>(codePoint);
    }
}

}  // namespace
}  // namespace askalot
