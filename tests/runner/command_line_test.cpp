/*
 * Checks how the headless program's arguments become either a filled command line or an error
 * text. One test reads back defaults and a full set of options; the other feeds argument lists
 * that must be refused.
 */
#include "runner/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace askalot {
namespace {

// Takes a vector so that a test can pass a braced list.
ParsedCommandLine parse(std::vector<std::string_view> arguments) { return parseCommandLine(arguments); }

TEST(CommandLine, ReadsTheOptionsInAnyOrder) {
    const ParsedCommandLine defaults = parse({"--keys", "-"});
    ASSERT_TRUE(defaults.commandLine) << defaults.error;
    EXPECT_EQ(defaults.commandLine->keysFile, "-");
    EXPECT_FALSE(defaults.commandLine->outDir);
    // Without --clock a run starts at noon, 4,320,000 centiseconds after midnight.
    EXPECT_EQ(defaults.commandLine->clockCentiseconds, 12L * 3600 * 100);

    EXPECT_FALSE(defaults.commandLine->video);

    const ParsedCommandLine all =
        parse({"--clock", "23:59:59.99", "--video", "quiz.WebM", "--out", "runs/a", "--keys", "k.txt"});
    // Stops the test here on a refusal, as the lines below dereference the optional.
    ASSERT_TRUE(all.commandLine) << all.error;
    EXPECT_EQ(all.commandLine->keysFile, "k.txt");
    EXPECT_EQ(all.commandLine->outDir, std::filesystem::path("runs/a"));
    // The last centisecond of a day: 86,399 * 100 + 99.
    EXPECT_EQ(all.commandLine->clockCentiseconds, 8'639'999);
    EXPECT_EQ(all.commandLine->video, std::filesystem::path("quiz.WebM"));
}

TEST(CommandLine, RefusesWhatItCannotRun) {
    // The last entry is a bare name: "mp4" without a dot is no extension.
    const std::vector<std::vector<std::string_view>> cases = {
        {},
        {"--out", "o"},
        {"--keys"},
        {"--keys", "k", "--clock"},
        {"--keys", "k", "extra"},
        {"--keys", "k", "--clock", "noon"},
        {"--keys", ""},
        {"--keys", "k", "--video"},
        {"--keys", "k", "--video", "quiz.avi"},
        {"--keys", "k", "--video", "mp4"},
    };
    for (const auto& arguments : cases) {
        const ParsedCommandLine parsed = parse(arguments);
        EXPECT_FALSE(parsed.commandLine);
        EXPECT_FALSE(parsed.error.empty());
    }
}

}  // namespace
}  // namespace askalot
