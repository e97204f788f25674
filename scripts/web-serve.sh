#!/usr/bin/env bash
# Builds the browser version (scripts/web-build.sh) and serves it on this
# machine as a host should (scripts/web-serve.py: the compressed twins with
# Content-Encoding, the caching; README, "In a browser"): open the address it
# prints in a browser.
#   scripts/web-serve.sh [PORT]     (default 8080; WEDDING_WEB_HOST=0.0.0.0 to reach it from a phone)
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8080}"
host="${WEDDING_WEB_HOST:-127.0.0.1}"
scripts/web-build.sh
echo "Wedding Story (Ctrl-C stops the server):"
exec python3 scripts/web-serve.py --host "$host" --port "$port" build/web
