#include "bench/trace/event_trace.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <time.h>

#include "machine/screen.h"

namespace askalot::trace {

namespace {

// Fully buffered, flushed at checkpoints and the first frame (which the driver watches as they happen)
// and at exit. The program thread and the audio thread both write; stdio locks the stream for each call.
class TraceFile {
public:
    TraceFile() {
        const char* path = std::getenv("ASKALOT_TRACE_FILE");
        if (path == nullptr || *path == 0) return;
        file_ = std::fopen(path, "w");
        if (file_ != nullptr) std::setvbuf(file_, nullptr, _IOFBF, 1 << 20);
    }
    ~TraceFile() {
        if (file_ != nullptr) std::fclose(file_);
    }
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    std::FILE* get() const { return file_; }

private:
    std::FILE* file_ = nullptr;
};

std::FILE* traceFile() {
    static TraceFile file;
    return file.get();
}

long long nanoseconds(Time time) { return static_cast<long long>(time.count()); }

// Processor time of the whole process (all its threads) or of the calling thread alone.
long long processorNanoseconds(clockid_t clock) {
    timespec spent{};
    clock_gettime(clock, &spent);
    return spent.tv_sec * 1'000'000'000LL + spent.tv_nsec;
}

// Inputs handed to the program so far; only the program thread counts them.
long inputsHandedOver = 0;

}  // namespace

Time traceClock() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_RAW, &now);
    return Time(now.tv_sec * 1'000'000'000LL + now.tv_nsec);
}

void runStarts() {
    if (std::FILE* file = traceFile()) {
        std::fprintf(file, "run %lld %lld %lld\n", nanoseconds(traceClock()),
                     processorNanoseconds(CLOCK_PROCESS_CPUTIME_ID), processorNanoseconds(CLOCK_THREAD_CPUTIME_ID));
    }
}

void waitEnded(Time deadline, Time entered, Time returned, bool gotInput) {
    std::FILE* file = traceFile();
    if (gotInput) {
        ++inputsHandedOver;
        if (file != nullptr) std::fprintf(file, "input %lld %ld\n", nanoseconds(returned), inputsHandedOver);
    }
    // A wait whose deadline had already come only collected what was there.
    if (file == nullptr || deadline <= entered) return;
    const char* result = gotInput ? "input" : "nothing";
    if (deadline == kForever) {
        std::fprintf(file, "wait %lld forever %lld %s\n", nanoseconds(returned), nanoseconds(entered), result);
    } else {
        std::fprintf(file, "wait %lld %lld %lld %s\n", nanoseconds(returned), nanoseconds(deadline),
                     nanoseconds(entered), result);
    }
}

void checkpoint(const Checkpoint& checkpoint, const Screen& screen) {
    std::FILE* file = traceFile();
    if (file == nullptr) return;
    std::fprintf(file, "checkpoint %lld %lld %lld %s %ld %d %d %d\n", nanoseconds(traceClock()),
                 processorNanoseconds(CLOCK_PROCESS_CPUTIME_ID), processorNanoseconds(CLOCK_THREAD_CPUTIME_ID),
                 std::string(nameOf(checkpoint.event)).c_str(), checkpoint.value, screen.mode(), screen.cursorRow(),
                 screen.cursorColumn());
    std::fflush(file);
}

void TraceProbe::frameShown(Time took) {
    std::FILE* file = traceFile();
    if (file == nullptr) return;
    std::fprintf(file, "present %lld %ld %lld\n", nanoseconds(traceClock()), inputsHandedOver, nanoseconds(took));
    // The driver times the start-up by the first frame as it comes.
    static bool first = true;
    if (first) std::fflush(file);
    first = false;
}

void TraceProbe::audioAsked(uint64_t firstSample, std::size_t samples) {
    if (std::FILE* file = traceFile()) {
        std::fprintf(file, "audio %lld %llu %zu\n", nanoseconds(traceClock()),
                     static_cast<unsigned long long>(firstSample), samples);
    }
}

void TraceProbe::audioOpened(uint64_t firstSample) {
    if (std::FILE* file = traceFile()) {
        std::fprintf(file, "audio-open %lld %llu\n", nanoseconds(traceClock()),
                     static_cast<unsigned long long>(firstSample));
    }
}

void TraceProbe::audioWanted() {
    if (std::FILE* file = traceFile()) std::fprintf(file, "audio-wanted %lld\n", nanoseconds(traceClock()));
}

void TraceProbe::itemStarted(uint64_t tick, SoundItem item) {
    if (std::FILE* file = traceFile()) {
        std::fprintf(file, "item %llu %u %u\n", static_cast<unsigned long long>(tick), item.frequency, item.ticks);
    }
}

}  // namespace askalot::trace
