#pragma once
// The window's icon: the same picture as the installed icons, made at build time from the logo screen
// by tools/make_icons.cpp, which writes the pixel array.

#include <cstdint>

struct SDL_Window;

namespace askalot {

inline constexpr int kWindowIconSize = 64;
// Red, green, blue and alpha, row by row.
extern const uint8_t kWindowIconPixels[kWindowIconSize * kWindowIconSize * 4];

// Gives `window` the icon; a window manager that shows none simply ignores it.
void setWindowIcon(SDL_Window* window);

}  // namespace askalot
