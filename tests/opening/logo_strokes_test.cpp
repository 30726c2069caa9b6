/*
 * Runs the opening's logo draw strings on a Screen and reads the pixels back. One test inspects
 * the strings themselves; the others call drawLogo, which sends them in order to a GraphicsScreen
 * in mode 13, and then examine the letters' box, line width and the sparkle added afterwards.
 * gtest builds a fresh fixture for each test, so no pixels or drawing position carry over.
 */
#include "opening/logo_strokes.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <utility>

#include "machine/screen.h"
#include "services/graphics_screen.h"
#include "services/text_screen.h"
#include "support/pixels.h"

namespace askalot {
namespace {

using testing::Pixels;

class LogoStrokesTest : public ::testing::Test {
protected:
    LogoStrokesTest() { graphics.setMode(13); }

    void drawLogo() {
        for (const std::string_view strokes : kLogoStrokes) graphics.draw(strokes);
    }

    Pixels pixelsOf(int colour) const { return testing::pixelsOf(screen, colour); }

    // text and graphics take references to the members declared above them, so this order of
    // declaration is also the needed order of construction.
    Screen screen;
    TextScreen text{screen};
    GraphicsScreen graphics{screen, text};
};

TEST_F(LogoStrokesTest, OnlyTheFirstStringPaintsAndEveryStrokeIsADirectionOrABlindMove) {
    ASSERT_TRUE(kLogoStrokes[0].starts_with("P2,"));
    for (std::size_t i = 0; i < kLogoStrokes.size(); ++i) {
        // Only the first string loses its three-character paint prefix. The allowed set has no P
        // and no comma, so a paint in a later string fails here.
        const std::string_view strokes = i == 0 ? kLogoStrokes[i].substr(3) : kLogoStrokes[i];
        EXPECT_EQ(strokes.find_first_not_of("UDLREFGHB0123456789"), std::string_view::npos) << "string " << i;
    }
}

TEST_F(LogoStrokesTest, LettersStayInsideTheirBoxInColourTwoAndEndWhereTheFrameStarts) {
    drawLogo();

    int strokePixels = 0;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (screen.pixel(x, y) == 0) continue;
            ++strokePixels;
            EXPECT_EQ(screen.pixel(x, y), 2) << x << "," << y;
            EXPECT_TRUE(x >= 90 && x <= 221 && y >= 30 && y <= 142) << x << "," << y;
        }
    }
    // Eleven letters of outlines, not a flood of the screen by the paint at the centre.
    EXPECT_GT(strokePixels, 11 * 40);
    EXPECT_LT(strokePixels, 11 * 200);
    EXPECT_EQ(graphics.lastPoint(), (Point{213, 142}));
    EXPECT_EQ(graphics.drawingColour(), 2);
}

TEST_F(LogoStrokesTest, LettersAreOutlinesOnePixelWide) {
    drawLogo();
    // A solid stroke or a fill would show a 2 x 2 block somewhere.
    for (int y = 30; y < 142; ++y) {
        for (int x = 90; x < 221; ++x) {
            // x stops at 220 and y at 141, so the neighbours at +1 still reach the box edge at 221
            // and 142.
            const bool block =
                screen.pixel(x, y) && screen.pixel(x + 1, y) && screen.pixel(x, y + 1) && screen.pixel(x + 1, y + 1);
            EXPECT_FALSE(block) << x << "," << y;
        }
    }
}

TEST_F(LogoStrokesTest, SparkleFindsBlackAndStaysASmallCross) {
    drawLogo();
    graphics.draw("BD15BL150 P5,bl3G5R200H5L190G5U150F5D140R190U140E5D150U150L200F5R190");
    const Pixels lettering = pixelsOf(2);
    graphics.draw("bD33bL28 P14, E1G1H1F2H1G1");
    graphics.draw("G1E4G2H2F4");

    Pixels cross;
    // Both diagonals share (222, 50) at d = 0, so the cross is nine pixels between (220, 48) and
    // (224, 52).
    for (int d = -2; d <= 2; ++d) {
        cross.insert({222 + d, 50 + d});
        cross.insert({222 + d, 50 - d});
    }
    EXPECT_EQ(pixelsOf(14), cross);
    // Neither the frame nor the sparkle crossed a letter stroke.
    EXPECT_EQ(pixelsOf(2), lettering);
}

}  // namespace
}  // namespace askalot
