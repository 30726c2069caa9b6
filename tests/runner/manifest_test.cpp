/*
 * Fixes the exact text of the manifest and sound lines, including key order and spacing, since the
 * tests compare whole strings. Hand-made entries go straight to the line writers, so no run is
 * needed.
 */
#include "runner/manifest.h"

#include <gtest/gtest.h>

namespace askalot {
namespace {

struct LineCase {
    ManifestEntry entry;
    const char* line;
};

TEST(Manifest, WritesOneJsonObjectPerCheckpoint) {
    // Times are nanoseconds cut, not rounded, to microseconds: 12,345,678,999 gives 12.345678. The
    // number after the event is written as seconds for a sleep and steps for a pause, and left out
    // for a line or the script's end.
    const LineCase cases[] = {
        {{7, Time(12'345'678'999), 7192, CheckpointEvent::Line, 0, 12, 3, 1, "0007.png"},
         R"({"seq": 7, "t": 12.345678, "tick": 7192, "event": "line", )"
         R"("mode": 12, "row": 3, "col": 1, "png": "0007.png"})"},
        {{1, Time(0), 0, CheckpointEvent::Sleep, 5, 0, 1, 1, "0001.png"},
         R"({"seq": 1, "t": 0.000000, "tick": 0, "event": "sleep", "seconds": 5, )"
         R"("mode": 0, "row": 1, "col": 1, "png": "0001.png"})"},
        {{2, Time(1'000'000), 0, CheckpointEvent::Pause, 2000, 13, 25, 41, "0002.png"},
         R"({"seq": 2, "t": 0.001000, "tick": 0, "event": "pause", "steps": 2000, )"
         R"("mode": 13, "row": 25, "col": 41, "png": "0002.png"})"},
        {{12345, Time(3'000'000'000), 1747, CheckpointEvent::ScriptEnd, 0, 7, 2, 3, "12345.png"},
         R"({"seq": 12345, "t": 3.000000, "tick": 1747, "event": "script-end", )"
         R"("mode": 7, "row": 2, "col": 3, "png": "12345.png"})"},
    };
    for (const LineCase& c : cases) EXPECT_EQ(manifestLine(c.entry), c.line);
}

// These names appear as the "event" value of a manifest line, so renaming one changes the file
// format.
TEST(Manifest, NamesEveryEvent) {
    // clang-format off
    const std::pair<CheckpointEvent, const char*> cases[] = {
        {CheckpointEvent::Line, "line"},   {CheckpointEvent::Key, "key"},     {CheckpointEvent::Sleep, "sleep"},
        {CheckpointEvent::Pause, "pause"}, {CheckpointEvent::Break, "break"}, {CheckpointEvent::Exit, "exit"},
        {CheckpointEvent::ScriptEnd, "script-end"},
    };
    // clang-format on
    for (const auto& [event, name] : cases) EXPECT_EQ(nameOf(event), name);
}

// A frequency of 0 still gets its line.
TEST(Manifest, WritesOneSoundLinePerItem) {
    EXPECT_EQ(soundLine({1234, {65, 64}}), R"({"tick": 1234, "freq": 65, "ticks": 64})");
    EXPECT_EQ(soundLine({0, {0, 9}}), R"({"tick": 0, "freq": 0, "ticks": 9})");
}

}  // namespace
}  // namespace askalot
