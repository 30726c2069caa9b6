// The page lays its canvas out by the window's rule (the largest centred 4:3 rectangle, in whole device
// pixels), asking the program instead of computing it a second time.

#include <emscripten.h>

#include "machine/picture_layout.h"

// The page reads the rectangle as four consecutive ints.
static_assert(sizeof(askalot::PixelRect) == 4 * sizeof(int));

// The picture's rectangle in a stage of width x height device pixels, as four ints (x, y, width, height)
// that stay valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const askalot::PixelRect* askalot_picture_rect(int width, int height) {
    static askalot::PixelRect rect;
    rect = askalot::pictureRect(width, height);
    return &rect;
}
