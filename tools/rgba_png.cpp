/*
 * Passes an image's size and pixels to encodePng as RGBA data.
 */
#include "tools/rgba_png.h"

#include "png/png_writer.h"

namespace askalot {

std::vector<uint8_t> encodeRgbaPng(const RgbaImage& image) {
    return encodePng(image.width, image.height, PngColour::Rgba, image.pixels);
}

}  // namespace askalot
