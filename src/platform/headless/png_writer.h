#pragma once
// Snapshots as 8-bit indexed PNG images: the pixels are the colour indexes, the palette the 256 colour
// registers with their 6-bit levels widened to 8 bits.

#include <cstdint>
#include <span>
#include <vector>

#include "services/screen.h"

namespace askalot {

// A 6-bit register level as an 8-bit one: v * 255 / 63, rounded.
uint8_t widenLevel(uint8_t level);

// The whole PNG file of width x height indexes (row by row) under `palette`.
std::vector<uint8_t> encodeIndexedPng(int width, int height, std::span<const uint8_t> pixels, const Palette& palette);

}  // namespace askalot
