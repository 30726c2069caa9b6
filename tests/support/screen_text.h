#pragma once
// Reads text back from the pixel screen: each cell is matched against the glyphs of the font.

#include <string>

namespace askalot {
class Screen;
}

namespace askalot::testing {

// The characters of one text row (from 1), '?' for a cell that shows no glyph of the font. Any colour
// other than 0 counts as a glyph pixel; a blank cell reads as a blank.
std::string rowText(const Screen& screen, int row, int columns, int cellWidth, int cellHeight);

}  // namespace askalot::testing
