/*
 * Turns the screen's colour indexes into true-colour pixels, in one of two layouts. Both
 * conversions first build a table of the 256 palette entries, so each pixel costs one lookup.
 * convertToArgb() writes into the caller's memory, which needs `pitch` bytes for each row;
 * convertToRgba() sizes the caller's vector itself.
 */
#include "machine/argb_picture.h"

#include <algorithm>

namespace askalot {

uint32_t argbOf(Rgb6 levels) {
    // Full red (63, 0, 0) gives 0xFFFF0000.
    return 0xFF000000u | uint32_t{widenLevel(levels.red)} << 16 | uint32_t{widenLevel(levels.green)} << 8 |
           widenLevel(levels.blue);
}

void convertToArgb(const Screen& screen, void* destination, std::size_t pitch) {
    std::array<uint32_t, 256> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = argbOf(screen.palette()[i]);
    const auto pixels = screen.pixels();
    const auto width = static_cast<std::size_t>(screen.width());
    auto* row = static_cast<unsigned char*>(destination);
    for (int y = 0; y < screen.height(); ++y, row += pitch) {
        auto* out = reinterpret_cast<uint32_t*>(row);
        // Source rows are packed at `width` bytes, while destination rows advance by `pitch`, so
        // any padding is left untouched.
        const uint8_t* in = pixels.data() + static_cast<std::size_t>(y) * width;
        for (std::size_t x = 0; x < width; ++x) out[x] = colours[in[x]];
    }
}

void convertToRgba(const Screen& screen, std::vector<uint8_t>& rgba) {
    std::array<std::array<uint8_t, 4>, 256> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const Rgb6 levels = screen.palette()[i];
        colours[i] = {widenLevel(levels.red), widenLevel(levels.green), widenLevel(levels.blue), 255};
    }
    const auto pixels = screen.pixels();
    rgba.resize(pixels.size() * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const auto& colour = colours[pixels[i]];
        std::copy(colour.begin(), colour.end(), rgba.begin() + static_cast<std::ptrdiff_t>(i * 4));
    }
}

}  // namespace askalot
