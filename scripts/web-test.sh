#!/usr/bin/env bash
# The page's tests in Debian's Chromium: builds the page and the headless runner first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web-build.sh
export ASKALOT_SITE=${WEB_BUILD:-build-web}/site
export ASKALOT_HEADLESS=${NATIVE_BUILD:-build}/askalot-headless
node --test web/test/*.test.mjs
