#!/usr/bin/env bash
# A whole one-question quiz in the real window, typed with X key events, the sound captured by SDL's disk
# audio driver:
#   - the digit of the count is pressed during the six-second sleep of the input-notes screen: it ends the
#     sleep and is typed ahead into the count answer;
#   - the count prompt, the question screen, the score screen and the closing screen must show the same
#     text in the same cells as the headless runner's snapshots of the same keys;
#   - the last key ends the program with status 0 at once, window and process gone;
#   - the captured samples hold the feedback tones and the closing tune at their pitches and lengths.
#
# Usage: quiz_in_window.sh ASKALOT ASKALOT_HEADLESS WORK
set -euo pipefail
ASKALOT="$1" ASKALOT_HEADLESS="$2" WORK="$3"
mkdir -p "$WORK"
source "$(dirname "$0")/x_session.sh"
trap stop_display EXIT

# The keys, as the headless runner's script: the count digit lands in the notes screen's sleep (it begins
# at 24 s of virtual time).
count_keys='<wait 26000>1'
authoring_keys=$'\nCapitals\nWhat is the capital of France?\nParis\nRome\nBerlin\n1\nk'
reference notes "$count_keys" sleep  # its last sleep: the notes screen
reference count "$count_keys"
reference question "$count_keys$authoring_keys"
reference score "$count_keys$authoring_keys"$'1\nk'
reference closing "$count_keys$authoring_keys"$'1\nkk'

start_display
start_askalot quiz SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/quiz-audio.raw"

wait_for_screen notes 40
typed=$(now_ms)
xdotool type 1
wait_for_screen count 5
# The six-second sleep had hardly begun: the key ended it at once.
took=$(($(now_ms) - typed))
echo "quiz: the count prompt came $took ms after the key typed in the notes screen's sleep"
[ "$took" -lt 2000 ] || fail "quiz: the key did not end the sleep"

xdotool key Return
for line in Capitals 'What is the capital of France?' Paris Rome Berlin 1; do type_line "$line"; done
xdotool type k
wait_for_screen question 15

type_line 1
xdotool type k
wait_for_screen score 10

xdotool type k
wait_for_screen closing 15
xdotool type k
expect_exit quiz 1000 "$(now_ms)"

[ ! -s "$WORK/quiz.err" ] || fail "quiz: messages on standard error: $(cat "$WORK/quiz.err")"
python3 "$(dirname "$0")/audio_check.py" "$WORK/quiz-audio.raw" closing-tune correct-tones
echo "quiz in the window: passed"
