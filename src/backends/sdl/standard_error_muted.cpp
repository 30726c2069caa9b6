#include "backends/sdl/standard_error_muted.h"

#include <cstdio>

// The libraries that need muting (ALSA, Wayland, X11) are the Unix ones, and the standard library has no
// way to send standard error elsewhere for a while and back: the system's own calls do it. Where those
// libraries are not, there is nothing to mute, and the window builds without the calls.
#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <unistd.h>

namespace askalot {

StandardErrorMuted::StandardErrorMuted() : saved_(dup(STDERR_FILENO)) {
    if (saved_ < 0) return;
    std::fflush(stderr);
    const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nothing < 0) return;
    dup2(nothing, STDERR_FILENO);
    close(nothing);
}

StandardErrorMuted::~StandardErrorMuted() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
}

}  // namespace askalot
#else
namespace askalot {

StandardErrorMuted::StandardErrorMuted() : saved_(-1) {}

StandardErrorMuted::~StandardErrorMuted() = default;

}  // namespace askalot
#endif
