#pragma once
// What a headless run leaves in memory: the same records as the files it writes, so tests need not decode
// them.

#include <cstdint>
#include <vector>

#include "machine/screen.h"
#include "runner/manifest.h"

namespace askalot {

// The screen at a checkpoint.
struct Snapshot {
    int mode = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // colour indexes, row by row
    Palette palette{};
    int cursorRow = 0;
    int cursorColumn = 0;

    uint8_t pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

Snapshot snapshotOf(const Screen& screen);

struct HeadlessResult {
    int status = 0;  // the program's own; 3 when the script ran out at a key wait
    std::vector<ManifestEntry> manifest;
    std::vector<Snapshot> snapshots;  // one for each manifest entry
    std::vector<SoundStart> sounds;   // every sound-queue item as it started
    std::vector<int16_t> audio;       // the whole run at 48000 Hz
};

}  // namespace askalot
