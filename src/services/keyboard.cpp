#include "services/keyboard.h"

#include "machine/screen.h"

namespace askalot {

Keyboard::Keyboard(Platform& platform, const Screen& screen) : platform_(platform), screen_(screen) {}

std::optional<Input> Keyboard::pump(Time deadline) {
    platform_.present(screen_);
    std::optional<Input> input = platform_.waitForInput(deadline);
    if (input) file(*input);
    return input;
}

void Keyboard::file(const Input& input) {
    switch (input.kind) {
        case Input::Kind::Break:
            breakPending_ = true;
            break;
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
    const Time now = platform_.now();
    while (pump(now)) {
    }
}

bool Keyboard::waitUntil(Time deadline) {
    while (platform_.now() < deadline) {
        if (const auto input = pump(deadline); input && input->kind != Input::Kind::Refused) return true;
    }
    return false;
}

void Keyboard::waitForSound(Time deadline) { pump(deadline); }

KeyEvent Keyboard::nextKey() {
    while (queue_.empty()) pump(kForever);
    const KeyEvent key = queue_.front();
    queue_.pop_front();
    return key;
}

KeyEvent Keyboard::nextKeyOrBreak() {
    stopIfBreakPending();
    while (queue_.empty()) {
        pump(kForever);
        stopIfBreakPending();
    }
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
