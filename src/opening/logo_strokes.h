#pragma once
// The logo's draw strings. The maker's name in outlined block capitals 20 pixels high: BRINDLE across the
// top of the frame, C O T E spaced out along its foot.

#include <array>
#include <string_view>

namespace askalot {

// Run in turn from the screen centre. The first chooses colour 2 for all of them; the last ends at
// (213, 142), the bottom corner of the last E, where the frame string starts.
extern const std::array<std::string_view, 10> kLogoStrokes;

// From the end of the lettering to the double frame, in magenta; it ends at the inner top right corner.
inline constexpr std::string_view kLogoFrame = "BD15BL150 P5,bl3G5R200H5L190G5U150F5D140R190U140E5D150U150L200F5R190";

// The sparkle lands just right of the lettering on a black pixel, so its paint only sets yellow; after the
// jingle it flashes once more.
inline constexpr std::string_view kSparkle = "bD33bL28 P14, E1G1H1F2H1G1";
inline constexpr std::string_view kSparkleFlash = "G1E4G2H2F4";

}  // namespace askalot
