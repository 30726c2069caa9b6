#pragma once
// askalot-headless from its arguments to its exit status: the program's own, 3 when the key script ran
// out at a key wait, 2 for a bad command line or script or a video that cannot be written, 1 when the other
// outputs could not be written.

#include <iosfwd>
#include <span>
#include <string_view>

namespace askalot {

inline constexpr int kUsageStatus = 2;
inline constexpr int kOutputFailureStatus = 1;

int runHeadlessCommand(std::span<const std::string_view> arguments, std::istream& standardInput, std::ostream& errors);

}  // namespace askalot
