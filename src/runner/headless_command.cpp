/*
 * Carries a command from its arguments to an exit status, doing the checks that need no run first:
 * the arguments, the key script, then the output folder. Each of these failures prints one message
 * to the error stream and returns before the program starts. Only then are the presses moved into
 * the options and the run begun, and what it throws is turned into a message and a status.
 */
#include "runner/headless_command.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

#include "runner/command_line.h"
#include "runner/headless_runner.h"
#include "video/video_failure.h"

namespace askalot {
namespace {

// Buffer iterators skip no white space, which matters because spaces and line ends in the script
// are key presses. Empty input is an empty text, not a failure.
std::optional<std::string> readAll(std::istream& in) {
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return text;
}

// Binary mode hands the line ends over unchanged; the parser itself takes CR LF as one Enter.
std::optional<std::string> readKeys(const std::string& file, std::istream& standardInput) {
    if (file == "-") return readAll(standardInput);
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return readAll(in);
}

}  // namespace

int runHeadlessCommand(std::span<const std::string_view> arguments, std::istream& standardInput, std::ostream& errors) {
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    if (!parsed.commandLine) {
        errors << "askalot-headless: " << parsed.error << '\n' << kUsage << '\n';
        return kUsageStatus;
    }
    const CommandLine& line = *parsed.commandLine;

    const std::optional<std::string> text = readKeys(line.keysFile, standardInput);
    if (!text) {
        errors << "askalot-headless: cannot read the key script " << line.keysFile << '\n';
        return kUsageStatus;
    }
    KeyScript script = parseKeyScript(*text);
    if (script.error) {
        errors << "askalot-headless: " << line.keysFile << ": " << describe(*script.error) << '\n';
        return kUsageStatus;
    }
    // Made here as well as in the recorder, so that a folder that cannot be created counts as a
    // usage error (2) and not as an output failure (1). A folder that already exists is no error.
    if (line.outDir) {
        std::error_code error;
        std::filesystem::create_directories(*line.outDir, error);
        if (error) {
            errors << "askalot-headless: cannot create " << line.outDir->string() << ": " << error.message() << '\n';
            return kUsageStatus;
        }
    }

    // Handlers are tried in order, so a VideoFailure ends in status 2 at the first one, and other
    // runtime errors reach the second and give 1.
    try {
        return runHeadless({std::move(script.presses), line.clockCentiseconds, line.outDir, line.video}).status;
    } catch (const VideoFailure& failure) {
        // The file is gone again by now.
        errors << "askalot-headless: " << failure.what() << '\n';
        return kUsageStatus;
    } catch (const std::runtime_error& failure) {
        errors << "askalot-headless: " << failure.what() << '\n';
        return kOutputFailureStatus;
    }
}

}  // namespace askalot
