#include "video/frame_scaler.h"

#include <gtest/gtest.h>

#include <vector>

#include "machine/screen.h"

namespace askalot {
namespace {

// Mode 13 has 200 rows, enlarged 5 times to 1000 and smoothed to 960: 4.8 output rows a source row. Output
// row 4 sits at enlarged row (4 + 0.5) * 1000 / 960 - 0.5 = 4.1875, 48/256 of the way into source row 1.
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
