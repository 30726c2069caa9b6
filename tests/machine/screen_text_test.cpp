/*
 * Checks the readable side of the screen: a grid of character cells counted from 1, a log of
 * printed lines, the line being typed, words for the picture and a version that tells readers of
 * changes. Printing fills cells and also grows the current line of the log until endPrintedLine
 * closes it. The log outlives a clear or reset of the grid, so the tests look at the two
 * separately. The last test ties the grid's size to the screen mode.
 */
#include "machine/screen_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "machine/screen.h"
#include "machine/screen_mode.h"

namespace askalot {
namespace {

// Prints one byte to a column, moving right from the given one. The cast keeps bytes above 127
// from turning negative where char is signed.
void printAt(ScreenText& text, int row, int column, std::string_view characters) {
    for (const char ch : characters) text.print(row, column++, static_cast<uint8_t>(ch));
}

// Only the texts are compared through this; number, place and the finished flag need a look at the
// lines themselves.
std::vector<std::string> printedTexts(const ScreenText& text) {
    std::vector<std::string> texts;
    for (const PrintedLine& line : text.printedLines()) texts.push_back(line.text);
    return texts;
}

TEST(ScreenText, RowsReadAsUtf8WithoutTheirTrailingBlanks) {
    ScreenText text(10, 3);
    printAt(text, 2, 3, "ab ");
    text.setCell(2, 7, 0x82);   // e acute
    text.setCell(2, 8, 0xDB);   // full block
    text.setCell(2, 10, 0x00);  // shows as a blank
    // Columns 1 and 2 give the leading blanks, 5 and 6 the inner ones. Columns 9 and 10 trail and
    // are dropped, the zero byte counting as a blank.
    EXPECT_EQ(text.rowText(2), "  ab  \xC3\xA9\xE2\x96\x88");
    EXPECT_EQ(text.rowText(1), "");
    EXPECT_EQ(text.rowText(4), "");  // outside the grid
}

TEST(ScreenText, CellsOutsideTheGridAreNeitherWrittenNorRead) {
    ScreenText text(4, 2);
    const uint64_t before = text.version();
    // The grid has rows 1 to 2 and columns 1 to 4, so the first four pairs lie just one step past
    // each edge.
    for (const auto& [row, column] : std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {3, 1}, {1, 5}, {-1, -1}}) {
        text.setCell(row, column, 'x');
        EXPECT_EQ(text.cell(row, column), ' ') << row << "," << column;
    }
    // A write that is turned away must not look like a change to a reader that watches the
    // version.
    EXPECT_EQ(text.version(), before);
    EXPECT_EQ(text.rowText(1) + text.rowText(2), "");
}

TEST(ScreenText, ScrollingMovesRowsUpToTheLastRowAndBlanksIt) {
    ScreenText text(3, 4);
    for (int row = 1; row <= 4; ++row) printAt(text, row, 1, std::string(3, static_cast<char>('0' + row)));
    // The argument is the last row of the area that scrolls, not a number of steps: rows 1 to 3
    // move up by one.
    text.scrollUp(3);
    EXPECT_EQ(text.rowText(1), "222");
    EXPECT_EQ(text.rowText(2), "333");
    EXPECT_EQ(text.rowText(3), "");
    EXPECT_EQ(text.rowText(4), "444");  // below the area: stays
}

TEST(ScreenText, ClearAndResetBlankTheGridAndForgetThePictureAndTheTypedLine) {
    ScreenText text(5, 2);
    printAt(text, 1, 1, "hello");
    text.setPictureWords("A logo");
    text.clear();
    EXPECT_EQ(text.rowText(1), "");
    EXPECT_EQ(text.pictureWords(), "");

    // Set after the clear, so this test asks only the reset to drop the typed line.
    text.setTypedLine(TypedLine{.text = "abc", .point = 1, .insertMode = true});
    text.setPictureWords("A logo");
    text.reset(8, 3);
    EXPECT_EQ(text.columns(), 8);
    EXPECT_EQ(text.rows(), 3);
    EXPECT_FALSE(text.typedLine().has_value());
    EXPECT_EQ(text.pictureWords(), "");
    // What was printed stays readable for a reader that has not caught up.
    EXPECT_EQ(printedTexts(text), std::vector<std::string>{"hello"});
}

// A line is left out if it is blank or repeats the one before it at the same place. In the third
// case "Wrong" comes between, so the second "Press a key" is kept.
TEST(ScreenText, PrintedLinesEndAtLineEndsAndOnlyNewOnesAreKept) {
    struct Case {
        std::string_view name;
        std::vector<std::string> lines;  // each printed at row 5, column 3, then ended
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        {"separate lines", {"Question #1", "Paris"}, {"Question #1", "Paris"}},
        {"a title written over itself", {"Askalot!", "Askalot!", "Askalot!"}, {"Askalot!"}},
        {"a repeat after another line",
         {"Press a key", "Wrong", "Press a key"},
         {"Press a key", "Wrong", "Press a key"}},
        {"blanks only", {"     ", "Hello", ""}, {"Hello"}},
    };
    for (const Case& c : cases) {
        ScreenText text(80, 30);
        for (const std::string& line : c.lines) {
            printAt(text, 5, 3, line);
            text.endPrintedLine();
        }
        EXPECT_EQ(printedTexts(text), c.kept) << c.name;
    }
}

// The place counts in the comparison: the same text one row lower is a new line.
TEST(ScreenText, ALineRepeatedElsewhereIsNew) {
    ScreenText text(80, 30);
    printAt(text, 5, 3, "Again");
    text.endPrintedLine();
    printAt(text, 6, 3, "Again");
    text.endPrintedLine();
    EXPECT_EQ(printedTexts(text), (std::vector<std::string>{"Again", "Again"}));
}

TEST(ScreenText, AnUnfinishedLineIsReadableAndGrowsUntilItEnds) {
    ScreenText text(80, 30);
    printAt(text, 3, 1, "How many questions? ");
    ASSERT_EQ(text.printedLines().size(), 1U);
    EXPECT_FALSE(text.printedLines().back().finished);
    // The prompt has 20 characters with its last blank and fills columns 1 to 20, so column 21
    // continues the same line.
    printAt(text, 3, 21, "x");
    EXPECT_EQ(text.printedLines().back().text, "How many questions? x");
    text.endPrintedLine();
    EXPECT_TRUE(text.printedLines().back().finished);
    // Row and column stay those of the first character, however far the line has grown.
    EXPECT_EQ(text.printedLines().back().row, 3);
    EXPECT_EQ(text.printedLines().back().column, 1);
}

TEST(ScreenText, KeepsTheLastPrintedLinesNumberedFromTheStart) {
    ScreenText text(80, 30);
    const std::size_t total = ScreenText::kPrintedLinesKept + 10;
    for (std::size_t i = 1; i <= total; ++i) {
        // The number makes each text differ from the one before; an equal text at the same place
        // would not be kept.
        printAt(text, 1, 1, "line " + std::to_string(i));
        text.endPrintedLine();
    }
    ASSERT_EQ(text.printedLines().size(), ScreenText::kPrintedLinesKept);
    // Ten lines more than the log holds were printed, so 1 to 10 are gone and the oldest left
    // still carries its own number, 11.
    EXPECT_EQ(text.printedLines().front().number, 11U);
    EXPECT_EQ(text.printedLines().back().number, total);
    EXPECT_EQ(text.printedLines().back().text, "line " + std::to_string(total));
}

TEST(ScreenText, EveryChangeBumpsTheVersionAndAnUnchangedTypedLineDoesNot) {
    ScreenText text(10, 2);
    uint64_t version = text.version();
    // Takes the current version as the new starting point at each call, so every expectation
    // covers only the change just before it.
    const auto changed = [&] {
        const bool bumped = text.version() != version;
        version = text.version();
        return bumped;
    };
    text.setCell(1, 1, 'a');
    EXPECT_TRUE(changed());
    text.setTypedLine(TypedLine{.text = "a", .point = 1});
    EXPECT_TRUE(changed());
    text.setTypedLine(TypedLine{.text = "a", .point = 1});
    EXPECT_FALSE(changed());
    text.setTypedLine(std::nullopt);
    EXPECT_TRUE(changed());
    text.setPictureWords("Brindlecote");
    EXPECT_TRUE(changed());
    text.scrollUp(2);
    EXPECT_TRUE(changed());
}

TEST(ScreenText, TheScreensGridFollowsItsMode) {
    Screen screen;
    EXPECT_EQ(screen.text().columns(), kTextMode.columns);
    EXPECT_EQ(screen.text().rows(), kTextMode.rows);
    for (const ScreenMode& mode : kScreenModes) {
        // Leaves a mark in the old grid, so the blank first row below shows that the reset cleared
        // it.
        screen.text().setCell(1, 1, 'x');
        screen.reset(mode.number, mode.width, mode.height);
        EXPECT_EQ(screen.text().columns(), mode.columns) << mode.number;
        EXPECT_EQ(screen.text().rows(), mode.rows) << mode.number;
        EXPECT_EQ(screen.text().rowText(1), "") << mode.number;
    }
}

}  // namespace
}  // namespace askalot
