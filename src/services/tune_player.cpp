#include "services/tune_player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "machine/ticks.h"
#include "services/ascii.h"
#include "services/event_pump.h"
#include "services/keyboard.h"
#include "services/programming_error.h"

namespace askalot {
namespace {

constexpr int kLowestToneHz = 37;
constexpr int kHighestToneHz = 32767;
constexpr double kUnitsPerClockTick = 22.0;
constexpr uint16_t kBeepHz = 800;
// A quarter of a second, to the first whole tick.
constexpr auto kBeepTicks = static_cast<uint16_t>(ceilTo<QueueTicks>(std::chrono::milliseconds(250)).count());
static_assert(kBeepTicks == 146);

std::string capitals(std::string text) {
    for (char& ch : text) ch = asciiUpper(ch);
    return text;
}

}  // namespace

TunePlayer::TunePlayer(SoundQueue& queue, Keyboard& keyboard, EventPump& pump)
    : queue_(queue), keyboard_(keyboard), pump_(pump) {}

void TunePlayer::defineText(std::string name, std::string text) { texts_[capitals(std::move(name))] = std::move(text); }

void TunePlayer::play(std::string_view tune) {
    const TuneReading reading = readTune(tune, settings_, [this](std::string_view name) -> const std::string* {
        const auto found = texts_.find(name);
        return found == texts_.end() ? nullptr : &found->second;
    });
    if (const auto& fault = reading.fault) reportProgrammingError(fault->what, fault->text, fault->position);
    settings_ = reading.settings;
    for (const SoundItem& item : reading.items) queue(item);
    if (settings_.foreground) waitUntilQuiet();
}

void TunePlayer::tone(int frequency, float clockTicks) {
    if (frequency < kLowestToneHz || frequency > kHighestToneHz) {
        reportProgrammingError("tone frequency outside 37 to 32767", std::to_string(frequency), 0);
        return;
    }
    if (!(clockTicks >= 0.0f)) {
        reportProgrammingError("tone duration below 0", std::to_string(clockTicks), 0);
        return;
    }
    // The product is exact in double precision; the rounding takes halves to even.
    const double units = std::min(std::nearbyint(static_cast<double>(clockTicks) * kUnitsPerClockTick), 1e9);
    const uint16_t ticks = queueTicksForUnits(static_cast<long>(units));
    if (settings_.foreground) waitUntilQuiet();
    if (ticks > 0) queue({static_cast<uint16_t>(frequency), ticks});
}

void TunePlayer::beep() {
    // A signal, not music: it never waits, and is left out while anything sounds, so that a flood of
    // refused keys neither holds up a tune nor piles up beeps.
    if (queue_.busy()) return;
    queue_.tryPush({kBeepHz, kBeepTicks});
}

void TunePlayer::queue(SoundItem item) {
    waitForRoom();
    queue_.tryPush(item);
}

void TunePlayer::waitUntilQuiet() {
    const uint64_t seen = queue_.quietCount();
    while (queue_.busy() && queue_.quietCount() == seen) {
        keyboard_.waitForSound(soundDeadline());
        keyboard_.stopIfBreakPending();
    }
}

void TunePlayer::waitForRoom() {
    while (queue_.full()) {
        keyboard_.waitForSound(soundDeadline());
        keyboard_.stopIfBreakPending();
    }
}

Time TunePlayer::soundDeadline() {
    // The playing side wakes the wait when something changes; the deadline only bounds a missed wake.
    const int64_t ticks = std::max<int64_t>(1, queue_.ticksUntilChange()) + 1;
    // The first nanosecond after those ticks (they never end on a whole nanosecond below 596591 ticks).
    return pump_.now() + ceilTo<Time>(QueueTicks(ticks));
}

}  // namespace askalot
