#pragma once
// The window's icon: the same picture as the installed icons, drawn at build time from the logo by
// tools/make_icons.cpp, which writes the pixel array.

#include <cstdint>

namespace askalot {

inline constexpr int kWindowIconSize = 64;
// Red, green, blue and alpha, row by row.
extern const uint8_t kWindowIconPixels[kWindowIconSize * kWindowIconSize * 4];

}  // namespace askalot
