#pragma once
// The speaker's music: tune strings and tones, queued on the sound queue, with the waiting rules of
// foreground playing. The tune settings carry over from one call to the next.

#include <map>
#include <string>
#include <string_view>

#include "machine/platform.h"
#include "machine/sound_queue.h"
#include "services/tune_reader.h"

namespace askalot {

class EventPump;
class Keyboard;

class TunePlayer {
public:
    TunePlayer(SoundQueue& queue, Keyboard& keyboard, EventPump& pump);

    // The texts that an X command can reference: "X" then the name, then ";" (as in "XSCALE;"). Names
    // count in either letter case.
    void defineText(std::string name, std::string text);

    void play(std::string_view tune);
    // A tone of 37 to 32767 Hz for a number of system-clock ticks (18.2 a second).
    void tone(int frequency, float clockTicks);
    // The short signal of the line editor and the keyboard; left out while anything sounds.
    void beep();
    // Drops everything queued: the speaker falls silent at once.
    void silence() { queue_.clear(); }

    const TuneSettings& settings() const { return settings_; }

private:
    void queue(SoundItem item);
    void waitUntilQuiet();
    void waitForRoom();
    // A deadline for waiting on the sound: the next change of the queue, with a margin.
    Time soundDeadline();

    SoundQueue& queue_;
    Keyboard& keyboard_;
    EventPump& pump_;
    TuneSettings settings_;
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace askalot
