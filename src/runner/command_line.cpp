/*
 * Reads the options in one pass from left to right, each as a name followed by its value, and
 * stops at the first mistake with a message for the user. The result holds either a command line
 * or an error text. Nothing is opened here: whether the files and folders can be used comes out
 * later.
 */
#include "runner/command_line.h"

#include "machine/clock_text.h"
#include "runner/headless_runner.h"
#include "video/video_container.h"

namespace askalot {

ParsedCommandLine parseCommandLine(std::span<const std::string_view> arguments) {
    CommandLine line{.clockCentiseconds = kNoonCentiseconds};
    bool haveKeys = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // The name is checked before the value is looked for, so a stray last argument is called
        // unknown rather than short of a value.
        if (option != "--keys" && option != "--out" && option != "--clock" && option != "--video") {
            return {.error = "unknown argument " + std::string(option)};
        }
        if (i + 1 == arguments.size()) return {.error = std::string(option) + " needs a value"};
        // The next argument is taken whatever it looks like: "--keys --out" names a key file
        // called "--out". When an option is repeated, the last value wins.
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
