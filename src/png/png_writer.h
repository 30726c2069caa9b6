#pragma once
// PNG images with 8 bits a channel: the snapshots as indexed images (the pixels are the colour indexes,
// the palette the 256 colour registers with their 6-bit levels widened to 8 bits), and the icons as RGBA.

#include <cstdint>
#include <span>
#include <vector>

#include "machine/screen.h"

namespace askalot {

enum class PngColour : uint8_t { Indexed = 3, Rgba = 6 };

// The whole PNG file of width x height pixels, row by row: one byte each for Indexed (with `plte`, three
// bytes an entry), four for Rgba. Throws std::runtime_error when zlib fails.
std::vector<uint8_t> encodePng(int width, int height, PngColour colour, std::span<const uint8_t> pixels,
                               std::span<const uint8_t> plte = {});

// The whole PNG file of width x height indexes (row by row) under `palette`.
std::vector<uint8_t> encodeIndexedPng(int width, int height, std::span<const uint8_t> pixels, const Palette& palette);

}  // namespace askalot
