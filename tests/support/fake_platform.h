#pragma once
// A platform for tests: hands out a script of inputs one per wait, keeps a virtual clock and records the
// checkpoints. A wait for a key with the script used up throws ScriptEnd, so a test never hangs.

#include <algorithm>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "machine/platform.h"
#include "machine/screen.h"

namespace askalot::testing {

struct ScriptEnd {};

struct RecordedCheckpoint {
    CheckpointEvent event;
    int row;
    int column;
};

inline KeyEvent characterKey(uint8_t ch) { return KeyEvent{.character = ch}; }
inline KeyEvent namedKey(Key key) { return KeyEvent{.key = key}; }
inline KeyEvent ctrlKey(Key key) { return KeyEvent{.key = key, .ctrl = true}; }

class FakePlatform : public Platform {
public:
    void press(KeyEvent key) { script_.push_back(Input{Input::Kind::Key, key}); }
    void type(std::string_view text) {
        for (const char ch : text) press(characterKey(static_cast<uint8_t>(ch)));
    }
    void pressBreak() { script_.push_back(Input{Input::Kind::Break, {}}); }
    bool scriptUsedUp() const { return script_.empty(); }

    Time now() override { return now_; }
    long timeOfDayCentiseconds() override { return 12L * 60 * 60 * 100; }
    void show(const Screen& screen) override { screen_ = &screen; }

    std::optional<Input> waitForInput(Time deadline) override {
        if (onWait && screen_ != nullptr) onWait(*screen_);
        if (!script_.empty()) {
            const Input input = script_.front();
            script_.pop_front();
            return input;
        }
        if (deadline == kForever) throw ScriptEnd{};
        now_ = std::max(now_, deadline);
        return std::nullopt;
    }

    void checkpoint(const Checkpoint& checkpoint) override {
        checkpoints.push_back({checkpoint.event, screen_->cursorRow(), screen_->cursorColumn()});
    }

    std::vector<RecordedCheckpoint> checkpoints;
    // Sees the screen as it is shown at each wait (the line editor's cursor, for one).
    std::function<void(const Screen&)> onWait;

private:
    const Screen* screen_ = nullptr;
    std::deque<Input> script_;
    Time now_{};
};

}  // namespace askalot::testing
