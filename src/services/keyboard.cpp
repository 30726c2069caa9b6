/*
 * All input comes in through collect(), which takes one event from the pump and files it: a break
 * sets a flag, a key joins the queue, a refused key only beeps. The public waits differ in what
 * ends them, and keys are later taken from the front of the queue.
 */
#include "services/keyboard.h"

#include "machine/ticks.h"
#include "services/event_pump.h"

namespace askalot {

Keyboard::Keyboard(EventPump& pump) : pump_(pump) {}

std::string Keyboard::readKey() {
    pump_.checkpoint(CheckpointEvent::Key);
    for (;;) {
        const KeyEvent key = nextKey();
        // Keys that give no character are taken from the queue and dropped.
        if (key.character != 0) return std::string(1, static_cast<char>(key.character));
    }
}

long sleepTicks(int seconds) {
    // 18 ticks a second, and one more for every 5 seconds, the fifth rounded to the nearest: a remainder
    // of 3 or 4 rounds up, 1 or 2 down.
    const long fifths = seconds / 5 + (seconds % 5 >= 3 ? 1 : 0);
    // For 8 seconds: 144, plus 1 for the whole five and 1 for the remainder of 3, makes 146.
    return 18L * seconds + fifths;
}

void Keyboard::sleepSeconds(int seconds) {
    pump_.checkpoint(CheckpointEvent::Sleep, seconds);
    const Time length = floorTo<Time>(ClockTicks(sleepTicks(seconds)));
    const Time deadline = pump_.now() + length;
    while (pump_.now() < deadline) {
        if (waitUntil(deadline)) return;
    }
}

std::optional<Input> Keyboard::collect(Time deadline) {
    std::optional<Input> input = pump_.waitForInput(deadline);
    if (input) file(*input);
    return input;
}

void Keyboard::file(const Input& input) {
    switch (input.kind) {
        case Input::Kind::Break: breakPending_ = true; break;
        case Input::Kind::Refused:
            if (beep_) beep_();
            break;
        case Input::Kind::Key:
            if (queue_.size() < kQueueCapacity) {
                queue_.push_back(input.key);
            } else if (beep_) {
                beep_();
            }
            break;
    }
}

void Keyboard::poll() {
    // Fixed before the loop, so no turn waits and the loop ends once nothing more has arrived.
    const Time now = pump_.now();
    while (collect(now)) {
    }
}

bool Keyboard::waitUntil(Time deadline) {
    while (pump_.now() < deadline) {
        // The pump may also return early with nothing, so the wait goes on until a key, a break or
        // the deadline.
        if (const auto input = collect(deadline); input && input->kind != Input::Kind::Refused) return true;
    }
    return false;
}

void Keyboard::waitForSound(Time deadline) { collect(deadline); }

KeyEvent Keyboard::nextKey() {
    while (queue_.empty()) collect(kForever);
    return takeKey();
}

KeyEvent Keyboard::nextKeyOrBreak() {
    // Checked before the queue, so a break wins over keys already waiting.
    stopIfBreakPending();
    while (queue_.empty()) {
        collect(kForever);
        stopIfBreakPending();
    }
    return takeKey();
}

KeyEvent Keyboard::takeKey() {
    const KeyEvent key = queue_.front();
    queue_.pop_front();
    return key;
}

void Keyboard::stopIfBreakPending() {
    if (breakPending_) stopForBreak();
}

void Keyboard::stopForBreak() {
    if (stopForBreak_) stopForBreak_();
}

}  // namespace askalot
