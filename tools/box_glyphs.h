#pragma once
// Box-drawing glyphs that a font lacks, drawn from the strokes of its own lines (─ │ ═ ║) so that they
// join the pieces it has. Only pieces of single lines, and of single lines meeting double ones, are drawn:
// double lines meeting double lines leave gaps at the joins that strokes alone do not tell.

#include <cstdint>
#include <vector>

#include "psf_font.h"

namespace askalot {

// The glyph for `codePoint` in the style of `font`, or empty if it is no such piece or the font's four
// lines are not plain strokes.
std::vector<uint8_t> composeBoxGlyph(char32_t codePoint, const PsfFont& font);

}  // namespace askalot
