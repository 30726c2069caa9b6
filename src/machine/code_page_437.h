#pragma once
// Code page 437, the character set of the PC's screen and keyboard, and its Unicode equivalents.

#include <cstdint>
#include <optional>

namespace askalot {

// The character that a code page 437 byte shows (byte 0 shows as a blank).
char32_t unicodeOf(uint8_t ch);
// The byte that shows `codePoint`, if code page 437 has one (a no-break space is byte 255).
std::optional<uint8_t> codePage437Of(char32_t codePoint);

}  // namespace askalot
