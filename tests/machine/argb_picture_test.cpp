/*
 * Checks how a palette-indexed screen becomes 32-bit ARGB words, in rows as long as the caller
 * says, or a packed vector of RGBA bytes. The conversion tests set palette entries, plot pixels at
 * the corners, convert once and read single pixels back through a small lambda. Plotted colours
 * are compared with literals. The background is compared with argbOf, whose own results the first
 * test pins down.
 */
#include "machine/argb_picture.h"

#include <gtest/gtest.h>

#include <vector>

namespace askalot {
namespace {

TEST(ArgbOf, WidensSixBitLevelsRounded) {
    const struct {
        Rgb6 levels;
        uint32_t argb;
    } cases[] = {
        {{0, 0, 0}, 0xFF000000u},
        {{63, 63, 63}, 0xFFFFFFFFu},
        {{32, 1, 62}, 0xFF8204FBu},  // 129.5 -> 130, 4.05 -> 4, 250.95 -> 251
        {{42, 21, 0}, 0xFFAA5500u},  // the VGA brown
    };
    for (const auto& c : cases) EXPECT_EQ(argbOf(c.levels), c.argb) << std::hex << c.argb;
}

TEST(ConvertToArgb, MapsEveryPixelThroughThePaletteIntoPaddedRows) {
    Screen screen;
    screen.reset(13, 320, 200);
    screen.setPaletteEntry(7, {63, 0, 0});
    screen.setPaletteEntry(255, {0, 0, 63});
    screen.plot(0, 0, 7);
    screen.plot(319, 199, 255);
    screen.plot(5, 100, 255);

    constexpr std::size_t kRowPixels = 336;  // the texture's rows are longer than the screen's
    constexpr uint32_t kUntouched = 0x12345678u;
    std::vector<uint32_t> texture(kRowPixels * 200, kUntouched);
    // The row length goes in as bytes, 336 * 4 = 1344, while the vector is indexed in pixels.
    convertToArgb(screen, texture.data(), kRowPixels * sizeof(uint32_t));

    const auto at = [&](int x, int y) { return texture[static_cast<std::size_t>(y) * kRowPixels + x]; };
    EXPECT_EQ(at(0, 0), 0xFFFF0000u);
    EXPECT_EQ(at(319, 199), 0xFF0000FFu);
    EXPECT_EQ(at(5, 100), 0xFF0000FFu);
    // A pixel that was not plotted shows palette entry 0, whatever colour that entry holds after
    // the reset.
    EXPECT_EQ(at(1, 0), argbOf(screen.palette()[0]));
    // Columns 320 to 335 are padding. The first of them in the top row and the last in the bottom
    // row must keep the filler.
    EXPECT_EQ(at(320, 0), kUntouched);
    EXPECT_EQ(at(335, 199), kUntouched);
}

TEST(ConvertToRgba, GivesFourBytesAPixelInTheOrderOfTheCanvas) {
    Screen screen;
    screen.reset(13, 320, 200);
    screen.setPaletteEntry(7, {32, 1, 62});
    screen.plot(0, 0, 7);
    screen.plot(319, 199, 7);
    std::vector<uint8_t> rgba(3, 0xAB);  // what was there before goes
    convertToRgba(screen, rgba);

    // An assertion that stops the test, because the lambda below would read past the end of a
    // shorter vector.
    ASSERT_EQ(rgba.size(), 320u * 200u * 4u);
    const auto at = [&](int x, int y) {
        const auto i = (static_cast<std::size_t>(y) * 320 + static_cast<std::size_t>(x)) * 4;
        return std::vector<uint8_t>(rgba.begin() + static_cast<std::ptrdiff_t>(i),
                                    rgba.begin() + static_cast<std::ptrdiff_t>(i + 4));
    };
    // The levels widen as argbOf widens them, and the canvas is opaque.
    EXPECT_EQ(at(0, 0), (std::vector<uint8_t>{0x82, 0x04, 0xFB, 0xFF}));
    EXPECT_EQ(at(319, 199), (std::vector<uint8_t>{0x82, 0x04, 0xFB, 0xFF}));
    // The word holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so shifting and
    // narrowing gives the bytes in canvas order.
    const uint32_t blank = argbOf(screen.palette()[0]);
    EXPECT_EQ(at(1, 0), (std::vector<uint8_t>{static_cast<uint8_t>(blank >> 16), static_cast<uint8_t>(blank >> 8),
                                              static_cast<uint8_t>(blank), 0xFF}));
}

}  // namespace
}  // namespace askalot
