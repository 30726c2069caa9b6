#pragma once
// The paint fill: recolours the region around a start pixel that is bounded by a border colour and the
// screen edge, spreading only between pixels that share an edge.

#include <cstdint>

namespace askalot {

class Screen;

// Fills nothing when the start lies off the screen or has the border colour. Pixels of any other colour,
// the paint colour included, are painted over, but a span that is already all paint colour is not spread
// from. Ends on every picture, also when paint and border are the same colour.
void spanFill(Screen& screen, int x, int y, uint8_t paint, uint8_t border);

}  // namespace askalot
