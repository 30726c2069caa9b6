#pragma once
// One instance of each service for the whole run, wired together. Main owns it and hands it to every
// phase; the phases reach the machine only through these.

#include "machine/platform.h"
#include "machine/screen.h"
#include "services/event_pump.h"
#include "services/graphics_screen.h"
#include "services/keyboard.h"
#include "services/line_reader.h"
#include "services/text_screen.h"
#include "services/tune_player.h"

namespace askalot {

class SoundQueue;

struct Services {
    Services(Platform& platform, SoundQueue& soundQueue);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    Screen screen;
    EventPump pump;
    Keyboard keyboard;
    TextScreen text;
    GraphicsScreen graphics;
    LineReader lineReader;
    TunePlayer tunes;
    // How far the last counted loop ran past its last deadline; the next one makes it up (busy_pause.h).
    Time pacingOverrun{};
};

}  // namespace askalot
