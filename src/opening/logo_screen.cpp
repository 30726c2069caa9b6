#include "opening/logo_screen.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "app/busy_pause.h"
#include "opening/logo_strokes.h"
#include "services/machine.h"

namespace askalot {

namespace {

void showTitle(Machine& machine, int colour) {
    machine.text.locate(23, 14);
    machine.text.setColour(colour);
    machine.text.printLine("Askalot!");
}

}  // namespace

void runLogoScreen(Machine& machine) {
    checkBreak(machine);
    machine.graphics.setMode(7);

    // Only a real change of mode brings the standard colours back after the opening's blue ramps.
    checkBreak(machine);
    machine.graphics.setMode(13);

    checkBreak(machine);
    for (const std::string_view strokes : kLogoStrokes) machine.graphics.draw(strokes);

    checkBreak(machine);
    machine.graphics.draw(kLogoFrame);

    checkBreak(machine);
    for (float flash = 1; flash <= 10; flash += 1) {
        checkBreak(machine);
        showTitle(machine, 4);
        checkBreak(machine);
        busyPause(machine, 2000, BreakChecks::Yes);
        checkBreak(machine);
        showTitle(machine, 9);
        checkBreak(machine);
        busyPause(machine, 2000, BreakChecks::Yes);
    }

    checkBreak(machine);
    machine.tunes.defineText("SCALE", "CDEFGAB");
    checkBreak(machine);
    machine.tunes.play("L16");
    checkBreak(machine);
    for (int16_t octave = 0; octave <= 3; ++octave) {
        checkBreak(machine);
        machine.tunes.play("O" + numberForm(static_cast<float>(octave)));
        machine.tunes.play("XSCALE;");
    }

    checkBreak(machine);
    machine.tunes.play("O4CDEFL2GL10GL10GL5GL5GO5L2CO1L15C");

    checkBreak(machine);
    machine.graphics.draw(kSparkle);

    checkBreak(machine);
    busyPause(machine, 8100, BreakChecks::Yes);

    checkBreak(machine);
    machine.graphics.draw(kSparkleFlash);

    checkBreak(machine);
    machine.sleepSeconds(2);

    checkBreak(machine);
    machine.text.clearScreen();
}

}  // namespace askalot
