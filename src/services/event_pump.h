#pragma once
// The program's one way to the platform: every wait goes through here, so the platform shows the screen
// and collects its events wherever the program is. It also hands out the platform's time and records
// the run's checkpoints.

#include <optional>

#include "machine/platform.h"

namespace askalot {

class Screen;

class EventPump {
public:
    // Tells the platform to show `screen` from now on.
    EventPump(Platform& platform, const Screen& screen);

    Time now() { return platform_.now(); }
    long timeOfDayCentiseconds() { return platform_.timeOfDayCentiseconds(); }

    // The platform's next input, waiting for it until the deadline or a change of the sound side; a
    // deadline at or before now() only collects what has arrived.
    std::optional<Input> waitForInput(Time deadline) { return platform_.waitForInput(deadline); }

    // Records a checkpoint of the run with the screen as it is (the headless runner's manifest).
    void checkpoint(CheckpointEvent event, long value = 0) { platform_.checkpoint(Checkpoint{event, value}); }

private:
    Platform& platform_;
    const Screen& screen_;
};

}  // namespace askalot
