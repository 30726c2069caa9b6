#pragma once
// Where the video writer's frames go: frame by frame on the grid of the frame rate, each showing a screen.

#include <cstdint>

#include "machine/screen.h"

namespace askalot {

class FrameTrack {
public:
    virtual ~FrameTrack() = default;
    // Frame `index` (from 0, at index / frames-per-second s) showing `screen`; the same screen, unchanged,
    // for many frames in a row while the picture stands still.
    virtual void add(int64_t index, const Screen& screen) = 0;
    // The last frame lasts until `end` frames have passed; then the track's last data.
    virtual void finish(int64_t end) = 0;
};

}  // namespace askalot
