#pragma once
// The welcome screen with its tune and the notes on typing commas, each in a red frame.

namespace askalot {

struct Services;

void runWelcomeScreens(Services& services);

}  // namespace askalot
