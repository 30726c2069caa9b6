#pragma once
// The command line of askalot-headless: --keys FILE [--out DIR] [--clock HH:MM:SS.CC] [--video OUT].

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace askalot {

struct CommandLine {
    std::string keysFile{};  // "-" for standard input
    std::optional<std::filesystem::path> outDir{};
    std::optional<std::filesystem::path> video{};  // its extension names a container
    long clockCentiseconds = 0;
};

struct ParsedCommandLine {
    std::optional<CommandLine> commandLine{};
    std::string error{};  // what is wrong, when there is no command line
};

// The arguments after the program's name.
ParsedCommandLine parseCommandLine(std::span<const std::string_view> arguments);

inline constexpr std::string_view kUsage =
    "usage: askalot-headless --keys FILE [--out DIR] [--clock HH:MM:SS.CC] [--video OUT.mp4|OUT.webm|OUT.gif]";

}  // namespace askalot
