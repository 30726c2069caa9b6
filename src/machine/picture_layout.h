#pragma once
// Where the picture goes in the window, the page or a video frame: the largest 4:3 rectangle that fits,
// centred with black bars, and the whole-number enlargement that is drawn first, so that the final smooth
// scaling only ever shrinks a little and every source row ends up the same height.

namespace askalot {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct ScaleFactors {
    int horizontal = 1;
    int vertical = 1;
    friend bool operator==(const ScaleFactors&, const ScaleFactors&) = default;
};

// The 4:3 picture inside an output of outputWidth x outputHeight pixels. Every mode is shown at 4:3, as
// the monitors of the time showed 320 x 200 and 640 x 400.
PixelRect pictureRect(int outputWidth, int outputHeight);

// The smallest whole factors that make a source of sourceWidth x sourceHeight at least as large as the
// destination in each direction, but never more than `limit` pixels either way (the largest texture).
ScaleFactors enlargement(int sourceWidth, int sourceHeight, const PixelRect& destination, int limit);

}  // namespace askalot
