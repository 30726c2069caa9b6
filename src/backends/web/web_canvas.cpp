/*
 * Converts a screen to RGBA in a member buffer, paints that on the page's canvas and notes which
 * screen and version were shown.
 */
#include "backends/web/web_canvas.h"

#include <emscripten.h>

#include "machine/argb_picture.h"

namespace askalot {

namespace {

// clang-format off
EM_JS(void, putPixels, (const uint8_t* rgba, int width, int height), {
    const canvas = Module.canvas;
    if (canvas.width !== width || canvas.height !== height) {
        // Setting a canvas's size clears it, even to the same value, so only a real change does
        // it.
        canvas.width = width;
        canvas.height = height;
    }
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    canvas.getContext('2d', {alpha : false}).putImageData(new ImageData(pixels, width, height), 0, 0);
});
// clang-format on

}  // namespace

void WebCanvas::show(const Screen& screen) {
    convertToRgba(screen, rgba_);
    putPixels(rgba_.data(), screen.width(), screen.height());
    shown_ = &screen;
    shownVersion_ = screen.version();
}

}  // namespace askalot
