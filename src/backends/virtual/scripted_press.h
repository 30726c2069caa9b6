#pragma once
// A key press of the virtual keyboard: the runner's key script is a list of these.

#include <optional>

#include "machine/platform.h"

namespace askalot {

struct ScriptedPress {
    Input input;
    // Pressed this long after the previous press (or the start); none: when the program next waits for a
    // key with an empty key queue.
    std::optional<Time> wait;
    friend bool operator==(const ScriptedPress& a, const ScriptedPress& b) {
        return a.input.kind == b.input.kind && a.input.key == b.input.key && a.wait == b.wait;
    }
};

}  // namespace askalot
