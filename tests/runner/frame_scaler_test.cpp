#include "runner/frame_scaler.h"

#include <gtest/gtest.h>

#include <vector>

namespace askalot {
namespace {

using Tap = FrameScaler::Tap;

TEST(FrameScaler, TapsOfAWholeEnlargementPickOnePixel) {
    // 640 x 2 = 1280: every output pixel is half a source pixel, never between two.
    const std::vector<Tap> taps = FrameScaler::taps(640, 2, 1280);
    for (int o = 0; o < 1280; ++o) EXPECT_EQ(taps[o], (Tap{o / 2, o / 2, 0})) << o;
}

TEST(FrameScaler, TapsOfAShrinkBlendAtTheSeams) {
    // 200 rows enlarged 5 times to 1000, then smoothed to 960: 4.8 output rows a source row. Output row o
    // sits at enlarged row (o + 0.5) * 1000 / 960 - 0.5.
    const std::vector<Tap> taps = FrameScaler::taps(200, 5, 960);
    ASSERT_EQ(taps.size(), 960u);
    EXPECT_EQ(taps[0], (Tap{0, 0, 0}));      // -0.02: the edge
    EXPECT_EQ(taps[3], (Tap{0, 0, 0}));      // 3.15, between enlarged rows 3 and 4, both of row 0
    EXPECT_EQ(taps[4], (Tap{0, 1, 48}));     // 4.1875: 48/256 of the way into row 1
    EXPECT_EQ(taps[5], (Tap{1, 1, 0}));      // 5.23
    EXPECT_EQ(taps[959], (Tap{199, 199, 0}));  // 998.98, of the last row
    int seams = 0;
    for (const Tap& tap : taps) seams += tap.weight > 0 ? 1 : 0;
    EXPECT_GT(seams, 150);
    EXPECT_LE(seams, 199);
}

TEST(FrameScaler, DrawsTheRegistersColoursAndBlendsOnlyBetweenRows) {
    // Mode 13: row 0 red, row 1 blue, the rest black.
    Screen screen;
    screen.reset(13, 320, 200);
    screen.setPaletteEntry(1, {63, 0, 0});
    screen.setPaletteEntry(2, {0, 0, 63});
    screen.fillRect(0, 0, 320, 1, 1);
    screen.fillRect(0, 1, 320, 1, 2);
    FrameScaler scaler;
    std::vector<uint32_t> argb(static_cast<std::size_t>(kVideoWidth) * kVideoHeight);
    scaler.smooth(screen, argb);
    const auto at = [&](int x, int y) { return argb[static_cast<std::size_t>(y) * kVideoWidth + x]; };
    EXPECT_EQ(at(0, 0), 0xFFFF0000u);
    EXPECT_EQ(at(1279, 3), 0xFFFF0000u);
    EXPECT_EQ(at(640, 4), 0xFFCF0030u);  // 48/256 of the way to blue
    EXPECT_EQ(at(0, 5), 0xFF0000FFu);
    EXPECT_EQ(at(0, 959), 0xFF000000u);

    std::vector<uint8_t> indexes(argb.size());
    scaler.nearest(screen, indexes);
    EXPECT_EQ(indexes[4 * kVideoWidth], 1);  // nearer to row 0
    EXPECT_EQ(indexes[5 * kVideoWidth], 2);
    EXPECT_EQ(indexes[959 * kVideoWidth + 1279], 0);
}

}  // namespace
}  // namespace askalot
