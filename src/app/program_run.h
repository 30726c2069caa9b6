#pragma once
// The one way to run the program on a platform, for every application, the benchmark and the tests: the
// run's sound queue, the platform made over it, the services, and the catch of the run's end.

#include <functional>
#include <memory>

#include "app/driver.h"
#include "machine/platform.h"

namespace askalot {

class SoundQueue;

// Makes the platform whose sound side plays `queue`; it may throw (no display, say), and the run then
// never starts.
using PlatformMaker = std::function<std::unique_ptr<Platform>(SoundQueue& queue)>;

// What a run runs: the whole program, or a part of it (the benchmark's waits, a test's start). It ends by
// endProgram or stopForBreak, or the platform ends it (the window closed, the key script run out).
using ProgramBody = std::function<void(Services& services)>;

struct RunEnd {
    int status = 0;  // the exit status
    Time time{};     // the platform's clock at the end
};

// Runs `body` on the platform to the run's end. By then the services, the platform and the queue are gone
// again, so the window, the audio device and the terminal are restored. Any other exception (a failure of
// the platform) goes on to the caller. A body that returns ends the run with status 0.
RunEnd runOnPlatform(const PlatformMaker& makePlatform, const ProgramBody& body = runProgram);

}  // namespace askalot
