#!/usr/bin/env bash
# The browser build tested in real browsers (what CI runs): builds it
# (scripts/web-build.sh), serves it on 127.0.0.1 and drives Debian's Chromium
# with playwright-core, and Debian's Firefox ESR (puppeteer-core) and WebKitGTK
# (its WebKitWebDriver, on a virtual display, with a PulseAudio null sink to
# play into); the npm drivers never download a browser:
#   web/tests/trace.test.mjs  the page's headless autoplay gives the desktop's trace for the same seed
#   web/tests/smoke.test.mjs  a window: sound after the first touch, the sound button, play, the tailor
#                             shop, the settings kept for the next visit, a photo downloaded
#   web/tests/input.test.mjs  a finger taps once (no made-up mouse taps), the back gesture and Escape
#   web/tests/phone.test.mjs  a phone: sound after a finger's tap (the standard's activation rule), the
#                             screen's pixels, full screen, a hidden page silent, the turn picture upright
#   web/tests/store.test.mjs  IndexedDB holds a whole settings store, a damaged one moved aside, none at all
#   web/tests/offline.test.mjs installable, a new build whole or not at all, a reload with the server gone
#   web/tests/feed.test.mjs   the sample promotion feed from another site, through fetch
#   web/tests/parents.test.mjs a parent on a phone, by touch: the gate, the corner, a level started, the
#                             album's photo downloaded, all sound off; the corner's pictures that come late
#   web/tests/packages.test.mjs  each level from its own packages; a level and the music that come late;
#                                a level asked early fetched before the rest of the line
#   web/tests/load.test.mjs   a first visit at 1.6 and 9 Mbit/s: prints the bytes and the time to the first frame
#                             (and to the parents' corner's pictures behind it)
#   web/tests/sounds.test.mjs the sounds through the web build's own decoder and mixer, in node
#   web/tests/engines.test.mjs Firefox ESR and WebKitGTK: the menu, play and its sound, the settings
#                             kept through a reload, the headless trace
# Pictures and the page's trace go to out/web-tests/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/apt-missing.sh
want=(chromium firefox-esr webkit2gtk-driver xvfb pulseaudio gstreamer1.0-pulseaudio)
# Node.js and npm may come from elsewhere than Debian: any on PATH will do.
command -v node >/dev/null || want+=(nodejs)
command -v npm >/dev/null || want+=(npm)
install_missing "${want[@]}"
scripts/web-build.sh
cmake --build --preset web --target sound_probe >/dev/null  # the sound test's probe
# The desktop program the trace is compared with (./test has built it in CI).
# Built here, it needs the player's set of packages, and the build leaves the
# tests out until the test set is there (as ./play does).
if [[ -z "${WEDDING_NATIVE:-}" && ! -x build/release/wedding ]]; then
  scripts/install-deps.sh
  configure=()
  dpkg-query -W -f='${Status}' libgtest-dev 2>/dev/null | grep -q "install ok installed" ||
    configure=(-DWEDDING_BUILD_TESTS=OFF -DWEDDING_BUILD_BENCH=OFF)
  cmake --preset release "${configure[@]}" >/dev/null
  cmake --build --preset release -j "$(nproc)" --target wedding
fi
(cd web/tests && npm ci --no-audit --no-fund --loglevel=error)
cd web/tests
# The browser tests mostly wait (a menu's intro, a level's timings): three files at a time even
# on two cores (there, half the time of one at a time, and they pass alike).
exec node --test --test-concurrency="$(( $(nproc) > 4 ? $(nproc) - 1 : 3 ))"
