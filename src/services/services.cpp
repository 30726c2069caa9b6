/*
 * Constructs the services and connects their beep and break callbacks.
 */
#include "services/services.h"

#include "services/program_stop.h"

namespace askalot {

Services::Services(Platform& platform, SoundQueue& soundQueue)
    : pump(platform, screen),
      keyboard(pump),
      text(screen),
      graphics(screen, text),
      lineReader(text, keyboard, pump),
      tunes(soundQueue, keyboard, pump) {
    // The callbacks hold this object's address, so it must stay in place.
    keyboard.setBeep([this] { tunes.beep(); });
    keyboard.setBreakStop([this] { stopForBreak(*this); });
    lineReader.setBeep([this] { tunes.beep(); });
}

}  // namespace askalot
