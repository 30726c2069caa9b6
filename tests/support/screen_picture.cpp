#include "support/screen_picture.h"

#include "machine/screen.h"
#include "runner/headless_result.h"
#include "services/fonts.h"

namespace askalot::testing {
namespace {

constexpr int kCellWidth = 8;
constexpr uint8_t kWhite = 15;

int cellHeightOf(const ScreenPicture& picture) { return picture.mode == 7 || picture.mode == 13 ? 8 : 16; }

}  // namespace

ScreenPicture pictureOf(const Screen& screen) {
    return {screen.mode(), screen.width(), screen.height(), screen.pixels(), screen.cursorRow(),
            screen.cursorColumn()};
}

ScreenPicture pictureOf(const Snapshot& snapshot) {
    return {snapshot.mode, snapshot.width, snapshot.height, snapshot.pixels, snapshot.cursorRow,
            snapshot.cursorColumn};
}

int columnsOf(const ScreenPicture& picture) { return picture.width / kCellWidth; }
int rowsOf(const ScreenPicture& picture) { return picture.height / cellHeightOf(picture); }

bool cellShows(const ScreenPicture& picture, int row, int column, uint8_t ch, Cursor cursor) {
    if (row < 1 || row > rowsOf(picture) || column < 1 || column > columnsOf(picture)) return false;
    const int height = cellHeightOf(picture);
    const auto shape = glyph(ch, height);
    const int left = (column - 1) * kCellWidth;
    const int top = (row - 1) * height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < kCellWidth; ++x) {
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
