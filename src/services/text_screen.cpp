/*
 * Draws text as pixels and keeps the screen's text record in step with them. Printing goes down
 * from whole texts to writeCharacter, which draws one cell, records the character and moves the
 * cursor; nextRow starts a new row or scrolls. The cursor may rest one column past the row's end,
 * and the wrap then waits for the next character. The bottom row stays out of scrolling whether or
 * not the key line is shown. The grid measures are copies, so applyMode has to run after a mode
 * change.
 */
#include "services/text_screen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "machine/screen.h"
#include "services/fonts.h"
#include "services/graphics_screen.h"
#include "services/programming_error.h"

namespace askalot {

namespace {

// Each function key takes 8 columns of the bottom row: its number, its (empty) label, a blank.
constexpr int kKeyLineEntryWidth = 8;

}  // namespace

// Goes through setCursor so that the screen's own cursor starts at the same place as the members.
TextScreen::TextScreen(Screen& screen) : screen_(screen) { setCursor(1, 1); }

void TextScreen::applyMode(const ScreenMode& mode) {
    columns_ = mode.columns;
    rows_ = mode.rows;
    cellWidth_ = mode.cellWidth;
    cellHeight_ = mode.cellHeight;
    colours_ = mode.colours;
    textColour_ = 15;
    setCursor(1, 1);
    // Comes last because the key line is drawn with the new grid and text colour.
    if (keyLineShown_) drawKeyLine();
}

void TextScreen::printText(std::string_view text) {
    // The new-row test is made once, for the whole text: a text that does not fit in the rest of the row
    // starts on the next one, unless the row is still empty.
    const int used = cursorColumn_ - 1;
    // With 80 columns and the cursor at 71, 10 characters still fit and leave the cursor at 81,
    // while 11 start on the next row.
    if (used > 0 && static_cast<int>(text.size()) > columns_ - used) lineEnd();
    for (const char ch : text) writeCharacter(static_cast<uint8_t>(ch));
}

void TextScreen::printLine(std::string_view text) {
    printText(text);
    lineEnd();
}

void TextScreen::printNumber(float value) { printText(numberForm(value)); }

void TextScreen::printLinesAt(std::span<const PlacedLine> lines) {
    for (const PlacedLine& line : lines) {
        locate(line.row, line.column);
        printLine(line.text);
    }
}

void TextScreen::locate(int row, int column) {
    // A shown key line takes the bottom row away from locate.
    const int lastRow = keyLineShown_ ? rows_ - 1 : rows_;
    if (row < 1 || row > lastRow || column < 1 || column > columns_) {
        reportProgrammingError("locate outside the text grid", std::to_string(row) + "," + std::to_string(column), 0);
        return;
    }
    screen_.text().endPrintedLine();
    setCursor(row, column);
}

void TextScreen::setColour(int foreground) {
    if (foreground < 0 || foreground >= colours_) {
        reportProgrammingError("text colour outside the mode's colours", std::to_string(foreground), 0);
        return;
    }
    textColour_ = foreground;
}

void TextScreen::clearScreen() {
    screen_.fillRect(0, 0, screen_.width(), screen_.height(), 0);
    screen_.text().clear();
    if (keyLineShown_) drawKeyLine();
    setCursor(1, 1);
    if (screen_.mode() != kTextMode.number && graphics_ != nullptr) graphics_->resetAfterClear(textColour_);
}

void TextScreen::hideKeyLine() {
    if (!keyLineShown_) return;
    keyLineShown_ = false;
    clearRow(rows_);
}

void TextScreen::toggleKeyLine() {
    if (keyLineShown_) {
        hideKeyLine();
    } else {
        keyLineShown_ = true;
        drawKeyLine();
    }
}

void TextScreen::writeCharacter(uint8_t ch) {
    // After a full row the text goes on at the start of the next: still the same printed line.
    if (cursorColumn_ > columns_) nextRow();
    drawCell(cursorRow_, cursorColumn_, ch);
    screen_.text().print(cursorRow_, cursorColumn_, ch);
    // After the last column this leaves the cursor at columns_ + 1, so that filling a row does not
    // scroll the area before more text comes.
    setCursor(cursorRow_, cursorColumn_ + 1);
}

void TextScreen::lineEnd() {
    screen_.text().endPrintedLine();
    nextRow();
}

void TextScreen::showTypedLine(std::optional<TypedLine> line) { screen_.text().setTypedLine(std::move(line)); }

void TextScreen::nextRow() {
    // From the bottom row of the text area (or the key line's row below it) the area scrolls instead.
    if (cursorRow_ >= rows_ - 1) {
        scrollTextArea();
        // With 25 rows this is row 24, also when the cursor came from row 25; the max keeps a
        // one-row grid on row 1.
        setCursor(std::max(rows_ - 1, 1), 1);
    } else {
        setCursor(cursorRow_ + 1, 1);
    }
}

void TextScreen::drawCell(int row, int column, uint8_t ch) {
    if (row < 1 || row > rows_ || column < 1 || column > columns_) return;
    const auto bits = glyph(ch, cellHeight_);
    const int left = (column - 1) * cellWidth_;
    const int top = (row - 1) * cellHeight_;
    screen_.text().setCell(row, column, ch);
    for (int y = 0; y < cellHeight_; ++y) {
        const uint8_t line = y < static_cast<int>(bits.size()) ? bits[static_cast<std::size_t>(y)] : 0;
        for (int x = 0; x < cellWidth_; ++x) {
            // Bit 7 is the leftmost pixel; in wider cells the columns past the eighth stay dark.
            // Unlit pixels are written as 0, which removes what the cell showed before.
            const bool lit = x < 8 && (line & (0x80 >> x)) != 0;
            screen_.plot(left + x, top + y, lit ? static_cast<uint8_t>(textColour_) : 0);
        }
    }
}

void TextScreen::invertCell(int row, int column, CellCursor shape) {
    if (row < 1 || row > rows_ || column < 1 || column > columns_) return;
    const int left = (column - 1) * cellWidth_;
    const int top = (row - 1) * cellHeight_;
    const int first = shape == CellCursor::LowerHalf ? cellHeight_ / 2 : 0;
    for (int y = first; y < cellHeight_; ++y) {
        for (int x = 0; x < cellWidth_; ++x) {
            if (!screen_.contains(left + x, top + y)) continue;
            // Exclusive or undoes itself: with text colour 15 a pixel of 0 becomes 15 and then 0
            // again, so a second call with the same shape and colour restores the cell.
            const uint8_t inverted = screen_.pixel(left + x, top + y) ^ static_cast<uint8_t>(textColour_);
            screen_.plot(left + x, top + y, inverted);
        }
    }
}

void TextScreen::scrollTextArea() {
    const int areaRows = rows_ - 1;
    if (areaRows < 1) return;
    // Never past the pixels the screen has, whatever grid it was told.
    const int pixelRows = std::min((areaRows - 1) * cellHeight_, screen_.height() - cellHeight_);
    if (pixelRows > 0) screen_.moveRows(cellHeight_, 0, pixelRows);
    screen_.text().scrollUp(areaRows);
    clearRow(areaRows);
}

void TextScreen::setCursor(int row, int column) {
    cursorRow_ = row;
    cursorColumn_ = column;
    screen_.setCursor(row, column);
}

void TextScreen::drawKeyLine() {
    clearRow(rows_);
    // 80 columns give keys 1 to 10, 40 give 1 to 5. The cells are drawn directly, so the cursor
    // stays put.
    for (int key = 1; key <= columns_ / kKeyLineEntryWidth; ++key) {
        std::string entry = std::to_string(key);
        entry.resize(kKeyLineEntryWidth, ' ');
        const int first = (key - 1) * kKeyLineEntryWidth + 1;
        for (int i = 0; i < kKeyLineEntryWidth; ++i) {
            drawCell(rows_, first + i, static_cast<uint8_t>(entry[static_cast<std::size_t>(i)]));
        }
    }
}

void TextScreen::clearRow(int row) {
    screen_.fillRect(0, (row - 1) * cellHeight_, columns_ * cellWidth_, cellHeight_, 0);
    screen_.text().clearRow(row);
}

}  // namespace askalot
