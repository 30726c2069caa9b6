#pragma once
// Fits a glyph into fewer rows for a font that lacks it, by merging neighbouring rows.

#include <cstdint>
#include <span>
#include <vector>

namespace askalot {

// Merges (ORs) the most alike neighbouring rows until `height` are left, evenly where rows are alike,
// so that runs and gaps keep their proportions and a line that reaches a cell edge still does.
std::vector<uint8_t> squashRows(std::span<const uint8_t> glyph, std::size_t height);

}  // namespace askalot
