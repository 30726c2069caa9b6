/*
 * Resamples an area of the palette screen to an RGBA picture by weighing each source pixel by how
 * much of the target pixel it covers. The width and height weights are found separately and
 * multiplied. Black source pixels count as covered but not as lit, which lets thin strokes stay
 * bright while the margins stay transparent.
 */
#include "tools/icon_image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace askalot {
namespace {

struct Share {
    int source = 0;     // a source pixel, counted from the area's edge
    double part = 0.0;  // how much of the icon pixel's width (or height) it covers
};

// The source pixels under icon pixel `index` along one axis, where source pixel k covers
// [origin + k * step, origin + (k + 1) * step) in icon pixels.
std::vector<Share> sharesOf(int index, double origin, double step, int count) {
    std::vector<Share> shares;
    // With origin 0 and step 0.25, icon pixel 0 gives first 0 and last 4. Source pixel 4 only
    // touches the edge, so its part is 0 and it is dropped. In the margins no share is left.
    const int first = std::max(0, static_cast<int>(std::floor((index - origin) / step)));
    const int last = std::min(count - 1, static_cast<int>(std::floor((index + 1 - origin) / step)));
    for (int k = first; k <= last; ++k) {
        const double part = std::min(index + 1.0, origin + (k + 1) * step) - std::max<double>(index, origin + k * step);
        if (part > 0.0) shares.push_back({k, part});
    }
    return shares;
}

using Colour = std::array<double, 3>;

Colour colourOf(const Screen& screen, int x, int y) {
    const Rgb6 levels = screen.palette()[screen.pixel(x, y)];
    return {double(widenLevel(levels.red)), double(widenLevel(levels.green)), double(widenLevel(levels.blue))};
}

// Clamps as well as rounds, since sums of fractions may land slightly above 255.
uint8_t rounded(double value) { return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

}  // namespace

RgbaImage squareIcon(const Screen& screen, PixelArea area, double pixelAspect, int size) {
    return fittedPicture(screen, area, pixelAspect, size, size);
}

RgbaImage fittedPicture(const Screen& screen, PixelArea area, double pixelAspect, int width, int height) {
    if (area.left < 0 || area.top < 0 || area.right >= screen.width() || area.bottom >= screen.height() ||
        area.left > area.right || area.top > area.bottom) {
        throw std::invalid_argument("the icon's area does not lie on the screen");
    }
    const int columns = area.right - area.left + 1;
    const int rows = area.bottom - area.top + 1;
    // The tighter side decides. A 320 x 200 screen with aspect 1.2 in 1200 x 630 gets min(3.75,
    // 2.625) = 2.625, so it is 840 wide with margins of 180 at the left and right.
    const double scale = std::min(width / double(columns), height / (rows * pixelAspect));
    const double columnStep = scale;
    const double rowStep = scale * pixelAspect;
    const double originX = (width - columns * columnStep) / 2;
    const double originY = (height - rows * rowStep) / 2;
    // A vertical line one source pixel wide covers only `columnStep` of an icon pixel; this makes it whole.
    const double lineGain = std::max(1.0, 1.0 / std::min(columnStep, rowStep));

    // All bytes start at zero, so pixels that no source pixel reaches stay transparent black.
    RgbaImage icon{width, height, std::vector<uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        const std::vector<Share> down = sharesOf(y, originY, rowStep, rows);
        for (int x = 0; x < width; ++x) {
            const std::vector<Share> across = sharesOf(x, originX, columnStep, columns);
            double covered = 0.0;
            double lit = 0.0;
            Colour sum{};
            for (const Share& row : down) {
                for (const Share& column : across) {
                    const double part = row.part * column.part;
                    covered += part;
                    const Colour colour = colourOf(screen, area.left + column.source, area.top + row.source);
                    // Black adds to `covered` only, so it does not darken the average colour taken
                    // over `lit`.
                    if (colour == Colour{}) continue;
                    lit += part;
                    for (int channel = 0; channel < 3; ++channel) sum[channel] += colour[channel] * part;
                }
            }
            uint8_t* pixel = &icon.pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            if (lit > 0.0) {
                // At a column step of 0.25 the gain is 4: a line filling a quarter of the pixel
                // gets 4 * 0.25 / 1 = full strength. The cap keeps wider strokes from exceeding
                // their own colour.
                const double strength = std::min(1.0, lineGain * lit / covered);
                for (int channel = 0; channel < 3; ++channel) pixel[channel] = rounded(sum[channel] / lit * strength);
            }
            pixel[3] = rounded(covered * 255);
        }
    }
    return icon;
}

RgbaImage onBlack(RgbaImage picture) {
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
        uint8_t* pixel = &picture.pixels[i];
        // Colour is scaled by alpha before alpha is overwritten: 200 at alpha 128 becomes 100.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = rounded(pixel[channel] * (pixel[3] / 255.0));
        pixel[3] = 255;
    }
    return picture;
}

}  // namespace askalot
