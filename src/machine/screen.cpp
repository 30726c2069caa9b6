/*
 * Holds the pixels as one row-major array and changes them in place. Each change made here raises
 * the version, while calls that turn out to touch nothing leave it alone. Drawing clips to the
 * screen, but moveRows() trusts its caller's row numbers.
 */
#include "machine/screen.h"

#include <algorithm>
#include <cstring>

namespace askalot {

Screen::Screen() : pixels_(static_cast<std::size_t>(kTextMode.width) * kTextMode.height, 0) {}

void Screen::reset(int mode, int width, int height) {
    mode_ = mode;
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * height, 0);
    const ScreenMode* grid = findScreenMode(mode);
    // A mode missing from the table gets an empty text grid.
    text_.reset(grid != nullptr ? grid->columns : 0, grid != nullptr ? grid->rows : 0);
    ++version_;
}

void Screen::plot(int x, int y, uint8_t colour) {
    if (!contains(x, y)) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = colour;
    ++version_;
}

void Screen::fillRect(int x, int y, int width, int height, uint8_t colour) {
    const int left = std::max(x, 0);
    // With x = -2 and width 5, columns 0 to 2 are filled.
    const int right = std::min(x + width, width_);
    const int top = std::max(y, 0);
    const int bottom = std::min(y + height, height_);
    if (left >= right || top >= bottom) return;
    for (int row = top; row < bottom; ++row) {
        auto* start = &pixels_[static_cast<std::size_t>(row) * width_ + left];
        std::fill(start, start + (right - left), colour);
    }
    ++version_;
}

void Screen::moveRows(int from, int to, int count) {
    if (count <= 0) return;
    // Both row ranges must lie on the screen; memmove allows them to overlap.
    std::memmove(&pixels_[static_cast<std::size_t>(to) * width_], &pixels_[static_cast<std::size_t>(from) * width_],
                 static_cast<std::size_t>(count) * width_);
    ++version_;
}

void Screen::setPaletteEntry(int index, Rgb6 levels) {
    // The index wraps, so 256 sets entry 0.
    palette_[static_cast<std::size_t>(index & 0xFF)] = levels;
    ++version_;
}

}  // namespace askalot
