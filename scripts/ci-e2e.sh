#!/usr/bin/env bash
# The end-to-end checks of continuous integration: askalot itself in a virtual X display (Xvfb, with
# openbox as the window manager), typed at with real X key events, its window's screenshots compared with
# the headless runner's snapshots, its sound captured by SDL's disk audio driver; then its faults, each in a
# run of its own (tests/e2e/window_faults.sh says which); its sound through the desktop's sound servers,
# PulseAudio and PipeWire's PulseAudio service, each of our own (tests/e2e/sound_through_server.sh); and the
# soak in random keys (scripts/ci-soak.sh).
# Every part is timed; any failure fails the script, after the other parts have run. BUILD_PREFIX names the
# build directory (default "build", giving build-e2e); the runs' screenshots, captures and traces stay in its
# e2e/ folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh xvfb xdotool imagemagick x11-utils openbox wmctrl strace \
    pulseaudio pulseaudio-utils pipewire-bin pipewire-pulse wireplumber dbus-daemon

build="$(realpath -m "${BUILD_PREFIX:-build}-e2e")"
started=$SECONDS
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DASKALOT_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target askalot askalot-headless
timings=("build: $((SECONDS - started)) s")

work="$build/e2e"
rm -rf "$work"
mkdir -p "$work"
askalot="$build/askalot"
headless="$build/askalot-headless"

passed=0
failed=0
part() {  # NAME COMMAND...
    local name="$1" start=$SECONDS
    shift
    echo "=== $name"
    if "$@"; then
        passed=$((passed + 1))
        timings+=("$name: $((SECONDS - start)) s")
    else
        failed=$((failed + 1))
        timings+=("$name: FAILED after $((SECONDS - start)) s")
    fi
}

part "quiz in the window" bash tests/e2e/quiz_in_window.sh "$askalot" "$headless" "$work/quiz"
for fault in no-display no-audio close-tune close-pause close-line break flood; do
    part "$fault" bash tests/e2e/window_faults.sh "$askalot" "$headless" "$work/$fault" "$fault"
done
part "sound through PulseAudio" bash tests/e2e/sound_through_server.sh "$askalot" "$headless" "$work/pulseaudio" \
    pulseaudio
# The case without a server is the same for both.
part "sound through PipeWire" bash tests/e2e/sound_through_server.sh "$askalot" "$headless" "$work/pipewire" \
    pipewire quiz lost
# Five minutes of random keys (tests/e2e/soak.sh): started early by `scripts/ci-soak.sh start` so that it
# runs beside the rest of CI, or run here when it was not.
part "soak" scripts/ci-soak.sh wait

echo "=== timings"
printf '  %s\n' "${timings[@]}"
echo "  all: $((SECONDS - started)) s"
echo "e2e: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
