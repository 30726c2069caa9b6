#!/usr/bin/env bash
# The soak of continuous integration (tests/e2e/soak.sh): five minutes of random real key events into the
# window program, in an X display of its own, so that it can run beside the other parts.
#
#   scripts/ci-soak.sh start   builds askalot in <build>-soak and starts the soak in the background
#   scripts/ci-soak.sh wait    waits for it, prints its log and ends with its status; with no soak
#                              started, runs one in the foreground
#   scripts/ci-soak.sh         a soak in the foreground
#
# BUILD_PREFIX names the build directory (default "build", giving build-soak); SOAK_SECONDS the length.
set -euo pipefail
self="$(realpath "$0")"
cd "$(dirname "$self")/.."

build="$(realpath -m "${BUILD_PREFIX:-build}-soak")"
log="$build/soak.log"
status_file="$build/soak.status"

run() {
    scripts/install-deps.sh xvfb xdotool imagemagick x11-utils openbox wmctrl
    local started=$SECONDS
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DASKALOT_TESTS=OFF >/dev/null
    cmake --build "$build" -j "$(nproc)" --target askalot askalot-headless >/dev/null
    echo "soak: built in $((SECONDS - started)) s"
    rm -rf "$build/soak"
    bash tests/e2e/soak.sh "$build/askalot" "$build/askalot-headless" "$build/soak" "${SOAK_SECONDS:-300}"
    echo "soak: $((SECONDS - started)) s in all"
}

case "${1:-}" in
    start)
        mkdir -p "$build"
        rm -f "$status_file"
        # Detached from this shell, so that `wait` can be called from another one; the status file says
        # when it is over.
        setsid bash -c "\"$self\" >\"$log\" 2>&1; echo \$? >\"$status_file\"" </dev/null >/dev/null 2>&1 &
        echo "soak: started in the background (log: $log)"
        ;;
    wait)
        [ -e "$log" ] || { run; exit 0; }
        # Five minutes of soak and a build; a soak that is not over after 15 minutes has hung.
        for _ in $(seq 900); do
            [ -s "$status_file" ] && break
            sleep 1
        done
        cat "$log"
        [ -s "$status_file" ] || { echo "soak: not over after 15 minutes" >&2; exit 1; }
        status="$(cat "$status_file")"
        # Reported once: the next wait without a start runs a soak of its own.
        rm -f "$log" "$status_file"
        exit "$status"
        ;;
    "")
        run
        ;;
    *)
        echo "usage: $0 [start|wait]" >&2
        exit 2
        ;;
esac
