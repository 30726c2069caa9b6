// askalot-bench: the program in a window, as askalot runs it, with the benchmark's probe in the window and
// its trace around the platform (the file that ASKALOT_TRACE_FILE names).

#include <memory>

#include "askalot/window_program.h"
#include "bench/trace/event_trace.h"
#include "bench/trace/tracing_platform.h"

int main() {
    using namespace askalot;
    trace::TraceProbe probe;
    return runInWindow("askalot-bench", probe, [](std::unique_ptr<Platform> window) {
        auto traced = std::make_unique<TracingPlatform>(std::move(window));
        trace::runStarts();
        return traced;
    });
}
