// Any text as a tune string: reading must end, and what it queues must be playable: every item has
// ticks, every pitch is a note the speaker can make, and the settings left behind are in their ranges.
//
// The texts an X command can name are the program's scale and one that names itself, which only the
// nesting limit stops.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "services/tune_reader.h"

namespace {

constexpr std::size_t kNestingLimit = 6;
constexpr int kLowestNoteHz = 65;     // C of octave 0
constexpr int kHighestNoteHz = 7902;  // B of octave 6

const std::string kScale = "CDEFGAB";
const std::string kSelf = "CXSELF;";

// A broken promise is a finding: say which, and stop so that the fuzzer keeps the input.
void require(bool condition, const char* promise) {
    if (condition) return;
    std::fprintf(stderr, "broken: %s\n", promise);
    std::abort();
}

const std::string* lookUp(std::string_view name) {
    if (name == "SCALE") return &kScale;
    if (name == "SELF") return &kSelf;
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view tune(reinterpret_cast<const char*>(data), size);
    const askalot::TuneSettings start;
    const askalot::TuneReading reading = askalot::readTune(tune, start, lookUp);

    // A character of the tune yields at most a note and its silence; one of the texts it names, read
    // down to the nesting limit, at most that many times its own length.
    const std::size_t mostPerCharacter = 2 * (1 + kNestingLimit * (kScale.size() + kSelf.size()));
    require(reading.items.size() <= mostPerCharacter * size, "items bounded by the string");
    for (const askalot::SoundItem& item : reading.items) {
        require(item.ticks >= 1, "every item has ticks");
        require(item.frequency == 0 || (item.frequency >= kLowestNoteHz && item.frequency <= kHighestNoteHz),
                "a silence or a note of octaves 0 to 6");
    }

    const askalot::TuneSettings& end = reading.settings;
    require(end.tempo >= 32 && end.tempo <= 255, "tempo 32 to 255");
    require(end.length >= 1 && end.length <= 64, "length 1 to 64");
    require(end.octave >= 0 && end.octave <= 6, "octave 0 to 6");
    return 0;
}
