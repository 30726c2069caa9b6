#!/usr/bin/env bash
# The window program soaked in random real key events (xdotool) for five minutes: keys during the
# opening's tunes and pauses, random editing and refused keys in every line of a quiz that is written
# over and over (RESTART) and then taken, keys during the verdicts' tones and pauses. It must never end on
# its own, its peak memory at the end must be within 5 % of the peak after the first minute, and a final
# Ctrl+Break (with the key the break waits for) must end it with status 0. Before the break the window must
# show the score screen of the quiz taken, as the headless runner shows it. Prints the memory curve.
#
# Each line is random keys, then Esc (which empties the line), then its text and Enter, so that the quiz
# goes where the soak means it to whatever the random keys did. Left out of the random keys: Enter, Ctrl+C
# and Ctrl+Break (they would end a line or the run), and the window manager's own keys.
#
# Usage: soak.sh ASKALOT ASKALOT_HEADLESS WORK [SECONDS]   (default 300; the last minute takes the quiz)
set -euo pipefail
ASKALOT="$1" ASKALOT_HEADLESS="$2" WORK="$3" SOAK_SECONDS="${4:-300}"
mkdir -p "$WORK"
source "$(dirname "$0")/x_session.sh"
trap stop_display EXIT

# Keys that give no character, editing keys and Ctrl combinations that type or edit.
quiet_keys=(Shift_L Control_L Alt_L Up Down Prior Next F1 F2 F5 F9 F12 shift+F3 ctrl+F6 alt+F7 ctrl+Home
    ctrl+Next shift+Tab alt+q alt+z alt+k)
editing_keys=(Left Right Home End Insert Delete BackSpace Tab ctrl+Left ctrl+Right ctrl+End ctrl+t ctrl+a
    ctrl+b ctrl+f ctrl+k ctrl+n ctrl+r ctrl+u ctrl+j ctrl+g Escape)
characters=(a b c x y z Q W 0 4 5 7 9 comma quotedbl space period minus exclam question eacute udiaeresis)
# While the quiz is taken, the function-key line stays as the instructions left it (off), as in the
# headless run the score screen is held against.
taking_editing_keys=()
for key in "${editing_keys[@]}"; do [ "$key" = ctrl+t ] || taking_editing_keys+=("$key"); done

start_ms=$(now_ms)
elapsed() { echo $((($(now_ms) - start_ms) / 1000)); }
pick() { local -n list=$1; echo "${list[RANDOM % ${#list[@]}]}"; }
pause_ms() { sleep "$(awk -v ms="$1" 'BEGIN { printf "%.3f", ms / 1000 }')"; }

alive() { kill -0 "$APP_PID" 2>/dev/null && ! grep -q '^State:.*Z' "/proc/$APP_PID/status" 2>/dev/null; }
peak_kb() { awk '/^VmHWM/ { print $2 }' "/proc/$APP_PID/status"; }
rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$APP_PID/status"; }

# The memory curve: one sample every 10 s, from the program's own status file.
curve=()
next_sample=0
baseline=""
sample() {
    alive || fail "soak: askalot ended on its own after $(elapsed) s: $(cat "$WORK/soak.err")"
    local now
    now=$(elapsed)
    [ "$now" -ge "$next_sample" ] || return 0
    curve+=("$now s: peak $(peak_kb) kB, resident $(rss_kb) kB")
    [ -z "$baseline" ] && [ "$now" -ge 60 ] && baseline=$(peak_kb)
    next_sample=$((now + 10))
}

# COUNT random keys, each after 20 to 120 ms, from the lists named.
random_keys() {
    local count="$1" i list
    shift
    for ((i = 0; i < count; i++)); do
        list="${*:$((RANDOM % $# + 1)):1}"
        xdotool key "$(pick "$list")"
        pause_ms $((20 + RANDOM % 100))
    done
    sample
}

# A line of the dialogue: random keys (from the lists named, by default all), Esc, TEXT, Enter.
line() {
    local text="$1"
    shift
    [ $# -gt 0 ] || set -- quiet_keys editing_keys characters
    random_keys $((RANDOM % 8)) "$@"
    xdotool key Escape
    [ -z "$text" ] || xdotool type --delay 20 -- "$text"
    xdotool key Return
    pause_ms 100
}

# A key prompt: random keys that give no character (there may be a tone or a pause under way), then a key.
key_prompt() {
    random_keys $((RANDOM % 6)) quiet_keys
    xdotool type k
    pause_ms 150
}

start_display
start_askalot soak SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null

# The opening: its tunes, pauses and sleeps, under random keys; the characters typed ahead are cleared by
# the count line's Esc.
while [ "$(elapsed)" -lt 35 ]; do random_keys 5 quiet_keys characters editing_keys; done

# Writing, over and over: a pass of ten questions ends in RESTART while there is time for another; the
# last pass writes three and leaves about a minute for taking them.
take_at=$((SOAK_SECONDS - 75))
passes=0
while :; do
    passes=$((passes + 1))
    questions=10
    [ "$(elapsed)" -ge "$take_at" ] && questions=3
    line "$questions"
    line "\"Soak, pass $passes\""
    answers=()
    k=1
    restarted=false
    while [ "$k" -le "$questions" ]; do
        if [ "$questions" -eq 10 ] && { [ "$k" -eq 10 ] || [ $((RANDOM % 12)) -eq 0 ]; }; then
            line RESTART
            restarted=true
            break
        fi
        if [ "$k" -ge 2 ] && [ $((RANDOM % 10)) -eq 0 ]; then
            line BACK
            k=$((k - 1))
            continue
        fi
        line "Question $k of pass $passes?"
        line "\"First, of $k\""
        line "Second"
        line "Third ü"
        [ $((RANDOM % 4)) -eq 0 ] && line 7
        answers[k]=$((1 + RANDOM % 3))
        line "${answers[k]}"
        k=$((k + 1))
    done
    $restarted || break
done
echo "soak: $passes passes of writing, the last one taken from $(elapsed) s"

# Taking: keys during the instructions' sleeps and pause, each selection, keys during the verdict's tones
# and pause.
key_prompt
reference_keys=$'3\nT\n'
taking_keys=k
for ((k = 1; k <= 3; k++)); do
    reference_keys+=$'Q\na\nb\nc\n'"${answers[k]}"$'\n'
    selection=$((1 + RANDOM % 3))
    taking_keys+="$selection"$'\nk'
    line "$selection" quiet_keys taking_editing_keys characters
    key_prompt
done
reference score "$reference_keys$taking_keys"
# The score screen waits for a key, which would lead on to the closing screen: only keys without a
# character until the time is up.
while [ "$(elapsed)" -lt "$SOAK_SECONDS" ]; do random_keys 5 quiet_keys; done
sample
final_peak=$(peak_kb)
window_shot "$WORK/soak-score.ppm"
python3 "$E2E_DIR/screen_match.py" "$WORK/soak-score.ppm" "$WORK/score.ppm" --report ||
    fail "soak: the window does not show the score screen of the quiz taken"

xdotool key ctrl+Pause
pause_ms 300
xdotool type k  # the score screen's key read returns; the break check after it stops the program
pause_ms 700
window_shot "$WORK/soak-break.ppm"
convert "$WORK/soak-score.ppm" "$WORK/soak-score.png"
convert "$WORK/soak-break.ppm" "$WORK/soak-break.png"
xdotool type k  # the key that "Hit any key to return to system" waits for
expect_exit soak 2000 "$(now_ms)"

echo "soak: memory curve"
printf '  %s\n' "${curve[@]}"
[ -n "$baseline" ] || fail "soak: no sample after the first minute"
echo "soak: peak $baseline kB after the first minute, $final_peak kB at the end"
[ $((final_peak * 100)) -le $((baseline * 105)) ] || fail "soak: the peak memory grew by more than 5 %"
echo "soak: passed"
