#include "services/program_stop.h"

#include <chrono>
#include <string_view>

#include "machine/program_end.h"
#include "services/services.h"

namespace askalot {

void stopForBreak(Services& services) {
    Keyboard& keyboard = services.keyboard;
    keyboard.clearQueue();
    // At the cursor, with no line end before it.
    for (const char ch : std::string_view("*Break*")) services.text.writeCharacter(static_cast<uint8_t>(ch));
    services.text.lineEnd();
    services.text.printText("Hit any key to return to system");
    // A short pause, so that a key still held from the break does not end the stop at once.
    const Time settle = services.pump.now() + std::chrono::milliseconds(250);
    while (services.pump.now() < settle) keyboard.waitUntil(settle);
    keyboard.clearQueue();
    services.pump.checkpoint(CheckpointEvent::Break);
    keyboard.nextKey();
    services.text.lineEnd();
    endProgram(services);
}

void endProgram(Services& services) {
    services.graphics.restoreStartupMode();
    services.tunes.silence();
    services.pump.checkpoint(CheckpointEvent::Exit);
    throw ProgramEnd{0};
}

}  // namespace askalot
