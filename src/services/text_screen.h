#pragma once
// Text on the pixel screen: a cursor on the text grid of the current mode, the text colour, writing texts
// and numbers with the new-row and pending-cursor rules, the scrolling text area and the function-key line.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "machine/screen_mode.h"
#include "machine/screen_text.h"

namespace askalot {

class Screen;
class GraphicsScreen;

enum class CellCursor : uint8_t { Whole, LowerHalf };

// A line of text at its place on the text grid.
struct PlacedLine {
    int row;
    int column;
    std::string_view text;
};

class TextScreen {
public:
    explicit TextScreen(Screen& screen);

    // The graphics side, told about clears in a graphics mode; a GraphicsScreen attaches itself.
    void attach(GraphicsScreen* graphics) { graphics_ = graphics; }

    // After a real mode change: the new grid, text colour 15, cursor home, key line redrawn if shown.
    void applyMode(const ScreenMode& mode);

    void printText(std::string_view text);
    void printLine(std::string_view text = {});
    void printNumber(float value);
    // Each line with printLine after moving to its place.
    void printLinesAt(std::span<const PlacedLine> lines);
    void locate(int row, int column);
    void setColour(int foreground);
    void clearScreen();
    void hideKeyLine();
    void toggleKeyLine();

    // For the line editor and the break stop: one character at the cursor with the pending rule (no
    // new-row test), a line end, and direct cell access. Cells outside the grid are left alone.
    void writeCharacter(uint8_t ch);
    void lineEnd();
    void drawCell(int row, int column, uint8_t ch);
    void invertCell(int row, int column, CellCursor shape);
    // Rows 2 to rows - 1 move up one character row; row rows - 1 becomes colour 0.
    void scrollTextArea();
    // The line being typed, for those who read the screen as text; none outside line input.
    void showTypedLine(std::optional<TypedLine> line);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int cursorRow() const { return cursorRow_; }
    int cursorColumn() const { return cursorColumn_; }  // columns() + 1 while pending
    int textColour() const { return textColour_; }
    bool keyLineShown() const { return keyLineShown_; }

    // Moves the cursor without the range rules of locate (the editor walks its line with it).
    void setCursor(int row, int column);

private:
    // To column 1 of the next row, or the text area scrolls.
    void nextRow();
    void drawKeyLine();
    void clearRow(int row);

    Screen& screen_;
    GraphicsScreen* graphics_ = nullptr;
    int columns_ = kTextMode.columns;
    int rows_ = kTextMode.rows;
    int cellWidth_ = kTextMode.cellWidth;
    int cellHeight_ = kTextMode.cellHeight;
    int colours_ = kTextMode.colours;
    int cursorRow_ = 1;
    int cursorColumn_ = 1;
    int textColour_ = 7;  // the start-up text mode's light grey
    bool keyLineShown_ = false;
};

// The number form of printNumber: sign or blank, up to 7 significant digits, trailing blank.
std::string numberForm(float value);

}  // namespace askalot
