#pragma once
// The VGA character fonts of code page 437, baked into the program at build time from Debian's
// console-data fonts. Each glyph row is one byte, the leftmost pixel in the top bit.

#include <cstdint>
#include <span>

namespace askalot {

// 8 glyph rows (cellHeight 8) or 16 (cellHeight 16) for the character `ch`.
std::span<const uint8_t> glyph(uint8_t ch, int cellHeight);

}  // namespace askalot
