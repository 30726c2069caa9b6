/*
 * Collects the points of one colour as a set. A live screen and a snapshot are both turned into a
 * ScreenPicture first, so one loop scans either and the sets compare directly.
 */
#include "support/pixels.h"

#include "support/screen_picture.h"

namespace askalot::testing {
namespace {

Pixels pixelsWhere(const ScreenPicture& picture, int colour) {
    Pixels found;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.pixel(x, y) == colour) found.insert({x, y});
        }
    }
    return found;
}

}  // namespace

Pixels pixelsOf(const Screen& screen, int colour) { return pixelsWhere(pictureOf(screen), colour); }

Pixels pixelsOf(const Snapshot& snapshot, int colour) { return pixelsWhere(pictureOf(snapshot), colour); }

}  // namespace askalot::testing
