#include "runner/headless_runner.h"

#include "app/driver.h"
#include "backends/virtual/virtual_platform.h"
#include "machine/program_end.h"
#include "machine/sound_queue.h"
#include "runner/run_recorder.h"
#include "services/services.h"

namespace askalot {

HeadlessResult runHeadless(const HeadlessOptions& options) {
    RunRecorder recorder(options.outDir, options.video);
    SoundQueue queue;
    int status = 0;
    {
        VirtualPlatform platform(queue, options.presses, options.clockCentiseconds, recorder);
        Services services(platform, queue);
        try {
            runProgram(services);
        } catch (const ProgramEnd& end) {
            status = end.status;
        }
    }
    return recorder.finish(status);
}

}  // namespace askalot
