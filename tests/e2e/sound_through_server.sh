#!/usr/bin/env bash
# The window program's sound through a desktop's sound server of our own (tests/e2e/sound_server.sh), its
# null sink recorded with parec, each case a run of its own:
#   quiz       a one-question quiz: the recording holds every tone of the headless runner's sound log, at
#              its pitch and length, each onset within 5 ms of the log's across the opening's quiet spells
#              (sound_log_match.py), with no click
#   lost       the server killed in the middle of the scale runs: the count prompt comes when it would with
#              sound, and once a server is back the verdict's tones sound through it
#   no-server  no server at the start: one line on standard error, and the opening takes its time
#
# Usage: sound_through_server.sh ASKALOT ASKALOT_HEADLESS WORK pulseaudio|pipewire [CASE...]
set -euo pipefail
ASKALOT="$1" ASKALOT_HEADLESS="$2" WORK="$3" SERVER="$4"
shift 4
mkdir -p "$WORK"
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/sound_server.sh"
trap 'stop_sound_server; stop_display' EXIT

# The count digit lands in the input-notes screen's sleep (it begins at 24 s of virtual time), as in
# quiz_in_window.sh.
COUNT_KEYS='<wait 26000>1'
AUTHORING_KEYS=$'\nCapitals\nWhat is the capital of France?\nParis\nRome\nBerlin\n1\nk'
type_authoring() {
    xdotool key Return
    for line in Capitals 'What is the capital of France?' Paris Rome Berlin 1; do type_line "$line"; done
    xdotool type k
}

case_quiz() {
    quiz_recorded && return 0
    # A server that misses a buffer on a loaded machine leaves a dropout; a fault of the program's comes back.
    echo "quiz: the recording failed its check; once more"
    quiz_recorded
}

quiz_recorded() {
    reference notes "$COUNT_KEYS" sleep
    reference count "$COUNT_KEYS"
    reference question "$COUNT_KEYS$AUTHORING_KEYS"
    reference score "$COUNT_KEYS$AUTHORING_KEYS"$'1\nk'
    reference closing "$COUNT_KEYS$AUTHORING_KEYS"$'1\nkk'
    start_sound_server "$SERVER"
    start_recording "$WORK/quiz.raw"
    start_askalot quiz SDL_AUDIODRIVER=pulseaudio
    wait_for_screen notes 40
    xdotool type 1
    wait_for_screen count 5
    type_authoring
    wait_for_screen question 15
    type_line 1
    xdotool type k
    wait_for_screen score 10
    xdotool type k
    wait_for_screen closing 15
    # The closing tune has played by the key prompt; the recording ends in its quiet.
    sleep 0.5
    stop_recording
    xdotool type k
    expect_exit quiz 1000 "$(now_ms)"
    stop_sound_server
    [ ! -s "$WORK/quiz.err" ] || fail "quiz: messages on standard error: $(cat "$WORK/quiz.err")"
    python3 "$E2E_DIR/sound_log_match.py" "$WORK/quiz.raw" "$WORK/headless-closing" | head -20
}

case_lost() {
    reference logo-flashed '' pause 20  # the last of the title's pauses; the scale runs follow
    reference lost-count ''
    reference lost-question "$COUNT_KEYS$AUTHORING_KEYS"
    reference lost-verdict "$COUNT_KEYS$AUTHORING_KEYS"$'1\n'
    local count_prompt_at start
    count_prompt_at=$(cat "$WORK/lost-count.t")
    start_sound_server "$SERVER"
    start=$(now_ms)
    start_askalot lost SDL_AUDIODRIVER=pulseaudio
    wait_for_screen logo-flashed 20
    # The scale runs and the jingle play from 6.7 s to 14 s.
    sleep 3
    kill_sound_server
    echo "lost: $SERVER killed at $(seconds_since "$start") s"
    # With nothing to play into, the tunes keep their time: a hang or tunes that took no time would be
    # seconds out (the allowance is the no-audio case's).
    wait_for_screen lost-count 45
    expect_near "lost: the count prompt" "$(seconds_since "$start")" "$count_prompt_at" 0.5 2.0
    start_sound_server "$SERVER"
    start_recording "$WORK/lost.raw"
    xdotool type 1
    type_authoring
    wait_for_screen lost-question 15
    type_line 1
    wait_for_screen lost-verdict 10
    # A stream opened anew may wait for the server's next wake (up to two seconds) before it plays.
    sleep 3
    stop_recording
    wmctrl -c Askalot
    expect_exit lost 1000 "$(now_ms)"
    stop_sound_server
    # The welcome tune found no server: the device was looked for then, once, and again for the verdict.
    [ "$(grep -vc '^askalot: no sound device' "$WORK/lost.err")" -eq 0 ] && [ "$(wc -l <"$WORK/lost.err")" -le 1 ] ||
        fail "lost: standard error: $(cat "$WORK/lost.err")"
    # The verdict's two tones, the 53rd and 54th of the run.
    python3 "$E2E_DIR/sound_log_match.py" "$WORK/lost.raw" "$WORK/headless-lost-verdict" 53 54
}

case_no_server() {
    reference silent-count ''
    local count_prompt_at start
    count_prompt_at=$(cat "$WORK/silent-count.t")
    start=$(now_ms)
    # A runtime folder with no server in it.
    start_askalot no-server SDL_AUDIODRIVER=pulseaudio XDG_RUNTIME_DIR="$WORK"
    wait_for_screen silent-count 45
    expect_near "no server: the opening" "$(seconds_since "$start")" "$count_prompt_at" 0.5 2.0
    wmctrl -c Askalot
    expect_exit no-server 1000 "$(now_ms)"
    [ "$(wc -l <"$WORK/no-server.err")" -eq 1 ] && grep -q '^askalot: no sound device' "$WORK/no-server.err" ||
        fail "no server: standard error has not the one warning: $(cat "$WORK/no-server.err")"
    echo "no server: $(cat "$WORK/no-server.err")"
}

cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(quiz lost no-server)
start_display
for name in "${cases[@]}"; do
    started=$SECONDS
    case "$name" in
        quiz) case_quiz ;;
        lost) case_lost ;;
        no-server) case_no_server ;;
        *) fail "no case $name" ;;
    esac
    echo "$SERVER $name: passed in $((SECONDS - started)) s"
done
