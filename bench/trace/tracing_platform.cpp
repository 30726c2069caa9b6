#include "bench/trace/tracing_platform.h"

#include "bench/trace/event_trace.h"

namespace askalot {

// Read once, so that the deadlines keep their exact distances on the trace's clock.
TracingPlatform::TracingPlatform(std::unique_ptr<Platform> traced)
    : traced_(std::move(traced)), traceClockAhead_(trace::traceClock() - traced_->now()) {}

std::optional<Input> TracingPlatform::waitForInput(Time deadline) {
    const Time entered = traced_->now();
    // Closing the window ends the wait with an exception; nothing is traced for it.
    std::optional<Input> input = traced_->waitForInput(deadline);
    const Time returned = traced_->now();
    const Time onTrace = deadline == kForever ? kForever : deadline + traceClockAhead_;
    trace::waitEnded(onTrace, entered + traceClockAhead_, returned + traceClockAhead_, input.has_value());
    return input;
}

void TracingPlatform::checkpoint(const Checkpoint& checkpoint) {
    if (shown_ != nullptr) trace::checkpoint(checkpoint, *shown_);
    traced_->checkpoint(checkpoint);
}

}  // namespace askalot
