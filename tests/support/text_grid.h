#pragma once
// What the text of a cleared 80 x 30 screen should read after some writing, cell by cell: the rules of
// the text screen (the new-row test, the pending cursor, the scrolling text area) on a grid of bytes, to
// hold against a picture of the real screen.

#include <array>
#include <cstdint>
#include <string_view>

namespace askalot::testing {

class TextGrid {
public:
    static constexpr int kColumns = 80;
    static constexpr int kRows = 30;

    TextGrid();

    void locate(int row, int column);
    // Starts on the next row first when the text does not fit in the rest of a row already used.
    void printText(std::string_view text);
    void printLine(std::string_view text);
    // Without the new-row test, as a prompt is written.
    void writeText(std::string_view text);

    uint8_t at(int row, int column) const { return cells_[index(row, column)]; }
    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_; }  // kColumns + 1 while pending

private:
    static std::size_t index(int row, int column) {
        return static_cast<std::size_t>((row - 1) * kColumns + column - 1);
    }
    void write(uint8_t ch);
    void lineEnd();

    std::array<uint8_t, kColumns * kRows> cells_;
    int row_ = 1;
    int column_ = 1;
};

}  // namespace askalot::testing
