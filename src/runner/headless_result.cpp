/*
 * Copies a screen's state into a Snapshot with a pixel vector of its own, so that later drawing
 * does not alter the pixels kept.
 */
#include "runner/headless_result.h"

namespace askalot {

Snapshot snapshotOf(const Screen& screen) {
    return Snapshot{.mode = screen.mode(),
                    .width = screen.width(),
                    .height = screen.height(),
                    .pixels = {screen.pixels().begin(), screen.pixels().end()},
                    .palette = screen.palette(),
                    .cursorRow = screen.cursorRow(),
                    .cursorColumn = screen.cursorColumn()};
}

}  // namespace askalot
