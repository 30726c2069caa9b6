/*
 * Runs the program on an SDL window and returns its exit status; an SdlError from making the
 * window or from the run becomes a message and status 1.
 */
#include "askalot/window_program.h"

#include <cstdio>

#include "app/program_run.h"
#include "askalot/window_icon_pixels.h"
#include "backends/sdl/sdl_error.h"
#include "backends/sdl/sdl_platform.h"

namespace askalot {

int runInWindow(std::string_view programName, WindowProbe& probe, const PlatformWrapper& wrap) {
    try {
        return runOnPlatform([&](SoundQueue& queue) -> std::unique_ptr<Platform> {
                   auto window =
                       std::make_unique<SdlPlatform>(queue, WindowIcon{kWindowIconSize, kWindowIconPixels}, probe);
                   // An empty wrapper leaves the window as the platform itself.
                   return wrap ? wrap(std::move(window)) : std::move(window);
               })
            .status;
    } catch (const SdlError& error) {
        // A string_view need not end in a null character, so its length goes along as the
        // precision.
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(programName.size()), programName.data(), error.what());
        return 1;
    }
}

}  // namespace askalot
