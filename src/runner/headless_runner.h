#pragma once
// One whole run of the program on the virtual platform, in process: the command-line runner and the
// scenario tests both go through here.

#include <filesystem>
#include <optional>
#include <vector>

#include "runner/headless_result.h"
#include "runner/key_script.h"

namespace askalot {

// 12:00:00.00, in hundredths of a second since midnight.
inline constexpr long kNoonCentiseconds = 12L * 60 * 60 * 100;

struct HeadlessOptions {
    std::vector<ScriptedPress> presses{};
    long clockCentiseconds = kNoonCentiseconds;     // the time of day at the start
    std::optional<std::filesystem::path> outDir{};  // nothing is written without it
    std::optional<std::filesystem::path> video{};   // .mp4, .webm or .gif
};

// Runs the program to its end; throws std::runtime_error when the outputs cannot be written, VideoFailure
// when the video cannot.
HeadlessResult runHeadless(const HeadlessOptions& options);

}  // namespace askalot
