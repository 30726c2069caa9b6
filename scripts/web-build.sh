#!/usr/bin/env bash
# Builds the web page into build-web/site/: the font baker and the icons natively (they read the build
# machine's fonts), then the program with Emscripten. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
NATIVE_BUILD=${NATIVE_BUILD:-build}
WEB_BUILD=${WEB_BUILD:-build-web}
JOBS=${JOBS:-$(nproc)}
# ffmpeg reads back the videos that the page saves.
scripts/install-deps.sh emscripten chromium python3 ffmpeg
# npm comes with the node of these machines; where node is Debian's, it is a package of its own.
command -v npm > /dev/null || scripts/install-deps.sh npm
# The pinned test packages (puppeteer-core drives Debian's Chromium; it downloads no browser).
if [ ! web/node_modules/.package-lock.json -nt web/package-lock.json ]; then
  npm ci --prefix web --no-audit --no-fund
fi
cmake -S . -B "$NATIVE_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$NATIVE_BUILD" -j "$JOBS" --target bake_font askalot_window_icon askalot-headless
# emcc's optimizer loads Debian's acorn, which node does not look for by itself.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B "$WEB_BUILD" -DCMAKE_BUILD_TYPE=MinSizeRel -DASKALOT_NATIVE_BUILD="$(realpath "$NATIVE_BUILD")" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="/usr/bin/node;--no-experimental-fetch" > /dev/null
cmake --build "$WEB_BUILD" -j "$JOBS"
echo "The page is in $WEB_BUILD/site/"
