#pragma once
// The keyboard side of the program thread: the type-ahead queue, the break request and the waits that
// pump the platform's events. Every wait of the program goes through here, so keys are collected, the
// screen is presented and Ctrl+Break is seen wherever the program is.

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>

#include "machine/platform.h"

namespace askalot {

class Screen;

class Keyboard {
public:
    // A PC keyboard buffer holds 15 presses; a press that finds it full is dropped with a beep.
    static constexpr std::size_t kQueueCapacity = 15;

    Keyboard(Platform& platform, const Screen& screen);

    // Called for the beep of a refused or dropped key, and for stopping on a pending break.
    void setBeep(std::function<void()> beep) { beep_ = std::move(beep); }
    void setBreakStop(std::function<void()> stopForBreak) { stopForBreak_ = std::move(stopForBreak); }

    Time now() { return platform_.now(); }

    // Collects what has arrived, without waiting.
    void poll();
    // Waits until the deadline; returns true early when a key is pressed (modifiers alone included) or
    // Ctrl+Break. The pressed key stays in the queue.
    bool waitUntil(Time deadline);
    // Waits until the deadline or a change of the sound side; keys are collected meanwhile.
    void waitForSound(Time deadline);
    // The next key event, waiting for one when the queue is empty. Does not act on the break request.
    KeyEvent nextKey();
    // Like nextKey, but a pending break request (also one arriving while it waits) stops the program.
    KeyEvent nextKeyOrBreak();

    bool hasKey() const { return !queue_.empty(); }
    void clearQueue() { queue_.clear(); }
    bool breakPending() const { return breakPending_; }
    // Calls the break stop if a break is pending; otherwise returns.
    void stopIfBreakPending();
    // Calls the break stop (Ctrl+C in the line editor); it does not return.
    void stopForBreak();

    // Records a checkpoint of the run with the screen as it is (the headless runner's manifest).
    void checkpoint(CheckpointEvent event, long value = 0) { platform_.checkpoint(Checkpoint{event, value}, screen_); }

    const Screen& screen() const { return screen_; }
    Platform& platform() { return platform_; }

private:
    // One call of the platform; returns what came in, after filing it.
    std::optional<Input> pump(Time deadline);
    void file(const Input& input);

    Platform& platform_;
    const Screen& screen_;
    std::deque<KeyEvent> queue_;
    bool breakPending_ = false;
    std::function<void()> beep_;
    std::function<void()> stopForBreak_;
};

}  // namespace askalot
