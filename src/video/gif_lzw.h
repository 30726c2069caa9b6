#pragma once
// GIF's LZW compression of an image's colour indexes: the codes as the file holds them, from a clear code to
// the end code, each 3 to 12 bits wide and packed from the lowest bit up (without the byte of the minimum
// code size and without the file's sub-blocks).

#include <cstdint>
#include <span>
#include <vector>

namespace askalot {

// `minimumCodeSize` is 2 to 8, and every index is below 2 to its power.
std::vector<uint8_t> compressGifLzw(std::span<const uint8_t> indexes, int minimumCodeSize);

}  // namespace askalot
