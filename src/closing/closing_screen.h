#pragma once
// The thanks, the closing tune and the last key.

namespace askalot {

struct Services;

void runClosingScreen(Services& services);

}  // namespace askalot
