#!/usr/bin/env bash
# Builds the browser version into build/web (wedding.js, wedding.wasm,
# wedding.data, index.html, page.js): installs what is missing (Debian's
# emscripten and the build tools), builds the libraries from Debian's sources
# once (scripts/web-libs.sh, cached), then the game with the `web` preset.
set -euo pipefail
cd "$(dirname "$0")/.."
need=(emscripten cmake ninja-build dpkg-dev tcl nlohmann-json3-dev libcli11-dev python3)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f '${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  echo "web-build: installing ${missing[*]}"
  $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"  # this emscripten's tools need it
WEDDING_WEB_LIBS="$(scripts/web-libs.sh | tail -1)"
export WEDDING_WEB_LIBS
cmake --preset web >/dev/null
cmake --build --preset web -j "${WEDDING_WEB_JOBS:-$(nproc)}"
echo "web-build: the page is build/web/index.html (serve the folder: scripts/web-serve.sh)"
