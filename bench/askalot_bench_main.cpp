// askalot-bench: the program in a window, as askalot runs it, with the benchmark's trace around the
// platform (the file that ASKALOT_TRACE_FILE names).

#include <cstdio>
#include <optional>

#include "app/driver.h"
#include "bench/trace/event_trace.h"
#include "bench/trace/tracing_platform.h"
#include "platform/sdl/sdl_error.h"
#include "platform/sdl/sdl_platform.h"
#include "services/machine.h"
#include "services/program_end.h"
#include "services/sound_queue.h"

int main() {
    using namespace askalot;
    SoundQueue queue;
    std::optional<SdlPlatform> window;
    try {
        window.emplace(queue);
    } catch (const SdlError& error) {
        std::fprintf(stderr, "askalot-bench: %s\n", error.what());
        return 1;
    }
    TracingPlatform platform(*window);
    Machine machine(platform, queue);
    try {
        trace::runStarts();
        runProgram(machine);
    } catch (const ProgramEnd& end) {
        return end.status;
    } catch (const SdlError& error) {
        std::fprintf(stderr, "askalot-bench: %s\n", error.what());
        return 1;
    }
}
