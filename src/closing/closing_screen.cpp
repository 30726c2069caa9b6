#include "closing/closing_screen.h"

#include "app/busy_pause.h"
#include "services/machine.h"

namespace askalot {

void runClosingScreen(Machine& machine) {}

}  // namespace askalot
