#pragma once
// The screen as the user sees it at a checkpoint, from the live screen model or from a recorded snapshot,
// and what its character cells show, compared glyph by glyph with the font (white on black).

#include <cstdint>
#include <span>
#include <string_view>

namespace askalot {
class Screen;
struct Snapshot;
}  // namespace askalot

namespace askalot::testing {

struct ScreenPicture {
    int mode = 0;
    int width = 0;
    int height = 0;
    std::span<const uint8_t> pixels;  // colour indexes, row by row
    int cursorRow = 0;
    int cursorColumn = 0;

    uint8_t pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

ScreenPicture pictureOf(const Screen& screen);
ScreenPicture pictureOf(const Snapshot& snapshot);

enum class Cursor : bool { No, Yes };

// Whether the cell (row and column from 1) shows `ch` in colour 15 on colour 0, or, with the line
// editor's cursor on it, the same cell inverted. Characters with the same glyph look alike, as they do
// to the user.
bool cellShows(const ScreenPicture& picture, int row, int column, uint8_t ch, Cursor cursor = Cursor::No);
// Whether the cells from (row, column) show `text` on one row.
bool showsAt(const ScreenPicture& picture, int row, int column, std::string_view text);

}  // namespace askalot::testing
