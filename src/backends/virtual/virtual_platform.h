#pragma once
// The headless platform: a virtual clock that runs only while the program waits, keys from a script,
// the screen recorded at checkpoints, and the sound queue played by the synthesiser into memory.
//
// - A scripted press without a wait is pressed when the program waits for a key with an empty queue.
// - A press after <wait MS> comes MS ms after the previous press, wherever the program is then; a key
//   wait before that moment makes the clock jump to it.
// - Timed waits run their full virtual length, stopping early only for such a press or for a change of
//   the sound side (the queue's wake hook), at the queue tick where it happened.
// - When the script has run out at a key wait, the run ends with a "script-end" snapshot and status 3.

#include <cstdint>
#include <optional>
#include <vector>

#include "backends/virtual/run_observer.h"
#include "backends/virtual/scripted_press.h"
#include "machine/platform.h"
#include "machine/sound_queue.h"
#include "machine/square_wave.h"

namespace askalot {

// The exit status of a run whose key script ran out while the program waited for a key.
inline constexpr int kScriptEndStatus = 3;

class VirtualPlatform final : public Platform {
public:
    VirtualPlatform(SoundQueue& queue, std::vector<ScriptedPress> presses, long clockCentiseconds,
                    RunObserver& observer);
    ~VirtualPlatform() override;
    VirtualPlatform(const VirtualPlatform&) = delete;
    VirtualPlatform& operator=(const VirtualPlatform&) = delete;

    Time now() override { return now_; }
    long timeOfDayCentiseconds() override;
    void show(const Screen& screen) override { shown_ = &screen; }
    std::optional<Input> waitForInput(Time deadline) override;
    void checkpoint(const Checkpoint& checkpoint) override;

private:
    enum class Wakes : bool { Ignore, Stop };
    // Plays the sound up to `target` and sets the clock there, or, when told to stop for a wake of the
    // sound queue, at the tick where it came.
    void advanceTo(Time target, Wakes wakes);
    // Sets the clock (never back) and tells the observer, with the screen shown until then.
    void moveClockTo(Time time);
    const Screen& shownScreen() const;
    void render(uint64_t samples);
    // When the next scripted press comes, if it is a waited one.
    std::optional<Time> nextWaitedPress() const;
    Input press();
    [[noreturn]] void endOfScript();

    SoundQueue& queue_;
    SquareWave synth_;
    RunObserver& observer_;
    std::vector<ScriptedPress> presses_;
    std::size_t next_ = 0;
    long clockCentiseconds_;
    Time now_{0};
    Time lastPress_{0};
    bool woken_ = false;
    const Screen* shown_ = nullptr;
    std::vector<int16_t> chunk_;
};

}  // namespace askalot
