/*
 * Models text output on a byte grid, where each character written or line ended moves the cursor
 * and may scroll the rows above the bottom one.
 */
#include "support/text_grid.h"

#include <algorithm>

namespace askalot::testing {

TextGrid::TextGrid() { cells_.fill(' '); }

void TextGrid::locate(int row, int column) {
    row_ = row;
    column_ = column;
}

void TextGrid::printText(std::string_view text) {
    const int used = column_ - 1;
    // At column 71 ten cells remain: 10 characters stay on the row, 11 start the next.
    if (used > 0 && static_cast<int>(text.size()) > kColumns - used) lineEnd();
    writeText(text);
}

void TextGrid::printLine(std::string_view text) {
    printText(text);
    lineEnd();
}

void TextGrid::writeText(std::string_view text) {
    for (const char ch : text) write(static_cast<uint8_t>(ch));
}

void TextGrid::write(uint8_t ch) {
    // A full row wraps only when another character comes, so filling column 80 does not scroll
    // yet.
    if (column_ > kColumns) lineEnd();
    cells_[index(row_, column_)] = ch;
    ++column_;
}

void TextGrid::lineEnd() {
    column_ = 1;
    // The text area is rows 1 to 29; below its last row it scrolls, and the bottom row stays.
    if (row_ < kRows - 1) {
        ++row_;
        return;
    }
    row_ = kRows - 1;
    std::copy(cells_.begin() + index(2, 1), cells_.begin() + index(kRows, 1), cells_.begin());
    std::fill(cells_.begin() + index(kRows - 1, 1), cells_.begin() + index(kRows, 1), ' ');
}

}  // namespace askalot::testing
