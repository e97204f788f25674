#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the game need.
# Safe to run again: it only asks apt for what is missing.
set -euo pipefail

BUILD_PKGS=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libsqlite3-dev libcurl4-openssl-dev
  nlohmann-json3-dev libpugixml-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libegl-mesa0 libgl1-mesa-dri libegl-dev libgl-dev
  xvfb xauth
  openjdk-17-jdk-headless
  # clang and its runtime with libFuzzer: the fuzz targets (fuzz/run)
  clang libclang-rt-14-dev
)
# Only needed to regenerate the committed assets (tools/assets/build).
ASSET_PKGS=(librsvg2-bin sox libsox-fmt-mp3 espeak-ng lame python3 fonts-comic-neue)

want=("${BUILD_PKGS[@]}")
if [[ "${1:-}" == "--assets" ]]; then want+=("${ASSET_PKGS[@]}"); fi

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""; [[ $(id -u) -ne 0 ]] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
