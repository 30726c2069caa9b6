#pragma once
// The ASCII character classes of the draw and tune strings, which know nothing of locales.

namespace askalot {

constexpr char asciiUpper(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }
constexpr bool isAsciiDigit(char ch) { return ch >= '0' && ch <= '9'; }
// Blanks and tabs, which the strings skip between their commands.
constexpr bool isBlank(char ch) { return ch == ' ' || ch == '\t'; }

}  // namespace askalot
