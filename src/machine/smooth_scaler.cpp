/*
 * Turns the screen's palette indexes into ARGB pixels and resizes them in two passes. For each
 * output column or row, taps works out which two source pixels to mix and how much, and prepare
 * keeps those lists until a size or factor changes. Then scale mixes every source row across into
 * smoothed_ and builds each target row from one or two of those rows. A weight of 0 means a plain
 * copy of the first.
 */
#include "machine/smooth_scaler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "machine/argb_picture.h"
#include "machine/screen.h"

namespace askalot {

namespace {

// Both pixels' channels at once, two lanes of 16 bits per half: (a * (256 - w) + b * w) / 256 rounded.
uint32_t blend(uint32_t a, uint32_t b, uint32_t weight) {
    // A lane holds at most 255 * 256 + 128 = 65408, so nothing carries into its neighbour. Mixing
    // 0 and 255 at weight 64 gives (16320 + 128) / 256, so 64.
    const uint32_t keep = 256 - weight;
    const uint32_t redBlue = ((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight + 0x800080u) >> 8 & 0xFF00FFu;
    const uint32_t alphaGreen =
        (((a >> 8) & 0xFF00FFu) * keep + ((b >> 8) & 0xFF00FFu) * weight + 0x800080u) & 0xFF00FF00u;
    return redBlue | alphaGreen;
}

}  // namespace

// With 2 sources, factor 2 and 3 outputs, the positions among the 4 enlarged pixels are about
// 0.17, 1.5 and 2.83. The first and last fall within one source pixel and get weight 0; the middle
// one mixes sources 0 and 1 with weight 128.
std::vector<SmoothScaler::Tap> SmoothScaler::taps(int sources, int factor, int outputs) {
    const int enlarged = sources * factor;
    std::vector<Tap> result(static_cast<std::size_t>(std::max(outputs, 0)));
    for (int i = 0; i < outputs; ++i) {
        const double at = (i + 0.5) * enlarged / outputs - 0.5;
        const double below = std::floor(at);
        const int left = std::clamp(static_cast<int>(below), 0, enlarged - 1);
        const int right = std::clamp(static_cast<int>(below) + 1, 0, enlarged - 1);
        Tap& tap = result[static_cast<std::size_t>(i)];
        tap.first = left / factor;
        tap.second = right / factor;
        tap.weight = static_cast<uint32_t>(std::lround((at - below) * 256.0));
        // A fraction of 511/512 or more rounds to 256, which is wholly the second pixel; making
        // that the first lets weight 0 stand for it too.
        if (tap.weight >= 256) {
            tap.first = tap.second;
            tap.weight = 0;
        }
        if (tap.first == tap.second) tap.weight = 0;
    }
    return result;
}

void SmoothScaler::prepare(const Screen& screen, ScaleFactors factors, int width, int height) {
    // The palette is not compared, because scale reads it afresh on each call.
    if (screen.width() == sourceWidth_ && screen.height() == sourceHeight_ && factors == factors_ && width == width_ &&
        height == height_) {
        return;
    }
    sourceWidth_ = screen.width();
    sourceHeight_ = screen.height();
    factors_ = factors;
    width_ = width;
    height_ = height;
    columns_ = taps(sourceWidth_, factors.horizontal, width);
    rows_ = taps(sourceHeight_, factors.vertical, height);
    sourceRow_.resize(static_cast<std::size_t>(sourceWidth_));
    smoothed_.resize(static_cast<std::size_t>(sourceHeight_) * static_cast<std::size_t>(width));
}

void SmoothScaler::scale(const Screen& screen, ScaleFactors factors, int width, int height, void* destination,
                         std::size_t pitch) {
    prepare(screen, factors, width, height);
    std::array<uint32_t, 256> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = argbOf(screen.palette()[i]);
    const auto pixels = screen.pixels();
    const auto outputWidth = static_cast<std::size_t>(width);
    for (int y = 0; y < sourceHeight_; ++y) {
        const uint8_t* in = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(sourceWidth_);
        for (std::size_t x = 0; x < sourceRow_.size(); ++x) sourceRow_[x] = colours[in[x]];
        uint32_t* out = smoothed_.data() + static_cast<std::size_t>(y) * outputWidth;
        for (std::size_t x = 0; x < outputWidth; ++x) {
            const Tap& tap = columns_[x];
            const uint32_t left = sourceRow_[static_cast<std::size_t>(tap.first)];
            out[x] = tap.weight == 0 ? left : blend(left, sourceRow_[static_cast<std::size_t>(tap.second)], tap.weight);
        }
    }
    auto* row = static_cast<unsigned char*>(destination);
    // The pitch counts bytes, so the row pointer steps in bytes; whatever lies past the width in a
    // row stays untouched.
    for (int y = 0; y < height; ++y, row += pitch) {
        const Tap& tap = rows_[static_cast<std::size_t>(y)];
        const uint32_t* upper = smoothed_.data() + static_cast<std::size_t>(tap.first) * outputWidth;
        if (tap.weight == 0) {
            std::memcpy(row, upper, outputWidth * sizeof(uint32_t));
            continue;
        }
        const uint32_t* lower = smoothed_.data() + static_cast<std::size_t>(tap.second) * outputWidth;
        auto* out = reinterpret_cast<uint32_t*>(row);
        for (std::size_t x = 0; x < outputWidth; ++x) out[x] = blend(upper[x], lower[x], tap.weight);
    }
}

}  // namespace askalot
