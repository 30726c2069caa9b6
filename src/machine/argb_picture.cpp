#include "machine/argb_picture.h"

namespace askalot {

uint32_t argbOf(Rgb6 levels) {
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
        const uint8_t* in = pixels.data() + static_cast<std::size_t>(y) * width;
        for (std::size_t x = 0; x < width; ++x) out[x] = colours[in[x]];
    }
}

}  // namespace askalot
