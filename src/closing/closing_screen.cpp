#include "closing/closing_screen.h"

#include "app/busy_pause.h"
#include "services/machine.h"

namespace askalot {

void runClosingScreen(Machine& machine) {
    auto& text = machine.text;

    // From row 1 of the screen that the score screen has just cleared.
    checkBreak(machine);
    text.printLine("Thank you for using this program from Brindlecote!");

    checkBreak(machine);
    text.printLine("(This screen will stay on for 5 seconds.)");

    // No octave or length of its own: it plays with those the jingle left, octave 1 and length 15.
    checkBreak(machine);
    machine.tunes.play("FEDCFEDCFEDCEEEP11EDEDEFEDEFEDEFF");

    checkBreak(machine);
    machine.sleepSeconds(3);

    checkBreak(machine);
    text.printLine("Press any ket to exit.");

    checkBreak(machine);
    machine.readKey();

    checkBreak(machine);
}

}  // namespace askalot
