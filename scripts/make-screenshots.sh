#!/usr/bin/env bash
# Makes the README's screenshots with the headless runner: a one-question quiz, then the snapshots of the
# colour bursts, the logo, a question screen and the score screen, shown 4:3 as the window shows them; and
# the opening as an animated GIF, recorded with --video.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh imagemagick gifsicle
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target askalot-headless >/dev/null
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
printf '1\nCapitals\nWhat is the capital of France?\nLyon\nParis\nNice\n2\n 2\n   ' > "$run/keys"
build/askalot-headless --keys "$run/keys" --out "$run/out" --clock 09:41:27.50
# The n-th checkpoint of an event in a mode, as its PNG's name.
snapshot() {
  grep "\"event\": \"$1\"" "$run/out/manifest.jsonl" | grep "\"mode\": $2," | sed -n "$3p" |
    sed 's/.*"png": "\([0-9]*\.png\)".*/\1/'
}
show() {
  /usr/bin/convert "$run/out/$1" -filter point -resize 640x480\! "docs/screenshots/$2.png"
}
show "$(snapshot sleep 13 1)" colour-bursts
show "$(snapshot sleep 13 2)" logo
show "$(snapshot sleep 12 1)" welcome
show "$(snapshot line 12 8)" question
show "$(snapshot key 12 3)" score

# The opening: the bursts, the title and the logo, until Ctrl+Break 16.3 s in. The break stop's message is
# on the last frame; it is dropped, and the logo stays two seconds before the loop starts again. gifsicle
# keeps every colour and packs the frames a little tighter still.
printf '<wait 16300><Ctrl+Break>' > "$run/opening-keys"
status=0
build/askalot-headless --keys "$run/opening-keys" --video "$run/opening.gif" --clock 09:41:27.50 || status=$?
[ "$status" -eq 3 ] || { echo "the opening's recording ended with status $status" >&2; exit 1; }
gifsicle --no-warnings -O3 "$run/opening.gif" '#0--3' --delay 200 '#-2' > docs/screenshots/opening.gif
echo "Screenshots written to docs/screenshots/"
