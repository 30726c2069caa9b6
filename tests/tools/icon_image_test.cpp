/*
 * Draws a screen whose frame has a magenta edge with green lines just outside it, then checks what
 * squareIcon and fittedPicture make of it. The expected sizes come from the geometry alone.
 * Missing magenta means that an edge was lost, and green that the scaling read past the frame. The
 * last test passes areas that leave the screen or have their edges reversed, and expects an
 * exception.
 */
#include "tools/icon_image.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

namespace askalot {
namespace {

// The edges are inclusive: 255 - 55 + 1 = 201 columns and 162 - 12 + 1 = 151 rows.
constexpr PixelArea kFrame{55, 12, 255, 162};
constexpr uint8_t kMagenta = 5;
constexpr uint8_t kGreen = 2;
using Rgba = std::array<uint8_t, 4>;

// A 320 x 200 screen with a magenta outline on the frame's edge and green pixels just outside it.
Screen framedScreen() {
    Screen screen;
    screen.reset(13, 320, 200);
    // Palette levels run from 0 to 63, so 42 becomes 42 * 255 / 63 = 170, the value the tests
    // expect.
    screen.setPaletteEntry(kMagenta, {42, 0, 42});
    screen.setPaletteEntry(kGreen, {0, 42, 0});
    const auto plot = [&](int x, int y, uint8_t colour) { screen.plot(x, y, colour); };
    for (int x = kFrame.left; x <= kFrame.right; ++x) plot(x, kFrame.top, kMagenta), plot(x, kFrame.bottom, kMagenta);
    for (int y = kFrame.top; y <= kFrame.bottom; ++y) plot(kFrame.left, y, kMagenta), plot(kFrame.right, y, kMagenta);
    for (int y = 0; y < 200; ++y) plot(kFrame.left - 1, y, kGreen), plot(kFrame.right + 1, y, kGreen);
    for (int x = 0; x < 320; ++x) plot(x, kFrame.top - 1, kGreen), plot(x, kFrame.bottom + 1, kGreen);
    return screen;
}

Rgba at(const RgbaImage& icon, int x, int y) {
    const auto* p = &icon.pixels[(static_cast<std::size_t>(y) * icon.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

class SquareIcon : public ::testing::TestWithParam<int> {};

TEST_P(SquareIcon, ShowsTheFrameAtFullColourInA4To3PictureCentredOnTransparency) {
    const int size = GetParam();
    const RgbaImage icon = squareIcon(framedScreen(), kFrame, kLowResolutionPixelAspect, size);
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.height, size);
    ASSERT_EQ(icon.pixels.size(), static_cast<std::size_t>(size) * size * 4);

    // 201 x 151 pixels shown 1.2 times as tall: 201 wide, 181.2 tall, so the width fills the square.
    const double pictureHeight = size * 181.2 / 201;
    const int middle = size / 2;
    double opaqueRows = 0;
    for (int y = 0; y < size; ++y) {
        const Rgba pixel = at(icon, middle, y);
        EXPECT_EQ(pixel[3], at(icon, middle, size - 1 - y)[3]) << "not centred, row " << y;
        // A partly covered row counts by its alpha, so the sum keeps fractions: at size 16 it
        // should be about 14.42.
        opaqueRows += pixel[3] / 255.0;
        EXPECT_EQ(pixel[1], 0) << "green from outside the frame, row " << y;
    }
    EXPECT_NEAR(opaqueRows, pictureHeight, 0.02);

    const Rgba fullMagenta{170, 0, 170, 255};
    // At size 16 an output column spans about 12.6 source columns, of which just one is magenta. A
    // plain average would turn the edge nearly black, so this demands that the outline survives at
    // full strength.
    EXPECT_EQ(at(icon, 0, middle), fullMagenta);
    EXPECT_EQ(at(icon, size - 1, middle), fullMagenta);
    EXPECT_EQ(at(icon, middle, middle), (Rgba{0, 0, 0, 255}));
    int topRow = 0;
    while (at(icon, middle, topRow)[3] == 0) ++topRow;
    // The first row may be only partly covered. That may show in alpha but not in the colour, so
    // alpha is replaced by 255 before comparing.
    const Rgba top = at(icon, middle, topRow);
    EXPECT_EQ((Rgba{top[0], top[1], top[2], 255}), fullMagenta) << "the top edge is lost, row " << topRow;
}

INSTANTIATE_TEST_SUITE_P(IconSizes, SquareIcon, ::testing::Values(16, 32, 48, 64, 128, 192, 256, 512));

TEST(FittedPicture, FillsTheHeightOfAWideRectangleCentredAndOpaqueOnBlack) {
    // The frame, 201 x 181.2 as shown, in 1200 x 630: 630 tall and 698.8 wide, from 250.6 to 949.4.
    const RgbaImage picture = onBlack(fittedPicture(framedScreen(), kFrame, kLowResolutionPixelAspect, 1200, 630));
    ASSERT_EQ(picture.width, 1200);
    ASSERT_EQ(picture.height, 630);
    const Rgba fullMagenta{170, 0, 170, 255};
    const Rgba black{0, 0, 0, 255};
    // Rows 0 and 629 lie on the outline's top and bottom, row 315 between them. Columns 250 and
    // 949 are skipped because the picture's sides cut through them.
    for (const int y : {0, 315, 629}) {
        EXPECT_EQ(at(picture, 249, y), black) << "row " << y;
        EXPECT_EQ(at(picture, 251, y), fullMagenta) << "row " << y;
        EXPECT_EQ(at(picture, 948, y), fullMagenta) << "row " << y;
        EXPECT_EQ(at(picture, 950, y), black) << "row " << y;
    }
    EXPECT_EQ(at(picture, 600, 0), fullMagenta);
    EXPECT_EQ(at(picture, 600, 315), black);
    EXPECT_EQ(at(picture, 0, 0), black);
}

TEST(SquareIcon, RefusesAnAreaOffTheScreen) {
    // Edges are inclusive, so 320 and 200 are each one past the end; the last two areas have right
    // before left and bottom before top.
    const PixelArea areas[] = {{-1, 0, 10, 10}, {0, 0, 320, 10}, {0, 0, 10, 200}, {20, 0, 19, 10}, {0, 20, 10, 19}};
    for (const PixelArea& area : areas) {
        EXPECT_THROW(squareIcon(framedScreen(), area, kLowResolutionPixelAspect, 16), std::invalid_argument)
            << area.left << "," << area.top << " " << area.right << "," << area.bottom;
    }
}

}  // namespace
}  // namespace askalot
