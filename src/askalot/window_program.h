#pragma once
// The program in a window, as askalot runs it; the benchmark's askalot-bench runs the same with its probe
// in the window and its trace around the platform.

#include <functional>
#include <memory>
#include <string_view>

#include "backends/sdl/window_probe.h"
#include "machine/platform.h"

namespace askalot {

// Puts another platform around the window's (the benchmark's trace), which it then owns.
using PlatformWrapper = std::function<std::unique_ptr<Platform>(std::unique_ptr<Platform> window)>;

// Opens the window and runs the program; returns the exit status. Errors go to standard error after
// `programName`: no display (status 1) or a failure of SDL during the run.
int runInWindow(std::string_view programName, WindowProbe& probe = noWindowProbe(),
                const PlatformWrapper& wrap = nullptr);

}  // namespace askalot
