#pragma once
// The screen as a video frame of 1280 x 960, the 4:3 picture of every mode, drawn as the window draws it:
// a whole-number enlargement first, then a smooth scaling that only ever shrinks a little. The indexed
// form takes the nearest enlarged pixel instead, so that every pixel keeps a colour register's exact colour.

#include <cstdint>
#include <span>
#include <vector>

#include "machine/screen.h"
#include "machine/smooth_scaler.h"

namespace askalot {

inline constexpr int kVideoWidth = 1280;
inline constexpr int kVideoHeight = 960;

class FrameScaler {
public:
    // ARGB8888 pixels, kVideoWidth x kVideoHeight, row by row, blended where the smoothing falls between
    // two source pixels.
    void smooth(const Screen& screen, std::span<uint32_t> out);
    // Colour indexes of the same size; each pixel is the nearer of the two the smoothing would blend.
    void nearest(const Screen& screen, std::span<uint8_t> out);

private:
    SmoothScaler smoothScaler_;
    int nearestWidth_ = 0;  // the source size the nearest pixels below are for
    int nearestHeight_ = 0;
    std::vector<int> nearestColumns_;
    std::vector<int> nearestRows_;
};

}  // namespace askalot
