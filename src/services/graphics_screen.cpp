/*
 * Turns circles and draw strings into plotted pixels and keeps the state that links one call to
 * the next: the last point, the drawing colour and a pending blind move. A circle leaves its
 * centre and colour behind, and a following draw string starts from there. Mode changes reset the
 * screen first, then the palette and, for a graphics mode, the drawing state, and tell the text
 * screen last. Bad arguments and faulty draw strings go to reportProgrammingError.
 */
#include "services/graphics_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "machine/screen.h"
#include "machine/screen_mode.h"
#include "services/draw_string.h"
#include "services/palettes.h"
#include "services/programming_error.h"
#include "services/span_fill.h"
#include "services/text_screen.h"

namespace askalot {

namespace {

constexpr int kSquareAspect = 256;

// The graphics modes; the text mode comes back only through restoreStartupMode.
const ScreenMode* findGraphicsMode(int number) { return number == kTextMode.number ? nullptr : findScreenMode(number); }

// The graphics cursor is held in 16 bits; a point driven further away stays at the limit, so no line
// ever gets longer than the 16-bit plane.
int clampTo16Bits(long value) {
    return static_cast<int>(
        std::clamp<long>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

void loadStandardColours(Screen& screen) {
    const auto& colours = standardColours();
    for (std::size_t i = 0; i < colours.size(); ++i) screen.setPaletteEntry(static_cast<int>(i), colours[i]);
}

}  // namespace

int roundHalfEven(float value) {
    // NaN has to be caught here, because the clamp would let it through and converting it to int
    // is undefined.
    if (std::isnan(value)) return 0;
    const double whole = std::floor(static_cast<double>(value));
    const double fraction = static_cast<double>(value) - whole;
    double rounded = whole;
    // An exact half goes up only from an odd whole: 2.5 stays at 2 and 3.5 becomes 4. Since floor
    // rounds down, -2.5 starts from -3 and becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) rounded = whole + 1.0;
    return static_cast<int>(
        std::clamp<double>(rounded, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

GraphicsScreen::GraphicsScreen(Screen& screen, TextScreen& text) : screen_(screen), text_(text) {
    loadStandardColours(screen_);
    text_.attach(this);
}

// Detaches so that the text screen is not left with a pointer to a destroyed object; it must
// therefore outlive this one.
GraphicsScreen::~GraphicsScreen() { text_.attach(nullptr); }

void GraphicsScreen::setMode(int mode) {
    if (mode == screen_.mode()) return;
    const ScreenMode* layout = findGraphicsMode(mode);
    if (layout == nullptr) {
        reportProgrammingError("unknown screen mode", std::to_string(mode), 0);
        return;
    }
    screen_.reset(mode, layout->width, layout->height);
    // A mode of 256 colours loads the whole VGA default palette, the others only the 16 standard colours.
    if (layout->colours == 256) {
        const Palette& palette = vgaDefaultPalette();
        for (std::size_t i = 0; i < palette.size(); ++i) screen_.setPaletteEntry(static_cast<int>(i), palette[i]);
    } else {
        loadStandardColours(screen_);
    }
    graphicsModeSet_ = true;
    // Has to come after the reset, because the last point is set to the centre of the new size:
    // (160, 100) on a screen of 320 by 200.
    resetAfterClear(15);
    text_.applyMode(*layout);
}

void GraphicsScreen::restoreStartupMode() {
    // Without a graphics mode set there is nothing to restore; clearing the flag also makes a
    // second call do nothing.
    if (!graphicsModeSet_) return;
    graphicsModeSet_ = false;
    // The system's own screen has no function-key line.
    text_.hideKeyLine();
    screen_.reset(kTextMode.number, kTextMode.width, kTextMode.height);
    loadStandardColours(screen_);
    text_.applyMode(kTextMode);
}

void GraphicsScreen::describePicture(std::string_view words) { screen_.text().setPictureWords(words); }

void GraphicsScreen::resetAfterClear(int foreground) {
    lastPoint_ = {screen_.width() / 2, screen_.height() / 2};
    drawingColour_ = foreground;
    blindNext_ = false;
}

int GraphicsScreen::mode() const { return screen_.mode(); }

void GraphicsScreen::circle(float x, float y, float radius, int colour) {
    const int cx = clampTo16Bits(roundHalfEven(x));
    const int cy = clampTo16Bits(roundHalfEven(y));
    const int r = roundHalfEven(radius);
    // Rejected before any state changes, so the last point and drawing colour stay as they were.
    // The centre is clamped instead.
    if (r < 0 || r > std::numeric_limits<int16_t>::max()) {
        reportProgrammingError("circle radius out of range", std::to_string(radius), 0);
        return;
    }
    lastPoint_ = {cx, cy};
    drawingColour_ = colour;
    const ScreenMode* layout = findGraphicsMode(screen_.mode());
    const int aspect = layout != nullptr ? layout->circleAspect : kSquareAspect;
    // Scales a vertical offset by aspect / 256, rounding to the nearest: an aspect of 128 turns 5
    // into 3, and 256 leaves it unchanged. Horizontal offsets are never squashed.
    const auto squash = [aspect](int v) { return (v * aspect + 128) / 256; };
    const auto ink = static_cast<uint8_t>(colour);
    const auto plotFour = [&](int dx, int dy) {
        screen_.plot(cx + dx, cy + dy, ink);
        screen_.plot(cx - dx, cy + dy, ink);
        screen_.plot(cx + dx, cy - dy, ink);
        screen_.plot(cx - dx, cy - dy, ink);
    };
    // Midpoint steps through one eighth; the other seven are its mirror images.
    int px = 0;
    int py = r;
    // The sign of d tells whether the next midpoint lies inside the circle (keep py) or not (step
    // py inwards). For radius 3, d runs -2, 1, 2 and the steps are (0, 3), (1, 3), (2, 2).
    int d = 1 - r;
    for (;;) {
        plotFour(py, squash(px));
        plotFour(px, squash(py));
        // Tested after plotting, so a radius of 0 still marks the centre.
        if (px >= py) break;
        if (d < 0) {
            d += 2 * px + 3;
        } else {
            d += 2 * (px - py) + 5;
            --py;
        }
        ++px;
    }
}

void GraphicsScreen::draw(std::string_view drawString) {
    DrawStringReader reader(drawString);
    // Steps are carried out as they are read, so whatever comes before a fault is already drawn
    // when the fault is reported.
    while (const std::optional<DrawStep> step = reader.next()) {
        switch (step->kind) {
            case DrawStep::Kind::Blind: blindNext_ = true; break;
            case DrawStep::Kind::Move: {
                // The sum is limited to 16 bits: a move of 20 to the right from x = 32760 ends at
                // 32767.
                const Point to{clampTo16Bits(long{lastPoint_.x} + step->first),
                               clampTo16Bits(long{lastPoint_.y} + step->second)};
                if (!blindNext_) line(lastPoint_, to);
                lastPoint_ = to;
                // A blind mark covers one move. A paint leaves it pending, and so does the end of
                // the string, so it can carry over to the next call.
                blindNext_ = false;
                break;
            }
            // The paint colour becomes the drawing colour, so later moves draw in it.
            case DrawStep::Kind::Paint: paint(step->first, step->second); break;
        }
    }
    if (const auto& fault = reader.fault()) reportProgrammingError(fault->what, drawString, fault->position);
}

void GraphicsScreen::setPaletteRegister(int index, int red, int green, int blue) {
    // Only the low 8 bits reach the port; the register keeps the low 6 bits of each level.
    const auto level = [](int v) { return static_cast<uint8_t>(v & 0x3F); };
    // Values wrap instead of saturating: index 256 sets entry 0, and a level of 64 becomes 0.
    screen_.setPaletteEntry(index & 0xFF, {level(red), level(green), level(blue)});
}

void GraphicsScreen::line(Point from, Point to) {
    // Bresenham's line, both ends included; straight and diagonal lines come out exact.
    const auto ink = static_cast<uint8_t>(drawingColour_);
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1;
    const int sy = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    Point at = from;
    for (;;) {
        screen_.plot(at.x, at.y, ink);
        if (at == to) break;
        // Taken once for both tests, because the first one changes error; when both pass, the step
        // is diagonal. From (0, 0) to (3, 1) the points are (0, 0), (1, 0), (2, 1), (3, 1).
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at.x += sx;
        }
        if (twice <= dx) {
            error += dx;
            at.y += sy;
        }
    }
}

void GraphicsScreen::paint(int paintColour, int borderColour) {
    drawingColour_ = paintColour;
    // The fill starts at the last point and leaves it where it was.
    spanFill(screen_, lastPoint_.x, lastPoint_.y, static_cast<uint8_t>(paintColour),
             static_cast<uint8_t>(borderColour));
}

}  // namespace askalot
