#include "opening/logo_screen.h"

#include "app/busy_pause.h"
#include "services/machine.h"

namespace askalot {

void runLogoScreen(Machine& machine) {}

}  // namespace askalot
