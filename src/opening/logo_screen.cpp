/*
 * Plays the logo screen as one fixed sequence of drawing, sound and waits on the shared services.
 * The order matters: each draw string starts where the previous one left the graphics cursor, and
 * each play string keeps the octave and note length already set.
 */
#include "opening/logo_screen.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "opening/logo_strokes.h"
#include "services/busy_pause.h"
#include "services/services.h"

namespace askalot {

namespace {

// Prints over the same cells each time, so a change of colour needs no clear.
void showTitle(Services& services, int colour) {
    services.text.locate(23, 14);
    services.text.setColour(colour);
    services.text.printLine("Askalot!");
}

}  // namespace

void runLogoScreen(Services& services) {
    checkBreak(services);
    services.graphics.setMode(7);

    // Only a real change of mode brings the standard colours back after the opening's blue ramps.
    checkBreak(services);
    services.graphics.setMode(13);

    checkBreak(services);
    for (const std::string_view strokes : kLogoStrokes) services.graphics.draw(strokes);
    services.graphics.describePicture("Brindlecote");

    checkBreak(services);
    services.graphics.draw(kLogoFrame);

    checkBreak(services);
    // Each round shows colour 4 and then 9, so the title is left standing in colour 9.
    for (float flash = 1; flash <= 10; flash += 1) {
        checkBreak(services);
        showTitle(services, 4);
        checkBreak(services);
        busyPause(services, 2000, BreakChecks::Yes);
        checkBreak(services);
        showTitle(services, 9);
        checkBreak(services);
        busyPause(services, 2000, BreakChecks::Yes);
    }

    checkBreak(services);
    services.tunes.defineText("SCALE", "CDEFGAB");
    checkBreak(services);
    services.tunes.play("L16");
    checkBreak(services);
    // Runs the seven notes of SCALE in octaves 0 to 3, 28 notes in all, at the length L16 set
    // above.
    for (int16_t octave = 0; octave <= 3; ++octave) {
        checkBreak(services);
        services.tunes.play("O" + numberForm(static_cast<float>(octave)));
        services.tunes.play("XSCALE;");
    }

    checkBreak(services);
    // The closing O1 and L15 stay in force for the welcome tune, which sets neither itself.
    services.tunes.play("O4CDEFL2GL10GL10GL5GL5GO5L2CO1L15C");

    checkBreak(services);
    services.graphics.draw(kSparkle);

    checkBreak(services);
    busyPause(services, 8100, BreakChecks::Yes);

    checkBreak(services);
    services.graphics.draw(kSparkleFlash);

    checkBreak(services);
    services.keyboard.sleepSeconds(2);

    checkBreak(services);
    services.text.clearScreen();
}

}  // namespace askalot
