#include "opening/welcome_screens.h"

#include <array>
#include <string_view>

#include "services/busy_pause.h"
#include "services/services.h"

namespace askalot {

namespace {

// A red rectangle from (70, 90) to (570, 390), drawn from the screen centre; its paint finds black there
// and only sets the colour.
constexpr std::string_view kFrame = "p4, bl250bd150U300R500D300L500";

constexpr std::array<PlacedLine, 3> kInputNotes{{
    {14, 20, "Note: If commas are included, either in the"},
    {16, 20, "title of your quiz or one of the questions,"},
    {18, 17, "you must put the entire phrase in quotation marks."},
}};

}  // namespace

void runWelcomeScreens(Services& services) {
    checkBreak(services);
    services.graphics.setMode(12);

    checkBreak(services);
    services.graphics.draw(kFrame);

    checkBreak(services);
    services.text.locate(12, 20);
    services.text.printLine("Welcome to the Brindlecote Askalot!");

    checkBreak(services);
    services.keyboard.sleepSeconds(1);

    // No octave or length of its own: it plays with those the jingle left, octave 1 and length 15.
    checkBreak(services);
    services.tunes.play("cdefedcfedcdc");

    checkBreak(services);
    services.keyboard.sleepSeconds(5);

    // The clear also brings the graphics cursor back to the centre, where the frame must start again.
    checkBreak(services);
    services.text.clearScreen();

    checkBreak(services);
    services.graphics.draw(kFrame);

    checkBreak(services);
    services.text.printLinesAt(kInputNotes);

    checkBreak(services);
    services.keyboard.sleepSeconds(6);

    checkBreak(services);
    services.text.clearScreen();
}

}  // namespace askalot
