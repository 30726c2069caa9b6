/*
 * Works out the picture's place in an output and the whole-number scaling to draw it with, using
 * integers only.
 */
#include "machine/picture_layout.h"

#include <algorithm>

namespace askalot {

PixelRect pictureRect(int outputWidth, int outputHeight) {
    PixelRect rect;
    // Compares the shapes by cross-multiplying: 1920 x 1080 gives 5760 against 4320, so the height
    // limits it and the picture is 1440 wide at x = 240.
    if (static_cast<long>(outputWidth) * 3 >= static_cast<long>(outputHeight) * 4) {
        rect.height = outputHeight;
        rect.width = static_cast<int>((static_cast<long>(outputHeight) * 4 + 1) / 3);  // rounded to nearest
    } else {
        rect.width = outputWidth;
        rect.height = static_cast<int>((static_cast<long>(outputWidth) * 3 + 2) / 4);
    }
    rect.x = (outputWidth - rect.width) / 2;
    rect.y = (outputHeight - rect.height) / 2;
    return rect;
}

namespace {

int factor(int source, int destination, int limit) {
    if (source <= 0) return 1;
    // Rounds up: 320 to 1440 needs 5.
    const int wanted = (std::max(destination, 1) + source - 1) / source;
    // A source beyond the limit still gets factor 1, which also keeps the clamp's bounds in order.
    return std::clamp(wanted, 1, std::max(limit / source, 1));
}

}  // namespace

ScaleFactors enlargement(int sourceWidth, int sourceHeight, const PixelRect& destination, int limit) {
    return {factor(sourceWidth, destination.width, limit), factor(sourceHeight, destination.height, limit)};
}

}  // namespace askalot
