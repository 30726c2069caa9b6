#pragma once
// The colour registers that the modes load: the 16 standard colours and the VGA default palette of the
// 256-colour mode.

#include <array>

#include "machine/screen.h"

namespace askalot {

const std::array<Rgb6, 16>& standardColours();
const Palette& vgaDefaultPalette();

}  // namespace askalot
