/*
 * Feeds scripted keys to a LineReader and checks the field it returns, the cells it leaves on the
 * screen, the cursor, the beeps and the checkpoints. Keys wait in the fake platform and reach the
 * reader through the event pump and the keyboard only while inputLine runs, so a test queues its
 * whole script first. A script has to end the line with Enter or a break; one that runs out makes
 * the platform throw ScriptEnd, which one test uses to look at a line still being edited. The
 * bottom row lies outside the text area, and several tests check that editing leaves it alone.
 */
#include "services/line_reader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>
#include <vector>

#include "machine/screen.h"
#include "services/event_pump.h"
#include "services/keyboard.h"
#include "services/text_screen.h"
#include "support/fake_platform.h"
#include "support/screen_text.h"

namespace askalot {
namespace {

using testing::characterKey;
using testing::ctrlKey;
using testing::namedKey;

// Thrown by the break handler to leave inputLine. As a type of its own it can't be mistaken for
// the ScriptEnd of a script that ran out.
struct BreakStop {};

// A step of a key script: a typed text or one key.
using Step = std::variant<std::string, KeyEvent>;

// Enter, Backspace, Tab and Esc are sent as character codes, the editing keys by name.
const KeyEvent kEnter = characterKey(13);
const KeyEvent kHome = namedKey(Key::Home);
const KeyEvent kEnd = namedKey(Key::End);
const KeyEvent kLeft = namedKey(Key::Left);
const KeyEvent kRight = namedKey(Key::Right);
const KeyEvent kIns = namedKey(Key::Ins);
const KeyEvent kDel = namedKey(Key::Del);
const KeyEvent kBackspace = characterKey(8);
const KeyEvent kTab = characterKey(9);
const KeyEvent kEsc = characterKey(27);

KeyEvent withShift(Key key) { return KeyEvent{.key = key, .shift = true}; }
KeyEvent altLetter(char letter) { return KeyEvent{.key = Key::Letter, .alt = true, .letter = letter}; }

class LineReaderTest : public ::testing::Test {
protected:
    // Mode 12 gives 80 columns and 30 rows of cells 8 by 16 pixels, which the pixel positions in
    // the tests below are worked out from.
    void SetUp() override {
        screen.reset(kMode12.number, kMode12.width, kMode12.height);
        text.applyMode(kMode12);
        reader.setBeep([this] { ++beeps; });
        keyboard.setBreakStop([] { throw BreakStop{}; });
    }
    // Only queues the steps; nothing is edited until the reader asks for keys.
    void script(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            if (const auto* typed = std::get_if<std::string>(&step)) {
                platform.type(*typed);
            } else {
                platform.press(std::get<KeyEvent>(step));
            }
        }
    }
    // Rows count from 1, as on the text screen, but the returned string counts from 0: column 77
    // is at index 76.
    std::string row(int r) const { return testing::rowText(screen, r, 80, 8, 16); }

    // Each member is built from ones declared above it, so the order can't be changed freely.
    testing::FakePlatform platform;
    Screen screen;
    TextScreen text{screen};
    EventPump pump{platform, screen};
    Keyboard keyboard{pump};
    LineReader reader{text, keyboard, pump};
    int beeps = 0;
};

TEST_F(LineReaderTest, EditingKeys) {
    struct Case {
        const char* name;
        std::vector<Step> steps;  // Enter follows
        std::string field;
        int beeps = 0;
    };
    // The opening quote in some steps doesn't become part of the field, while blanks after it
    // stay. In "tab overwrites" the point stands at offset 1, and the tab blanks offsets 1 to 7,
    // up to the stop at 8, which leaves "hij". In "ctrl equivalents" the codes act as home,
    // insert, x, end, left, backspace, right, word left, word right and y: "abc" becomes "xabc",
    // then "xac", then "xacy".
    const Case cases[] = {
        {"overwrite at home", {"abc", kHome, "x"}, "xbc"},
        {"insert at home", {"abc", kHome, kIns, "x"}, "xabc"},
        {"home ends insert mode", {kIns, "abc", kHome, "x"}, "xbc"},
        {"insert twice toggles back", {"abc", kHome, kIns, kIns, "x"}, "xbc"},
        {"insert in the middle", {"abc", kLeft, kIns, "xy"}, "abxyc"},
        {"right at the end types a blank", {"\"abc", kRight}, "abc "},
        {"right then overwrite", {"abc", kHome, kRight, "x"}, "axc"},
        {"left at the start stays", {"abc", kHome, kLeft, "x"}, "xbc"},
        {"end after home", {"abc", kHome, kEnd, "d"}, "abcd"},
        {"backspace", {"abc", kLeft, kBackspace}, "ac"},
        {"backspace at the start deletes at the point", {"abc", kHome, kBackspace}, "bc"},
        {"backspace on an empty line", {kBackspace, "a"}, "a"},
        {"del", {"abc", kHome, kDel}, "bc"},
        {"del at the end", {"abc", kDel}, "abc"},
        {"ctrl+end", {"abcdef", kHome, kRight, kRight, ctrlKey(Key::End)}, "ab"},
        {"esc", {"abc", kEsc, "d"}, "d"},
        {"esc ends insert mode", {"abc", kIns, kEsc, "d", kHome, "x"}, "x"},
        {"word left", {"one two", ctrlKey(Key::Left), "x"}, "one xwo"},
        {"word left twice", {"one two", ctrlKey(Key::Left), ctrlKey(Key::Left), "x"}, "xne two"},
        {"word left over punctuation", {"ab--cd", ctrlKey(Key::Left), ctrlKey(Key::Left), "x"}, "xb--cd"},
        {"word right", {"one two", kHome, ctrlKey(Key::Right), "x"}, "one xwo"},
        {"word right to the end", {"one two", kHome, ctrlKey(Key::Right), ctrlKey(Key::Right), "x"}, "one twox"},
        // The line starts at screen column 3, after "? ": tab stops count from the line's start.
        {"tab", {"a", kTab, "b"}, "a       b"},
        {"tab at a stop", {"abcdefgh", kTab, "x"}, "abcdefgh        x"},
        {"tab overwrites", {"\"abcdefghij", kHome, kRight, kTab}, "       hij"},
        {"tab inserts", {"\"abc", kHome, kRight, kIns, kTab}, "       abc"},
        {"ctrl+j ends insert mode", {"abc", kHome, kIns, characterKey(10), "x"}, "xbc"},
        {"f1 keeps insert mode", {"abc", kHome, kIns, namedKey(Key::F1), "x"}, "xabc"},
        {"beeping keys change nothing",
         {"abc", kHome, kIns, namedKey(Key::Up), namedKey(Key::Down), namedKey(Key::PgUp), namedKey(Key::PgDn),
          ctrlKey(Key::Home), ctrlKey(Key::PgDn), withShift(Key::Tab), altLetter('A'), characterKey(7),
          characterKey(12), withShift(Key::F1), ctrlKey(Key::F2), KeyEvent{.key = Key::F3, .alt = true}, "x"},
         "xabc",
         13},
        {"ignored keys",
         {"a", namedKey(Key::Other), namedKey(Key::Shift), namedKey(Key::Ctrl), characterKey(30), "b"},
         "ab"},
        {"ctrl letters that type", {characterKey(1), characterKey(26), characterKey(19)}, "\x01\x1a\x13"},
        {"ctrl equivalents",
         {"abc", characterKey(11), characterKey(18), "x", characterKey(14), characterKey(29), characterKey(8),
          characterKey(28), characterKey(2), characterKey(6), "y"},
         "xacy"},
        {"ctrl+k ctrl+e", {"abcd", characterKey(11), characterKey(28), characterKey(5)}, "a"},
        {"ctrl+u", {"abc", characterKey(21), "d"}, "d"},
        {"ctrl+m accepts wherever the point is", {"ab", kHome, characterKey(13), "ignored"}, "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture lives through all the cases, so the count has to start again for each.
        beeps = 0;
        script(c.steps);
        platform.press(kEnter);
        // Puts every line at the same place on an empty screen, whatever the case before left
        // behind.
        text.clearScreen();
        EXPECT_EQ(reader.inputLine("", true), c.field);
        EXPECT_EQ(beeps, c.beeps);
        while (!platform.scriptUsedUp()) keyboard.nextKey();  // the leftovers of "ctrl+m"
    }
}

TEST_F(LineReaderTest, LengthLimit) {
    struct Case {
        const char* name;
        std::vector<Step> steps;  // after 255 a's; Enter follows
        std::size_t length;
        char first;
        int beeps;
    };
    // A refused character beeps and is not stored, so the backspace after it takes away the last a
    // and leaves 254. Overwriting needs no room: x replaces the first a without a beep.
    const Case cases[] = {
        {"256th character", {"b"}, 255, 'a', 1},
        {"backspace after the refused one", {"b", kBackspace}, 254, 'a', 1},
        {"insert on a full line", {kHome, kIns, "x"}, 255, 'a', 1},
        {"overwrite on a full line", {kHome, "x"}, 255, 'x', 0},
        {"right at the end of a full line", {kRight}, 255, 'a', 1},
        {"tab on a full line", {kTab}, 255, 'a', 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        beeps = 0;
        platform.type(std::string(255, 'a'));
        script(c.steps);
        platform.press(kEnter);
        text.clearScreen();
        const std::string field = reader.inputLine("", true);
        EXPECT_EQ(field.size(), c.length);
        EXPECT_EQ(field.front(), c.first);
        // Starts at index 1 because the first character, which may be an x, has its own check.
        EXPECT_EQ(field.find_first_not_of('a', 1), std::string::npos);
        EXPECT_EQ(beeps, c.beeps);
    }
}

TEST_F(LineReaderTest, PromptTypedTextAndCursorAfterwards) {
    text.locate(5, 1);
    // The \r in a typed text stands for Enter.
    platform.type("abc\r");
    EXPECT_EQ(reader.inputLine("", true), "abc");
    EXPECT_EQ(row(5).substr(0, 6), "? abc ");
    EXPECT_EQ(text.cursorRow(), 6);
    EXPECT_EQ(text.cursorColumn(), 1);
    ASSERT_EQ(platform.checkpoints.size(), 1U);
    EXPECT_EQ(platform.checkpoints[0].event, CheckpointEvent::Line);
    // The checkpoint gives the place where typing starts: column 3, just after "? ".
    EXPECT_EQ(platform.checkpoints[0].row, 5);
    EXPECT_EQ(platform.checkpoints[0].column, 3);

    // Without the question mark, and with a prompt that wraps instead of moving to a new row.
    text.locate(8, 77);
    platform.type("abc\r");
    // Four cells are left from column 77 on, so "PROM" ends row 8 and "PT" starts row 9. With no
    // question mark the typed text begins right after it, in column 3.
    EXPECT_EQ(reader.inputLine("PROMPT", false), "abc");
    EXPECT_EQ(row(8).substr(76), "PROM");
    EXPECT_EQ(row(9).substr(0, 6), "PTabc ");
    EXPECT_EQ(platform.checkpoints.back().row, 9);
    EXPECT_EQ(platform.checkpoints.back().column, 3);
    EXPECT_EQ(text.cursorRow(), 10);
}

TEST_F(LineReaderTest, BrokenLineIsAskedAgain) {
    text.locate(5, 1);
    // All three lines are typed ahead. The comma makes two fields of the first, and the second has
    // text after its closing quote, so only the third is accepted.
    platform.type("a,b\r\"a\" b\rc\r");
    EXPECT_EQ(reader.inputLine("Q", true), "c");
    const char* expected[] = {"Q? a,b", "", "Redo from start", "Q? \"a\" b", "", "Redo from start", "Q? c", ""};
    for (int i = 0; i < 8; ++i) {
        std::string shown = row(5 + i);
        // For a row of blanks the search finds nothing and returns npos; adding 1 wraps it to 0,
        // so the whole string is erased.
        shown.erase(shown.find_last_not_of(' ') + 1);
        EXPECT_EQ(shown, expected[i]) << "row " << 5 + i;
    }
    EXPECT_EQ(text.cursorRow(), 12);
    // One checkpoint for each time the line was asked for, the refused ones included.
    EXPECT_EQ(platform.checkpoints.size(), 3U);
}

TEST_F(LineReaderTest, ShrinkingLineBlanksItsCells) {
    text.locate(5, 1);
    // Two characters fewer are shown at the end, so the cells that held "ef" must be written over
    // with blanks.
    script({"abcdef", kHome, kDel, kDel, kEnter});
    EXPECT_EQ(reader.inputLine("", true), "cdef");
    EXPECT_EQ(row(5).substr(0, 10), "? cdef    ");
}

TEST_F(LineReaderTest, LongLineWrapsAndScrollsTheTextArea) {
    // Row 30 is below the text area, so its text must stay put while the rows above it scroll.
    text.locate(30, 1);
    text.printText("bottom");
    text.locate(29, 1);
    const std::string typed(100, 'w');
    // The first 78 characters fill row 29 after "? ", and the other 22 go on to the next row.
    platform.type(typed + "\r");
    EXPECT_EQ(reader.inputLine("", true), typed);
    // The line wrapped onto a new row (one scroll) and its line end scrolled once more.
    EXPECT_EQ(row(27), "? " + std::string(78, 'w'));
    EXPECT_EQ(row(28).substr(0, 23), std::string(22, 'w') + " ");
    EXPECT_EQ(row(29), std::string(80, ' '));
    EXPECT_EQ(row(30).substr(0, 7), "bottom ");
    EXPECT_EQ(text.cursorRow(), 29);

    // Editing at the start of a line that has scrolled: its start moved up with the text area, and Enter
    // makes the line end from the row of the insertion point.
    text.locate(29, 1);
    platform.type(typed);
    script({kHome, "x", kEnter});
    reader.inputLine("", true);
    EXPECT_EQ(row(28).substr(0, 4), "? xw");
    EXPECT_EQ(row(29).substr(0, 3), "www");
    // The line now starts in row 28. Enter at its start leads to row 29, over the wrapped part,
    // and needs no second scroll.
    EXPECT_EQ(text.cursorRow(), 29);

    text.locate(10, 1);
    platform.type(typed);
    script({kHome, kEnter});
    reader.inputLine("", true);
    // Nothing scrolls here: the line covers rows 10 and 11, and Enter in row 10 leads to 11, not
    // to the row below the whole line.
    EXPECT_EQ(text.cursorRow(), 11);
}

TEST_F(LineReaderTest, LineFillingItsRowEndsWithOneLineEnd) {
    text.locate(5, 1);
    // "? " and 78 characters fill the 80 columns exactly. The wrap still due and the line end must
    // together make one new row, so the cursor is in row 6 and not in 7.
    platform.type(std::string(78, 'f') + "\r");
    reader.inputLine("", true);
    EXPECT_EQ(text.cursorRow(), 6);
    EXPECT_EQ(text.cursorColumn(), 1);
}

TEST_F(LineReaderTest, CursorMarksTheInsertionPoint) {
    // Each wait shows the screen: the cursor of the line's first cell, then in insert mode.
    std::vector<std::vector<uint8_t>> shownCells;
    platform.onWait = [&](const Screen& shown) {
        std::vector<uint8_t> cell;
        // Column 3 starts at x = 2 * 8 = 16, and row 5 covers y = 4 * 16 = 64 to 79.
        for (int y = 64; y < 80; ++y) cell.push_back(shown.pixel(16, y));
        shownCells.push_back(cell);
    };
    text.locate(5, 1);
    script({kIns, kEnter});
    reader.inputLine("", true);
    // One wait before Ins and one before Enter.
    ASSERT_EQ(shownCells.size(), 2U);
    EXPECT_EQ(shownCells[0], std::vector<uint8_t>(16, 15));
    // Insert mode shows only the lower half of the cursor: eight rows of 0, then resize adds eight
    // of 15.
    std::vector<uint8_t> lowerHalf(8, 0);
    lowerHalf.resize(16, 15);
    EXPECT_EQ(shownCells[1], lowerHalf);
    EXPECT_EQ(screen.pixel(16, 79), 0);  // gone once the line is accepted
}

TEST_F(LineReaderTest, PendingCursorStandsWhereTheNextCharacterGoes) {
    struct Case {
        const char* name;
        int row;
        std::string prompt;
        std::size_t typed;
        int lineRow;    // where the row filled by prompt and text ends up
        int cursorRow;  // the cursor's cell, in column 1
    };
    const Case cases[] = {
        {"text fills its row", 5, "", 78, 5, 6},
        // The next character would scroll the text area: it scrolls at once, so the cursor has its cell.
        {"text fills the last text row", 29, "", 78, 28, 29},
        {"prompt fills the last text row", 29, std::string(78, 'p'), 0, 28, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        text.clearScreen();
        text.locate(c.row, 1);
        // No Enter follows, so the reader runs out of keys and the screen stays as it was while
        // the line was open.
        platform.type(std::string(c.typed, 't'));
        std::vector<uint8_t> cursorCell;
        platform.onWait = [&](const Screen& shown) {
            // Every wait replaces the cell seen before, so the one from the last wait is left to
            // check.
            cursorCell.clear();
            for (int y = 0; y < 16; ++y) cursorCell.push_back(shown.pixel(0, (c.cursorRow - 1) * 16 + y));
        };
        EXPECT_THROW(reader.inputLine(c.prompt, true), testing::ScriptEnd);
        EXPECT_EQ(row(c.lineRow), c.prompt + "? " + std::string(c.typed, 't'));
        EXPECT_EQ(cursorCell, std::vector<uint8_t>(16, 15));
        EXPECT_EQ(text.cursorRow(), c.lineRow);
        // Column 81 means that the row is full and the wrap still due. The text cursor stays on
        // the filled row, although the visible cursor already stands in the next one.
        EXPECT_EQ(text.cursorColumn(), 81);
    }
}

TEST_F(LineReaderTest, CtrlTTogglesTheKeyLine) {
    // Character 20 switches the key line on or off without becoming part of the typed line.
    script({"a", characterKey(20), kEnter});
    reader.inputLine("", true);
    EXPECT_TRUE(text.keyLineShown());
    std::string expected;
    // Ten entries of 8 columns each fill the 80 columns, every number padded with blanks.
    for (int k = 1; k <= 10; ++k) {
        std::string entry = std::to_string(k);
        entry.resize(8, ' ');
        expected += entry;
    }
    EXPECT_EQ(row(30), expected);
    // The key line stays on after the first line is accepted, so the same key now switches it off.
    script({characterKey(20), kEnter});
    reader.inputLine("", true);
    EXPECT_EQ(row(30), std::string(80, ' '));
}

TEST_F(LineReaderTest, BreakStopsTheLine) {
    struct Case {
        std::vector<Step> steps;
        bool ctrlBreak;
    };
    // The same stop by two ways: character 3 among the keys, and Ctrl+Break from the platform.
    const Case cases[] = {{{"ab", characterKey(3)}, false}, {{"ab"}, true}};
    for (const Case& c : cases) {
        text.clearScreen();
        script(c.steps);
        if (c.ctrlBreak) platform.pressBreak();
        EXPECT_THROW(reader.inputLine("", true), BreakStop);
        // "? " and "ab" take up four columns, so the insertion point is in column 5.
        EXPECT_EQ(text.cursorColumn(), 5);  // the break message starts at the insertion point
        // The exception may leave keys waiting, which would otherwise be read as part of the next
        // case.
        keyboard.clearQueue();
    }
}

TEST_F(LineReaderTest, NoKeySequenceLeavesTheLimitsOrTheTextArea) {
    // Mode 13 has only 40 columns and 25 rows, so long lines wrap and scroll sooner, and the text
    // area ends at row 24.
    screen.reset(kMode13.number, kMode13.width, kMode13.height);
    text.applyMode(kMode13);
    text.locate(25, 1);
    text.printText("bottom");
    // clang-format off
    const KeyEvent keys[] = {kHome, kEnd, kLeft, kRight, kIns, kDel, kBackspace, kTab, kEsc,
                             ctrlKey(Key::Left), ctrlKey(Key::Right), ctrlKey(Key::End), characterKey('q'),
                             characterKey(' '), characterKey(255)};
    // clang-format on
    std::mt19937 random(7);
    for (int line = 0; line < 20; ++line) {
        text.locate(1 + line % 24, 1 + line % 40);
        // The generator has a fixed seed, so a failure can be repeated. The keys include no comma,
        // quote or Enter, so the Enter below ends the line at the first try.
        for (int i = 0; i < 600; ++i) platform.press(keys[random() % std::size(keys)]);
        platform.press(kEnter);
        EXPECT_LE(reader.inputLine("", true).size(), 255U);
        EXPECT_LE(text.cursorRow(), 24);
    }
    EXPECT_EQ(testing::rowText(screen, 25, 40, 8, 8).substr(0, 7), "bottom ");
}

}  // namespace
}  // namespace askalot
