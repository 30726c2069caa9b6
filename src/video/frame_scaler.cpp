#include "video/frame_scaler.h"

#include <algorithm>

#include "machine/picture_layout.h"

namespace askalot {
namespace {

// No texture limit applies off screen; this only keeps the factors sane.
constexpr int kLargestEnlargement = 16384;

ScaleFactors factorsFor(const Screen& screen) {
    return enlargement(screen.width(), screen.height(), pictureRect(kVideoWidth, kVideoHeight), kLargestEnlargement);
}

// For each output pixel along an axis, the nearer of the two source pixels that the smoothing blends.
std::vector<int> nearestOf(const std::vector<SmoothScaler::Tap>& taps) {
    std::vector<int> nearest(taps.size());
    std::transform(taps.begin(), taps.end(), nearest.begin(),
                   [](const SmoothScaler::Tap& tap) { return tap.weight >= 128 ? tap.second : tap.first; });
    return nearest;
}

}  // namespace

void FrameScaler::smooth(const Screen& screen, std::span<uint32_t> out) {
    smoothScaler_.scale(screen, factorsFor(screen), kVideoWidth, kVideoHeight, out.data(),
                        kVideoWidth * sizeof(uint32_t));
}

void FrameScaler::nearest(const Screen& screen, std::span<uint8_t> out) {
    if (screen.width() != nearestWidth_ || screen.height() != nearestHeight_) {
        const ScaleFactors factors = factorsFor(screen);
        nearestColumns_ = nearestOf(SmoothScaler::taps(screen.width(), factors.horizontal, kVideoWidth));
        nearestRows_ = nearestOf(SmoothScaler::taps(screen.height(), factors.vertical, kVideoHeight));
        nearestWidth_ = screen.width();
        nearestHeight_ = screen.height();
    }
    const auto pixels = screen.pixels();
    const auto width = static_cast<std::size_t>(screen.width());
    for (std::size_t y = 0; y < kVideoHeight; ++y) {
        uint8_t* row = out.data() + y * kVideoWidth;
        // Rows of the same source row are copies of the first.
        if (y > 0 && nearestRows_[y] == nearestRows_[y - 1]) {
            std::copy(row - kVideoWidth, row, row);
            continue;
        }
        const uint8_t* in = pixels.data() + static_cast<std::size_t>(nearestRows_[y]) * width;
        for (std::size_t x = 0; x < kVideoWidth; ++x) row[x] = in[nearestColumns_[x]];
    }
}

}  // namespace askalot
