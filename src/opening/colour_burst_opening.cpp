#include "opening/colour_burst_opening.h"

#include <array>
#include <string_view>

#include "opening/random_source.h"
#include "services/busy_pause.h"
#include "services/pacing.h"
#include "services/services.h"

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
void writeBurstPalette(Services& services, float& blueLevel) {
    Pacer pacer(services, kPaletteLoopRepetition);
    for (float i = 1; i <= 256; i += 1) {
        checkBreak(services);
        blueLevel -= 1;
        // The registers take the low bits of the two's-complement values: -1 gives blue 63.
        services.graphics.setPaletteRegister(roundHalfEven(i) & 0xFF, 0, 0, roundHalfEven(blueLevel) & 63);
        pacer.step();
    }
    pacer.finish();
}

// 48 rings from the centre out, each drawn twice, the second one pixel to the right; ring k has colour k.
void bloomBurst(Services& services, float x, float y) {
    Pacer pacer(services, kRingLoopRepetition);
    for (float k = 1; k <= 48; k += 1) {
        checkBreak(services);
        const int colour = roundHalfEven(k);
        services.graphics.circle(x, y, k, colour);
        x += 1;
        services.graphics.circle(x, y, k, colour);
        x -= 1;
        pacer.step();
    }
    pacer.finish();
}

}  // namespace

void runColourBurstOpening(Services& services) {
    RandomSource random;

    checkBreak(services);
    services.text.clearScreen();
    float blueLevel = 256;

    checkBreak(services);
    services.graphics.setMode(13);
    services.graphics.describePicture("Colour bursts in shades of blue");

    checkBreak(services);
    random.seedRandomFromClock(services.pump.timeOfDayCentiseconds());

    checkBreak(services);
    for (float burst = 1; burst <= 25; burst += 1) {
        checkBreak(services);
        writeBurstPalette(services, blueLevel);
        checkBreak(services);
        const float x = 319 * random.nextRandom();
        const float y = 199 * random.nextRandom();
        bloomBurst(services, x, y);
    }

    checkBreak(services);
    services.graphics.circle(155, 100, 106, 14);

    checkBreak(services);
    services.graphics.draw("P14,14");

    checkBreak(services);
    services.text.setColour(11);

    checkBreak(services);
    services.text.printLinesAt(kBanner);

    checkBreak(services);
    services.keyboard.sleepSeconds(2);

    checkBreak(services);
    services.text.clearScreen();
}

}  // namespace askalot
