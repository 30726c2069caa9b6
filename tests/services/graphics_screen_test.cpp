/*
 * Drives a GraphicsScreen through mode changes, draw strings, circles and palette writes, then
 * compares what reached the Screen beneath it. The graphics and text objects share that one
 * Screen, so a mode change shows up in pixels, palette, text grid and both cursors. Most drawing
 * tests first set a graphics mode, which clears the screen and puts the drawing cursor in the
 * middle, and the expected coordinates are counted from there. Drawn shapes are compared as whole
 * sets of positions of one colour, so a stray pixel fails a test as surely as a missing one.
 */
#include "services/graphics_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "machine/screen.h"
#include "services/palettes.h"
#include "services/text_screen.h"
#include "support/pixels.h"

namespace askalot {
namespace {

using testing::Pixels;

class GraphicsScreenTest : public ::testing::Test {
protected:
    Pixels pixelsOf(int colour) const { return testing::pixelsOf(screen, colour); }
    bool allPixelsAre(int colour) const {
        return std::all_of(screen.pixels().begin(), screen.pixels().end(), [colour](uint8_t p) { return p == colour; });
    }

    // Declaration order matters: members are built from top to bottom, and the two below hold on
    // to the ones above.
    Screen screen;
    TextScreen text{screen};
    GraphicsScreen graphics{screen, text};
};

TEST_F(GraphicsScreenTest, StartsInTheTextModeWithTheStandardColours) {
    EXPECT_EQ(graphics.mode(), 0);
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(screen.palette()[i], standardColours()[i]) << "register " << i;
}

// What a mode must set up. The last field tells whether all 256 palette registers are reloaded, or
// whether a high register keeps what was written to it before the change.
struct ModeCase {
    int mode;
    int width;
    int height;
    int columns;
    int rows;
    Point centre;
    bool wholeDefaultPalette;
};

const ModeCase kModeCases[] = {
    {7, 320, 200, 40, 25, {160, 100}, false},
    {12, 640, 480, 80, 30, {320, 240}, false},
    {13, 320, 200, 40, 25, {160, 100}, true},
};

TEST_F(GraphicsScreenTest, ARealModeChangeClearsLoadsThePaletteAndResetsTheState) {
    for (const ModeCase& c : kModeCases) {
        // The last case finds mode 12 already in force from the case before, so this call changes
        // nothing there. The switch to 13 further down is still a real one, and the lines between
        // leave enough to be reset.
        graphics.setMode(c.mode == 12 ? 13 : 12);  // come from another mode, with its pixels and colours changed
        // Fills the black screen with 9, makes 9 the drawing colour and moves the cursor off the
        // centre, so that pixels, colour and position all need resetting.
        graphics.draw("P9,9R3");
        graphics.setPaletteRegister(3, 1, 2, 3);
        // Register 200 lies beyond the 16 standard colours. Modes 7 and 12 leave the values 1, 2,
        // 3 in it, and mode 13 replaces them.
        graphics.setPaletteRegister(200, 1, 2, 3);
        text.setColour(4);

        graphics.setMode(c.mode);
        EXPECT_EQ(graphics.mode(), c.mode);
        EXPECT_EQ(screen.width(), c.width);
        EXPECT_EQ(screen.height(), c.height);
        EXPECT_TRUE(allPixelsAre(0)) << "mode " << c.mode;
        EXPECT_EQ(graphics.lastPoint(), c.centre) << "mode " << c.mode;
        EXPECT_EQ(graphics.drawingColour(), 15);
        EXPECT_EQ(text.columns(), c.columns);
        EXPECT_EQ(text.rows(), c.rows);
        EXPECT_EQ(text.textColour(), 15);
        EXPECT_EQ(screen.palette()[3], standardColours()[3]) << "mode " << c.mode;
        const Rgb6 register200 = c.wholeDefaultPalette ? vgaDefaultPalette()[200] : Rgb6{1, 2, 3};
        EXPECT_EQ(screen.palette()[200], register200) << "mode " << c.mode;
    }
}

TEST_F(GraphicsScreenTest, TheModeInForceChangesNothing) {
    graphics.setMode(13);
    // From the centre at x 160, the moves of 9 and 4 end at 173. The B at the end has no move yet
    // and waits for the next string.
    graphics.draw("P3,3BR9R4B");
    graphics.setPaletteRegister(5, 1, 2, 3);
    text.locate(4, 7);
    // A copy of its own, so that it can't follow later changes of the screen.
    const std::vector<uint8_t> pixels(screen.pixels().begin(), screen.pixels().end());
    const uint64_t version = screen.version();

    graphics.setMode(13);
    EXPECT_EQ(screen.version(), version);
    EXPECT_EQ(std::vector<uint8_t>(screen.pixels().begin(), screen.pixels().end()), pixels);
    EXPECT_EQ(graphics.lastPoint(), (Point{173, 100}));
    EXPECT_EQ(graphics.drawingColour(), 3);
    EXPECT_EQ(text.cursorRow(), 4);
    EXPECT_EQ(text.cursorColumn(), 7);
    graphics.draw("R1");  // the pending blind move is still pending
    EXPECT_EQ(screen.version(), version);

    // Going away and coming back makes two real changes, so now the pixels are cleared and the
    // changed register 5 is back at its default.
    graphics.setMode(7);
    graphics.setMode(13);
    EXPECT_TRUE(allPixelsAre(0));
    EXPECT_EQ(screen.palette(), vgaDefaultPalette());
}

// In mode 0 the call must not touch the screen at all. After mode 13 it brings back 640 by 400
// pixels, 80 by 25 characters and the standard colours.
TEST_F(GraphicsScreenTest, TheStartupModeComesBackOnlyAfterAGraphicsMode) {
    const uint64_t version = screen.version();
    graphics.restoreStartupMode();
    EXPECT_EQ(screen.version(), version);

    graphics.setMode(13);
    graphics.draw("R5");
    graphics.restoreStartupMode();
    EXPECT_EQ(graphics.mode(), 0);
    EXPECT_EQ(screen.width(), 640);
    EXPECT_EQ(screen.height(), 400);
    EXPECT_TRUE(allPixelsAre(0));
    EXPECT_EQ(text.columns(), 80);
    EXPECT_EQ(text.rows(), 25);
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(screen.palette()[i], standardColours()[i]) << "register " << i;
}

TEST_F(GraphicsScreenTest, TheFrameStringDrawsExactlyItsRectangle) {
    graphics.setMode(12);
    // From the centre (320, 240) the blind moves lead to (70, 390). The drawn ones then go to (70,
    // 90), (570, 90), (570, 390) and back. Small letters, blanks and a missing border number are
    // accepted; the paint itself fills nothing here, since the cursor is on black.
    graphics.draw("p4, bl250bd150U300R500D300L500");
    Pixels outline;
    // Both loops insert the corners, but the set keeps each once: 2 * 501 + 2 * 301 - 4 = 1600
    // pixels, which the count of black pixels below relies on.
    for (int x = 70; x <= 570; ++x) outline.insert({x, 90}), outline.insert({x, 390});
    for (int y = 90; y <= 390; ++y) outline.insert({70, y}), outline.insert({570, y});
    EXPECT_EQ(pixelsOf(4), outline);
    EXPECT_EQ(pixelsOf(0).size(), 640u * 480u - outline.size());
    EXPECT_EQ(graphics.lastPoint(), (Point{70, 390}));
    EXPECT_EQ(graphics.drawingColour(), 4);
}

TEST(RoundHalfEven, RoundsHalvesToTheEvenNeighbour) {
    // Only exact halves go to the even side: 122.5 goes down and 123.5 goes up, while 2.51 rounds
    // to 3 as usual.
    const std::pair<float, int> cases[] = {{122.5f, 122}, {123.5f, 124}, {-0.5f, 0},   {-1.5f, -2}, {-2.5f, -2},
                                           {2.49f, 2},    {2.51f, 3},    {-2.51f, -3}, {7.0f, 7}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(roundHalfEven(value), rounded) << value;
}

TEST_F(GraphicsScreenTest, ACircleSetsTheCursorToItsRoundedCentre) {
    graphics.setMode(13);
    // The centre is rounded before the outline is drawn: 100.5 becomes 100, so the rightmost pixel
    // is at 100 + 3 = 103. Below, 101.5 becomes 102 and the leftmost pixel is at 99.
    graphics.circle(100.5f, 50.5f, 3, 7);
    EXPECT_EQ(graphics.lastPoint(), (Point{100, 50}));
    EXPECT_EQ(screen.pixel(103, 50), 7);
    graphics.circle(101.5f, 51.5f, 3, 8);
    EXPECT_EQ(graphics.lastPoint(), (Point{102, 52}));
    EXPECT_EQ(screen.pixel(99, 52), 8);
    EXPECT_EQ(graphics.drawingColour(), 8);
}

// Turns a drawing in text into pixel positions: each # counts, and the first character of the
// first row lands on (left, top).
Pixels shifted(const std::vector<std::string>& art, int left, int top) {
    Pixels pixels;
    for (int y = 0; y < static_cast<int>(art.size()); ++y) {
        for (int x = 0; x < static_cast<int>(art[y].size()); ++x) {
            if (art[y][x] == '#') pixels.insert({left + x, top + y});
        }
    }
    return pixels;
}

TEST_F(GraphicsScreenTest, SmallCirclesFollowTheMidpointStepsAndTheAspect) {
    const std::vector<std::string> round{"..###..", ".#...#.", "#.....#", "#.....#", "#.....#", ".#...#.", "..###.."};
    // In the 320 by 200 modes the radius holds across, but the height shrinks: x runs from 7 to 13
    // and y only from 8 to 12 around (10, 10).
    const std::vector<std::string> squashed{".#####.", "#.....#", "#.....#", "#.....#", ".#####."};
    const struct {
        int mode;
        Pixels outline;
    } cases[] = {{12, shifted(round, 7, 7)}, {7, shifted(squashed, 7, 8)}, {13, shifted(squashed, 7, 8)}};
    for (const auto& c : cases) {
        // Each case has another mode than the one before, so this also clears the previous circle.
        graphics.setMode(c.mode);
        graphics.circle(10, 10, 3, 2);
        EXPECT_EQ(pixelsOf(2), c.outline) << "mode " << c.mode;
    }
}

TEST_F(GraphicsScreenTest, CirclesAreClippedAtTheEdge) {
    graphics.setMode(13);
    graphics.circle(0, 0, 3, 2);
    // Only the lower right quarter of the squashed outline is left, with its centre in the corner
    // of the screen.
    EXPECT_EQ(pixelsOf(2), shifted({"...#", "...#", "###."}, 0, 0));
}

TEST_F(GraphicsScreenTest, TheDiscOfTheOpeningIsOutlinedAndFilled) {
    graphics.setMode(13);
    graphics.circle(155, 100, 106, 14);
    const Pixels outline = pixelsOf(14);
    // Across, 155 - 106 = 49 and 155 + 106 = 261. Down, the reach is only 88: from 12 to 188
    // around 100.
    EXPECT_EQ(std::min_element(outline.begin(), outline.end())->first, 49);
    EXPECT_EQ(std::max_element(outline.begin(), outline.end())->first, 261);
    const auto byY = [](const auto& a, const auto& b) { return a.second < b.second; };
    EXPECT_EQ(std::min_element(outline.begin(), outline.end(), byY)->second, 12);
    EXPECT_EQ(std::max_element(outline.begin(), outline.end(), byY)->second, 188);

    graphics.draw("P14,14");
    // Every row of the disc is one unbroken run of 14 from its leftmost to its rightmost outline pixel.
    for (int y = 0; y < 200; ++y) {
        // A row without outline pixels keeps left greater than right, so no x lies between them
        // and the whole row must be black.
        int left = 320;
        int right = -1;
        for (const auto& [x, oy] : outline) {
            if (oy == y) left = std::min(left, x), right = std::max(right, x);
        }
        for (int x = 0; x < 320; ++x) {
            ASSERT_EQ(screen.pixel(x, y), x >= left && x <= right ? 14 : 0) << "(" << x << "," << y << ")";
        }
    }
}

TEST_F(GraphicsScreenTest, PaintRecoloursTheRegionAroundTheCursorThenDrawsInItsColour) {
    graphics.setMode(13);
    graphics.draw("P2, U10");
    Pixels line;
    for (int y = 90; y <= 100; ++y) line.insert({160, y});
    EXPECT_EQ(pixelsOf(2), line);

    // Setting mode 13 while it is in force would do nothing, so the detour through mode 7 clears
    // the line and centres the cursor.
    graphics.setMode(7);
    graphics.setMode(13);
    // Covers x 150 to 170 and y 95 to 105, with the cursor at (160, 100) inside it.
    screen.fillRect(150, 95, 21, 11, 5);
    screen.fillRect(171, 100, 5, 1, 6);  // joined to the block: painted too
    screen.fillRect(10, 10, 3, 3, 5);    // apart from it: kept
    graphics.draw("P2, U10");
    Pixels painted = line;
    for (int y = 95; y <= 105; ++y) {
        for (int x = 150; x <= 170; ++x) painted.insert({x, y});
    }
    for (int x = 171; x <= 175; ++x) painted.insert({x, 100});
    EXPECT_EQ(pixelsOf(2), painted);
    EXPECT_EQ(pixelsOf(5).size(), 9u);
    EXPECT_EQ(graphics.lastPoint(), (Point{160, 90}));
}

TEST_F(GraphicsScreenTest, BlindMovesDrawNothing) {
    graphics.setMode(13);
    const uint64_t version = screen.version();
    // A B blinds just the one move after it, so each move has its own: 100 + 15 = 115 and 160 -
    // 150 = 10.
    graphics.draw("BD15BL150");
    EXPECT_EQ(graphics.lastPoint(), (Point{10, 115}));
    EXPECT_EQ(screen.version(), version);
}

TEST_F(GraphicsScreenTest, DiagonalMovesDrawExactDiagonals) {
    graphics.setMode(13);
    // The four diagonals go to (162, 98), (164, 100), (162, 102) and back to the start, two steps
    // each.
    graphics.draw("E2F2G2H2");
    EXPECT_EQ(pixelsOf(15),
              (Pixels{{160, 100}, {161, 99}, {162, 98}, {163, 99}, {164, 100}, {163, 101}, {162, 102}, {161, 101}}));
    EXPECT_EQ(graphics.lastPoint(), (Point{160, 100}));
}

TEST_F(GraphicsScreenTest, LinesAreClippedWhileTheCursorWandersOffTheScreen) {
    graphics.setMode(13);
    // The cursor goes to x -40, then to 360, and the line between is cut to 0 to 319. The diagonal
    // starts at (360, 105) and leads further away, so it adds no pixel but still moves the cursor
    // by 9999 each way.
    graphics.draw("BL200R400BD5F9999");
    Pixels drawn;
    for (int x = 0; x < 320; ++x) drawn.insert({x, 100});
    EXPECT_EQ(pixelsOf(15), drawn);
    EXPECT_EQ(graphics.lastPoint(), (Point{10359, 10104}));

    graphics.draw("P3,0");  // off the screen: sets the colour, fills nothing
    EXPECT_EQ(pixelsOf(15), drawn);
    EXPECT_EQ(graphics.drawingColour(), 3);
}

TEST_F(GraphicsScreenTest, AClearPutsTheCursorBackAndEndsAPendingBlindMove) {
    graphics.setMode(12);
    graphics.draw("BR100B");
    // If the waiting B survived this call, the R2 below would draw nothing.
    graphics.resetAfterClear(9);
    EXPECT_EQ(graphics.lastPoint(), (Point{320, 240}));
    EXPECT_EQ(graphics.drawingColour(), 9);
    graphics.draw("R2");
    EXPECT_EQ(pixelsOf(9), (Pixels{{320, 240}, {321, 240}, {322, 240}}));
}

struct RegisterWrite {
    int index, red, green, blue;
    int expectedIndex;
    Rgb6 expected;
};

TEST_F(GraphicsScreenTest, PaletteWritesKeepTheLowBits) {
    // An index keeps its low 8 bits, so 256 means register 0 and -1 means 255. A level keeps its
    // low 6 bits: 255, 127 and -1 become 63, and 64 becomes 0.
    const RegisterWrite writes[] = {
        {256, 0, 0, 0, 0, {0, 0, 0}},
        {1, 0, 0, 255, 1, {0, 0, 63}},
        {65, 64, 127, -1, 65, {0, 63, 63}},
        {-1, 1, 2, 3, 255, {1, 2, 3}},
    };
    graphics.setMode(13);
    for (const RegisterWrite& w : writes) {
        // No case expects 9, 9, 9, so a write that is lost or lands in another register can't pass
        // by finding the right value already there.
        screen.setPaletteEntry(w.expectedIndex, {9, 9, 9});
        graphics.setPaletteRegister(w.index, w.red, w.green, w.blue);
        EXPECT_EQ(screen.palette()[w.expectedIndex], w.expected) << "register " << w.index;
    }
}

}  // namespace
}  // namespace askalot
