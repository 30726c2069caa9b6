#pragma once
// The page's <canvas id="screen">: its backing store is the mode's pixel size and holds the screen model's
// pixels through the palette; the page lays it out at a size that does not change with the mode.

#include <cstdint>
#include <vector>

#include "machine/screen.h"

namespace askalot {

class WebCanvas {
public:
    bool outdated(const Screen& screen) const { return screen.version() != shownVersion_ || &screen != shown_; }
    void show(const Screen& screen);

private:
    std::vector<uint8_t> rgba_;
    const Screen* shown_ = nullptr;
    uint64_t shownVersion_ = 0;
};

}  // namespace askalot
