/*
 * Converts a palette picture to 32-bit ARGB, working out the 256 colours once per picture so that
 * each pixel costs only a table lookup.
 */
#include "backends/sdl/argb_picture.h"

namespace askalot {

namespace {

// Scales 0 to 63 onto 0 to 255, where adding 31 rounds to the nearest: 32 gives 8191 / 63 = 130.
// The mask drops the upper two bits.
uint32_t widen(uint8_t level) { return (static_cast<uint32_t>(level & 0x3F) * 255 + 31) / 63; }

}  // namespace

uint32_t argbOf(Rgb6 levels) {
    return 0xFF000000u | widen(levels.red) << 16 | widen(levels.green) << 8 | widen(levels.blue);
}

void convertToArgb(const Screen& screen, void* destination, std::size_t pitch) {
    std::array<uint32_t, 256> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = argbOf(screen.palette()[i]);
    const auto pixels = screen.pixels();
    const auto width = static_cast<std::size_t>(screen.width());
    auto* row = static_cast<unsigned char*>(destination);
    // The pitch is in bytes and may exceed the width of a row, so the row pointer steps in bytes.
    for (int y = 0; y < screen.height(); ++y, row += pitch) {
        auto* out = reinterpret_cast<uint32_t*>(row);
        const uint8_t* in = pixels.data() + static_cast<std::size_t>(y) * width;
        for (std::size_t x = 0; x < width; ++x) out[x] = colours[in[x]];
    }
}

}  // namespace askalot
