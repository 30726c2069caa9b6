#pragma once
// The pixel screen's modes and palettes, the drawing state (last point, drawing colour), circles, the
// draw-string language with its paint command, and the colour registers.

#include <cstdint>
#include <string_view>

namespace askalot {

class Screen;
class TextScreen;

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

class GraphicsScreen {
public:
    // Draws on `screen` beside `text`, which it keeps informed of mode changes (and which tells it of clears).
    GraphicsScreen(Screen& screen, TextScreen& text);
    ~GraphicsScreen();
    GraphicsScreen(const GraphicsScreen&) = delete;
    GraphicsScreen& operator=(const GraphicsScreen&) = delete;

    // 7, 12 or 13; the mode already in force changes nothing.
    void setMode(int mode);
    void circle(float x, float y, float radius, int colour);
    void draw(std::string_view drawString);
    void setPaletteRegister(int index, int red, int green, int blue);
    // A few words for what the drawing shows, for those who read the screen as text; the next clear or
    // change of mode takes them away.
    void describePicture(std::string_view words);

    // Called by TextScreen::clearScreen in a graphics mode.
    void resetAfterClear(int foreground);
    // At the end of the run: back to the start-up text mode if a graphics mode was ever set.
    void restoreStartupMode();

    int mode() const;
    Point lastPoint() const { return lastPoint_; }
    int drawingColour() const { return drawingColour_; }

private:
    void line(Point from, Point to);
    void paint(int paintColour, int borderColour);

    Screen& screen_;
    TextScreen& text_;
    Point lastPoint_{};
    int drawingColour_ = 15;
    bool blindNext_ = false;
    bool graphicsModeSet_ = false;
};

// Single precision to whole number, halves to the even neighbour; beyond the range of int it saturates.
int roundHalfEven(float value);

}  // namespace askalot
