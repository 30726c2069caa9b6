#pragma once
// The window's icon, handed in by the application (askalot draws it from its logo at build time).

#include <cstdint>

struct SDL_Window;

namespace askalot {

struct WindowIcon {
    int size = 0;                   // size x size pixels; 0 for none
    const uint8_t* rgba = nullptr;  // red, green, blue and alpha, row by row
};

// Gives `window` the icon; a window manager that shows none simply ignores it.
void setWindowIcon(SDL_Window* window, const WindowIcon& icon);

}  // namespace askalot
