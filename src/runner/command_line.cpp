#include "runner/command_line.h"

#include "runner/headless_runner.h"
#include "video/video_container.h"

namespace askalot {
namespace {

// Two digits at `at` no greater than `most`.
std::optional<long> twoDigits(std::string_view text, std::size_t at, long most) {
    const auto digit = [&](std::size_t i) -> std::optional<long> {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        return text[i] - '0';
    };
    const auto tens = digit(at);
    const auto units = digit(at + 1);
    if (!tens || !units || *tens * 10 + *units > most) return std::nullopt;
    return *tens * 10 + *units;
}

}  // namespace

std::optional<long> parseClock(std::string_view text) {
    if (text.size() != 11 || text[2] != ':' || text[5] != ':' || text[8] != '.') return std::nullopt;
    const auto hours = twoDigits(text, 0, 23);
    const auto minutes = twoDigits(text, 3, 59);
    const auto seconds = twoDigits(text, 6, 59);
    const auto hundredths = twoDigits(text, 9, 99);
    if (!hours || !minutes || !seconds || !hundredths) return std::nullopt;
    return ((*hours * 60 + *minutes) * 60 + *seconds) * 100 + *hundredths;
}

ParsedCommandLine parseCommandLine(std::span<const std::string_view> arguments) {
    CommandLine line{.clockCentiseconds = kNoonCentiseconds};
    bool haveKeys = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        if (option != "--keys" && option != "--out" && option != "--clock" && option != "--video") {
            return {.error = "unknown argument " + std::string(option)};
        }
        if (i + 1 == arguments.size()) return {.error = std::string(option) + " needs a value"};
        const std::string_view value = arguments[++i];
        if (option == "--keys") {
            line.keysFile = value;
            haveKeys = true;
        } else if (option == "--out") {
            if (value.empty()) return {.error = "--out needs a folder"};
            line.outDir = std::filesystem::path(value);
        } else if (option == "--video") {
            if (!videoContainerOf(value)) {
                return {.error = "--video wants a file ending in .mp4, .webm or .gif, not " + std::string(value)};
            }
            line.video = std::filesystem::path(value);
        } else {
            const auto clock = parseClock(value);
            if (!clock) return {.error = "--clock wants HH:MM:SS.CC, not " + std::string(value)};
            line.clockCentiseconds = *clock;
        }
    }
    if (!haveKeys || line.keysFile.empty()) return {.error = "--keys FILE is required"};
    return {.commandLine = std::move(line)};
}

}  // namespace askalot
