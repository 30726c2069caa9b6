#pragma once
// The boundary between the program and the machine it runs on, implemented by each backend: the SDL
// window (backends/sdl), the virtual machine of the headless runner and the tests (backends/virtual) and
// the browser (backends/web). Services reach the machine only through this interface; nothing above the
// backends includes SDL or the browser's headers, or reads a clock.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace askalot {

class Screen;

// Time since the program started: real on the window, virtual in the headless runner.
using Time = std::chrono::nanoseconds;
inline constexpr Time kForever = Time::max();

// The names of keys that give no character (and of the character keys, Key::Character).
// clang-format off
enum class Key : uint8_t {
    Character,  // the event's character says it all (Enter 13, Esc 27, Backspace 8, Tab 9, Ctrl+letter 1-26)
    Tab,        // Shift+Tab only: a plain Tab gives the character 9
    Del, Ins, Home, End, Left, Right, Up, Down, PgUp, PgDn,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Shift, Ctrl, Alt,  // a modifier pressed alone
    Letter,            // Alt with a letter: see KeyEvent::letter
    Other,             // any other key that gives no character
};
// clang-format on

struct KeyEvent {
    uint8_t character = 0;  // code page 437 byte, 0 when the key gives none
    Key key = Key::Character;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    char letter = 0;  // 'A' to 'Z' for Key::Letter

    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

// What a wait can bring back from the keyboard side.
struct Input {
    enum class Kind : uint8_t {
        Key,      // a key press, for the key queue
        Break,    // Ctrl+Break: sets the break request, never enters the queue
        Refused,  // a typed character that code page 437 lacks: dropped with a beep
    };
    Kind kind = Kind::Key;
    KeyEvent key{};
};

// The moments of a run that the headless runner records with a snapshot. The program reports all but the
// last, which the runner adds when its key script ends at a key wait.
enum class CheckpointEvent : uint8_t { Line, Key, Sleep, Pause, Break, Exit, ScriptEnd };

// The name the run's records give the event: "line", "key", "sleep", "pause", "break", "exit", "script-end".
constexpr std::string_view nameOf(CheckpointEvent event) {
    constexpr std::string_view kNames[] = {"line", "key", "sleep", "pause", "break", "exit", "script-end"};
    return kNames[static_cast<std::size_t>(event)];
}

struct Checkpoint {
    CheckpointEvent event;
    long value = 0;  // the seconds of a sleep, the steps of a pause
};

class Platform {
public:
    virtual ~Platform() = default;

    // A monotonic clock; every wait of the program is a deadline on it.
    virtual Time now() = 0;

    // The time of day in hundredths of a second since midnight (seeds the opening's random source).
    virtual long timeOfDayCentiseconds() = 0;

    // The screen model to show from now on. The window presents it whenever it has changed, at most once per
    // display frame and always before a wait blocks, so every change is visible within a frame; the screen
    // must outlive the platform's use of it (main owns both).
    virtual void show(const Screen& screen) = 0;

    // Pumps the platform's events until an input arrives, the deadline passes, or the sound side reports a
    // change (room in the queue, or the end of its wait test). A deadline of kForever means the program waits
    // for a key with an empty key queue; a deadline at or before now() only collects what has arrived.
    // Closing the window throws ProgramEnd.
    virtual std::optional<Input> waitForInput(Time deadline) = 0;

    // A checkpoint of the run; the headless runner records it with a snapshot of the screen shown.
    virtual void checkpoint(const Checkpoint&) {}
};

}  // namespace askalot
