# The window program under a virtual X display, driven by real X key events. Sourced by the end-to-end
# scripts; needs Xvfb, openbox, xdotool, wmctrl, ImageMagick and python3.
#
# Set before sourcing: ASKALOT (the window program), ASKALOT_HEADLESS (the headless runner), WORK (a
# scratch folder). Every process started here is ended by its own id.

E2E_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
XVFB_PID=""
WM_PID=""
APP_PID=""
APP_WINDOW=""

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

seconds_since() {  # START_MS
    awk -v ms=$(($(now_ms) - $1)) 'BEGIN { printf "%.2f", ms / 1000 }'
}

expect_near() {  # WHAT MEASURED WANTED LOW HIGH: MEASURED within WANTED-LOW .. WANTED+HIGH
    awk -v m="$2" -v w="$3" -v lo="$4" -v hi="$5" 'BEGIN { exit !(m >= w - lo && m <= w + hi) }' ||
        fail "$1: $2 s, not within -$4/+$5 s of $3 s"
    echo "$1: $2 s (headless: $3 s)"
}

# Xvfb on a free display number, with a window manager so that closing a window goes through it.
start_display() {
    local number_file="$WORK/display-number"
    rm -f "$number_file"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" 2>"$WORK/xvfb.log" &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$number_file" ] && break
        sleep 0.1
    done
    [ -s "$number_file" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
    export DISPLAY=":$(cat "$number_file")"
    openbox >"$WORK/openbox.log" 2>&1 &
    WM_PID=$!
    # The window manager is ready once it has claimed the screen.
    for _ in $(seq 100); do
        wmctrl -m >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "openbox did not start"
}

stop_display() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
    [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    return 0
}

# start_askalot NAME [VARIABLE=VALUE...] [-- WRAPPER...]: the program in its window, run by WRAPPER if
# given, standard error in $WORK/NAME.err. Sets APP_PID (the wrapper's when there is one) and APP_WINDOW,
# and gives the window the keyboard focus.
start_askalot() {
    local name="$1" variables=() wrapper=()
    shift
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do variables+=("$1"); shift; done
    [ $# -gt 0 ] && shift && wrapper=("$@")
    env SDL_VIDEODRIVER=x11 "${variables[@]}" "${wrapper[@]}" "$ASKALOT" >"$WORK/$name.out" 2>"$WORK/$name.err" &
    APP_PID=$!
    APP_WINDOW=""
    for _ in $(seq 100); do
        APP_WINDOW="$(xdotool search --name '^Askalot$' 2>/dev/null || true)"
        [ -n "$APP_WINDOW" ] && break
        kill -0 "$APP_PID" 2>/dev/null || fail "$name: askalot ended at start: $(cat "$WORK/$name.err")"
        sleep 0.1
    done
    [ -n "$APP_WINDOW" ] || fail "$name: no askalot window"
    xdotool windowactivate --sync "$APP_WINDOW" >/dev/null 2>&1 || xdotool windowfocus --sync "$APP_WINDOW"
}

window_shot() {  # FILE.ppm
    import -window "$APP_WINDOW" -depth 8 "ppm:$1"
}

# reference NAME KEYS [EVENT [N]]: the headless runner's snapshot of a run on KEYS at its Nth checkpoint of
# EVENT (by default the last "script-end", where the keys run out), as $WORK/NAME.ppm: the screen the
# window must show when the same keys have been typed. The checkpoint's virtual time goes to $WORK/NAME.t.
reference() {
    local name="$1" keys="$2" event="${3:-script-end}" nth="${4:-0}" out="$WORK/headless-$1"
    printf '%s' "$keys" >"$WORK/$name.keys"
    rm -rf "$out"
    local status=0
    "$ASKALOT_HEADLESS" --keys "$WORK/$name.keys" --out "$out" >/dev/null 2>&1 || status=$?
    [ "$status" -eq 3 ] || fail "reference $name: the headless run ended with $status, not at a key wait"
    local entry png
    entry="$(grep "\"event\": \"$event\"" "$out/manifest.jsonl" | { [ "$nth" -gt 0 ] && sed -n "${nth}p" || tail -1; })"
    png="$(sed -n 's/.*"png": "\([0-9]*\.png\)".*/\1/p' <<<"$entry")"
    [ -n "$png" ] || fail "reference $name: no such $event checkpoint"
    sed -n 's/.*"t": \([0-9.]*\).*/\1/p' <<<"$entry" >"$WORK/$name.t"
    convert "$out/$png" "ppm:$WORK/$name.ppm"
}

# wait_for_screen NAME SECONDS [OTHER...]: waits until the window shows the reference NAME (or one of the
# OTHER references), at most SECONDS.
wait_for_screen() {
    local name="$1" limit=$(($(now_ms) + $2 * 1000)) reference
    local references=("$name" "${@:3}")
    while [ "$(now_ms)" -lt "$limit" ]; do
        kill -0 "$APP_PID" 2>/dev/null || fail "$name: askalot ended before showing the screen"
        window_shot "$WORK/shot-$name.ppm"
        for reference in "${references[@]}"; do
            python3 "$E2E_DIR/screen_match.py" "$WORK/shot-$name.ppm" "$WORK/$reference.ppm" && return 0
        done
        sleep 0.2
    done
    python3 "$E2E_DIR/screen_match.py" "$WORK/shot-$name.ppm" "$WORK/$name.ppm" --report
    convert "$WORK/shot-$name.ppm" "$WORK/shot-$name.png"
    fail "$name: the window never showed the headless snapshot (last screenshot: $WORK/shot-$name.png)"
}

type_line() {  # TEXT: typed, then Enter
    xdotool type --delay 15 -- "$1"
    xdotool key Return
}

# expect_exit NAME MS START: askalot must have ended with status 0 within MS milliseconds of START (from
# now_ms), its window gone. Prints the time it took.
expect_exit() {
    local name="$1" limit_ms="$2" start="$3"
    # Ended means a zombie or gone; it is reaped only by the wait below.
    while [ -e "/proc/$APP_PID" ] && ! grep -q '^State:.*Z' "/proc/$APP_PID/status" 2>/dev/null; do
        [ $(($(now_ms) - start)) -gt $((limit_ms * 20 + 2000)) ] && break
        sleep 0.002
    done
    local took=$(($(now_ms) - start)) status=0
    wait "$APP_PID" || status=$?
    APP_PID=""
    echo "$name: ended with status $status after $took ms"
    [ "$status" -eq 0 ] || fail "$name: exit status $status: $(cat "$WORK/$name.err")"
    [ "$took" -le "$limit_ms" ] || fail "$name: took $took ms to end, more than $limit_ms"
    [ -z "$(xdotool search --name '^Askalot$' 2>/dev/null || true)" ] || fail "$name: the window is still there"
}
