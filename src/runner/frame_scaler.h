#pragma once
// The screen as a video frame of 1280 x 960, the 4:3 picture of every mode, drawn as the window draws it:
// a whole-number enlargement first, then a smooth scaling that only ever shrinks a little. The indexed
// form takes the nearest enlarged pixel instead, so that every pixel keeps a colour register's exact colour.

#include <cstdint>
#include <span>
#include <vector>

#include "machine/screen.h"

namespace askalot {

inline constexpr int kVideoWidth = 1280;
inline constexpr int kVideoHeight = 960;

class FrameScaler {
public:
    // ARGB8888 pixels, kVideoWidth x kVideoHeight, row by row, blended where the smoothing falls between
    // two source pixels.
    void smooth(const Screen& screen, std::span<uint32_t> out);
    // Colour indexes of the same size; each pixel is the nearest one of the enlarged screen.
    void nearest(const Screen& screen, std::span<uint8_t> out);

    // Where output pixel o of `output` falls among `source` pixels enlarged `factor` times: the two source
    // pixels it lies between and the second one's weight in 256ths.
    struct Tap {
        int first = 0;
        int second = 0;
        int weight = 0;
        friend bool operator==(const Tap&, const Tap&) = default;
    };
    static std::vector<Tap> taps(int source, int factor, int output);

private:
    void plan(const Screen& screen);

    int planWidth_ = 0;
    int planHeight_ = 0;
    std::vector<Tap> across_;
    std::vector<Tap> down_;
    std::vector<uint32_t> rows_;  // every source row, coloured and scaled across
};

}  // namespace askalot
