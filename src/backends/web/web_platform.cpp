#include "backends/web/web_platform.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <string>

#include "backends/web/web_keys.h"
#include "backends/web/web_page_input.h"
#include "backends/web/web_sleep.h"
#include "machine/clock_text.h"

namespace askalot {

namespace {

using namespace std::chrono_literals;

// A program busy without waiting still gives the page a turn every frame, so the picture and the keys
// come through (Ctrl+Break in a busy loop).
constexpr Time kLongestBusyStretch = 16ms;

// The page's time of day in milliseconds since midnight.
// clang-format off
EM_JS(double, localTimeOfDayMilliseconds, (), {
    const now = new Date();
    return ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 1000 + now.getMilliseconds();
});
// clang-format on

// The page may set the time of day that the program reads first (Module.clock, HH:MM:SS.CC), as the
// headless runner's --clock does, so that a run is repeatable.
// clang-format off
EM_JS(int, pageClockText, (char* buffer, int size), {
    const text = Module.clock;
    if (typeof text !== 'string' || lengthBytesUTF8(text) >= size) return 0;
    stringToUTF8(text, buffer, size);
    return 1;
});
// clang-format on

std::optional<long> pageClockCentiseconds() {
    std::array<char, 16> text{};
    if (!pageClockText(text.data(), static_cast<int>(text.size()))) return std::nullopt;
    return parseClock(text.data());
}

// clang-format off
EM_JS(void, tellPageOfCheckpoint, (const char* event, long value, double seconds), {
    if (Module.onCheckpoint) Module.onCheckpoint(UTF8ToString(event), value, seconds);
});
// clang-format on

// How often the program has waited for a key with nothing queued: the page's tests type their next key then.
// clang-format off
EM_JS(void, tellPageOfKeyWait, (), {
    Module.keyWaits = (Module.keyWaits || 0) + 1;
});
// clang-format on

// The run's keys as a key script, as they are delivered, so that the page can save them at any time.
// clang-format off
EM_JS(void, tellPageOfKeys, (const char* text), {
    Module.keyScript = (Module.keyScript || "") + UTF8ToString(text);
});
// clang-format on

// A key that a key script cannot write (Ctrl with \ ] 6 -): the saved keys go without it.
// clang-format off
EM_JS(void, tellPageOfUnwrittenKey, (), {
    Module.unwrittenKeys = (Module.unwrittenKeys || 0) + 1;
});
// clang-format on

// The time of day the program read first, which a replay of the run's keys sets with --clock.
// clang-format off
EM_JS(void, tellPageOfTimeOfDay, (const char* clock), {
    Module.clockOfRun = UTF8ToString(clock);
});
// clang-format on

// clang-format off
EM_JS(void, tellPageOfClockOrigin, (double milliseconds), {
    Module.clockOrigin = milliseconds;
});
// clang-format on

// clang-format off
EM_JS(void, toggleFullScreen, (), {
    if (Module.toggleFullScreen) Module.toggleFullScreen();
});
// clang-format on

}  // namespace

WebPlatform::WebPlatform(SoundQueue& queue)
    : origin_(emscripten_get_now()),
      clockAtStart_(pageClockCentiseconds()),
      audio_(
          queue, [this] { wake(); }, [this] { return now(); }) {
    tellPageOfClockOrigin(origin_);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_FALSE, &WebPlatform::onKeyDown);
    listenToPageInputs(*this);
}

WebPlatform::~WebPlatform() {
    stopListeningToPageInputs();
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, nullptr);
}

Time WebPlatform::now() {
    return std::chrono::duration_cast<Time>(std::chrono::duration<double, std::milli>(emscripten_get_now() - origin_));
}

long WebPlatform::timeOfDayCentiseconds() {
    constexpr long kDayCentiseconds = 24L * 60 * 60 * 100;
    const long centiseconds = [&] {
        if (!clockAtStart_) return static_cast<long>(localTimeOfDayMilliseconds()) / 10 % kDayCentiseconds;
        // The set clock runs on from the first reading.
        if (!clockFirstRead_) clockFirstRead_ = now();
        const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(now() - *clockFirstRead_).count();
        return (*clockAtStart_ + static_cast<long>(since) / 10) % kDayCentiseconds;
    }();
    if (!timeOfDayTold_) tellPageOfTimeOfDay(clockText(centiseconds).c_str());
    timeOfDayTold_ = true;
    return centiseconds;
}

void WebPlatform::typeForTheUser(const std::vector<Input>& keys) {
    typedForUser_.insert(typedForUser_.end(), keys.begin(), keys.end());
}

Input WebPlatform::deliver(const Input& input, bool atKeyWait) {
    const int unwritten = keyScript_.unwritten();
    const std::string text = keyScript_.write(input, now(), atKeyWait);
    if (!text.empty()) tellPageOfKeys(text.c_str());
    if (keyScript_.unwritten() != unwritten) tellPageOfUnwrittenKey();
    return input;
}

std::optional<Time> WebPlatform::presentIfDue(Time current) {
    if (screen_ == nullptr || (!canvas_.outdated(*screen_) && !mirror_.outdated(*screen_))) return std::nullopt;
    const Time nextFrame = lastPresent_ + kFrameInterval;
    if (current < nextFrame) return nextFrame;
    present(*screen_);
    lastPresent_ = current;
    return std::nullopt;
}

std::optional<Input> WebPlatform::waitForInput(Time deadline) {
    for (;;) {
        if (!inputs_.empty()) {
            const Input input = inputs_.front();
            inputs_.pop_front();
            return deliver(input, deadline == kForever);
        }
        const Time current = now();
        const std::optional<Time> soundDue = audio_.keepUp(current);
        if (soundChanged_) {
            soundChanged_ = false;
            return std::nullopt;
        }
        if (deadline == kForever && !typedForUser_.empty()) {
            const std::optional<Time> nextFrame = presentIfDue(current);
            if (!nextFrame) {
                const Input input = typedForUser_.front();
                typedForUser_.pop_front();
                return deliver(input, true);
            }
            sleepUntil(soundDue ? std::min(*soundDue, *nextFrame) : *nextFrame, origin_);
            lastTurn_ = now();
            continue;
        }
        if (deadline <= current) {
            if (current - lastTurn_ < kLongestBusyStretch) return std::nullopt;
            presentIfDue(current);
            yieldToPage();
            lastTurn_ = now();
            continue;
        }
        Time until = deadline;
        if (soundDue) until = std::min(until, *soundDue);
        if (const std::optional<Time> nextFrame = presentIfDue(current)) until = std::min(until, *nextFrame);
        if (until == kForever) tellPageOfKeyWait();
        sleepUntil(until, origin_);
        lastTurn_ = now();
    }
}

void WebPlatform::present(const Screen& screen) {
    if (canvas_.outdated(screen)) canvas_.show(screen);
    if (mirror_.outdated(screen)) mirror_.show(screen);
}

void WebPlatform::checkpoint(const Checkpoint& checkpoint) {
    // When the program got here, before the canvas takes its time to draw.
    const double seconds = std::chrono::duration<double>(now()).count();
    if (screen_ != nullptr) {
        canvas_.show(*screen_);
        if (mirror_.outdated(*screen_)) mirror_.show(*screen_);
    }
    lastPresent_ = now();
    const std::string name(nameOf(checkpoint.event));
    tellPageOfCheckpoint(name.c_str(), checkpoint.value, seconds);
}

EM_BOOL WebPlatform::onKeyDown(int, const EmscriptenKeyboardEvent* event, void* self) {
    auto& platform = *static_cast<WebPlatform*>(self);
    const BrowserKeyMeaning meaning = meaningOfBrowserKey({.key = event->key,
                                                           .code = event->code,
                                                           .shift = event->shiftKey != 0,
                                                           .ctrl = event->ctrlKey != 0,
                                                           .alt = event->altKey != 0,
                                                           .meta = event->metaKey != 0});
    switch (meaning.kind) {
        case BrowserKeyMeaning::Kind::Press:
            platform.receive(meaning.input);  // repeats too, as a PC keyboard's typematic
            return EM_TRUE;
        case BrowserKeyMeaning::Kind::FullScreenToggle:
            if (event->repeat == 0) toggleFullScreen();
            return EM_TRUE;
        case BrowserKeyMeaning::Kind::Ignored: return EM_FALSE;
    }
    return EM_FALSE;
}

void WebPlatform::receive(const Input& input) {
    if (!typedForUser_.empty() && input.kind != Input::Kind::Break) return;
    inputs_.push_back(input);
    wakeFromSleep();
}

void WebPlatform::wake() {
    soundChanged_ = true;
    wakeFromSleep();
}

}  // namespace askalot
