#pragma once
// The window's platform with the benchmark's trace around it: every wait that blocks, every input handed
// over and every checkpoint goes into the trace; everything else passes straight through.

#include <memory>

#include "machine/platform.h"

namespace askalot {

class TracingPlatform final : public Platform {
public:
    explicit TracingPlatform(std::unique_ptr<Platform> traced);

    Time now() override { return traced_->now(); }
    long timeOfDayCentiseconds() override { return traced_->timeOfDayCentiseconds(); }
    void show(const Screen& screen) override {
        shown_ = &screen;
        traced_->show(screen);
    }
    std::optional<Input> waitForInput(Time deadline) override;
    void checkpoint(const Checkpoint& checkpoint) override;

private:
    std::unique_ptr<Platform> traced_;
    Time traceClockAhead_;  // the trace's clock less the platform's
    const Screen* shown_ = nullptr;
};

}  // namespace askalot
