#include "backends/sdl/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include "backends/sdl/sdl_error.h"
#include "backends/sdl/sdl_keyboard.h"
#include "backends/sdl/standard_error_muted.h"
#include "backends/sdl/wait_length.h"
#include "machine/program_end.h"

namespace askalot {

namespace {

// What the user asked for, to say which display could not be opened.
std::string displayNamed() {
    for (const char* variable : {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY", "DISPLAY"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != 0) {
            return std::string(variable) + "=" + value;
        }
    }
    return "DISPLAY is not set";
}

}  // namespace

SdlLibrary::SdlLibrary() {
    // SDL turns SIGINT and SIGTERM into a quit event, which ends the run like closing the window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, "Askalot");
    {
        const StandardErrorMuted muted;
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throwSdlError("cannot open a window");
    }
    // SDL falls back on these when no display opens; the user would see nothing and could type nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "dummy" || driver == "offscreen") {
        SDL_Quit();
        throw SdlError("cannot open a window: no display (" + displayNamed() + ")");
    }
}

SdlLibrary::~SdlLibrary() { SDL_Quit(); }

SdlPlatform::SdlPlatform(SoundQueue& queue, const WindowIcon& icon, WindowProbe& probe)
    : probe_(probe),
      counterStart_(SDL_GetPerformanceCounter()),
      counterFrequency_(SDL_GetPerformanceFrequency()),
      window_(icon),
      wakeEvent_(SDL_RegisterEvents(1)),
      audio_(
          queue, [this] { wake(); }, probe) {
    SDL_StartTextInput();
}

// Not SDL_GetTicks: its milliseconds are too coarse for the 50 us steps of a busy pause.
Time SdlPlatform::now() {
    const uint64_t ticks = SDL_GetPerformanceCounter() - counterStart_;
    const uint64_t seconds = ticks / counterFrequency_;
    const uint64_t rest = ticks % counterFrequency_;
    return Time(static_cast<Time::rep>(seconds * 1'000'000'000ULL + rest * 1'000'000'000ULL / counterFrequency_));
}

long SdlPlatform::timeOfDayCentiseconds() {
    const auto clock = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(clock);
    // std::localtime's result is shared, but only the program's thread asks for the time of day.
    std::tm local{};
    if (const std::tm* found = std::localtime(&seconds)) local = *found;
    const auto sinceSecond =
        std::chrono::duration_cast<std::chrono::milliseconds>(clock - std::chrono::system_clock::from_time_t(seconds));
    const long centiseconds = std::clamp(static_cast<long>(sinceSecond.count() / 10), 0L, 99L);
    return ((local.tm_hour * 60L + local.tm_min) * 60L + local.tm_sec) * 100L + centiseconds;
}

std::optional<Time> SdlPlatform::presentIfDue() {
    if (screen_ == nullptr || !window_.outdated(*screen_)) return std::nullopt;
    const Time current = now();
    const Time nextFrame = lastPresent_ + window_.frameInterval();
    if (current < nextFrame) return nextFrame;
    window_.show(*screen_);
    probe_.frameShown(now() - current);
    lastPresent_ = current;
    return std::nullopt;
}

namespace {

// Counted loops poll at every 50 us step; asking the display server for events once every half a
// millisecond sees keys and Ctrl+Break as soon as anybody could tell, at a tenth of the cost.
constexpr Time kPollInterval = std::chrono::microseconds(500);

}  // namespace

std::optional<Input> SdlPlatform::waitForInput(Time deadline) {
    SDL_Event event;
    for (;;) {
        if (!inputs_.empty()) {
            const Input input = inputs_.front();
            inputs_.pop_front();
            return input;
        }
        Time current = now();
        if (deadline <= current) {
            // A frame costs milliseconds; counted loops, which poll at every step, draw it in their next
            // wait instead, where the pacing absorbs it. Only a program busy for a whole frame without
            // waiting has it drawn here.
            if (current - lastBlocked_ >= window_.frameInterval()) presentIfDue();
            if (current - lastPolled_ < kPollInterval) return std::nullopt;
            lastPolled_ = current;
            // Only what has arrived; a wake changes nothing here, the caller looks at the sound anyway.
            while (inputs_.empty() && SDL_PollEvent(&event) == 1) handle(event);
            if (inputs_.empty()) return std::nullopt;
            continue;
        }
        const std::optional<Time> nextFrame = presentIfDue();
        current = now();
        const Time until = nextFrame ? std::min(*nextFrame, deadline) : deadline;
        if (until <= current) continue;
        lastBlocked_ = current;
        const int arrived = until == kForever ? SDL_WaitEvent(&event)
                                              : SDL_WaitEventTimeout(&event, millisecondsToWait(until - current));
        if (arrived == 1 && handle(event)) return std::nullopt;
    }
}

bool SdlPlatform::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: throw ProgramEnd{0};
        case SDL_KEYDOWN: handleKeyDown(event.key); return false;
        case SDL_KEYUP: modifiers_ = event.key.keysym.mod; return false;
        case SDL_TEXTINPUT:
            if (textCounts(modifiers_)) {
                for (const Input& input : inputsOfTypedText(event.text.text)) inputs_.push_back(input);
            }
            return false;
        default: break;
    }
    if (event.type == wakeEvent_) {
        wakePending_ = false;
        return true;
    }
    // Keys pressed or let go while another window had the focus went unseen.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        modifiers_ = static_cast<uint16_t>(SDL_GetModState());
    }
    window_.handle(event);
    return false;
}

void SdlPlatform::handleKeyDown(const SDL_KeyboardEvent& key) {
    modifiers_ = key.keysym.mod;
    const PcKeyMeaning meaning = meaningOfKeyDown(pcKeyDownOf(key.keysym.sym, key.keysym.scancode, key.keysym.mod));
    switch (meaning.kind) {
        case PcKeyMeaning::Kind::Press:
            inputs_.push_back(meaning.input);  // repeats too, as a PC keyboard's typematic
            break;
        case PcKeyMeaning::Kind::FullScreenToggle:
            if (key.repeat == 0) window_.toggleFullScreen();
            break;
        case PcKeyMeaning::Kind::Typed: break;  // the character comes with the text event
    }
}

void SdlPlatform::wake() {
    if (wakePending_.exchange(true)) return;
    SDL_Event event{};
    event.type = wakeEvent_;
    SDL_PushEvent(&event);
}

}  // namespace askalot
