#pragma once
// The thanks, the closing tune and the last key.

#include "app/records.h"

namespace askalot {

struct Services;

void runClosingScreen(Services& services);

}  // namespace askalot
