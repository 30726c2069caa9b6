#pragma once
// The screen as text for the page's mirror, which screen readers read: the rows of the text grid, the line
// being typed, the picture's words and the lines printed since the page was last told, handed over
// whenever the screen's text has changed (never on a timer: an idle page does no work for it).

#include <cstddef>
#include <cstdint>
#include <string>

#include "machine/screen.h"

namespace askalot {

class WebTextMirror {
public:
    bool outdated(const Screen& screen) const { return &screen != shown_ || screen.text().version() != shownVersion_; }
    void show(const Screen& screen);

private:
    // What was printed since the last call, as UTF-8 lines: whole lines printed since, and what the line
    // handed over last has grown by.
    std::string news(const ScreenText& text);

    const Screen* shown_ = nullptr;
    uint64_t shownVersion_ = 0;
    uint64_t lastLine_ = 0;       // the number of the printed line handed over last
    std::size_t lastLength_ = 0;  // how much of it
};

}  // namespace askalot
