// The whole program under any keys: the bytes become key presses, some of them after a wait of virtual
// time, and the run is held against the promises of tests/support/run_invariants.h: it ends (its exit, or
// the keys running out at a key wait) within a bounded virtual time, its screens hold only their mode's
// colours with the cursor on the grid, and what the quiz shows is what was entered. The run starts at the
// count prompt (support/checked_run.h): the opening would take four fifths of the time of every input, and
// the same program code runs from there on. An input that starts with byte 127 runs from the opening, so
// that keys land in its tunes, pauses and sleeps too.
//
// Bytes: 1 to 254 type that character (with Ctrl for the control characters a Ctrl+letter gives); 0 and
// the next byte name a key of namedInputs (keys without a character, modifiers alone, Alt and Ctrl
// combinations, Ctrl+Break, character 255, a character code page 437 lacks); 255 and the next byte wait
// before the next press, from 1 ms to about 16 s, so that it lands inside sleeps, tunes, tones and pauses.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "machine/key_names.h"
#include "support/checked_run.h"

namespace {

using askalot::Input;
using askalot::KeyEvent;
using askalot::ScriptedPress;
using askalot::Time;

constexpr uint8_t kNamedPrefix = 0;
constexpr uint8_t kWaitPrefix = 255;
constexpr uint8_t kFromTheOpening = 127;

std::vector<Input> namedInputs() {
    std::vector<std::string> names = {"Shift+Tab",  "Del",       "Ins",      "Home",      "End",
                                      "Left",       "Right",     "Up",       "Down",      "PgUp",
                                      "PgDn",       "Shift",     "Ctrl",     "Alt",       "Ctrl+Left",
                                      "Ctrl+Right", "Ctrl+Home", "Ctrl+End", "Ctrl+PgDn", "Ctrl+Break"};
    for (int f = 1; f <= 12; ++f) names.push_back("F" + std::to_string(f));
    for (char letter = 'A'; letter <= 'Z'; ++letter) names.push_back(std::string("Alt+") + letter);
    std::vector<Input> inputs;
    for (const std::string& name : names) inputs.push_back(*askalot::namedKey(name));
    // Shifted, controlled and alternate function keys, which the line editor refuses with a beep.
    inputs.push_back({.key = KeyEvent{.key = askalot::Key::F1, .shift = true}});
    inputs.push_back({.key = KeyEvent{.key = askalot::Key::F5, .ctrl = true}});
    inputs.push_back({.key = KeyEvent{.key = askalot::Key::F10, .alt = true}});
    inputs.push_back({.key = KeyEvent{.key = askalot::Key::Other}});
    inputs.push_back({.key = KeyEvent{.character = 255}});
    inputs.push_back({.kind = Input::Kind::Refused});
    return inputs;
}

Input characterKey(uint8_t ch) {
    // Enter, Backspace, Tab and Esc have keys of their own; the other control characters come with Ctrl.
    const bool ownKey = ch == 8 || ch == 9 || ch == 13 || ch == 27;
    return {.key = KeyEvent{.character = ch, .ctrl = ch < 32 && !ownKey}};
}

std::vector<ScriptedPress> pressesOf(const uint8_t* data, std::size_t size, Time& waited) {
    static const std::vector<Input> named = namedInputs();
    std::vector<ScriptedPress> presses;
    std::optional<Time> wait;
    for (std::size_t i = 0; i < size; ++i) {
        const uint8_t byte = data[i];
        if ((byte == kNamedPrefix || byte == kWaitPrefix) && i + 1 == size) break;
        if (byte == kWaitPrefix) {
            const long value = data[++i];
            wait = std::chrono::milliseconds(1 + value * value / 4);
            waited += *wait;
            continue;
        }
        const Input input = byte == kNamedPrefix ? named[data[++i] % named.size()] : characterKey(byte);
        presses.push_back({input, wait});
        wait.reset();
    }
    return presses;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using askalot::testing::Start;
    const Start start = size > 0 && data[0] == kFromTheOpening ? Start::Opening : Start::CountPrompt;
    if (start == Start::Opening) {
        ++data;
        --size;
    }
    Time waited{};
    std::vector<ScriptedPress> presses = pressesOf(data, size, waited);
    const std::size_t count = presses.size();
    const auto stop = [](const std::string& broken) {
        std::fprintf(stderr, "broken: %s\n", broken.c_str());
        std::abort();
    };
    const askalot::testing::CheckedRun run = askalot::testing::runChecked(std::move(presses), start, stop);
    // No press leads the program further than the closing screen's tune and wait; the opening takes 30 s.
    const Time opening = start == Start::Opening ? std::chrono::seconds(40) : Time{};
    const Time bound =
        opening + std::chrono::seconds(10) + waited + static_cast<long>(count + 1) * std::chrono::seconds(10);
    if (run.endTime > bound) {
        std::fprintf(stderr, "broken: the run ends within %lld s of virtual time, not %lld s\n",
                     static_cast<long long>(bound / std::chrono::seconds(1)),
                     static_cast<long long>(run.endTime / std::chrono::seconds(1)));
        std::abort();
    }
    return 0;
}
