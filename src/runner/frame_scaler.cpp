/*
 * Turns an indexed screen into a 1280 x 960 frame, either blended to ARGB or as plain colour
 * indexes. Both forms first call plan, which works out for each output column and row the two
 * source pixels it falls between, and keeps these taps until the screen size changes. The smooth
 * form then scales every source row across into rows_ and blends those rows downwards. The nearest
 * form reads the same taps but picks one pixel of each pair. The caller's buffer must hold a full
 * frame, as its size is not checked.
 */
#include "runner/frame_scaler.h"

#include <algorithm>
#include <array>

#include "backends/sdl/argb_picture.h"
#include "backends/sdl/picture_layout.h"

namespace askalot {
namespace {

// No texture limit applies off screen; this only keeps the factors sane.
constexpr int kLargestEnlargement = 16384;

// Mixes two colours channel by channel, with weight from 0 (all a) to 256 (all b); the 128 rounds
// to the nearest value. Channels 0 and 255 at weight 128 give (32640 + 128) >> 8 = 128. The mixed
// pixel is made opaque whatever the alpha of its parts.
uint32_t blend(uint32_t a, uint32_t b, int weight) {
    if (weight == 0 || a == b) return a;
    uint32_t mixed = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const int ca = static_cast<int>(a >> shift & 0xFF);
        const int cb = static_cast<int>(b >> shift & 0xFF);
        mixed |= static_cast<uint32_t>((ca * (256 - weight) + cb * weight + 128) >> 8) << shift;
    }
    return mixed;
}

}  // namespace

// Two source pixels enlarged twice and drawn on three output pixels give enlarged = 4 and den = 6.
// The middle one has num = 9, so it lies between enlarged pixels 1 and 2, which are source pixels
// 0 and 1, with weight 128. The outer two fall within one source pixel each and become {0, 0, 0}
// and {1, 1, 0}.
std::vector<FrameScaler::Tap> FrameScaler::taps(int source, int factor, int output) {
    // Output pixel o's centre lies at enlarged coordinate e = (o + 0.5) * enlarged / output - 0.5, kept as
    // the fraction num / den.
    const long enlarged = static_cast<long>(source) * factor;
    const long den = 2L * output;
    std::vector<Tap> result(static_cast<std::size_t>(output));
    for (int o = 0; o < output; ++o) {
        const long num = (2L * o + 1) * enlarged - output;
        // The centre of the first output pixel can lie before that of the first enlarged pixel;
        // num is then negative and the tap is held at pixel 0 with no weight.
        const long whole = std::max(num, 0L) / den;
        // Held at the last enlarged pixel, so that second never points past the source.
        const long next = std::min(whole + 1, enlarged - 1);
        const int weight = num <= 0 ? 0 : static_cast<int>((num % den * 256 + den / 2) / den);
        Tap& tap = result[static_cast<std::size_t>(o)];
        tap.first = static_cast<int>(whole / factor);
        tap.second = static_cast<int>(next / factor);
        tap.weight = weight;
        // A weight that rounds to a whole pixel, or a pair within one source pixel, is one pixel.
        if (weight == 256) tap.first = tap.second;
        // Every tap that needs no blending gets weight 0 and two equal pixels, which lets smooth
        // copy whole rows and blend return early.
        if (weight == 0 || weight == 256 || tap.first == tap.second) tap = {tap.first, tap.first, 0};
    }
    return result;
}

// Only the size decides the taps. The palette is not part of the plan, so a change of colours
// alone needs no new one.
void FrameScaler::plan(const Screen& screen) {
    if (screen.width() == planWidth_ && screen.height() == planHeight_) return;
    const PixelRect picture = pictureRect(kVideoWidth, kVideoHeight);
    const ScaleFactors factors = enlargement(screen.width(), screen.height(), picture, kLargestEnlargement);
    across_ = taps(screen.width(), factors.horizontal, kVideoWidth);
    down_ = taps(screen.height(), factors.vertical, kVideoHeight);
    planWidth_ = screen.width();
    planHeight_ = screen.height();
}

// The palette is converted once a frame rather than once a pixel, and anew each time because it
// may have changed since the last frame.
void FrameScaler::smooth(const Screen& screen, std::span<uint32_t> out) {
    plan(screen);
    std::array<uint32_t, 256> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = argbOf(screen.palette()[i]);
    const auto pixels = screen.pixels();
    const auto width = static_cast<std::size_t>(screen.width());
    // Scaling across comes first, so a source row that serves several output rows is blended
    // across only once. The buffer is a member so that its memory is reused from frame to frame.
    rows_.resize(static_cast<std::size_t>(screen.height()) * kVideoWidth);
    for (std::size_t y = 0; y < static_cast<std::size_t>(screen.height()); ++y) {
        const uint8_t* in = pixels.data() + y * width;
        uint32_t* row = rows_.data() + y * kVideoWidth;
        for (std::size_t x = 0; x < kVideoWidth; ++x) {
            const Tap& tap = across_[x];
            row[x] = blend(colours[in[tap.first]], colours[in[tap.second]], tap.weight);
        }
    }
    for (std::size_t y = 0; y < kVideoHeight; ++y) {
        const Tap& tap = down_[y];
        const uint32_t* first = rows_.data() + static_cast<std::size_t>(tap.first) * kVideoWidth;
        const uint32_t* second = rows_.data() + static_cast<std::size_t>(tap.second) * kVideoWidth;
        uint32_t* row = out.data() + y * kVideoWidth;
        if (tap.weight == 0) {
            std::copy(first, first + kVideoWidth, row);
        } else {
            for (std::size_t x = 0; x < kVideoWidth; ++x) row[x] = blend(first[x], second[x], tap.weight);
        }
    }
}

// Indexes cannot be blended, since a number between two indexes is an unrelated colour. A tap at
// exactly 128 goes to the second pixel.
void FrameScaler::nearest(const Screen& screen, std::span<uint8_t> out) {
    plan(screen);
    const auto pixels = screen.pixels();
    const auto width = static_cast<std::size_t>(screen.width());
    // The nearer of a tap's two pixels.
    const auto pick = [](const Tap& tap) { return tap.weight >= 128 ? tap.second : tap.first; };
    for (std::size_t y = 0; y < kVideoHeight; ++y) {
        uint8_t* row = out.data() + y * kVideoWidth;
        const int source = pick(down_[y]);
        // Rows of the same source row are copies of the first.
        if (y > 0 && source == pick(down_[y - 1])) {
            // The row above in the output is already complete, so it can be copied as it stands.
            std::copy(row - kVideoWidth, row, row);
            continue;
        }
        const uint8_t* in = pixels.data() + static_cast<std::size_t>(source) * width;
        for (std::size_t x = 0; x < kVideoWidth; ++x) row[x] = in[pick(across_[x])];
    }
}

}  // namespace askalot
