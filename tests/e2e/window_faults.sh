#!/usr/bin/env bash
# The window program's faults, each a run of its own:
#   no-display     no X display: a clear message, exit status 1
#   no-audio       no audio device: one warning, and the whole quiz takes the time it takes with sound
#   close-*        the window closed through the window manager during a tune, a busy pause and a line
#                  input: exit status 0 within 100 ms, the audio file closed and the audio thread ended
#                  before the process exits
#   break          Ctrl+Break as a real key at the key read after a wrong answer: held back until the key
#                  that follows, then "*Break*" as the headless runner shows it, and status 0 after a key;
#                  the wrong answer's 40 Hz tone in the captured sound
#   flood          10,000 key presses during the opening's tunes: no crash, memory bounded, the count
#                  prompt gets the first 15 presses in order
#
# Usage: window_faults.sh ASKALOT ASKALOT_HEADLESS WORK [CASE...]   (all cases when none is named)
set -euo pipefail
ASKALOT="$1" ASKALOT_HEADLESS="$2" WORK="$3"
shift 3
mkdir -p "$WORK"
source "$(dirname "$0")/x_session.sh"
trap stop_display EXIT

case_no_display() {
    local unused=":$((${DISPLAY#:} + 50))" variant
    for variant in "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER" "DISPLAY=$unused SDL_VIDEODRIVER=x11" \
        "SDL_VIDEODRIVER=dummy"; do
        local status=0
        # shellcheck disable=SC2086
        env $variant "$ASKALOT" >/dev/null 2>"$WORK/no-display.err" || status=$?
        [ "$status" -eq 1 ] || fail "no display ($variant): exit status $status, not 1"
        [ "$(wc -l <"$WORK/no-display.err")" -eq 1 ] && grep -q '^askalot: cannot open a window' "$WORK/no-display.err" ||
            fail "no display ($variant): $(cat "$WORK/no-display.err")"
        echo "no display ($variant): status 1, $(cat "$WORK/no-display.err")"
    done
}

case_no_audio() {
    reference silent-count ''
    reference silent-score "$QUIZ_KEYS"$'k1\nk'
    reference silent-closing "$QUIZ_KEYS"$'k1\nkk'
    # The headless run's times, in virtual seconds: the count prompt of a run without keys, and from the
    # score screen's key to the closing screen's key prompt (the closing tune and its three seconds).
    local count_prompt_at closing_after_score start
    count_prompt_at=$(cat "$WORK/silent-count.t")
    closing_after_score=$(awk '{ printf "%.2f", $1 - score }' score="$(cat "$WORK/silent-score.t")" "$WORK/silent-closing.t")
    start=$(now_ms)
    # ALSA with a card that does not exist: the device does not open.
    start_askalot no-audio SDL_AUDIODRIVER=alsa AUDIODEV=hw:99
    wait_for_screen silent-count 45
    # On top of the program's own time: its start, and up to a poll of the screen (about 0.6 s). Tunes
    # that took no time, or twice theirs, would be seconds out.
    expect_near "no audio: the opening" "$(seconds_since "$start")" "$count_prompt_at" 0.5 2.0
    type_quiz
    type_line 1
    xdotool type k
    wait_for_screen silent-score 10
    start=$(now_ms)
    xdotool type k
    wait_for_screen silent-closing 15
    expect_near "no audio: the closing tune and wait" "$(seconds_since "$start")" "$closing_after_score" 0.5 1.2
    xdotool type k
    expect_exit no-audio 1000 "$(now_ms)"
    [ "$(wc -l <"$WORK/no-audio.err")" -eq 1 ] && grep -q '^askalot: no sound device' "$WORK/no-audio.err" ||
        fail "no audio: standard error has not the one warning: $(cat "$WORK/no-audio.err")"
    echo "no audio: $(cat "$WORK/no-audio.err")"
}

# close_and_check NAME: closes the window through the window manager, then checks the end.
close_and_check() {
    local name="$1"
    # Timed from when the request is on its way: wmctrl's own start is not the program's.
    wmctrl -c Askalot
    # The goal is 100 ms (50-90 ms measured under strace); the check allows for a loaded CI machine and
    # still catches a run that hangs on its way out.
    expect_exit "$name" 300 "$(now_ms)"
    python3 "$E2E_DIR/audio_thread_end.py" "$WORK/$name.strace" "$WORK/$name-audio.raw"
}

start_traced() {  # NAME: the program under strace, which sees the audio file and the threads end
    local name="$1"
    start_askalot "$name" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/$name-audio.raw" -- \
        strace -f -q --seccomp-bpf -e trace=openat,write,close,exit,exit_group -e signal=none \
        -o "$WORK/$name.strace"
}

case_close_during_tune() {
    reference logo-flashed '' pause 20  # the last of the title's pauses: the logo, the title in light blue
    start_traced close-tune
    wait_for_screen logo-flashed 20
    # The title flashes end by 6.6 s; the scale runs and the jingle play on until 14 s.
    sleep 3
    close_and_check close-tune
    python3 "$E2E_DIR/audio_check.py" "$WORK/close-tune-audio.raw" ends-in-a-tune
}

case_close_during_pause() {
    # The first two of the title's twenty pauses: the title in red, then in light blue. The logo is seen
    # within a poll of its drawing, at 4.7 s, well before the flashes end at 6.6 s and the tunes begin.
    reference logo-red '' pause 1
    reference logo-blue '' pause 2
    start_traced close-pause
    wait_for_screen logo-red 20 logo-blue
    close_and_check close-pause
    python3 "$E2E_DIR/audio_check.py" "$WORK/close-pause-audio.raw" ends-in-silence
}

case_close_during_line_input() {
    reference count-prompt ''
    start_traced close-line
    wait_for_screen count-prompt 45
    close_and_check close-line
}

case_break() {
    reference verdict "$QUIZ_KEYS"$'k3\n'
    reference break "$QUIZ_KEYS"$'k3\n<Ctrl+Break>k'
    reference count-prompt ''
    start_askalot break SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/break-audio.raw"
    wait_for_screen count-prompt 45
    type_quiz
    type_line 3
    wait_for_screen verdict 10
    # The key read does not act on the break; the check after the key that follows does.
    xdotool key ctrl+Pause
    sleep 0.5
    window_shot "$WORK/break-held.ppm"
    python3 "$E2E_DIR/screen_match.py" "$WORK/break-held.ppm" "$WORK/verdict.ppm" ||
        fail "break: the key read acted on the break before a key came"
    xdotool type k
    wait_for_screen break 5
    xdotool type x
    expect_exit break 1000 "$(now_ms)"
    python3 "$E2E_DIR/audio_check.py" "$WORK/break-audio.raw" wrong-tone
}

case_flood() {
    local digits
    digits="$(python3 -c 'print("0123456789" * 1000, end="")')"
    reference logo-flashed '' pause 20
    reference flooded "<wait 9000>${digits:0:15}"
    start_askalot flood
    wait_for_screen logo-flashed 20
    sleep 1
    # The peak memory before and after, both on the logo screen: the count prompt's larger picture would
    # add its own.
    local before after started
    before=$(awk '/^VmHWM/ { print $2 }' "/proc/$APP_PID/status")
    started=$(now_ms)
    xdotool type --delay 0 "$digits"
    echo "flood: 10000 presses sent in $(seconds_since "$started") s"
    sleep 0.5
    after=$(awk '/^VmHWM/ { print $2 }' "/proc/$APP_PID/status")
    echo "flood: peak memory $before kB before, $after kB after"
    [ $((after - before)) -lt 4096 ] || fail "flood: the peak memory grew by $((after - before)) kB"
    wait_for_screen flooded 45
    wmctrl -c Askalot
    expect_exit flood 1000 "$(now_ms)"
}

# The keys of a one-question quiz from the count prompt to the intro's key.
QUIZ_KEYS=$'1\nCapitals\nWhat is the capital of France?\nParis\nRome\nBerlin\n1\n'
type_quiz() {
    for line in 1 Capitals 'What is the capital of France?' Paris Rome Berlin 1; do type_line "$line"; done
    xdotool type k
}

cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(no-display no-audio close-tune close-pause close-line break flood)
start_display
for name in "${cases[@]}"; do
    started=$SECONDS
    case "$name" in
        no-display) case_no_display ;;
        no-audio) case_no_audio ;;
        close-tune) case_close_during_tune ;;
        close-pause) case_close_during_pause ;;
        close-line) case_close_during_line_input ;;
        break) case_break ;;
        flood) case_flood ;;
        *) fail "no case $name" ;;
    esac
    echo "window fault $name: passed in $((SECONDS - started)) s"
done
