#include "opening/colour_burst_opening.h"

#include <array>
#include <string_view>

#include "app/busy_pause.h"
#include "app/pacing.h"
#include "opening/random_source.h"
#include "services/machine.h"

namespace askalot {

namespace {

// Three rows of whole cells: a black box 21 cells wide with the greeting on its middle row.
constexpr std::array<PlacedLine, 3> kBanner{{
    {12, 10, "                     "},
    {13, 10, " Welcome, to the.... "},
    {14, 10, "                     "},
}};

// One pass of 256 register writes. The blue level only ever falls, and falls by 256 in a pass, a multiple
// of 64, so every pass writes the same four ramps.
void writeBurstPalette(Machine& machine, float& blueLevel) {
    Pacer pacer(machine, kPaletteLoopRepetition);
    for (float i = 1; i <= 256; i += 1) {
        checkBreak(machine);
        blueLevel -= 1;
        // The registers take the low bits of the two's-complement values: -1 gives blue 63.
        machine.graphics.setPaletteRegister(roundHalfEven(i) & 0xFF, 0, 0, roundHalfEven(blueLevel) & 63);
        pacer.step();
    }
    pacer.finish();
}

// 48 rings from the centre out, each drawn twice, the second one pixel to the right; ring k has colour k.
void bloomBurst(Machine& machine, float x, float y) {
    Pacer pacer(machine, kRingLoopRepetition);
    for (float k = 1; k <= 48; k += 1) {
        checkBreak(machine);
        const int colour = roundHalfEven(k);
        machine.graphics.circle(x, y, k, colour);
        x += 1;
        machine.graphics.circle(x, y, k, colour);
        x -= 1;
        pacer.step();
    }
    pacer.finish();
}

}  // namespace

void runColourBurstOpening(Machine& machine) {
    RandomSource random;

    checkBreak(machine);
    machine.text.clearScreen();
    float blueLevel = 256;

    checkBreak(machine);
    machine.graphics.setMode(13);

    checkBreak(machine);
    random.seedRandomFromClock(machine.platform.timeOfDayCentiseconds());

    checkBreak(machine);
    for (float burst = 1; burst <= 25; burst += 1) {
        checkBreak(machine);
        writeBurstPalette(machine, blueLevel);
        checkBreak(machine);
        const float x = 319 * random.nextRandom();
        const float y = 199 * random.nextRandom();
        bloomBurst(machine, x, y);
    }

    checkBreak(machine);
    machine.graphics.circle(155, 100, 106, 14);

    checkBreak(machine);
    machine.graphics.draw("P14,14");

    checkBreak(machine);
    machine.text.setColour(11);

    checkBreak(machine);
    machine.text.printLinesAt(kBanner);

    checkBreak(machine);
    machine.sleepSeconds(2);

    checkBreak(machine);
    machine.text.clearScreen();
}

}  // namespace askalot
