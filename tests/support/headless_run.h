#pragma once
// Scenario support: the whole program run in process on a key script, and readers for what it left.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "runner/headless_result.h"

namespace askalot::testing {

// Runs the program on `script` (the key-script language of askalot-headless) from the time of day
// `clock` ("HH:MM:SS.CC"). A bad script or clock throws std::invalid_argument.
HeadlessResult runScript(std::string_view script, std::string clock = "12:00:00.00");

// The characters of one text row (from 1) of a snapshot, on the grid of its mode (80 columns of 8x16
// cells in modes 0 and 12, 40 of 8x8 in modes 7 and 13): ' ' for a blank cell, '?' for no glyph.
std::string rowText(const Snapshot& snapshot, int row);

// The manifest indexes of the checkpoints of one event, in order.
std::vector<std::size_t> indexesOf(const HeadlessResult& result, CheckpointEvent event);
// The last checkpoint of an event and its snapshot; throws std::out_of_range when there is none.
const ManifestEntry& lastEntryOf(const HeadlessResult& result, CheckpointEvent event);
const Snapshot& lastOf(const HeadlessResult& result, CheckpointEvent event);

}  // namespace askalot::testing
