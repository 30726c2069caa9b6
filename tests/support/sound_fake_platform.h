#pragma once
// A virtual machine for the sound tests: time passes only inside waits, one queue tick at a time, with the
// synthesiser playing the queue; a wake from the sound side ends the wait at the tick that caused it.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "machine/platform.h"
#include "machine/sound_queue.h"
#include "machine/square_wave.h"
#include "machine/ticks.h"

namespace askalot {

class SoundFakePlatform : public Platform {
public:
    struct Start {
        int64_t tick;
        SoundItem item;
        friend bool operator==(const Start&, const Start&) = default;
    };

    explicit SoundFakePlatform(SoundQueue& queue) : wave_(queue) {
        queue.setWakeHook([this] { woken_ = true; });
        wave_.setStartListener([this](uint64_t tick, SoundItem item) {
            starts_.push_back({static_cast<int64_t>(tick), item});
        });
    }

    Time now() override { return now_; }
    long timeOfDayCentiseconds() override { return 0; }
    void show(const Screen&) override {}

    std::optional<Input> waitForInput(Time deadline) override {
        if (deadline == kForever) throw std::logic_error("a sound wait asked for a key");
        woken_ = false;
        for (;;) {
            if (breakTick_ && currentTick() >= *breakTick_) {
                breakTick_.reset();
                return Input{Input::Kind::Break, {}};
            }
            const Time next = tickTime(wave_.ticksPlayed());
            if (next > deadline) break;
            playNextTick();
            if (woken_) return std::nullopt;
        }
        now_ = std::max(now_, deadline);
        return std::nullopt;
    }

    // Lets the queue play on for some ticks, as if the program were busy elsewhere.
    void playTicks(int ticks) {
        for (int tick = 0; tick < ticks; ++tick) playNextTick();
    }
    // The tick now playing (the last one begun); -1 before the first.
    int64_t currentTick() const { return static_cast<int64_t>(wave_.ticksPlayed()) - 1; }
    const std::vector<Start>& starts() const { return starts_; }
    // Ctrl+Break arrives during the first wait at or after this tick.
    void pressBreakAt(int64_t tick) { breakTick_ = tick; }

private:
    static Time tickTime(uint64_t tick) { return floorTo<Time>(QueueTicks(static_cast<int64_t>(tick))); }
    void playNextTick() {
        now_ = std::max(now_, tickTime(wave_.ticksPlayed()));
        wave_.skip(wave_.nextTickSample() + 1 - wave_.samplesRendered());
    }

    SquareWave wave_;
    Time now_{0};
    bool woken_ = false;
    std::optional<int64_t> breakTick_;
    std::vector<Start> starts_;
};

}  // namespace askalot
