#include "backends/web/web_canvas.h"

#include <emscripten.h>

#include <array>

namespace askalot {

namespace {

// clang-format off
EM_JS(void, putPixels, (const uint8_t* rgba, int width, int height), {
    const canvas = Module.canvas;
    if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
    }
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    canvas.getContext('2d', {alpha : false}).putImageData(new ImageData(pixels, width, height), 0, 0);
});
// clang-format on

}  // namespace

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

void WebCanvas::show(const Screen& screen) {
    convertToRgba(screen, rgba_);
    putPixels(rgba_.data(), screen.width(), screen.height());
    shown_ = &screen;
    shownVersion_ = screen.version();
}

}  // namespace askalot
