#pragma once
// The frames the video writer draws of a snapshot, for the tests that read its videos back.

#include <cstdint>
#include <vector>

#include "runner/headless_result.h"

namespace askalot::testing {

// The frame of a snapshot as RGB, 3 bytes a pixel: smoothed as MP4 and WebM draw it, or by the nearest
// pixel in the registers' exact colours, as GIF draws it (`indexed`).
std::vector<uint8_t> expectedRgb(const Snapshot& snapshot, bool indexed);

// The largest difference of any byte.
int largestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);

}  // namespace askalot::testing
