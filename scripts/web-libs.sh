#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_image, SDL2_mixer,
# SQLite, pugixml) with Debian's emscripten from Debian's own sources, once:
# the result goes into a cache folder named after the source versions and this
# script, and later runs find it there. Emscripten's ports would download from
# outside, which this machine cannot do.
#
# The sources come through a private deb-src list (the system's own mirrors,
# as source lines) kept in a temporary folder: the system's apt configuration
# and lists are left as they were.
#
# Prints the cache folder on its last line. Needs emscripten, dpkg-dev and tcl
# (scripts/web-build.sh installs them).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cache_root="${WEDDING_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/wedding-web}"
jobs="${WEDDING_WEB_JOBS:-$(nproc)}"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"  # this emscripten's own tools need it

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# --- a private apt for sources -------------------------------------------
mkdir -p "$work/apt/sources.d" "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src"
for f in /etc/apt/sources.list.d/*.sources; do
  [[ -e "$f" ]] || continue
  sed -E 's/^Types:.*$/Types: deb-src/' "$f" >"$work/apt/sources.d/$(basename "$f")"
done
if [[ -f /etc/apt/sources.list ]]; then
  sed -n -E 's/^deb[[:space:]]+/deb-src /p' /etc/apt/sources.list >"$work/apt/sources.list"
else
  : >"$work/apt/sources.list"
fi
apt_opts=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=$work/apt/sources.d"
  -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache" -o "Debug::NoLocking=1"
  -o "APT::Sandbox::User=root")
apt-get "${apt_opts[@]}" -qq update
packages=(libsdl2 libsdl2-image libsdl2-mixer sqlite3 pugixml)
versions=""
for p in "${packages[@]}"; do
  v="$(apt-cache "${apt_opts[@]}" showsrc --only-source "$p" | sed -n 's/^Version: //p' | sort -V | tail -1)"
  [[ -n "$v" ]] || { echo "web-libs: no source package $p in the system's mirrors" >&2; exit 1; }
  versions+="$p=$v "
done
# The header-only libraries come from the system's own -dev packages.
headers="$(dpkg-query -W -f '${Package}=${Version} ' nlohmann-json3-dev libcli11-dev)"
# (sed, not head, takes the first lines: head can close the pipe while emcc still writes,
# and pipefail makes that a failed run)
key="$( (echo "$versions $headers"; cat "$0"; emcc --version | sed -n 1p) | sha256sum | cut -c1-16)"
out="$cache_root/libs-$key"
if [[ -f "$out/done" ]]; then
  echo "web-libs: cached ($versions)" >&2
  echo "$out"
  exit 0
fi
echo "web-libs: building $versions into $out" >&2

cd "$work/src"
apt-get "${apt_opts[@]}" -qq source --only-source "${packages[@]/%/}" >/dev/null 2>"$work/source.log" || {
  cat "$work/source.log" >&2; exit 1; }
src() { find "$work/src" -maxdepth 1 -type d -name "$1-[0-9]*" | sed -n 1p; }

stage="$work/out"
mkdir -p "$stage/include/SDL2" "$stage/lib" "$work/obj"
cflags=(-O2 -w -fno-exceptions)

# Compiles each file of a list (one per line on stdin) into obj/<name>/ in parallel, then archives them.
compile_lib() {
  local name="$1"; shift
  mkdir -p "$work/obj/$name"
  # Flags after the file list name; each object is named after its path.
  local flags=("$@")
  while read -r file; do
    printf '%s\0' "$file"
  done | xargs -0 -P "$jobs" -I{} sh -c 'o="$0/$(echo "$1" | tr / _).o"; shift 2; emcc -c "$@" -o "$o"' \
    "$work/obj/$name" {} -- {} "${flags[@]}"
  emar rcs "$stage/lib/lib$name.a" "$work/obj/$name"/*.o
}

# --- SDL2: its fixed file list for emscripten, not its slow configure ------
sdl="$(src libsdl2)"
cp "$sdl"/include/*.h "$stage/include/SDL2/"
{
  for d in . atomic audio cpuinfo dynapi events file haptic joystick locale misc power render sensor stdlib thread \
           timer video audio/emscripten audio/dummy audio/disk video/emscripten video/dummy video/yuv2rgb \
           render/opengles2 render/software sensor/dummy haptic/dummy joystick/emscripten joystick/virtual \
           filesystem/emscripten timer/unix thread/generic loadso/dlopen power/emscripten locale/emscripten \
           misc/emscripten; do
    find "$sdl/src/$d" -maxdepth 1 -name '*.c'
  done
} | compile_lib SDL2 "${cflags[@]}" -I"$sdl/include"

# --- SDL2_image: PNG and JPEG by its built-in stb decoder, PNG saving by miniz
img="$(src libsdl2-image)"
cp "$img/SDL_image.h" "$stage/include/SDL2/"
ls "$img"/IMG*.c | grep -v -E 'IMG_WIC' |
  compile_lib SDL2_image "${cflags[@]}" -I"$stage/include/SDL2" -DLOAD_PNG -DLOAD_JPG -DLOAD_BMP -DUSE_STBIMAGE \
    -DSDL_IMAGE_SAVE_PNG=1 -DSDL_IMAGE_SAVE_JPG=0 -DSDL_IMAGE_USE_COMMON_BACKEND

# --- SDL2_mixer: WAV, MP3 by dr_mp3, Ogg by stb_vorbis ----------------------
mix="$(src libsdl2-mixer)"
cp "$mix/include/SDL_mixer.h" "$stage/include/SDL2/"
{
  ls "$mix"/src/*.c
  ls "$mix"/src/codecs/{load_aiff,load_voc,mp3utils,music_drmp3,music_wav,music_ogg,music_ogg_stb}.c
} | compile_lib SDL2_mixer "${cflags[@]}" -I"$stage/include/SDL2" -I"$mix/include" -I"$mix/src" -I"$mix/src/codecs" \
      -DMUSIC_WAV -DMUSIC_MP3_DRMP3 -DMUSIC_OGG -DOGG_USE_STB

# --- SQLite: the amalgamation, made from the source tree with tclsh --------
sq="$(src sqlite3)"
(cd "$sq" && mkdir -p bld && cd bld && ../configure -q >/dev/null && make -s -j "$jobs" sqlite3.c sqlite3.h >/dev/null 2>&1)
cp "$sq/bld/sqlite3.h" "$stage/include/"
# One tab, one connection: exclusive locking keeps the WAL index in memory (no -shm file, whose
# memory mapping the browser's file system cannot share or write back).
echo "$sq/bld/sqlite3.c" | compile_lib sqlite3 "${cflags[@]}" -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 \
  -DSQLITE_DEFAULT_LOCKING_MODE=1 \
  -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_OMIT_DEPRECATED

# --- pugixml --------------------------------------------------------------
pug="$(src pugixml)"
cp "$pug"/src/pugixml.hpp "$pug"/src/pugiconfig.hpp "$stage/include/"
echo "$pug/src/pugixml.cpp" | compile_lib pugixml -O2 -w -fexceptions

# --- nlohmann-json and CLI11: headers only -----------------------------------
cp -r /usr/include/nlohmann /usr/include/CLI "$stage/include/"

echo "$versions $headers" >"$stage/versions"
mkdir -p "$cache_root"
rm -rf "$out.tmp" && cp -r "$stage" "$out.tmp" && touch "$out.tmp/done" && rm -rf "$out" && mv "$out.tmp" "$out"
echo "web-libs: done" >&2
echo "$out"
