// askalot: the program in a window.

#include <cstdio>
#include <optional>

#include "app/driver.h"
#include "platform/sdl/sdl_error.h"
#include "platform/sdl/sdl_platform.h"
#include "services/machine.h"
#include "services/program_end.h"
#include "services/sound_queue.h"

// Sets up the sound queue, the platform and the machine, then runs the program. The queue is
// declared first because the other two are given it, so it is destroyed last. The exit status is
// ProgramEnd's own, 1 after a caught SdlError, or 0 when runProgram simply returns.
int main() {
    using namespace askalot;
    SoundQueue queue;
    std::optional<SdlPlatform> platform;
    try {
        platform.emplace(queue);
    } catch (const SdlError& error) {
        std::fprintf(stderr, "askalot: %s\n", error.what());
        return 1;
    }
    Machine machine(*platform, queue);
    try {
        runProgram(machine);
    } catch (const ProgramEnd& end) {
        return end.status;
    } catch (const SdlError& error) {
        std::fprintf(stderr, "askalot: %s\n", error.what());
        return 1;
    }
}
