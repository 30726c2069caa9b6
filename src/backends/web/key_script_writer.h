#pragma once
// The keys the page delivered to the program, written as a key script that askalot-headless replays to
// the same screens: a key delivered while the program waited for one with an empty queue is written as it
// is, one delivered during a sleep, a tune or a pause after a <wait MS> that puts it there.

#include <optional>
#include <string>

#include "machine/platform.h"

namespace askalot {

// The form of one press in a key script, by what the program reads of it; empty for a refused character,
// whose only effect is a beep. None when the script has no form for it (Ctrl with \ ] 6 -, the byte 127).
std::optional<std::string> scriptFormOf(const Input& input);

class KeyScriptWriter {
public:
    // The script's text for the press delivered at `time`; `atKeyWait`: the program was waiting for a key
    // with an empty queue. Empty when the press has no form.
    std::string write(const Input& input, Time time, bool atKeyWait);
    // The presses left out for want of a form.
    int unwritten() const { return unwritten_; }

private:
    // When the previous press comes in the script's own time: its waits are whole milliseconds.
    Time lastPress_{};
    int unwritten_ = 0;
};

}  // namespace askalot
