#include "backends/sdl/standard_error_muted.h"

#include <cstdio>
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
