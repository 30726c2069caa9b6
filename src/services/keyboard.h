#pragma once
// The keyboard: the type-ahead queue and the break request, filled from the events that its waits pump,
// and the keyboard's calls of the program (readKey, sleepSeconds).

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "machine/platform.h"

namespace askalot {

class EventPump;

class Keyboard {
public:
    // A PC keyboard buffer holds 15 presses; a press that finds it full is dropped with a beep.
    static constexpr std::size_t kQueueCapacity = 15;

    explicit Keyboard(EventPump& pump);

    // Called for the beep of a refused or dropped key, and for stopping on a pending break.
    void setBeep(std::function<void()> beep) { beep_ = std::move(beep); }
    void setBreakStop(std::function<void()> stopForBreak) { stopForBreak_ = std::move(stopForBreak); }

    // A one-character text: the character of the next key that gives one.
    std::string readKey();
    // Waits 18.2 ticks a second, rounded as the PC's timer counts; any key press ends it at once.
    void sleepSeconds(int seconds);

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

private:
    // One wait of the pump; returns what came in, after filing it.
    std::optional<Input> collect(Time deadline);
    void file(const Input& input);
    KeyEvent takeKey();

    EventPump& pump_;
    std::deque<KeyEvent> queue_;
    bool breakPending_ = false;
    std::function<void()> beep_;
    std::function<void()> stopForBreak_;
};

// The system-clock ticks (1193182 / 65536 Hz) that sleepSeconds counts for n seconds.
long sleepTicks(int seconds);

}  // namespace askalot
