#!/usr/bin/env bash
# CI's part for the web page: its build with Emscripten and its tests in a real browser.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
scripts/web-test.sh
echo "web: built and tested in $((SECONDS - started)) s"
