/*
 * Prints, scrolls, clears and inverts text on an in-memory screen, then reads the pixels back as
 * characters or colours to see what was really drawn. The fixture enters mode 12 before each of
 * its tests; `enter` can switch to another grid, and the row readers follow the grid entered last.
 * Rows and columns count from 1 but pixels from 0, so the checks convert between them.
 */
#include "services/text_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "machine/screen.h"
#include "services/fonts.h"
#include "services/graphics_screen.h"
#include "support/screen_text.h"

namespace askalot {
namespace {

using testing::rowText;

class TextScreenTest : public ::testing::Test {
protected:
    // The pixels are resized before the text screen learns of the grid, because applyMode may draw
    // at once: a key line that is shown is redrawn there.
    void enter(const ScreenMode& grid) {
        grid_ = grid;
        screen.reset(grid.number, grid.width, grid.height);
        text.applyMode(grid);
    }
    void SetUp() override { enter(kMode12); }
    std::string row(int r) const { return rowText(screen, r, grid_.columns, 8, grid_.cellHeight); }
    // `length` characters read from (r, c) on, wrapping at the row end.
    std::string cellsFrom(int r, int c, int length) const {
        std::string out;
        for (int i = 0; i < length; ++i) {
            // Zero-based column counted on from row r: with 80 columns, character i = 80 of a text
            // from column 1 has offset 80 and is read from row r + 1, index 0.
            const int offset = c - 1 + i;
            out += row(r + offset / grid_.columns)[static_cast<std::size_t>(offset % grid_.columns)];
        }
        return out;
    }
    // Looks at the pixels themselves, so a leftover drawing counts as well as a leftover
    // character. With 16-pixel cells, row 2 covers y = 16 to 31.
    bool rowIsBlank(int r) const {
        for (int y = (r - 1) * grid_.cellHeight; y < r * grid_.cellHeight; ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                if (screen.pixel(x, y) != 0) return false;
            }
        }
        return true;
    }

    // Declared before `text`, which is built over it: members are constructed in this order.
    Screen screen;
    TextScreen text{screen};
    ScreenMode grid_{};
};

// Holds no blanks, so a cell left undrawn cannot pass for a written one.
std::string letters(int length) {
    std::string out;
    for (int i = 0; i < length; ++i) out += static_cast<char>('a' + i % 26);
    return out;
}

// From (12, 15) there are 66 columns left, so 70 letters go to row 13 and end at column 71. A text
// that fills its row exactly leaves the cursor at 81: the line end is held back until more is
// written.
TEST_F(TextScreenTest, NewRowRuleAndPendingCursor) {
    struct Case {
        int row, column, length;
        int firstRow, firstColumn;  // where the text's first character lands
        int endRow, endColumn;      // the cursor afterwards (81 = pending)
    };
    // clang-format off
    const Case cases[] = {
        {5, 70, 20, 6, 1, 6, 21},   // 11 columns left: a line end first
        {5, 61, 20, 5, 61, 5, 81},  // fits exactly: ends pending
        {5, 70, 11, 5, 70, 5, 81},
        {5, 1, 100, 5, 1, 6, 21},  // longer than a row: wraps, no line end before
        {5, 1, 80, 5, 1, 5, 81},
        {5, 1, 81, 5, 1, 6, 2},
        {12, 15, 70, 13, 1, 13, 71},
        {5, 2, 80, 6, 1, 6, 81},  // too long for the rest of the row: new row, then fills it
        {5, 70, 0, 5, 70, 5, 70},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << c.row << " column " << c.column << " length " << c.length);
        text.clearScreen();
        text.locate(c.row, c.column);
        const std::string written = letters(c.length);
        text.printText(written);
        EXPECT_EQ(cellsFrom(c.firstRow, c.firstColumn, c.length), written);
        EXPECT_EQ(text.cursorRow(), c.endRow);
        EXPECT_EQ(text.cursorColumn(), c.endColumn);
        // The screen holds a cursor position too, and it has to match the text screen's, even at
        // 81.
        EXPECT_EQ(screen.cursorRow(), c.endRow);
        EXPECT_EQ(screen.cursorColumn(), c.endColumn);
    }
}

TEST_F(TextScreenTest, PendingCursorAfterFullRow) {
    text.locate(5, 61);
    text.printText(letters(20));
    // Columns 61 to 80 are full, so a line end is already owed. The empty line's own end settles
    // it, and the cursor stops at row 6, not 7.
    text.printLine("");
    EXPECT_EQ(text.cursorRow(), 6);
    EXPECT_EQ(text.cursorColumn(), 1);

    // A text written while pending makes exactly one line end too.
    text.locate(8, 71);
    text.printText(letters(10));
    text.printText("xy");
    EXPECT_EQ(row(9).substr(0, 3), "xy ");
    EXPECT_TRUE(rowIsBlank(10));
}

TEST_F(TextScreenTest, NumberFollowsPrintingRules) {
    text.locate(15, 20);
    text.printText("Your score is:");
    EXPECT_EQ(text.cursorColumn(), 34);
    // A number is written with a blank on both sides: from column 34, " 30 " takes four cells and
    // leaves the cursor at 38.
    text.printNumber(30);
    EXPECT_EQ(row(15).substr(19, 19), "Your score is: 30  ");
    EXPECT_EQ(text.cursorColumn(), 38);

    // The number's blanks count for the new-row test: " 100 " needs 5 columns.
    text.locate(16, 77);
    text.printNumber(100);
    EXPECT_EQ(text.cursorRow(), 17);
    EXPECT_EQ(row(17).substr(0, 5), " 100 ");
}

TEST_F(TextScreenTest, LineEndOnLastTextRowScrollsTheTextAreaOnly) {
    for (const ScreenMode& grid : {kMode12, kMode13}) {
        SCOPED_TRACE(grid.number);
        enter(grid);
        const int bottom = grid.rows;
        text.locate(1, 1);
        text.printText("first");
        text.locate(2, 1);
        text.printText("second");
        text.locate(bottom, 1);
        text.printText("bottom");
        // A picture in the text area moves with the text.
        screen.plot(3, 9 * grid.cellHeight + 1, 5);

        text.locate(bottom - 1, 1);
        // The line end scrolls by one row: "first" is lost, "second" climbs to row 1 and "last" to
        // bottom - 2, while the bottom row keeps its text.
        text.printLine("last");
        EXPECT_EQ(row(1).substr(0, 7), "second ");
        EXPECT_EQ(row(bottom - 2).substr(0, 5), "last ");
        EXPECT_TRUE(rowIsBlank(bottom - 1));
        EXPECT_EQ(row(bottom).substr(0, 7), "bottom ");
        EXPECT_EQ(screen.pixel(3, 8 * grid.cellHeight + 1), 5);
        EXPECT_EQ(screen.pixel(3, 9 * grid.cellHeight + 1), 0);
        EXPECT_EQ(text.cursorRow(), bottom - 1);
        EXPECT_EQ(text.cursorColumn(), 1);

        // A line end from the bottom row itself goes to the last text row and scrolls; row `bottom` stays.
        text.locate(bottom, 8);
        text.lineEnd();
        EXPECT_EQ(text.cursorRow(), bottom - 1);
        EXPECT_EQ(row(bottom - 3).substr(0, 5), "last ");
        EXPECT_EQ(row(bottom).substr(0, 7), "bottom ");
    }
}

std::string keyLineText(int keys) {
    std::string expected;
    for (int k = 1; k <= keys; ++k) {
        std::string entry = std::to_string(k);
        // Eight columns an entry, whatever its digits: 80 columns hold ten entries, and "10" is
        // followed by six blanks.
        entry.resize(8, ' ');
        expected += entry;
    }
    return expected;
}

TEST_F(TextScreenTest, KeyLineOnBottomRow) {
    for (const ScreenMode& grid : {kMode12, kMode13}) {
        SCOPED_TRACE(grid.number);
        enter(grid);
        text.toggleKeyLine();
        EXPECT_EQ(row(grid.rows), keyLineText(grid.columns / 8));
        EXPECT_TRUE(rowIsBlank(grid.rows - 1));

        // Redrawn by a clear and by a mode change while shown.
        text.clearScreen();
        EXPECT_EQ(row(grid.rows), keyLineText(grid.columns / 8));
        screen.reset(grid.number, grid.width, grid.height);
        text.applyMode(grid);
        EXPECT_EQ(row(grid.rows), keyLineText(grid.columns / 8));

        text.hideKeyLine();
        EXPECT_FALSE(text.keyLineShown());
        EXPECT_TRUE(rowIsBlank(grid.rows));
        text.toggleKeyLine();
        text.toggleKeyLine();
        EXPECT_TRUE(rowIsBlank(grid.rows));
    }
}

TEST_F(TextScreenTest, ClearScreenBlanksHomesAndResetsGraphics) {
    GraphicsScreen graphics(screen, text);
    screen.fillRect(0, 0, 640, 480, 9);
    text.locate(7, 7);
    text.setColour(4);
    text.clearScreen();
    EXPECT_TRUE(std::all_of(screen.pixels().begin(), screen.pixels().end(), [](uint8_t p) { return p == 0; }));
    EXPECT_EQ(text.cursorRow(), 1);
    EXPECT_EQ(text.cursorColumn(), 1);
    EXPECT_EQ(screen.cursorRow(), 1);
    // No graphics call was made: the clear itself must bring the drawing colour to the text colour
    // and the last point to the middle, 640 / 2 and 480 / 2.
    EXPECT_EQ(graphics.drawingColour(), 4);
    EXPECT_EQ(graphics.lastPoint(), (Point{320, 240}));
    EXPECT_EQ(text.textColour(), 4);
}

TEST_F(TextScreenTest, CellHoldsGlyphInTextColourOverPicture) {
    screen.fillRect(0, 0, 640, 480, 9);
    text.setColour(14);
    text.drawCell(3, 5, 'A');
    const auto bits = glyph('A', 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The top bit of a glyph row is its leftmost pixel. Cell (3, 5) begins at x = 4 * 8 =
            // 32 and y = 2 * 16 = 32. Unlit pixels turn to 0, so the 9 behind does not show
            // through.
            const bool lit = (bits[static_cast<std::size_t>(y)] & (0x80 >> x)) != 0;
            ASSERT_EQ(screen.pixel(32 + x, 32 + y), lit ? 14 : 0) << x << "," << y;
        }
    }
    EXPECT_EQ(screen.pixel(31, 32), 9);
    EXPECT_EQ(screen.pixel(40, 32), 9);
}

TEST_F(TextScreenTest, InvertCellWholeOrLowerHalf) {
    text.setColour(7);
    screen.fillRect(0, 0, 8, 16, 5);
    text.invertCell(1, 1, CellCursor::LowerHalf);
    EXPECT_EQ(screen.pixel(0, 7), 5);
    EXPECT_EQ(screen.pixel(7, 8), 5 ^ 7);
    EXPECT_EQ(screen.pixel(0, 15), 5 ^ 7);
    EXPECT_EQ(screen.pixel(8, 15), 0);
    // Inverting is an exclusive or with the text colour, so the same call again restores 5.
    // Without it, the whole-cell call below would turn the lower half back to 5 instead of 5 ^ 7.
    text.invertCell(1, 1, CellCursor::LowerHalf);
    text.invertCell(1, 1, CellCursor::Whole);
    EXPECT_EQ(screen.pixel(0, 0), 5 ^ 7);
    EXPECT_EQ(screen.pixel(7, 15), 5 ^ 7);
}

TEST_F(TextScreenTest, CellsOutsideTheGridAreLeftAlone) {
    const std::vector<uint8_t> before(screen.pixels().begin(), screen.pixels().end());
    for (const auto& [r, c] : std::vector<std::pair<int, int>>{{0, 1}, {31, 1}, {1, 0}, {1, 81}}) {
        text.drawCell(r, c, 'X');
        text.invertCell(r, c, CellCursor::Whole);
    }
    EXPECT_TRUE(std::equal(before.begin(), before.end(), screen.pixels().begin()));
}

// Built without the fixture, so no mode has been applied and the grid is the one the constructor
// sets.
TEST(TextScreenStartup, IsTheTextModeGrid) {
    Screen screen;
    TextScreen text(screen);
    EXPECT_EQ(text.columns(), 80);
    EXPECT_EQ(text.rows(), 25);
    EXPECT_EQ(text.textColour(), 7);
    text.locate(24, 1);
    text.printLine("x");
    EXPECT_EQ(text.cursorRow(), 24);
}

}  // namespace
}  // namespace askalot
