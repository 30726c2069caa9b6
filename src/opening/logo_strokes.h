#pragma once
// The maker's name in outlined block capitals 20 pixels high: BRINDLE across the top of the frame, C O T E
// spaced out along its foot.

#include <array>
#include <string_view>

namespace askalot {

// Run in turn from the screen centre. The first chooses colour 2 for all of them; the last ends at
// (213, 142), the bottom corner of the last E, where the frame string starts.
extern const std::array<std::string_view, 10> kLogoStrokes;

}  // namespace askalot
