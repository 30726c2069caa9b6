#pragma once
// The maker's logo in its double frame, the flashing title, the scale runs, the jingle and the sparkle.

namespace askalot {

struct Services;

void runLogoScreen(Services& services);

}  // namespace askalot
