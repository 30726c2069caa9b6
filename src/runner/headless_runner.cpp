/*
 * Runs the program on a virtual platform that reports to a recorder, which is built first so that
 * its setup errors stop the run before it starts.
 */
#include "runner/headless_runner.h"

#include "app/program_run.h"
#include "backends/virtual/virtual_platform.h"
#include "runner/run_recorder.h"

namespace askalot {

HeadlessResult runHeadless(const HeadlessOptions& options) {
    RunRecorder recorder(options.outDir, options.video);
    const RunEnd end = runOnPlatform([&](SoundQueue& queue) {
        return std::make_unique<VirtualPlatform>(queue, options.presses, options.clockCentiseconds, recorder);
    });
    return recorder.finish(end.status);
}

}  // namespace askalot
