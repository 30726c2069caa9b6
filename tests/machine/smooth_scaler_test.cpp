#include "machine/smooth_scaler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "machine/argb_picture.h"
#include "machine/screen.h"

namespace askalot {
namespace {

// The renderer's two passes, pixel by pixel: the screen enlarged by whole factors (each pixel repeated),
// then sampled bilinearly at the centres of the output pixels, the edges clamped.
std::vector<uint32_t> twoPasses(const Screen& screen, ScaleFactors factors, int width, int height) {
    const int enlargedWidth = screen.width() * factors.horizontal;
    const int enlargedHeight = screen.height() * factors.vertical;
    const auto enlarged = [&](int x, int y) {
        x = std::clamp(x, 0, enlargedWidth - 1);
        y = std::clamp(y, 0, enlargedHeight - 1);
        return argbOf(screen.palette()[screen.pixel(x / factors.horizontal, y / factors.vertical)]);
    };
    std::vector<uint32_t> out;
    for (int y = 0; y < height; ++y) {
        const double v = (y + 0.5) * enlargedHeight / height - 0.5;
        for (int x = 0; x < width; ++x) {
            const double u = (x + 0.5) * enlargedWidth / width - 0.5;
            const int x0 = static_cast<int>(std::floor(u));
            const int y0 = static_cast<int>(std::floor(v));
            const double s = u - x0;
            const double t = v - y0;
            uint32_t pixel = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const auto channel = [&](int cx, int cy) { return (enlarged(cx, cy) >> shift) & 0xFF; };
                const double value = (1 - s) * (1 - t) * channel(x0, y0) + s * (1 - t) * channel(x0 + 1, y0) +
                                     (1 - s) * t * channel(x0, y0 + 1) + s * t * channel(x0 + 1, y0 + 1);
                pixel |= static_cast<uint32_t>(std::lround(value)) << shift;
            }
            out.push_back(pixel);
        }
    }
    return out;
}

struct SizeCase {
    int sourceWidth, sourceHeight;
    int width, height;
};

TEST(SmoothScaler, DrawsWhatTheRenderersTwoPassesDraw) {
    // The proportions of the window's usual sizes (320 x 200 and 640 x 480 at 960 x 720) a tenth as large,
    // a shrunken window, odd sizes and one that needs no scaling.
    const SizeCase cases[] = {{32, 20, 96, 72}, {64, 48, 96, 72}, {320, 200, 400, 300}, {7, 5, 23, 17}, {8, 3, 8, 3}};
    std::mt19937 random(11);
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.sourceWidth) + "x" + std::to_string(c.sourceHeight) + " to " +
                     std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen screen;
        screen.reset(13, c.sourceWidth, c.sourceHeight);
        for (int i = 0; i < 256; ++i) {
            screen.setPaletteEntry(i, {static_cast<uint8_t>(random() % 64), static_cast<uint8_t>(random() % 64),
                                       static_cast<uint8_t>(random() % 64)});
        }
        // Blocks of colour, as text and circles make, with single-pixel details among them.
        for (int y = 0; y < c.sourceHeight; ++y) {
            for (int x = 0; x < c.sourceWidth; ++x) {
                screen.plot(x, y,
                            random() % 5 == 0 ? static_cast<uint8_t>(random()) : static_cast<uint8_t>(x / 8 + y / 8));
            }
        }
        const PixelRect destination{0, 0, c.width, c.height};
        const ScaleFactors factors = enlargement(c.sourceWidth, c.sourceHeight, destination, 16384);
        const std::vector<uint32_t> expected = twoPasses(screen, factors, c.width, c.height);
        std::vector<uint32_t> scaled(expected.size() + 3, 0);
        SmoothScaler scaler;
        scaler.scale(screen, factors, c.width, c.height, scaled.data(), static_cast<std::size_t>(c.width) * 4);
        int worst = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            for (int shift = 0; shift < 32; shift += 8) {
                const int difference = std::abs(static_cast<int>((scaled[i] >> shift) & 0xFF) -
                                                static_cast<int>((expected[i] >> shift) & 0xFF));
                worst = std::max(worst, difference);
            }
        }
        // The weights are kept in 256ths, as the renderers keep them.
        EXPECT_LE(worst, 2);
        EXPECT_EQ(scaled[expected.size()], 0u);  // nothing written past the last row
    }
}

TEST(SmoothScaler, TapsOfAnEnlargementThatNeedsNoSmoothingAreCopies) {
    // 320 pixels enlarged three times into 960: every output pixel is one source pixel, three in a row.
    const auto taps = SmoothScaler::taps(320, 3, 960);
    for (std::size_t i = 0; i < taps.size(); ++i) {
        EXPECT_EQ(taps[i].weight, 0u);
        EXPECT_EQ(taps[i].first, static_cast<int>(i / 3));
    }
}

}  // namespace
}  // namespace askalot
