#pragma once
// The names that a key script gives, in angle brackets, to keys that are not typed as text; the headless
// runner reads them and the page writes them when it saves a run's keys.

#include <optional>
#include <string>
#include <string_view>

#include "machine/platform.h"

namespace askalot {

// The press that `<name>` stands for ("Enter", "Ctrl+Left", "Alt+Q", "Ctrl+Break", ...), if it is a name.
std::optional<Input> namedKey(std::string_view name);

// The name that stands for exactly this press, if it has one: namedKey(*nameOfKey(input)) is the input.
std::optional<std::string> nameOfKey(const Input& input);

}  // namespace askalot
