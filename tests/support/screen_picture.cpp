/*
 * Builds one kind of picture from either the live screen or a recorded snapshot, then tests its
 * cells against the font. A text check goes character by character through the cell check, which
 * compares each pixel exactly, so one stray pixel or other colour fails it.
 */
#include "support/screen_picture.h"

#include "machine/screen.h"
#include "machine/screen_mode.h"
#include "runner/headless_result.h"
#include "services/fonts.h"

namespace askalot::testing {
namespace {

constexpr uint8_t kWhite = 15;

// A mode number that is not found falls back to the text mode's cell size and grid.
const ScreenMode& modeOf(const ScreenPicture& picture) {
    const ScreenMode* mode = findScreenMode(picture.mode);
    return mode != nullptr ? *mode : kTextMode;
}

}  // namespace

// The picture's pixels are a span, so their storage must outlive the picture.
ScreenPicture pictureOf(const Screen& screen) {
    return {screen.mode(), screen.width(), screen.height(), screen.pixels(), screen.cursorRow(), screen.cursorColumn()};
}

ScreenPicture pictureOf(const Snapshot& snapshot) {
    return {snapshot.mode, snapshot.width, snapshot.height, snapshot.pixels, snapshot.cursorRow, snapshot.cursorColumn};
}

bool cellShows(const ScreenPicture& picture, int row, int column, uint8_t ch, Cursor cursor) {
    const ScreenMode& mode = modeOf(picture);
    if (row < 1 || row > mode.rows || column < 1 || column > mode.columns) return false;
    const auto shape = glyph(ch, mode.cellHeight);
    const int left = (column - 1) * mode.cellWidth;
    const int top = (row - 1) * mode.cellHeight;
    for (int y = 0; y < mode.cellHeight; ++y) {
        for (int x = 0; x < mode.cellWidth; ++x) {
            // Bit 7 is the leftmost pixel, and the cursor flips the test: a set bit expects 15
            // without the cursor and 0 under it.
            const bool lit = ((shape[static_cast<std::size_t>(y)] >> (7 - x)) & 1) != (cursor == Cursor::Yes);
            if (picture.pixel(left + x, top + y) != (lit ? kWhite : 0)) return false;
        }
    }
    return true;
}

bool showsAt(const ScreenPicture& picture, int row, int column, std::string_view text) {
    for (const char ch : text) {
        if (!cellShows(picture, row, column++, static_cast<uint8_t>(ch))) return false;
    }
    return true;
}

}  // namespace askalot::testing
