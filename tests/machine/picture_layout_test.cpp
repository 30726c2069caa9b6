#include "machine/picture_layout.h"

#include <gtest/gtest.h>

namespace askalot {
namespace {

TEST(PictureRect, IsTheLargestCentredFourByThree) {
    // clang-format off
    const struct {
        int width, height;
        PixelRect rect;
    } cases[] = {
        {960, 720, {0, 0, 960, 720}},      // exactly 4:3
        {1280, 720, {160, 0, 960, 720}},   // wide: bars left and right
        {1200, 500, {266, 0, 667, 500}},   // 666.7 rounds up
        {800, 1000, {0, 200, 800, 600}},   // tall: bars above and below
        {1281, 961, {0, 0, 1281, 961}},    // 960.75 rounds up and fits
        {1, 1, {0, 0, 1, 1}},
        {0, 0, {0, 0, 0, 0}},              // a minimised window
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(pictureRect(c.width, c.height), c.rect) << c.width << "x" << c.height;
    }
}

TEST(Enlargement, IsTheSmallestWholeFactorThatCovers) {
    // clang-format off
    const struct {
        int sourceWidth, sourceHeight;
        PixelRect destination;
        int limit;
        ScaleFactors factors;
    } cases[] = {
        {320, 200, {0, 0, 1600, 1200}, 16384, {5, 6}},   // 320 x 200 rows doubled unevenly without it
        {640, 400, {0, 0, 960, 720}, 16384, {2, 2}},
        {640, 480, {0, 0, 1280, 960}, 16384, {2, 2}},    // an exact multiple needs no more
        {640, 480, {0, 0, 1281, 961}, 16384, {3, 3}},
        {640, 480, {0, 0, 300, 200}, 16384, {1, 1}},     // shrinking: never below 1
        {320, 200, {0, 0, 0, 0}, 16384, {1, 1}},
        {320, 200, {0, 0, 20000, 15000}, 8192, {25, 40}},  // within the largest texture
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(enlargement(c.sourceWidth, c.sourceHeight, c.destination, c.limit), c.factors)
            << c.sourceWidth << "x" << c.sourceHeight << " into " << c.destination.width << "x" << c.destination.height;
    }
}

}  // namespace
}  // namespace askalot
