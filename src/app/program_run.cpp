/*
 * Builds what a run needs, lets the body run on it and turns the ProgramEnd exception into a
 * returned status and time.
 */
#include "app/program_run.h"

#include "machine/program_end.h"
#include "machine/sound_queue.h"
#include "services/services.h"

namespace askalot {

RunEnd runOnPlatform(const PlatformMaker& makePlatform, const ProgramBody& body) {
    // Locals are destroyed in reverse order, so the queue outlives the platform and services that
    // refer to it.
    SoundQueue queue;
    const std::unique_ptr<Platform> platform = makePlatform(queue);
    Services services(*platform, queue);
    RunEnd end;
    try {
        body(services);
    } catch (const ProgramEnd& programEnd) {
        end.status = programEnd.status;
    }
    end.time = platform->now();
    return end;
}

}  // namespace askalot
