/*
 * Converts tiny ARGB pictures to planar YUV 4:2:0 and compares every plane with known levels.
 * One-colour pictures pin the colour formula, and a wider picture with mixed colours pins the
 * strides and the averaging of colour.
 */
#include "video/yuv_picture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace askalot {
namespace {

struct Yuv {
    int y, u, v;
};

// A 2x2 picture of one colour.
Yuv convertOne(uint32_t argb) {
    const std::array<uint32_t, 4> pixels{argb, argb, argb, argb};
    std::array<uint8_t, 4> y{};
    uint8_t u = 0;
    uint8_t v = 0;
    // Four pixels share one U and one V sample, so the colour planes need a single byte and a
    // stride of 1.
    convertToYuv420(pixels, 2, 2, {y.data(), 2, &u, 1, &v, 1});
    for (const uint8_t luma : y) EXPECT_EQ(luma, y[0]);
    return {y[0], u, v};
}

TEST(YuvPicture, GivesBt709VideoLevels) {
    // Luma spans 16 to 235: grey 0x55 is a third of full brightness, so 16 + 219 / 3 = 89, with
    // both colour samples at the neutral 128.
    const std::pair<uint32_t, Yuv> cases[] = {
        {0xFF000000, {16, 128, 128}}, {0xFFFFFFFF, {235, 128, 128}}, {0xFFFF0000, {63, 102, 240}},
        {0xFF00FF00, {173, 42, 26}},  {0xFF0000FF, {32, 240, 118}},  {0xFF555555, {89, 128, 128}},
    };
    for (const auto& [argb, expected] : cases) {
        const Yuv yuv = convertOne(argb);
        EXPECT_EQ(yuv.y, expected.y) << std::hex << argb;
        EXPECT_EQ(yuv.u, expected.u) << std::hex << argb;
        EXPECT_EQ(yuv.v, expected.v) << std::hex << argb;
    }
}

TEST(YuvPicture, KeepsEachPixelsBrightnessAndAveragesTheColourOfABlock) {
    // Red above blue in one block, on rows of a wider picture.
    const std::vector<uint32_t> pixels{0xFFFF0000, 0xFFFF0000, 0xFFFFFFFF, 0xFFFFFFFF,
                                       0xFF0000FF, 0xFF0000FF, 0xFFFFFFFF, 0xFFFFFFFF};
    std::array<uint8_t, 8> y{};
    std::array<uint8_t, 2> u{};
    std::array<uint8_t, 2> v{};
    convertToYuv420(pixels, 4, 2, {y.data(), 4, u.data(), 2, v.data(), 2});
    EXPECT_EQ(y, (std::array<uint8_t, 8>{63, 63, 235, 235, 32, 32, 235, 235}));
    // The left block holds two red and two blue pixels: U is 343 / 2 = 171 in whole numbers.
    EXPECT_EQ(u[0], (102 + 240 + 1) / 2);
    EXPECT_EQ(v[0], (240 + 118) / 2);
    EXPECT_EQ(u[1], 128);
    EXPECT_EQ(v[1], 128);
}

}  // namespace
}  // namespace askalot
