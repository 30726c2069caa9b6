/*
 * Hands every caller the same do-nothing probe, built at the first call.
 */
#include "backends/sdl/window_probe.h"

namespace askalot {

WindowProbe& noWindowProbe() {
    static WindowProbe nothing;
    return nothing;
}

}  // namespace askalot
