#pragma once
// The window's scaling done on the processor: the screen's pixels enlarged by whole numbers and then
// smoothed (bilinear) into place, as the renderer's two passes draw them, in one pass straight to the
// target's size. The window takes it where the renderer rasterises on the processor anyway (Mesa's
// llvmpipe, SDL's software renderer) and the two passes cost many times more; the video's frames take it
// always. Each source row is smoothed across once, and most target rows are then copies of one of them.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "machine/picture_layout.h"

namespace askalot {

class Screen;

class SmoothScaler {
public:
    // Writes `screen`, enlarged by `factors` and smoothed to width x height, as ARGB8888 pixels into rows
    // of `pitch` bytes.
    void scale(const Screen& screen, ScaleFactors factors, int width, int height, void* destination, std::size_t pitch);

    // One output pixel along an axis: the two source pixels it lies between and the second's weight.
    struct Tap {
        int first = 0;
        int second = 0;
        uint32_t weight = 0;  // in 256ths
    };
    // The taps of `outputs` pixels smoothed from `sources` pixels enlarged `factor` times, sampled at
    // pixel centres with the edges clamped, as a texture is.
    static std::vector<Tap> taps(int sources, int factor, int outputs);

private:
    void prepare(const Screen& screen, ScaleFactors factors, int width, int height);

    int sourceWidth_ = 0;
    int sourceHeight_ = 0;
    ScaleFactors factors_{};
    int width_ = 0;
    int height_ = 0;
    std::vector<Tap> columns_;
    std::vector<Tap> rows_;
    std::vector<uint32_t> sourceRow_;  // one row of the screen as ARGB
    std::vector<uint32_t> smoothed_;   // every source row smoothed across to the output width
};

}  // namespace askalot
