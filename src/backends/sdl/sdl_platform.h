#pragma once
// The program in a window: SDL2 for the screen, the keyboard and the speaker, a performance-counter clock.
//   - the screen model shown at 4:3 in a resizable window, Alt+Enter for full screen
//   - at most one present a display frame, and always one before a wait blocks
//   - waits block in SDL's event wait (no polling), woken by keys, deadlines and the sound side
//   - key presses as a PC keyboard gives them: text through SDL's text input in code page 437,
//     Ctrl+Pause or Ctrl+Scroll Lock as Ctrl+Break
//   - closing the window, SIGINT and SIGTERM end the run at once

#include <SDL_events.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <optional>

#include "backends/sdl/sdl_audio.h"
#include "backends/sdl/sdl_window.h"
#include "backends/sdl/window_probe.h"
#include "machine/platform.h"

namespace askalot {

class SoundQueue;

// SDL itself, initialised for as long as the platform lives.
class SdlLibrary {
public:
    SdlLibrary();  // throws SdlError when there is no display
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;
};

class SdlPlatform final : public Platform {
public:
    // Throws SdlError when no window can be opened. `probe` sees the frames and the sound device's work.
    explicit SdlPlatform(SoundQueue& queue, const WindowIcon& icon = {}, WindowProbe& probe = noWindowProbe());

    Time now() override;
    long timeOfDayCentiseconds() override;
    void show(const Screen& screen) override { screen_ = &screen; }
    std::optional<Input> waitForInput(Time deadline) override;

private:
    // Presents the screen if it changed and a frame has passed; otherwise, while a present is still due,
    // returns when the next frame may be shown.
    std::optional<Time> presentIfDue();
    // Files what an event means; true for the sound side's wake.
    bool handle(const SDL_Event& event);
    void handleKeyDown(const SDL_KeyboardEvent& key);
    // The sound side's wake hook (on the audio thread): one wake event at a time is enough.
    void wake();

    WindowProbe& probe_;
    SdlLibrary library_;
    uint64_t counterStart_ = 0;
    uint64_t counterFrequency_ = 1;
    SdlWindow window_;
    uint32_t wakeEvent_ = 0;
    std::atomic<bool> wakePending_ = false;  // a wake event is on its way; set by the sound side
    const Screen* screen_ = nullptr;
    Time lastPresent_ = -std::chrono::hours(1);
    Time lastBlocked_{};      // when a wait last blocked
    Time lastPolled_{};       // when a wait that does not block last asked for events
    uint16_t modifiers_ = 0;  // as of the last key event, for judging the text events that follow it
    std::deque<Input> inputs_;
    SdlAudio audio_;  // last: the sound stops before anything it wakes goes away
};

}  // namespace askalot
