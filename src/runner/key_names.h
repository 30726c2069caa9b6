#pragma once
// The names that a key script gives, in angle brackets, to keys that are not typed as text.

#include <optional>
#include <string_view>

#include "machine/platform.h"

namespace askalot {

// The press that `<name>` stands for ("Enter", "Ctrl+Left", "Alt+Q", "Ctrl+Break", ...), if it is a name.
std::optional<Input> namedKey(std::string_view name);

}  // namespace askalot
