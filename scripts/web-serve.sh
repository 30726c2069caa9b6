#!/usr/bin/env bash
# Serves the built page (build-web/site/) on 127.0.0.1 as a static web host would: compressed, revalidated.
set -euo pipefail
cd "$(dirname "$0")/.."
SITE=${WEB_BUILD:-build-web}/site
PORT=${PORT:-8000}
[ -f "$SITE/index.html" ] || { echo "No page in $SITE: run make web first" >&2; exit 1; }
exec node web/serve-site.mjs "$SITE" "$PORT"
