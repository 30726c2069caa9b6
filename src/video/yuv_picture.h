#pragma once
// ARGB pixels as the lossy encoders take them: BT.709 YUV at video levels (Y 16-235, U and V 16-240), the
// colour averaged over each 2x2 block (4:2:0). Computed here rather than by a general converter, so that the
// brightness of each pixel and the colour of each block are exactly those of the picture.

#include <cstddef>
#include <cstdint>
#include <span>

namespace askalot {

struct YuvPlanes {
    uint8_t* y;
    std::ptrdiff_t yStride;
    uint8_t* u;
    std::ptrdiff_t uStride;
    uint8_t* v;
    std::ptrdiff_t vStride;
};

// `argb` holds width x height pixels, row by row; width and height are even.
void convertToYuv420(std::span<const uint32_t> argb, int width, int height, const YuvPlanes& planes);

}  // namespace askalot
