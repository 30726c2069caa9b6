#pragma once
// The screen model as pixels of 8-bit levels, for what shows it without indexed colours: 32-bit ARGB for
// the window's texture and the video's frames, RGBA bytes for the page's canvas.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "machine/screen.h"

namespace askalot {

// A colour register's 6-bit levels as an opaque ARGB8888 pixel, each level widened as the headless
// runner's snapshots widen it.
uint32_t argbOf(Rgb6 levels);

// Writes the screen's pixels through its palette into rows of `pitch` bytes.
void convertToArgb(const Screen& screen, void* destination, std::size_t pitch);

// The screen's pixels through its palette as RGBA bytes, row by row with no gaps between rows.
void convertToRgba(const Screen& screen, std::vector<uint8_t>& rgba);

}  // namespace askalot
