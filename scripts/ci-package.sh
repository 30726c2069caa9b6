#!/usr/bin/env bash
# The Debian package as a user gets it: built with CPack, installed with apt, checked by
# desktop-file-validate and lintian (errors fail), and the installed headless runner taken through a
# whole quiz.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build-package}

# file: CPack reads the programs with it to work out their libraries.
scripts/install-deps.sh desktop-file-utils lintian file
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DASKALOT_TESTS=OFF
cmake --build "$build" -j "$(nproc)"
rm -f "$build"/askalot_*.deb
(cd "$build" && cpack -G DEB)
debs=("$build"/askalot_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "expected one package, found: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}
dpkg-deb --info "$deb"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
# apt takes a local package only by a path with a slash in it.
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq -o DPkg::Lock::Timeout=600 --reinstall "./$deb"

desktop-file-validate /usr/share/applications/askalot.desktop
lintian --fail-on error "$deb"

# One question, answered right, then the keys for the verdict, the score and the closing screen.
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
printf '1\nCapitals\nThe capital of France?\nLyon\nParis\nNice\n2\nk2\nkkk' |
  /usr/bin/askalot-headless --keys - --out "$out" || status=$?
if [ "$status" -ne 0 ]; then
  echo "askalot-headless ended with status $status, not 0" >&2
  exit 1
fi
tail -n 1 "$out/manifest.jsonl" | grep -q '"event": "exit"' || { echo "the run did not reach its end" >&2; exit 1; }
[ -s "$out/audio.wav" ] || { echo "the run wrote no sound" >&2; exit 1; }
echo "The package installs, validates and runs."
