#!/usr/bin/env bash
# Serves the built page (build-web/site/) on 127.0.0.1; any static web server would do.
set -euo pipefail
cd "$(dirname "$0")/.."
SITE=${WEB_BUILD:-build-web}/site
PORT=${PORT:-8000}
[ -f "$SITE/index.html" ] || { echo "No page in $SITE: run make web first" >&2; exit 1; }
echo "Askalot is at http://127.0.0.1:$PORT/ (Ctrl+C stops the server)"
exec python3 -m http.server "$PORT" --bind 127.0.0.1 --directory "$SITE"
