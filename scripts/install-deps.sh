#!/usr/bin/env bash
# Installs the Debian packages the project needs, in sets, so a player gets
# only what building and playing the game takes:
#
#   scripts/install-deps.sh            building and playing (./play)
#   scripts/install-deps.sh --test     ... and testing: the tests, sanitizers,
#                                      fuzzers, benchmarks, the host bridge's
#                                      JDK, Xvfb, the package checks (./test)
#   scripts/install-deps.sh --assets   ... and the asset toolchain
#                                      (tools/assets/build)
#
# The options combine. Safe to run again: it only asks apt for what is missing.
set -euo pipefail

# Building and playing: the compiler, the libraries the game links, and Mesa
# for the OpenGL surface (a window, or the headless demo's offscreen one).
PLAY_PKGS=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libsqlite3-dev libcurl4-openssl-dev
  nlohmann-json3-dev libpugixml-dev libcli11-dev
  libegl-mesa0 libgl1-mesa-dri libegl-dev libgl-dev
)
# What testing adds.
TEST_PKGS=(
  git
  libgtest-dev libgmock-dev libbenchmark-dev
  # the window under a virtual display
  xvfb xauth
  # the host bridge's tests run a Java VM in the test process
  openjdk-17-jdk-headless
  # clang and its runtime with libFuzzer: the fuzz targets (fuzz/run)
  clang libclang-rt-14-dev
  # the package: CPack's DEB generator (file, dpkg-shlibdeps) and the checks
  # of the desktop entry and the AppStream metainfo
  file dpkg-dev desktop-file-utils appstream
  # the sound test's loudness meter (libebur128, about 100 kB installed)
  libebur128-dev
)
# Only needed to regenerate the committed assets (tools/assets/build; it checks
# the sound tools' versions against tools/assets/sound-tools.json).
ASSET_PKGS=(librsvg2-bin optipng python3 fonts-comic-neue fonts-dejavu-core
  sox libsox-fmt-mp3 lame libebur128-1 libmpg123-0 festival festvox-us-slt-hts htsengine
  fluidsynth fluid-soundfont-gm sonic-pi-samples
  pocketsphinx pocketsphinx-en-us)

want=("${PLAY_PKGS[@]}")
for arg in "$@"; do
  case "$arg" in
    --test) want+=("${TEST_PKGS[@]}") ;;
    --assets) want+=("${ASSET_PKGS[@]}") ;;
    *) echo "usage: $0 [--test] [--assets]" >&2; exit 2 ;;
  esac
done

source "$(dirname "$0")/apt-missing.sh"
install_missing "${want[@]}"
