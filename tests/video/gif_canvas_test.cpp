// The GIF's images laid one over another, as a viewer does, give every picture exactly, and each holds no
// more than the rectangle whose colours changed.

#include "video/gif_canvas.h"

#include <gtest/gtest.h>

#include <random>

namespace askalot {
namespace {

// The 320 pixels are more than 256, so one picture can hold every palette index, as the last step
// needs.
constexpr int kWidth = 32;
constexpr int kHeight = 10;

using Colours = std::array<uint32_t, 256>;
using Picture = std::vector<uint8_t>;

// A viewer's screen: each image drawn over it, its transparent pixels leaving what was there.
void layOver(std::vector<uint32_t>& screen, const GifImage& image) {
    // A failed ASSERT here leaves only this function, not the test that called it; the failure is
    // still recorded.
    ASSERT_LE(image.left + image.width, kWidth);
    ASSERT_LE(image.top + image.height, kHeight);
    ASSERT_EQ(image.indexes.size(), static_cast<std::size_t>(image.width * image.height));
    ASSERT_LE(image.colours.size(), 256u);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t index = image.indexes[static_cast<std::size_t>(y * image.width + x)];
            ASSERT_LT(index, image.colours.size());
            // `transparent` is optional, and an empty optional equals no index, so an image
            // without transparency draws all its pixels.
            if (image.transparent == index) continue;
            screen[static_cast<std::size_t>((image.top + y) * kWidth + image.left + x)] = image.colours[index];
        }
    }
}

std::vector<uint32_t> coloursOf(const Picture& picture, const Colours& colours) {
    std::vector<uint32_t> rgb(picture.size());
    // Comparing colours instead of indexes makes two registers of one colour count as the same.
    // The top byte is dropped because the images' colours come without it.
    for (std::size_t i = 0; i < picture.size(); ++i) rgb[i] = colours[picture[i]] & 0xFFFFFF;
    return rgb;
}

// The smallest rectangle holding every pixel whose colour differs, as left, top, width, height.
std::array<int, 4> changedRectangle(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after) {
    // The bounds start inside out, so the first differing pixel sets all four. Without a
    // difference the width would come out as -32, so call this only for pictures that differ.
    int left = kWidth, top = kHeight, right = -1, bottom = -1;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (before[static_cast<std::size_t>(y * kWidth + x)] == after[static_cast<std::size_t>(y * kWidth + x)]) {
                continue;
            }
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

// Each step changes the picture or its colours a different way.
enum class Step : uint8_t { Pixels, Register, SameColour, Nothing, AllColours };

TEST(GifCanvas, ImagesLaidOverOneAnotherGiveEveryPictureExactly) {
    // The fixed seed gives the same pictures on every run, so a failing step can be repeated.
    std::mt19937 random(19);
    // Pictures of indexes 0 to 31, where register 16 + i has the colour of register i.
    Colours colours{};
    for (uint32_t& colour : colours) colour = 0xFF000000 | (random() & 0xFFFFFF);
    const auto twin = [&](std::size_t i) { colours[i + 16] = colours[i]; };
    for (std::size_t i = 0; i < 16; ++i) twin(i);
    Picture picture(kWidth * kHeight);
    for (uint8_t& pixel : picture) pixel = static_cast<uint8_t>(random() % 32);
    // The canvas remembers the picture it was last given, so `change` must be called exactly once
    // a round, in order.
    GifCanvas canvas(kWidth, kHeight);
    std::vector<uint32_t> screen(picture.size(), 0);
    std::vector<uint32_t> before;
    const Step steps[] = {Step::Pixels,  Step::Register, Step::SameColour, Step::Nothing,    Step::Pixels,
                          Step::Nothing, Step::Register, Step::Pixels,     Step::SameColour, Step::AllColours};
    // Round -1 hands over the starting picture, which must come back as an image of the whole
    // canvas; the listed steps follow.
    for (int round = -1; round < static_cast<int>(std::size(steps)); ++round) {
        const Step step = round < 0 ? Step::Nothing : steps[round];
        const std::string where = "step " + std::to_string(round);
        if (step == Step::Pixels) {
            // A draw may repeat a pixel or its old colour, so the expected rectangle is worked out
            // from the colours and not from these positions.
            for (int n = 0; n < 5; ++n) picture[random() % picture.size()] = static_cast<uint8_t>(random() % 32);
        } else if (step == Step::Register) {
            // Taking the register from a pixel in the picture makes sure the change is visible.
            // The remainder folds a twin onto its lower register: pixel 21 gives register 5, and
            // twin(5) then brings 21 into line.
            const std::size_t changed = picture[random() % picture.size()] % 16;
            colours[changed] ^= 0x102030;
            twin(changed);
        } else if (step == Step::SameColour) {
            // Index 5 becomes 21 and 21 becomes 5: every index changes but no colour does, so the
            // canvas must return no image. This relies on all indexes being below 32 and on the
            // twins still matching.
            for (uint8_t& pixel : picture) pixel ^= 16;
        } else if (step == Step::AllColours) {
            // Red holds i itself, so all 256 colours differ; register 1 becomes 0x015B00. This
            // breaks the twins, which is why the step comes last.
            for (std::size_t i = 0; i < 256; ++i)
                colours[i] = 0xFF000000 | static_cast<uint32_t>(i << 16 | (i ^ 0x5A) << 8);
            for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint8_t>(i % 256);
        }
        const std::vector<uint32_t> after = coloursOf(picture, colours);
        const std::optional<GifImage> image = canvas.change(picture, colours);
        if (round < 0) {
            ASSERT_TRUE(image) << where;
            EXPECT_EQ((std::array<int, 4>{image->left, image->top, image->width, image->height}),
                      (std::array<int, 4>{0, 0, kWidth, kHeight}));
            // Nothing lies beneath the first image, so it has no pixel to leave as it was.
            EXPECT_FALSE(image->transparent);
        } else if (after == before) {
            EXPECT_FALSE(image) << where;
        } else {
            ASSERT_TRUE(image) << where;
            EXPECT_EQ((std::array<int, 4>{image->left, image->top, image->width, image->height}),
                      changedRectangle(before, after))
                << where;
            // Room is left for transparency unless the changed pixels bring all 256 colours.
            EXPECT_EQ(image->transparent.has_value(), step != Step::AllColours) << where;
        }
        if (image) layOver(screen, *image);
        // This also runs when no image came back: the screen left by earlier rounds must then
        // already be right.
        EXPECT_EQ(screen, after) << where;
        before = after;
    }
}

TEST(GifCanvas, TablesArePowersOfTwoWithCodeSizesToMatch) {
    // Two colours would need only one bit, but GIF's smallest code size is 2; from four colours on
    // it is the base-two logarithm, so 128 gives 7.
    const std::pair<std::vector<uint32_t>, int> cases[] = {{std::vector<uint32_t>(2), 2},
                                                           {std::vector<uint32_t>(4), 2},
                                                           {std::vector<uint32_t>(8), 3},
                                                           {std::vector<uint32_t>(128), 7},
                                                           {std::vector<uint32_t>(256), 8}};
    for (const auto& [colours, codeSize] : cases) {
        GifImage image;
        image.colours = colours;
        EXPECT_EQ(image.minimumCodeSize(), codeSize) << colours.size();
    }
}

}  // namespace
}  // namespace askalot
