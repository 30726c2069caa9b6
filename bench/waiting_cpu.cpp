// askalot-bench-waits: the processor time the window program spends while it waits, 10 s at a time: at a
// line input, at a key read, in a sleep, during a tune and in a busy pause, with the window and the audio
// device as askalot has them. Each wait prints "WHAT WALL PROCESS THREAD" in seconds: its length, the
// processor time of all the process's threads (the audio callback's included) and of the program's thread.
// The key that ends a wait for a key is put into SDL's event queue by a timer thread, so nothing outside
// the program runs meanwhile.

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <time.h>

#include "app/program_run.h"
#include "backends/sdl/sdl_error.h"
#include "backends/sdl/sdl_platform.h"
#include "services/busy_pause.h"
#include "services/services.h"

namespace askalot {
namespace {

using namespace std::chrono_literals;

constexpr auto kWaitLength = 10s;
// 21 quarter notes at tempo 120, 0.513 s each: play returns as the last one starts, after 10.26 s.
constexpr const char* kTenSecondTune = "T120O3L4CDEFGABCDEFGABCDEFGAB";
// 200000 steps of 50 us.
constexpr long kTenSecondPauseSteps = 200000;

// Of the whole process (all its threads), or of the program's thread alone.
double processorSeconds(clockid_t clock) {
    timespec spent{};
    clock_gettime(clock, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9;
}

// Presses Enter once `after` has passed, from its own thread.
class EnterPress {
public:
    explicit EnterPress(std::chrono::nanoseconds after)
        : thread_([after] {
              std::this_thread::sleep_for(after);
              SDL_Event event{};
              event.type = SDL_KEYDOWN;
              event.key.state = SDL_PRESSED;
              event.key.keysym.scancode = SDL_SCANCODE_RETURN;
              event.key.keysym.sym = SDLK_RETURN;
              SDL_PushEvent(&event);
          }) {}

private:
    std::jthread thread_;
};

template <typename Wait>
void measure(const char* what, Wait wait) {
    const auto started = std::chrono::steady_clock::now();
    const double processAtStart = processorSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const double threadAtStart = processorSeconds(CLOCK_THREAD_CPUTIME_ID);
    wait();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
    std::printf("%s %.4f %.4f %.4f\n", what, wall.count(), processorSeconds(CLOCK_PROCESS_CPUTIME_ID) - processAtStart,
                processorSeconds(CLOCK_THREAD_CPUTIME_ID) - threadAtStart);
    std::fflush(stdout);
}

void measureWaits(Services& services) {
    services.graphics.setMode(12);
    services.text.printLine("Measuring the processor time of the waits.");
    // The first frames of a window cost more than the rest, and the audio device, open from the start,
    // rests after three quiet seconds (a sound server's new stream may first wait up to two seconds for
    // its second buffer): both are over before measuring.
    services.keyboard.sleepSeconds(6);
    measure("line-input", [&] {
        const EnterPress enter(kWaitLength);
        services.lineReader.inputLine("", true);
    });
    measure("key-read", [&] {
        const EnterPress enter(kWaitLength);
        services.keyboard.readKey();
    });
    measure("sleep", [&] { services.keyboard.sleepSeconds(10); });
    measure("tune", [&] { services.tunes.play(kTenSecondTune); });
    measure("busy-pause", [&] { busyPause(services, kTenSecondPauseSteps, BreakChecks::Yes); });
}

}  // namespace
}  // namespace askalot

int main() {
    using namespace askalot;
    try {
        return runOnPlatform([](SoundQueue& queue) { return std::make_unique<SdlPlatform>(queue); }, measureWaits)
            .status;
    } catch (const SdlError& error) {
        std::fprintf(stderr, "askalot-bench-waits: %s\n", error.what());
        return 1;
    }
}
