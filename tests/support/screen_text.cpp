/*
 * Turns a row of pixel cells back into characters by packing each cell into one byte per pixel row
 * and searching the font for an equal glyph. The search order settles which of several look-alike
 * characters is returned.
 */
#include "support/screen_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "machine/screen.h"
#include "services/fonts.h"

namespace askalot::testing {

namespace {

// Where several characters share a glyph (the blanks 0, 32 and 255, for one), the printable ASCII one wins.
std::vector<uint8_t> candidatesInOrder() {
    std::vector<uint8_t> order;
    for (int ch = 32; ch < 127; ++ch) order.push_back(static_cast<uint8_t>(ch));
    for (int ch = 0; ch < 256; ++ch) {
        if (ch < 32 || ch >= 127) order.push_back(static_cast<uint8_t>(ch));
    }
    return order;
}

char decodeCell(const Screen& screen, int left, int top, int cellWidth, int cellHeight) {
    std::array<uint8_t, 16> bits{};
    for (int y = 0; y < cellHeight && y < 16; ++y) {
        for (int x = 0; x < cellWidth; ++x) {
            if (!screen.contains(left + x, top + y) || screen.pixel(left + x, top + y) == 0) continue;
            // A glyph row is one byte, so a lit pixel in a ninth or later column can match no
            // character.
            if (x >= 8) return '?';
            bits[static_cast<std::size_t>(y)] |= static_cast<uint8_t>(0x80 >> x);
        }
    }
    static const std::vector<uint8_t> order = candidatesInOrder();
    for (const uint8_t ch : order) {
        const auto shape = glyph(ch, cellHeight);
        // Blank cells pack to all zeros and match 32 before 0 or 255 is tried.
        if (std::equal(shape.begin(), shape.end(), bits.begin())) return static_cast<char>(ch);
    }
    return '?';
}

}  // namespace

// The result keeps trailing blanks, so it is always `columns` characters long, and column 1 starts
// at pixel 0.
std::string rowText(const Screen& screen, int row, int columns, int cellWidth, int cellHeight) {
    std::string text;
    for (int column = 1; column <= columns; ++column) {
        text += decodeCell(screen, (column - 1) * cellWidth, (row - 1) * cellHeight, cellWidth, cellHeight);
    }
    return text;
}

}  // namespace askalot::testing
