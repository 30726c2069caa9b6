#include "askalot/window_program.h"

#include <cstdio>
#include <optional>

#include "app/driver.h"
#include "askalot/window_icon_pixels.h"
#include "backends/sdl/sdl_error.h"
#include "backends/sdl/sdl_platform.h"
#include "machine/program_end.h"
#include "machine/sound_queue.h"
#include "services/services.h"

namespace askalot {
namespace {

int reportSdlError(std::string_view programName, const SdlError& error) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(programName.size()), programName.data(), error.what());
    return 1;
}

}  // namespace

int runInWindow(std::string_view programName, const PlatformWrapper& wrap) {
    SoundQueue queue;
    std::optional<SdlPlatform> window;
    try {
        window.emplace(queue, WindowIcon{kWindowIconSize, kWindowIconPixels});
    } catch (const SdlError& error) {
        return reportSdlError(programName, error);
    }
    const std::unique_ptr<Platform> wrapper = wrap ? wrap(*window) : nullptr;
    Services services(wrapper ? *wrapper : *window, queue);
    try {
        runProgram(services);
    } catch (const ProgramEnd& end) {
        return end.status;
    } catch (const SdlError& error) {
        return reportSdlError(programName, error);
    }
}

}  // namespace askalot
