#pragma once
// The program in a web page: the page's key events, its canvas and its audio context, and waits that
// give the page its turn (ASYNCIFY) instead of blocking it.

#include <emscripten/html5.h>

#include <deque>
#include <optional>
#include <vector>

#include "backends/web/key_script_writer.h"
#include "backends/web/web_audio.h"
#include "backends/web/web_canvas.h"
#include "backends/web/web_text_mirror.h"
#include "machine/platform.h"
#include "machine/sound_queue.h"

namespace askalot {

// The canvas is drawn at most once per display frame: the page paints no more often.
inline constexpr Time kFrameInterval = std::chrono::microseconds(16'667);

class WebPlatform final : public Platform {
public:
    explicit WebPlatform(SoundQueue& queue);
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    Time now() override;
    long timeOfDayCentiseconds() override;
    void show(const Screen& screen) override { screen_ = &screen; }
    std::optional<Input> waitForInput(Time deadline) override;
    // Shows the screen at once and tells the page (its tests compare the canvas with the headless runner's
    // snapshots).
    void checkpoint(const Checkpoint& checkpoint) override;
    // A press from the page, as its key events give them; it ends a sleep at once.
    void receive(const Input& input);

    // Keys typed for the user, one at each wait for a key once the screen shows the one before; until
    // they are all typed, the user's own keys are held back but for Ctrl+Break.
    void typeForTheUser(const std::vector<Input>& keys);

private:
    // Hands the program an input and tells the page how the run's key script goes on.
    Input deliver(const Input& input, bool atKeyWait);
    static EM_BOOL onKeyDown(int eventType, const EmscriptenKeyboardEvent* event, void* self);
    // Draws the screen on the canvas and tells the page its text, unless that was done less than a frame ago;
    // then returns when to do it.
    std::optional<Time> presentIfDue(Time current);
    void present(const Screen& screen);
    void wake();

    double origin_;                     // the page's performance clock at the start, in milliseconds
    std::optional<long> clockAtStart_;  // the time of day set by the page, in hundredths
    std::optional<Time> clockFirstRead_;
    std::deque<Input> inputs_;
    std::deque<Input> typedForUser_;
    KeyScriptWriter keyScript_;
    bool timeOfDayTold_ = false;
    const Screen* screen_ = nullptr;
    WebCanvas canvas_;
    WebTextMirror mirror_;
    bool soundChanged_ = false;
    Time lastTurn_{};                     // when the page last had its turn
    Time lastPresent_ = -kFrameInterval;  // when the canvas was last drawn: the first picture comes at once
    WebAudio audio_;
};

}  // namespace askalot
