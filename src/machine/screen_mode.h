#pragma once
// The screen modes: the start-up text mode 0 and the graphics modes 7, 12 and 13, with their pixel sizes,
// text grids and colours. Everything that sizes a screen or a grid reads it from here.

#include <array>

namespace askalot {

struct ScreenMode {
    int number;
    int width;  // pixels
    int height;
    int columns;  // the text grid
    int rows;
    int cellWidth;  // the pixels of one character cell
    int cellHeight;
    int colours;       // the colour indexes text and drawing may use
    int circleAspect;  // a circle's vertical half-axis per horizontal one, in 256ths (square in mode 0)
};

inline constexpr ScreenMode kTextMode{0, 640, 400, 80, 25, 8, 16, 16, 256};
inline constexpr ScreenMode kMode7{7, 320, 200, 40, 25, 8, 8, 16, 213};
inline constexpr ScreenMode kMode12{12, 640, 480, 80, 30, 8, 16, 16, 256};
inline constexpr ScreenMode kMode13{13, 320, 200, 40, 25, 8, 8, 256, 213};
inline constexpr std::array kScreenModes{kTextMode, kMode7, kMode12, kMode13};

// The mode of that number; nullptr for a number that is none.
constexpr const ScreenMode* findScreenMode(int number) {
    for (const ScreenMode& mode : kScreenModes) {
        if (mode.number == number) return &mode;
    }
    return nullptr;
}

}  // namespace askalot
