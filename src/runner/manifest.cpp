/*
 * Formats the records of a run as single JSON lines, without the line end, which the recorder
 * adds. Strings go in unescaped, so the event names and picture names must need no escaping.
 */
#include "runner/manifest.h"

#include <cinttypes>
#include <cstdio>

#include "machine/ticks.h"

namespace askalot {
namespace {

// Seconds with six decimals, cut (not rounded) like the tick, so the two never disagree.
std::string secondsOf(Time time) {
    const auto microseconds = static_cast<uint64_t>(floorTo<std::chrono::microseconds>(time).count());
    char text[32];
    // The fraction is padded with zeros to six digits: 12000345 microseconds become 12.000345, not
    // 12.345. The time must not be negative, as the count is unsigned.
    std::snprintf(text, sizeof text, "%" PRIu64 ".%06" PRIu64, microseconds / 1'000'000, microseconds % 1'000'000);
    return text;
}

// The entry's value appears only for a sleep or a pause, under a name that tells its unit; other
// events leave the field out.
std::string extraField(const ManifestEntry& entry) {
    switch (entry.event) {
        case CheckpointEvent::Sleep: return ", \"seconds\": " + std::to_string(entry.value);
        case CheckpointEvent::Pause: return ", \"steps\": " + std::to_string(entry.value);
        default: return {};
    }
}

}  // namespace

std::string manifestLine(const ManifestEntry& entry) {
    return "{\"seq\": " + std::to_string(entry.seq) + ", \"t\": " + secondsOf(entry.time) +
           ", \"tick\": " + std::to_string(entry.tick) + ", \"event\": \"" + std::string(nameOf(entry.event)) + "\"" +
           extraField(entry) + ", \"mode\": " + std::to_string(entry.mode) + ", \"row\": " + std::to_string(entry.row) +
           ", \"col\": " + std::to_string(entry.column) + ", \"png\": \"" + entry.png + "\"}";
}

std::string soundLine(const SoundStart& start) {
    return "{\"tick\": " + std::to_string(start.tick) + ", \"freq\": " + std::to_string(start.item.frequency) +
           ", \"ticks\": " + std::to_string(start.item.ticks) + "}";
}

}  // namespace askalot
