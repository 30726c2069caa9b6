#include <gtest/gtest.h>

#include <array>

#include "askalot/window_icon_pixels.h"

namespace askalot {
namespace {

using Rgba = std::array<uint8_t, 4>;

Rgba iconPixel(int x, int y) {
    const uint8_t* p = &kWindowIconPixels[(y * kWindowIconSize + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// The icon built into the program is the logo screen's frame: magenta edges, green letters on black,
// transparent above and below, since the 4:3 picture is wider than tall.
TEST(WindowIcon, IsTheFramedLogoOnATransparentSquare) {
    constexpr int middle = kWindowIconSize / 2;
    EXPECT_EQ(iconPixel(middle, 0)[3], 0);
    EXPECT_EQ(iconPixel(middle, kWindowIconSize - 1)[3], 0);
    const Rgba magenta{170, 0, 170, 255};
    EXPECT_EQ(iconPixel(0, middle), magenta);
    EXPECT_EQ(iconPixel(kWindowIconSize - 1, middle), magenta);

    int green = 0;
    for (int y = 0; y < kWindowIconSize; ++y) {
        for (int x = 0; x < kWindowIconSize; ++x) {
            const Rgba pixel = iconPixel(x, y);
            green += pixel[1] > 0 && pixel[0] == 0 && pixel[2] == 0;
        }
    }
    EXPECT_GT(green, 20) << "no lettering";
}

}  // namespace
}  // namespace askalot
