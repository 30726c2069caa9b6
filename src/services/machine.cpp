#include "services/machine.h"

#include <chrono>
#include <string_view>

#include "machine/program_end.h"

namespace askalot {

Machine::Machine(Platform& platform_, SoundQueue& soundQueue_)
    : platform(platform_),
      soundQueue(soundQueue_),
      text(screen),
      graphics(screen, text),
      keyboard(platform_, screen),
      lineReader(text, keyboard),
      tunes(soundQueue_, keyboard) {
    text.attach(graphics);
    keyboard.setBeep([this] { tunes.beep(); });
    keyboard.setBreakStop([this] { stopForBreak(); });
    lineReader.setBeep([this] { tunes.beep(); });
}

std::string Machine::readKey() {
    checkpoint(CheckpointEvent::Key);
    for (;;) {
        const KeyEvent key = keyboard.nextKey();
        if (key.character != 0) return std::string(1, static_cast<char>(key.character));
    }
}

long sleepTicks(int seconds) {
    // 18 ticks a second, and one more for every 5 seconds, the fifth rounded to the nearest: a remainder
    // of 3 or 4 rounds up, 1 or 2 down.
    const long fifths = seconds / 5 + (seconds % 5 >= 3 ? 1 : 0);
    return 18L * seconds + fifths;
}

void Machine::sleepSeconds(int seconds) {
    checkpoint(CheckpointEvent::Sleep, seconds);
    // The system clock ticks 1193182 / 65536 times a second.
    const auto length = std::chrono::nanoseconds(sleepTicks(seconds) * 65536LL * 1'000'000'000LL / kTimerInputHz);
    const Time deadline = keyboard.now() + length;
    while (keyboard.now() < deadline) {
        if (keyboard.waitUntil(deadline)) return;
    }
}

void Machine::stopForBreak() {
    keyboard.clearQueue();
    // At the cursor, with no line end before it.
    for (const char ch : std::string_view("*Break*")) text.writeCharacter(static_cast<uint8_t>(ch));
    text.lineEnd();
    text.printText("Hit any key to return to system");
    // A short pause, so that a key still held from the break does not end the stop at once.
    const Time settle = keyboard.now() + std::chrono::milliseconds(250);
    while (keyboard.now() < settle) keyboard.waitUntil(settle);
    keyboard.clearQueue();
    checkpoint(CheckpointEvent::Break);
    keyboard.nextKey();
    text.lineEnd();
    endProgram();
}

void Machine::endProgram() {
    graphics.restoreStartupMode();
    soundQueue.clear();
    checkpoint(CheckpointEvent::Exit);
    throw ProgramEnd{0};
}

void Machine::checkpoint(CheckpointEvent event, long value) { keyboard.checkpoint(event, value); }

}  // namespace askalot
