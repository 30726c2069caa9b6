#pragma once
// The screen as text, kept beside its pixels for the backends that read it out (the page's mirror for
// screen readers): the character of every cell of the text grid as the program last wrote it, the line
// being typed with its insertion point, what the program printed line by line, and a few words for a
// picture. Pixels alone cannot say what the screen reads. Every change bumps the version.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace askalot {

// What the program printed from one place up to a line end or a move of the cursor; a text that wraps
// stays one line.
struct PrintedLine {
    uint64_t number = 0;  // counts the lines of the run from 1
    int row = 0;          // where it starts
    int column = 0;
    std::string text;  // code page 437 bytes
    bool finished = false;
};

// The line of a line input while the editor waits for a key.
struct TypedLine {
    std::string text;       // code page 437 bytes
    std::size_t point = 0;  // the insertion point, 0 to text.size()
    bool insertMode = false;
    friend bool operator==(const TypedLine&, const TypedLine&) = default;
};

class ScreenText {
public:
    // How many printed lines are kept for a reader that has fallen behind.
    static constexpr std::size_t kPrintedLinesKept = 64;

    ScreenText(int columns, int rows);

    // A blank grid of the new size, nothing typed, no picture words; the line being printed ends.
    void reset(int columns, int rows);
    int columns() const { return columns_; }
    int rows() const { return rows_; }

    // Rows and columns from 1; cells outside the grid read as blanks and are not written.
    uint8_t cell(int row, int column) const;
    void setCell(int row, int column, uint8_t ch);
    // A row's characters as UTF-8, without the blanks at its end.
    std::string rowText(int row) const;
    void clearRow(int row);
    // Rows 2 to lastRow move up one; lastRow becomes blank.
    void scrollUp(int lastRow);
    // All cells blank, the picture's words gone; the line being printed ends.
    void clear();

    // A character the program printed at (row, column): it goes into the cell and onto the line being
    // printed, which it starts if none is.
    void print(int row, int column, uint8_t ch);
    // Ends the line being printed. A line of blanks, or one that repeats the line before it at the same
    // place (a title written over itself), is dropped: it says nothing new.
    void endPrintedLine();
    // The last lines printed, oldest first; the last one may still be growing.
    const std::deque<PrintedLine>& printedLines() const { return printed_; }

    void setTypedLine(std::optional<TypedLine> line);
    const std::optional<TypedLine>& typedLine() const { return typed_; }

    // A few words for what a drawing shows, where no text says it; cleared with the screen.
    void setPictureWords(std::string_view words);
    const std::string& pictureWords() const { return pictureWords_; }

    uint64_t version() const { return version_; }

private:
    bool inGrid(int row, int column) const { return row >= 1 && row <= rows_ && column >= 1 && column <= columns_; }
    std::size_t index(int row, int column) const {
        return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column - 1);
    }

    int columns_;
    int rows_;
    std::vector<uint8_t> cells_;
    std::deque<PrintedLine> printed_;
    uint64_t printedCount_ = 0;
    std::optional<TypedLine> typed_;
    std::string pictureWords_;
    uint64_t version_ = 1;
};

// Code page 437 bytes as UTF-8.
std::string utf8OfCodePage437(std::string_view bytes);

}  // namespace askalot
