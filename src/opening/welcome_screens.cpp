#include "opening/welcome_screens.h"

#include "app/busy_pause.h"
#include "services/machine.h"

namespace askalot {

void runWelcomeScreens(Machine& machine) {}

}  // namespace askalot
