#pragma once
// The pixels of one colour in a picture: the screen model or a snapshot of it.

#include <set>
#include <utility>

namespace askalot {
class Screen;
struct Snapshot;
}  // namespace askalot

namespace askalot::testing {

// Points as (x, y).
using Pixels = std::set<std::pair<int, int>>;

Pixels pixelsOf(const Screen& screen, int colour);
Pixels pixelsOf(const Snapshot& snapshot, int colour);

}  // namespace askalot::testing
