#!/usr/bin/env bash
# Builds the game for the browser into build/web/dist: index.html, the service worker sw.js, the
# web manifest and icons, vexlorn.js, vexlorn.wasm, vexlorn.data (the packed content, the
# pictures the first screens draw, fonts), vexlorn-pictures.data and vexlorn-sounds.data (the
# other pictures and the sounds, fetched after the first frame) under names that carry their
# content's hash, each with a brotli and a gzip copy beside it.
#
#   web/build.sh            build (the libraries and the sounds come from their caches)
#   web/build.sh --sizes    also print each file's sizes, measure the first frame over a phone's
#                           network (web/tests/figures.mjs) and write both into web/README.md
#
# Steps: the libraries (web/build-deps.sh, cached), the sounds and icons (tools/ built for this
# machine into build/web-tools), CMake's "web" preset through emcmake into build/web/app (the
# link's script made reproducible and minified by web/finish-script.mjs), the program split in
# two (web/split-wasm.mjs, into build/web/program), then the site (web/site.mjs).
set -Eeuo pipefail
trap 'echo "web build: error: command failed at line $LINENO: $BASH_COMMAND" >&2' ERR

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
JOBS="${VX_WEB_JOBS:-$(nproc 2>/dev/null || echo 2)}"

sizes=0
for arg in "$@"; do
  case "$arg" in
  --sizes) sizes=1 ;;
  *) echo "web build: unknown option $arg (usage: web/build.sh [--sizes])" >&2 && exit 2 ;;
  esac
done

say() { echo "web build: $*"; }

web/build-deps.sh | grep -v ': up to date$' || true
[ "${PIPESTATUS[0]}" -eq 0 ] || exit 1
PREFIX="$(web/build-deps.sh --print-prefix)"

# sox encodes the music as Ogg Vorbis for the download (a tenth of the WAV); without it the
# sounds are packed as WAV.
if ! command -v sox >/dev/null || ! sox -h 2>/dev/null | grep -qw vorbis; then
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
    say "installing sox (Ogg Vorbis for the music)"
    { apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
      sox libsox-fmt-base; } >/dev/null 2>&1 || say "warning: sox could not be installed"
  else
    say "warning: no sox with Ogg Vorbis (apt-get install sox libsox-fmt-base): sounds stay WAV"
  fi
fi

# The sounds: the synthesizer runs on this machine, not in the browser.
TOOLS="$ROOT/build/web-tools"
# The icons' target exists only when the art packages were there at configure time (npm ci): a
# folder configured before them is configured again once they are.
if [ ! -f "$TOOLS/build.ninja" ] ||
  { [ -f node_modules/@twemoji/svg/2753.svg ] && ! grep -q '^build vx_icons:' "$TOOLS/build.ninja"; }; then
  cmake -S tools -B "$TOOLS" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVX_TESTS=OFF >/dev/null
fi
TOOL_TARGETS="vx_sounds"
if grep -q '^build vx_icons:' "$TOOLS/build.ninja"; then TOOL_TARGETS="vx_sounds vx_icons"
else say "warning: no home-screen icons (the art packages are missing: npm ci)"; fi
# shellcheck disable=SC2086 # two target names
cmake --build "$TOOLS" -j "$JOBS" --target $TOOL_TARGETS | grep -v '^ninja: no work to do' || true

# web/package.json's tools: terser minifies vexlorn.js after the link (web/finish-script.mjs);
# Chromium through playwright-core runs the page for the split below, and --sizes measures it.
if [ ! -d web/node_modules/playwright-core ] || [ ! -d web/node_modules/terser ]; then
  (cd web && npm install --no-audit --no-fund >/dev/null) ||
    say "warning: npm install in web/ failed: vexlorn.js stays unminified, the program whole"
fi

# A build folder configured with another libraries' folder (another VX_WEB_CACHE) would go on
# linking the libraries it found then: it is configured again.
configured="$(sed -n 's/^CMAKE_PREFIX_PATH:[A-Z]*=//p' build/web/CMakeCache.txt 2>/dev/null || true)"
if [ -f build/web/build.ninja ] && [ "$configured" != "$PREFIX" ]; then
  say "the libraries are now in $PREFIX (the build used ${configured:-another folder}): configuring again"
  rm -f build/web/CMakeCache.txt build/web/build.ninja
fi
if [ ! -f build/web/build.ninja ]; then
  say "configuring (emcmake, libraries from $PREFIX)"
  emcmake cmake --preset web -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DVX_WEB_SOUNDS="$TOOLS/assets/sounds" >build/web-configure.log 2>&1 || {
    tail -n 30 build/web-configure.log >&2
    say "error: configuring failed; the full output is in build/web-configure.log"
    exit 1
  }
fi
cmake --build --preset web -j "$JOBS"

APP="$ROOT/build/web/app"
PROGRAM="$ROOT/build/web/program"
DIST="$ROOT/build/web/dist"
for f in vexlorn.js vexlorn.wasm vexlorn.data vexlorn-pictures.data vexlorn-sounds.data; do
  [ -s "$APP/$f" ] || { say "error: $APP/$f was not made" && exit 1; }
done
# The program in two parts: what the first frame runs, and the rest (web/split-wasm.mjs), with
# binaryen's wasm-split from emscripten's own binaryen.
BINARYEN="$(em-config BINARYEN_ROOT 2>/dev/null || true)"
if [ -n "$BINARYEN" ] && [ -x "$BINARYEN/bin/wasm-split" ]; then
  export VX_WASM_SPLIT="$BINARYEN/bin/wasm-split"
fi
node web/split-wasm.mjs "$APP" platform/web/page "$TOOLS/assets/icons" "$PROGRAM"
if [ "$sizes" = 0 ]; then
  node web/site.mjs "$PROGRAM" platform/web/page "$TOOLS/assets/icons" "$DIST"
  exit 0
fi
table="$(node web/site.mjs "$PROGRAM" platform/web/page "$TOOLS/assets/icons" "$DIST" --sizes)"
echo "$table"
say "measuring the first frame (web/tests/figures.mjs)"
figures="$(node web/tests/figures.mjs)"
echo "$figures"
node web/readme-figures.mjs web/README.md "$table" "$figures"
say "sizes and figures written into web/README.md"
