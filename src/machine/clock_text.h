#pragma once
// The time of day written as HH:MM:SS.CC, as the headless runner's --clock and the page's ?clock= give the
// time that the program reads first.

#include <optional>
#include <string>
#include <string_view>

namespace askalot {

// "HH:MM:SS.CC" as hundredths of a second since midnight; nothing for any other text.
std::optional<long> parseClock(std::string_view text);

// Hundredths of a second since midnight (0 to a day) as "HH:MM:SS.CC": what a saved run's replay sets.
std::string clockText(long centiseconds);

}  // namespace askalot
