#pragma once
// One instance of each service for the whole run, wired together, with the keyboard and clock functions
// that every phase uses. Owned by the driver's caller (main), handed to every phase.

#include <string>

#include "machine/platform.h"
#include "services/graphics_screen.h"
#include "services/keyboard.h"
#include "services/line_reader.h"
#include "machine/screen.h"
#include "machine/sound_queue.h"
#include "services/text_screen.h"
#include "services/tune_player.h"

namespace askalot {

class Machine {
public:
    Machine(Platform& platform, SoundQueue& soundQueue);
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    Platform& platform;
    SoundQueue& soundQueue;
    Screen screen;
    TextScreen text;
    GraphicsScreen graphics;
    Keyboard keyboard;
    LineReader lineReader;
    TunePlayer tunes;
    // How far the last counted loop ran past its last deadline; the next one makes it up (app/busy_pause.h).
    Time pacingOverrun{};

    // A one-character text: the character of the next key that gives one.
    std::string readKey();
    // Waits 18.2 ticks a second, rounded as the PC's timer counts; any key press ends it at once.
    void sleepSeconds(int seconds);
    bool breakPending() const { return keyboard.breakPending(); }
    // "*Break*", "Hit any key to return to system", a key, and the end of the run. Does not return.
    [[noreturn]] void stopForBreak();
    // The normal end of the run: start-up mode, silence, exit status 0. Does not return.
    [[noreturn]] void endProgram();

    // Records a checkpoint of the run (the headless runner's manifest).
    void checkpoint(CheckpointEvent event, long value = 0);
};

// The system-clock ticks (1193182 / 65536 Hz) that sleepSeconds counts for n seconds.
long sleepTicks(int seconds);

}  // namespace askalot
