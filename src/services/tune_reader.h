#pragma once
// The tune language: a tune string, read with the settings in force, becomes the sound items to queue and
// the settings it leaves behind. Reading touches nothing else, so it can be tested on its own.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "machine/sound_queue.h"
#include "machine/ticks.h"

namespace askalot {

enum class Articulation : uint8_t { Normal, Legato, Staccato };

struct TuneSettings {
    int tempo = 120;  // quarter notes per minute
    int length = 4;   // 4 is a quarter note
    int octave = 4;
    Articulation articulation = Articulation::Normal;
    bool foreground = true;
    friend bool operator==(const TuneSettings&, const TuneSettings&) = default;
};

// The text an X command names (the name in capitals); nullptr when there is none.
using TextLookup = std::function<const std::string*(std::string_view name)>;

// A fault in a tune: what it is, the string it was found in (the tune or a text it names, viewed, not
// copied) and the position there.
struct TuneFault {
    std::string_view what;
    std::string_view text;
    std::size_t position = 0;
};

struct TuneReading {
    std::vector<SoundItem> items;
    TuneSettings settings;
    std::optional<TuneFault> fault;  // set when a fault in the string stopped the reading
};

// Reads a tune string. A fault (unknown command, number out of range, unknown text...) stops the reading,
// keeping what came before it, and is handed back for the caller to report as a programming error.
TuneReading readTune(std::string_view tune, const TuneSettings& settings, const TextLookup& lookup);

// The pitch of a note (semitone 0 = C to 11 = B) in an octave 0 to 6, in Hz.
int noteFrequency(int semitone, int octave);

// The unit a tune's lengths are counted in: one and a half queue ticks.
using TuneUnits = std::chrono::duration<int64_t, std::ratio<3 * 1024, kTimerInputHz>>;

// A sounding or silent part of x units lasts the whole queue ticks under way at its end (x + x div 2), at
// most 65535.
uint16_t queueTicksForUnits(long units);

}  // namespace askalot
