#pragma once
// The screen model, the single truth of what the display shows: width x height colour indexes and 256
// colour registers of 6-bit levels. Every change bumps the version, so the platform redraws only when
// something changed.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "machine/screen_mode.h"
#include "machine/screen_text.h"

namespace askalot {

struct Rgb6 {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    friend bool operator==(const Rgb6&, const Rgb6&) = default;
};

// A 6-bit register level as the 8-bit level a picture shows: v * 255 / 63, rounded.
constexpr uint8_t widenLevel(uint8_t level) { return static_cast<uint8_t>(((level & 0x3F) * 255 + 31) / 63); }

using Palette = std::array<Rgb6, 256>;

class Screen {
public:
    // In the start-up text mode.
    Screen();

    // Switches the pixel surface to a mode's size; every pixel becomes colour 0 and the text grid blank. The
    // palette is the caller's.
    void reset(int mode, int width, int height);

    int mode() const { return mode_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Reading needs a point on the screen; writing clips.
    uint8_t pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    void plot(int x, int y, uint8_t colour);
    void fillRect(int x, int y, int width, int height, uint8_t colour);
    // Copies `count` pixel rows starting at row `from` to row `to` (the regions may overlap).
    void moveRows(int from, int to, int count);
    std::span<const uint8_t> pixels() const { return pixels_; }

    const Palette& palette() const { return palette_; }
    void setPaletteEntry(int index, Rgb6 levels);

    // The text cursor as the hardware's cursor register holds it (row and column from 1); shown in the
    // headless runner's manifest.
    int cursorRow() const { return cursorRow_; }
    int cursorColumn() const { return cursorColumn_; }
    void setCursor(int row, int column) {
        cursorRow_ = row;
        cursorColumn_ = column;
    }

    uint64_t version() const { return version_; }

    // The same screen as text; the text screen keeps it as it writes the pixels.
    const ScreenText& text() const { return text_; }
    ScreenText& text() { return text_; }

private:
    int mode_ = kTextMode.number;
    int width_ = kTextMode.width;
    int height_ = kTextMode.height;
    std::vector<uint8_t> pixels_;
    Palette palette_{};
    int cursorRow_ = 1;
    int cursorColumn_ = 1;
    uint64_t version_ = 1;
    ScreenText text_{kTextMode.columns, kTextMode.rows};
};

}  // namespace askalot
