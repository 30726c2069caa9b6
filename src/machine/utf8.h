#pragma once
// UTF-8 for the texts that come in from outside: typed text, key scripts, font tables.

#include <cstddef>
#include <string>
#include <string_view>

namespace askalot {

struct Utf8Char {
    char32_t codePoint = 0;
    std::size_t length = 0;  // bytes it takes; 0: not a valid UTF-8 character
};

// The character that `text` starts with. Overlong forms, surrogates and code points past U+10FFFF are not
// valid, nor is a character cut short by the end of the text.
Utf8Char firstUtf8Char(std::string_view text);

// Appends the UTF-8 form of a valid code point (the page's and the key scripts' text).
void appendUtf8(std::string& text, char32_t codePoint);

}  // namespace askalot
