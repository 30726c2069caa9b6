#include "support/pixels.h"

#include "machine/screen.h"
#include "runner/headless_result.h"

namespace askalot::testing {
namespace {

template <class ColourAt>
Pixels pixelsWhere(int width, int height, int colour, ColourAt colourAt) {
    Pixels found;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (colourAt(x, y) == colour) found.insert({x, y});
        }
    }
    return found;
}

}  // namespace

Pixels pixelsOf(const Screen& screen, int colour) {
    return pixelsWhere(screen.width(), screen.height(), colour, [&](int x, int y) { return screen.pixel(x, y); });
}

Pixels pixelsOf(const Snapshot& snapshot, int colour) {
    return pixelsWhere(snapshot.width, snapshot.height, colour, [&](int x, int y) { return snapshot.pixel(x, y); });
}

}  // namespace askalot::testing
