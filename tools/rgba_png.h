#pragma once
// Icons as PNG files: 8 bits a channel, red, green, blue and alpha (colour type 6).

#include <cstdint>
#include <vector>

#include "tools/icon_image.h"

namespace askalot {

// The whole PNG file of `image`; throws std::runtime_error when zlib fails.
std::vector<uint8_t> encodeRgbaPng(const RgbaImage& image);

}  // namespace askalot
