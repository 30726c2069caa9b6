/*
 * Rebuilds a screen from a snapshot, scales it to the video's size and flattens the result to RGB
 * bytes for comparison with a decoded picture. The scaling is FrameScaler's own, so its rounding
 * is part of the expected frame and is not tested here.
 */
#include "support/video_frames.h"

#include <algorithm>
#include <cstdlib>

#include "machine/argb_picture.h"
#include "machine/screen.h"
#include "video/frame_scaler.h"

namespace askalot::testing {
namespace {

Screen screenOf(const Snapshot& snapshot) {
    Screen screen;
    screen.reset(snapshot.mode, snapshot.width, snapshot.height);
    for (int i = 0; i < 256; ++i) screen.setPaletteEntry(i, snapshot.palette[static_cast<std::size_t>(i)]);
    for (int y = 0; y < snapshot.height; ++y) {
        for (int x = 0; x < snapshot.width; ++x) screen.plot(x, y, snapshot.pixel(x, y));
    }
    return screen;
}

}  // namespace

std::vector<uint8_t> expectedRgb(const Snapshot& snapshot, bool indexed) {
    const Screen screen = screenOf(snapshot);
    FrameScaler scaler;
    const std::size_t pixels = static_cast<std::size_t>(kVideoWidth) * kVideoHeight;
    std::vector<uint32_t> argb(pixels);
    if (indexed) {
        std::vector<uint8_t> indexes(pixels);
        scaler.nearest(screen, indexes);
        // Colours are looked up after the pixel is chosen, so no blended colour can appear.
        for (std::size_t i = 0; i < pixels; ++i) argb[i] = argbOf(screen.palette()[indexes[i]]);
    } else {
        scaler.smooth(screen, argb);
    }
    std::vector<uint8_t> rgb(pixels * 3);
    for (std::size_t i = 0; i < pixels; ++i) {
        // The casts keep the low byte of each shift and alpha is dropped: 0xFFCF0030 becomes CF,
        // 00, 30.
        rgb[i * 3] = static_cast<uint8_t>(argb[i] >> 16);
        rgb[i * 3 + 1] = static_cast<uint8_t>(argb[i] >> 8);
        rgb[i * 3 + 2] = static_cast<uint8_t>(argb[i]);
    }
    return rgb;
}

int largestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int largest = 0;
    // Bytes are subtracted as int, so 3 - 250 gives 247, not a wrapped value. `b` must be at least
    // as long as `a`.
    for (std::size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

}  // namespace askalot::testing
