#pragma once
// The records of a headless run and their lines in manifest.jsonl and sound.jsonl.

#include <cstdint>
#include <string>

#include "machine/platform.h"
#include "machine/sound_queue.h"

namespace askalot {

struct ManifestEntry {
    int seq = 0;  // from 1
    Time time{};
    uint64_t tick = 0;  // the queue tick under way at `time`
    CheckpointEvent event = CheckpointEvent::Line;
    long value = 0;  // the seconds of a sleep, the steps of a pause
    int mode = 0;
    int row = 0;
    int column = 0;  // columns + 1 while the cursor is pending
    std::string png;
};

struct SoundStart {
    uint64_t tick = 0;
    SoundItem item;
    friend bool operator==(const SoundStart&, const SoundStart&) = default;
};

// {"seq": 7, "t": 12.345000, "tick": 7192, "event": "sleep", "seconds": 3, "mode": 12, ...}
std::string manifestLine(const ManifestEntry& entry);
// {"tick": 1234, "freq": 65, "ticks": 64}
std::string soundLine(const SoundStart& start);

}  // namespace askalot
