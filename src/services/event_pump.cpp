/*
 * Registers the screen with the platform before any wait can run.
 */
#include "services/event_pump.h"

namespace askalot {

EventPump::EventPump(Platform& platform, const Screen& screen) : platform_(platform), screen_(screen) {
    platform_.show(screen_);
}

}  // namespace askalot
