#pragma once
// The program's icons and the page's preview picture drawn from the screen: an area of the screen as a 4:3
// monitor shows it, centred in a transparent square (or any rectangle) and resampled to its size.

#include <cstdint>
#include <vector>

#include "machine/screen.h"

namespace askalot {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // red, green, blue, alpha; row by row
};

// A rectangle of screen pixels, its corners included.
struct PixelArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A 320 x 200 screen fills a 4:3 monitor, so its pixels are shown 1.2 times as tall as wide.
inline constexpr double kLowResolutionPixelAspect = 1.2;

// `area` of `screen`, each pixel `pixelAspect` times taller than wide, scaled to fit a size x size square
// and centred in it; the rest of the square is transparent. A one-pixel line keeps its full colour where it
// crosses an icon pixel, so thin strokes still show when the picture is made smaller. Throws
// std::invalid_argument when the area does not lie on the screen.
RgbaImage squareIcon(const Screen& screen, PixelArea area, double pixelAspect, int size);

// The same in a width x height rectangle, the area as large as fits.
RgbaImage fittedPicture(const Screen& screen, PixelArea area, double pixelAspect, int width, int height);

// The picture over black and opaque, as a monitor shows it around the screen.
RgbaImage onBlack(RgbaImage picture);

}  // namespace askalot
