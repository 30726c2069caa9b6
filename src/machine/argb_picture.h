#pragma once
// The screen model as 32-bit ARGB pixels: the form the window's texture takes, since the renderer has no
// indexed textures.

#include <array>
#include <cstddef>
#include <cstdint>

#include "machine/screen.h"

namespace askalot {

// A colour register's 6-bit levels as an opaque ARGB8888 pixel, each level widened as the headless
// runner's snapshots widen it.
uint32_t argbOf(Rgb6 levels);

// Writes the screen's pixels through its palette into rows of `pitch` bytes.
void convertToArgb(const Screen& screen, void* destination, std::size_t pitch);

}  // namespace askalot
