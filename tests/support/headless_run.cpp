/*
 * Runs a key script through the headless runner and reads the result back as text rows and
 * checkpoints. The text reader works on a screen, so a snapshot is first redrawn into one and then
 * read on the grid of its mode. Checkpoint lookup goes through the manifest, whose entries lead to
 * their snapshots by sequence number.
 */
#include "support/headless_run.h"

#include <stdexcept>

#include "machine/clock_text.h"
#include "machine/screen.h"
#include "runner/command_line.h"
#include "runner/headless_runner.h"
#include "runner/key_script.h"
#include "support/screen_text.h"

namespace askalot::testing {
namespace {

struct TextGrid {
    int columns;
    int cellHeight;
};

// Modes 7 and 13 have 40 columns of cells 8 pixels high; any other number gets 80 columns of 16.
// The cell width is 8 in both cases, so rowText passes it as a constant.
TextGrid gridOf(int mode) {
    if (mode == 7 || mode == 13) return {40, 8};
    return {80, 16};
}

Screen screenOf(const Snapshot& snapshot) {
    Screen screen;
    screen.reset(snapshot.mode, snapshot.width, snapshot.height);
    for (int y = 0; y < snapshot.height; ++y) {
        for (int x = 0; x < snapshot.width; ++x) screen.plot(x, y, snapshot.pixel(x, y));
    }
    return screen;
}

}  // namespace

HeadlessResult runScript(std::string_view script, std::string clock) {
    KeyScript keys = parseKeyScript(script);
    if (keys.error) throw std::invalid_argument("key script: " + describe(*keys.error));
    const auto clockCentiseconds = parseClock(clock);
    if (!clockCentiseconds) throw std::invalid_argument("clock: " + clock);
    return runHeadless({std::move(keys.presses), *clockCentiseconds, std::nullopt});
}

std::string rowText(const Snapshot& snapshot, int row) {
    const TextGrid grid = gridOf(snapshot.mode);
    return rowText(screenOf(snapshot), row, grid.columns, 8, grid.cellHeight);
}

std::vector<std::size_t> indexesOf(const HeadlessResult& result, CheckpointEvent event) {
    std::vector<std::size_t> indexes;
    for (std::size_t i = 0; i < result.manifest.size(); ++i) {
        if (result.manifest[i].event == event) indexes.push_back(i);
    }
    return indexes;
}

const ManifestEntry& lastEntryOf(const HeadlessResult& result, CheckpointEvent event) {
    const std::vector<std::size_t> indexes = indexesOf(result, event);
    if (indexes.empty()) throw std::out_of_range("the run has no \"" + std::string(nameOf(event)) + "\" checkpoint");
    return result.manifest[indexes.back()];
}

const Snapshot& lastOf(const HeadlessResult& result, CheckpointEvent event) {
    // Sequence numbers count from 1 and the vector from 0: entry 3 has its picture at index 2.
    return result.snapshots[static_cast<std::size_t>(lastEntryOf(result, event).seq - 1)];
}

}  // namespace askalot::testing
