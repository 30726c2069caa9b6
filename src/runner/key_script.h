#pragma once
// The key script of the headless runner: UTF-8 text typed as code page 437 characters, named keys in
// angle brackets (<Enter>, <Ctrl+Left>, <Ctrl+Break>, ...), "<<" for a '<', and <wait MS> before a key
// that is to be pressed at a moment of virtual time rather than when the program asks for one.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backends/virtual/scripted_press.h"

namespace askalot {

struct KeyScriptError {
    int line = 0;    // from 1
    int column = 0;  // from 1, in characters
    std::string message;
};

struct KeyScript {
    std::vector<ScriptedPress> presses;
    std::optional<KeyScriptError> error;
};

KeyScript parseKeyScript(std::string_view text);

// "line 3, column 7: unknown key <Foo>"
std::string describe(const KeyScriptError& error);

}  // namespace askalot
