#!/usr/bin/env bash
# Builds the toolchain smoke test into OUT (default: build/web-smoke under the repository):
# index.html, smoke.js, smoke.wasm and smoke.data (the packed assets and font).
#   tools/web_smoke/build.sh [OUT]
# The libraries come from web/build-deps.sh, which this runs first (quick when cached).
# VX_SMOKE_FONT chooses the font file; the default is Debian's Comfortaa, else DejaVu Sans.
set -Eeuo pipefail
trap 'echo "smoke build: error: command failed at line $LINENO: $BASH_COMMAND" >&2' ERR

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/../.." && pwd)"
OUT="$(mkdir -p "${1:-$ROOT/build/web-smoke}" && cd "${1:-$ROOT/build/web-smoke}" && pwd)"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

"$ROOT/web/build-deps.sh"
PREFIX="$("$ROOT/web/build-deps.sh" --print-prefix)"

font="${VX_SMOKE_FONT:-}"
if [ -z "$font" ]; then
  for candidate in /usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf \
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf; do
    [ -f "$candidate" ] && font="$candidate" && break
  done
fi
[ -f "$font" ] || {
  echo "smoke build: error: no font found; apt-get install fonts-comfortaa or set VX_SMOKE_FONT" >&2
  exit 1
}

rm -rf "$OUT/assets"
mkdir -p "$OUT/assets"
cp "$HERE/assets/star.svg" "$HERE/assets/beep.ogg" "$OUT/assets/"
cp "$font" "$OUT/assets/font.ttf"

# The archives are named by path: emcc turns "-lSDL2_mixer" into its own SDL2_mixer port, which
# it would download. -sUSE_SDL=0 keeps its SDL 1 JavaScript library out, since SDL2 is ours.
# SDL2's audio and timer code calls two emscripten runtime functions that are only linked when
# asked for (emcc's own SDL2 port asks for them the same way).
# -fexceptions at compile and link: nlohmann-json reports parse errors by exception, and
# emscripten's default build turns every catch into an abort.
# shellcheck disable=SC2016 # the $ names are emscripten's, not the shell's
em++ -std=c++20 -O2 -Wall -Wextra -fexceptions \
  -I"$ROOT" -isystem "$PREFIX/include" -isystem "$PREFIX/include/SDL2" \
  "$HERE/main.cpp" \
  "$PREFIX"/lib/lib{SDL2_ttf,freetype,SDL2_image,SDL2_mixer,box2d,SDL2}.a \
  -fexceptions -sUSE_SDL=0 -sALLOW_MEMORY_GROWTH=1 \
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE='["$autoResumeAudioContext","$dynCall"]' \
  --preload-file "$OUT/assets@/assets" \
  -o "$OUT/smoke.js"
cp "$HERE/index.html" "$OUT/index.html"
echo "smoke build: $OUT/index.html"
