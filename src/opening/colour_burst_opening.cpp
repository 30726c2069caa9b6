#include "opening/colour_burst_opening.h"

#include "app/busy_pause.h"
#include "services/machine.h"

namespace askalot {

void runColourBurstOpening(Machine& machine) {}

}  // namespace askalot
