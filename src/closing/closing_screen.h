#pragma once
// The thanks, the closing tune and the last key.

#include "app/records.h"

namespace askalot {

class Machine;

void runClosingScreen(Machine& machine);

}  // namespace askalot
