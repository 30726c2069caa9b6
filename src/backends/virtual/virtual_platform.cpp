#include "backends/virtual/virtual_platform.h"

#include <algorithm>

#include "machine/program_end.h"
#include "machine/screen.h"
#include "machine/ticks.h"

namespace askalot {
namespace {

constexpr long kCentisecondsPerDay = 24L * 60 * 60 * 100;
constexpr std::size_t kChunkSamples = 4096;

}  // namespace

VirtualPlatform::VirtualPlatform(SoundQueue& queue, std::vector<ScriptedPress> presses, long clockCentiseconds,
                                 RunObserver& observer)
    : queue_(queue),
      synth_(queue),
      observer_(observer),
      presses_(std::move(presses)),
      clockCentiseconds_(clockCentiseconds),
      chunk_(kChunkSamples) {
    // The hook runs inside the queue's tick, within render: it only notes that the program may go on.
    queue_.setWakeHook([this] { woken_ = true; });
    synth_.setStartListener([this](uint64_t tick, SoundItem item) { observer_.soundStarted(tick, item); });
}

VirtualPlatform::~VirtualPlatform() { queue_.setWakeHook({}); }

long VirtualPlatform::timeOfDayCentiseconds() {
    const auto elapsed = static_cast<long>(floorTo<std::chrono::duration<long, std::centi>>(now_).count());
    return (clockCentiseconds_ + elapsed) % kCentisecondsPerDay;
}

std::optional<Input> VirtualPlatform::waitForInput(Time deadline) {
    const std::optional<Time> pressTime = nextWaitedPress();
    if (deadline == kForever) {
        if (next_ == presses_.size()) endOfScript();
        if (pressTime) advanceTo(*pressTime, Wakes::Ignore);
        return press();
    }
    // Unwaited presses wait for a key wait; a timed wait only meets the waited ones.
    const Time target = pressTime ? std::min(deadline, *pressTime) : deadline;
    if (target > now_) advanceTo(target, Wakes::Stop);
    if (pressTime && *pressTime <= now_) return press();
    return std::nullopt;
}

void VirtualPlatform::checkpoint(const Checkpoint& checkpoint) {
    observer_.checkpointReached(checkpoint, now_, shownScreen());
}

void VirtualPlatform::advanceTo(Time target, Wakes wakes) {
    // The samples that play before the target: sample n plays at n / 48000 s.
    const auto end = static_cast<uint64_t>(ceilTo<Samples>(target).count());
    woken_ = false;
    while (synth_.samplesRendered() < end) {
        // Stopping for a wake means rendering tick by tick, through the first sample of each, where the
        // queue takes its tick.
        const uint64_t boundary = synth_.nextTickSample();
        const uint64_t upTo = wakes == Wakes::Stop && boundary < end ? boundary + 1 : end;
        render(upTo - synth_.samplesRendered());
        if (woken_ && wakes == Wakes::Stop) {
            moveClockTo(ceilTo<Time>(Samples(static_cast<int64_t>(boundary))));
            return;
        }
    }
    moveClockTo(target);
}

void VirtualPlatform::moveClockTo(Time time) {
    now_ = std::max(now_, time);
    observer_.clockAdvanced(now_, shownScreen());
}

const Screen& VirtualPlatform::shownScreen() const {
    static const Screen blank;
    return shown_ ? *shown_ : blank;
}

void VirtualPlatform::render(uint64_t samples) {
    while (samples > 0) {
        const std::size_t count = static_cast<std::size_t>(std::min<uint64_t>(samples, chunk_.size()));
        const std::span<int16_t> piece(chunk_.data(), count);
        synth_.render(piece);
        observer_.audioRendered(piece);
        samples -= count;
    }
}

std::optional<Time> VirtualPlatform::nextWaitedPress() const {
    if (next_ == presses_.size() || !presses_[next_].wait) return std::nullopt;
    return lastPress_ + *presses_[next_].wait;
}

Input VirtualPlatform::press() {
    lastPress_ = now_;
    return presses_[next_++].input;
}

void VirtualPlatform::endOfScript() {
    // The screen as it is now is the one the user sees during the key wait.
    observer_.scriptEnded(now_, shownScreen());
    throw ProgramEnd{kScriptEndStatus};
}

}  // namespace askalot
