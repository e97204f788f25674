#!/usr/bin/env bash
# Builds the browser version into build/web (wedding.js, wedding.wasm, the
# page's files, the game's files in data/, and their compressed twins):
# installs what is missing (Debian's emscripten and the build tools; lame and
# vorbis-tools make the sounds' web copies, brotli the .br twins), builds the
# libraries from Debian's sources once (scripts/web-libs.sh, cached), then the
# game with the `web` preset. With CI set (as .ci/run sets it) warnings are
# errors, as ./test builds the desktop's.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/apt-missing.sh
install_missing emscripten cmake ninja-build dpkg-dev tcl nlohmann-json3-dev libcli11-dev python3 lame vorbis-tools brotli
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"  # this emscripten's tools need it
WEDDING_WEB_LIBS="$(scripts/web-libs.sh | tail -1)"
export WEDDING_WEB_LIBS
cmake --preset web -DWEDDING_WERROR="$([[ -n "${CI:-}" ]] && echo ON || echo OFF)" >/dev/null
cmake --build --preset web -j "${WEDDING_WEB_JOBS:-$(nproc)}"
echo "web-build: the page is build/web/index.html (serve the folder: scripts/web-serve.sh)"
