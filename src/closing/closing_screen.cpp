#include "closing/closing_screen.h"

#include "services/busy_pause.h"
#include "services/services.h"

namespace askalot {

void runClosingScreen(Services& services) {
    auto& text = services.text;

    // From row 1 of the screen that the score screen has just cleared.
    checkBreak(services);
    text.printLine("Thank you for using this program from Brindlecote!");

    checkBreak(services);
    text.printLine("(This screen will stay on for 5 seconds.)");

    // No octave or length of its own: it plays with those the jingle left, octave 1 and length 15.
    checkBreak(services);
    services.tunes.play("FEDCFEDCFEDCEEEP11EDEDEFEDEFEDEFF");

    checkBreak(services);
    services.keyboard.sleepSeconds(3);

    checkBreak(services);
    text.printLine("Press any ket to exit.");

    checkBreak(services);
    services.keyboard.readKey();

    checkBreak(services);
}

}  // namespace askalot
