#!/usr/bin/env bash
# Builds the libraries of the web build with Debian's emscripten, from Debian's own source
# packages: SDL2, FreeType, SDL2_ttf, SDL2_image, SDL2_mixer and Box2D, installed as static
# libraries into one prefix that the web build links against.
#
#   web/build-deps.sh            build what is missing or out of date
#   web/build-deps.sh --print-prefix
#                                print the prefix (after building)
#
# The cache lives in $VX_WEB_CACHE, else $XDG_CACHE_HOME/vexlorn-web, else ~/.cache/vexlorn-web:
#   apt/       a private apt configuration: the machine's own `deb` entries turned into `deb-src`,
#              with its own lists and state, so the system's apt configuration stays untouched
#   src/       unpacked source packages, one folder per package and version
#   build/     build trees
#   sysroot/   the installed libraries and headers (the prefix)
#   stamps/    one file per library: the key it was built with
#   logs/      the full output of each step
#
# A library is rebuilt only when its key changes: the hash of this script, the package version,
# the compiler version and the keys of the libraries it is built on.
set -Eeuo pipefail

die() {
  echo "build-deps: error: $*" >&2
  exit 1
}
trap 'die "command failed at line $LINENO: $BASH_COMMAND"' ERR

say() { echo "build-deps: $*"; }

SCRIPT_PATH="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/$(basename "${BASH_SOURCE[0]}")"
CACHE="${VX_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vexlorn-web}"
case "$CACHE" in
/*) ;;
*) CACHE="$PWD/$CACHE" ;;
esac
PREFIX="$CACHE/sysroot"
APT_ROOT="$CACHE/apt"
JOBS="${VX_WEB_JOBS:-$(nproc)}"
# nlohmann-json is header-only: Debian's headers and CMake package are copied into the prefix as
# they are (the package finds its headers relative to itself).
JSON_HEADERS=/usr/include/nlohmann
JSON_CMAKE=/usr/share/cmake/nlohmann_json

# emcc runs its JavaScript parts under node and needs Debian's node modules.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

# --- tools ----------------------------------------------------------------------------------------

ensure_tools() {
  local missing=()
  command -v emcc >/dev/null || missing+=(emscripten)
  command -v cmake >/dev/null || missing+=(cmake)
  command -v ninja >/dev/null || missing+=(ninja-build)
  command -v dpkg-source >/dev/null || missing+=(dpkg-dev)
  command -v sha256sum >/dev/null || missing+=(coreutils)
  [ -f "$JSON_HEADERS/json.hpp" ] && [ -d "$JSON_CMAKE" ] || missing+=(nlohmann-json3-dev)
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    die "missing tools; install them with: sudo apt-get install ${missing[*]}"
  fi
  say "installing ${missing[*]}"
  {
    apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
  } >"$CACHE/logs/tools.log" 2>&1 ||
    die "apt-get install ${missing[*]} failed; see $CACHE/logs/tools.log"
}

# --- private apt source list ----------------------------------------------------------------------

# apt-get on the private configuration; messages in English since their output is parsed.
apt_src() { LC_ALL=C APT_CONFIG="$APT_ROOT/apt.conf" apt-get "$@"; }

# Turns one-line entries ("deb [options] uri suite components") into deb-src entries.
to_src_list() { sed -nE 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$1"; }

# Turns deb822 stanzas whose Types include "deb" into "deb-src" stanzas.
to_src_sources() {
  awk '
    tolower($1) == "types:" {
      has_deb = 0
      for (i = 2; i <= NF; i++) if ($i == "deb") has_deb = 1
      print(has_deb ? "Types: deb-src" : $0)
      next
    }
    { print }
  ' "$1"
}

setup_apt() {
  mkdir -p "$APT_ROOT/sources.list.d" "$APT_ROOT/lists/partial" "$APT_ROOT/cache/archives/partial"
  rm -f "$APT_ROOT"/sources.list.d/*
  : >"$APT_ROOT/sources.list"
  local f base entries=0
  if [ -f /etc/apt/sources.list ]; then
    to_src_list /etc/apt/sources.list >"$APT_ROOT/sources.list"
  fi
  for f in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    base="$(basename "$f")"
    case "$f" in
    *.list) to_src_list "$f" >"$APT_ROOT/sources.list.d/$base" ;;
    *.sources) to_src_sources "$f" >"$APT_ROOT/sources.list.d/$base" ;;
    esac
  done
  entries=$(cat "$APT_ROOT/sources.list" "$APT_ROOT"/sources.list.d/* 2>/dev/null |
    grep -cE '^(deb-src[[:space:]]|Types: deb-src)' || true)
  [ "$entries" -gt 0 ] ||
    die "no deb entries found in /etc/apt/sources.list or /etc/apt/sources.list.d"

  # As root apt would fetch as the _apt user, who cannot write into a home folder's cache.
  local sandbox=""
  [ "$(id -u)" -eq 0 ] && sandbox='APT::Sandbox::User "root";'
  cat >"$APT_ROOT/apt.conf" <<EOF
Dir::Etc::SourceList "$APT_ROOT/sources.list";
Dir::Etc::SourceParts "$APT_ROOT/sources.list.d";
Dir::State::Lists "$APT_ROOT/lists";
Dir::Cache "$APT_ROOT/cache";
$sandbox
EOF
  say "updating the private source index ($entries deb-src entries)"
  if ! apt_src update -q >"$CACHE/logs/apt-update.log" 2>&1; then
    if ls "$APT_ROOT"/lists/*Sources* >/dev/null 2>&1; then
      say "warning: apt-get update failed, using the source index fetched before" \
        "(see $CACHE/logs/apt-update.log)"
    else
      tail -n 20 "$CACHE/logs/apt-update.log" >&2
      die "apt-get update of the private source list failed; see $CACHE/logs/apt-update.log"
    fi
  fi
}


# Prints the version apt-get source would fetch for a source package.
src_version() {
  local pkg="$1" dsc
  dsc="$(apt_src source --print-uris -q "$pkg" 2>/dev/null |
    awk '$2 ~ /\.dsc$/ { print $2; exit }')"
  [ -n "$dsc" ] || die "source package '$pkg' not found through the private source list"
  dsc="${dsc%.dsc}"
  echo "${dsc#"${pkg}"_}"
}

# Unpacks a source package (Debian patches applied) once per version; prints its folder.
fetch_src() {
  local pkg="$1" version="$2"
  local dir="$CACHE/src/${pkg}_${version}"
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir"
    mkdir -p "$dir"
    (cd "$dir" && apt_src source -q "$pkg" >"$CACHE/logs/$pkg.fetch.log" 2>&1) || {
      tail -n 20 "$CACHE/logs/$pkg.fetch.log" >&2
      die "apt-get source $pkg failed; see $CACHE/logs/$pkg.fetch.log"
    }
    touch "$dir/.unpacked"
  fi
  local tree
  tree="$(find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n 1)"
  [ -n "$tree" ] || die "apt-get source $pkg left no source folder in $dir"
  echo "$tree"
}

# --- building -------------------------------------------------------------------------------------

script_hash() { sha256sum "$SCRIPT_PATH" | cut -d' ' -f1; }
compiler_version() { emcc --version 2>/dev/null | head -n 1; }
stamp_file() { echo "$CACHE/stamps/$1"; }
stamp_key() {
  if [ -f "$(stamp_file "$1")" ]; then head -n 1 "$(stamp_file "$1")"; fi
}

# Configures, builds and installs one CMake project with emscripten; output goes to a log.
cmake_build() {
  local name="$1" src="$2"
  shift 2
  local build="$CACHE/build/$name" log="$CACHE/logs/$name.log"
  rm -rf "$build"
  {
    emcmake cmake -S "$src" -B "$build" -G Ninja \
      -DCMAKE_BUILD_TYPE=MinSizeRel \
      -DCMAKE_INSTALL_PREFIX="$PREFIX" \
      -DCMAKE_PREFIX_PATH="$PREFIX" \
      -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
      -DBUILD_SHARED_LIBS=OFF \
      "$@" &&
      cmake --build "$build" -j "$JOBS" &&
      cmake --install "$build"
  } >"$log" 2>&1 || {
    tail -n 30 "$log" >&2
    die "building $name failed; the full output is in $log"
  }
}

# Builds one library from a source package unless its stamp matches.
#   library NAME SOURCE-PACKAGE "DEPENDENCIES" CMAKE-OPTIONS...
library() {
  local name="$1" pkg="$2" deps="$3"
  shift 3
  local version dep key_input key
  version="$(src_version "$pkg")"
  key_input="$(script_hash) $(compiler_version) $pkg=$version"
  for dep in $deps; do
    [ -n "$(stamp_key "$dep")" ] || die "$name needs $dep, which is not built"
    key_input+=" $dep:$(stamp_key "$dep")"
  done
  key="$(echo "$key_input" | sha256sum | cut -d' ' -f1)"
  if [ "$(stamp_key "$name")" = "$key" ]; then
    say "$name $version: up to date"
    return 0
  fi
  local src start seconds
  src="$(fetch_src "$pkg" "$version")"
  if declare -F "patch_$name" >/dev/null; then src="$("patch_$name" "$src")"; fi
  say "$name $version: building (log: $CACHE/logs/$name.log)"
  start=$(date +%s)
  cmake_build "$name" "$src" "$@"
  if declare -F "after_install_$name" >/dev/null; then "after_install_$name"; fi
  seconds=$(($(date +%s) - start))
  printf '%s\n%s %s %ss\n' "$key" "$pkg" "$version" "$seconds" >"$(stamp_file "$name")"
  say "$name $version: built in ${seconds}s"
}

# SDL 2.26 carries its resampler's two filter tables as constants (20 KB, about 18 KB of brotli,
# in the part of the program the first frame waits for); the web build computes them at the
# first resampling instead, as SDL did before 2.26, with the code of SDL's own generator
# (build-scripts/gen_audio_resampler_filter.c). The values agree with the shipped tables to within
# 1e-9 (those are printed with nine decimals). The sources are patched in a copy made of hard
# links, so the unpacked package stays as it came.
patch_SDL2() {
  local src="$1" dir="$CACHE/src/patched/SDL2"
  local cvt="src/audio/SDL_audiocvt.c" filter="src/audio/SDL_audio_resampler_filter.h"
  local call='const int paddinglen = ResamplerPadding(inrate, outrate);'
  grep -qF "$call" "$src/$cvt" && grep -q '^static const float ResamplerFilter\[' "$src/$filter" ||
    die "SDL's resampler is not as this script expects ($src/$cvt, $filter)"
  rm -rf "$dir" && mkdir -p "$(dirname "$dir")" && cp -al "$src" "$dir"
  sed -i "s|$call|const int paddinglen = (PrepareResampleFilter(), ResamplerPadding(inrate, outrate));|" \
    "$dir/$cvt"
  rm -f "$dir/$filter"
  cat >"$dir/$filter" <<'HEADER'
/* The resampler's Kaiser-windowed sinc filter, computed at its first use (web build). */
#define RESAMPLER_ZERO_CROSSINGS 5
#define RESAMPLER_BITS_PER_SAMPLE 16
#define RESAMPLER_SAMPLES_PER_ZERO_CROSSING (1 << ((RESAMPLER_BITS_PER_SAMPLE / 2) + 1))
#define RESAMPLER_FILTER_SIZE ((RESAMPLER_SAMPLES_PER_ZERO_CROSSING * RESAMPLER_ZERO_CROSSINGS) + 1)

static float ResamplerFilter[RESAMPLER_FILTER_SIZE];
static float ResamplerFilterDifference[RESAMPLER_FILTER_SIZE];

static double ResamplerBessel(const double x)
{
    const double xdiv2 = x / 2.0;
    double i0 = 1.0f;
    double f = 1.0f;
    int i = 1;
    while (1) {
        const double diff = SDL_pow(xdiv2, i * 2) / SDL_pow(f, 2);
        if (diff < 1.0e-21f) {
            break;
        }
        i0 += diff;
        i++;
        f *= (double) i;
    }
    return i0;
}

static void PrepareResampleFilter(void)
{
    static SDL_bool ready = SDL_FALSE;
    /* if dB > 50, beta=(0.1102 * (dB - 8.7)), according to Matlab. */
    const double beta = 0.1102 * (80.0 - 8.7);
    const int tablelen = RESAMPLER_FILTER_SIZE;
    const int lenm1 = tablelen - 1;
    const int lenm1div2 = lenm1 / 2;
    const double bessel_beta = ResamplerBessel(beta);
    float *table = ResamplerFilter, *diffs = ResamplerFilterDifference;
    int i;
    if (ready) {
        return;
    }
    table[0] = 1.0f;
    for (i = 1; i < tablelen; i++) {
        const double kaiser = ResamplerBessel(beta * SDL_sqrt(1.0 - SDL_pow(((i - lenm1) / 2.0) / lenm1div2, 2.0))) / bessel_beta;
        table[tablelen - i] = (float) kaiser;
    }
    for (i = 1; i < tablelen; i++) {
        const float x = (((float) i) / ((float) RESAMPLER_SAMPLES_PER_ZERO_CROSSING)) * ((float) M_PI);
        table[i] *= SDL_sinf(x) / x;
        diffs[i - 1] = table[i] - table[i - 1];
    }
    diffs[lenm1] = 0.0f;
    ready = SDL_TRUE;
}
HEADER
  patch_SDL2_start "$src" "$dir"
  echo "$dir"
}

# The page's start: SDL's OpenGL ES 2 renderer compiles every shader it has when it is made (seven
# compilations, each waited for: a synchronous round trip to the GPU process in a browser; one is
# for external OES images, of no use in WebGL); the web build compiles each shader when something
# is first drawn with it (the renderer's own path for a shader not yet compiled: the first frame
# uses four), and never the OES one. The window's creation sets the canvas to 1x1 to learn
# whether CSS sizes it, which makes the WebGL context's drawing buffer again twice (the page made
# the context early, at the canvas's final size); a canvas whose CSS size already differs from
# its own size is sized by CSS, so the probe is only made when the two agree.
patch_SDL2_start() {
  local src="$1" dir="$2"
  local gles2="src/render/opengles2/SDL_render_gles2.c" video="src/video/emscripten/SDL_emscriptenvideo.c"
  local hint='    data->texcoord_precision_hint = GLES2_GetTexCoordPrecisionEnumFromHint();'
  local oes='    if (GLES2_CacheShader(data, GLES2_SHADER_FRAGMENT_TEXTURE_EXTERNAL_OES, GL_FRAGMENT_SHADER)) {'
  local probe='    emscripten_set_canvas_element_size(wdata->canvas_id, 1, 1);'
  [ "$(grep -cxF "$hint" "$src/$gles2")" = 1 ] && [ "$(grep -cxF "$oes" "$src/$gles2")" = 1 ] &&
    [ "$(grep -cxF "$probe" "$src/$video")" = 1 ] ||
    die "SDL's renderer or window creation is not as this script expects ($src/$gles2, $video)"
  sed -i "s|^$hint\$|&\n    return 0; /* each shader when first drawn with (GLES2_SelectProgram) */|" "$dir/$gles2"
  sed -i "\|^$oes\$|s|^|    if (0) /* no external OES images in WebGL */\n|" "$dir/$gles2"
  sed -i "s|^$probe\$|    { int el_w = 0, el_h = 0; emscripten_get_canvas_element_size(wdata->canvas_id, \\&el_w, \\&el_h);\n      emscripten_get_element_css_size(wdata->canvas_id, \\&css_w, \\&css_h);\n      if (css_w == el_w \\&\\& css_h == el_h) /* the probe */\n&\n    }|" "$dir/$video"
}

# SDL2_image 2.6.3's CMake package asks for libpng and libjpeg even when stb_image decodes them,
# so a project's find_package(SDL2_image) fails without them; with the stb backend it needs neither.
after_install_SDL2_image() {
  local config="$PREFIX/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"
  [ -f "$config" ] || die "SDL2_image installed no CMake package at $config"
  local unpatched='^if\(SDL2IMAGE_(PNG|JPG) AND NOT SDL2IMAGE_VENDORED'
  sed -i -E "s/$unpatched/if(SDL2IMAGE_\\1 AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED/" \
    "$config"
}

# FreeType's module list and options for the web build, in $FT_CONFIG: the modules the game's
# TrueType fonts need (the TrueType driver, the sfnt tables, the autofitter, the anti-aliasing
# renderer) and FreeType's own ftoption.h with the rest turned off: compressed font streams,
# glyph names, resource forks, embedded bitmaps, colour layers, variation fonts, OpenType SVG,
# CJK and Indic autofitting, and the TrueType bytecode interpreter (the packed fonts carry no
# hinting programs, so FreeType autofits them in any case).
FT_CONFIG="$CACHE/config/freetype"
FT_OPTIONS_OFF="FT_CONFIG_OPTION_USE_LZW FT_CONFIG_OPTION_USE_ZLIB
  FT_CONFIG_OPTION_POSTSCRIPT_NAMES FT_CONFIG_OPTION_ADOBE_GLYPH_LIST FT_CONFIG_OPTION_MAC_FONTS
  FT_CONFIG_OPTION_GUESSING_EMBEDDED_RFORK FT_CONFIG_OPTION_INCREMENTAL FT_CONFIG_OPTION_SVG
  TT_CONFIG_OPTION_EMBEDDED_BITMAPS TT_CONFIG_OPTION_COLOR_LAYERS TT_CONFIG_OPTION_POSTSCRIPT_NAMES
  TT_CONFIG_OPTION_BYTECODE_INTERPRETER TT_CONFIG_OPTION_GX_VAR_SUPPORT TT_CONFIG_OPTION_BDF
  AF_CONFIG_OPTION_CJK AF_CONFIG_OPTION_INDIC"

write_freetype_config() {
  local version src option options
  version="$(src_version freetype)"
  src="$(fetch_src freetype "$version")"
  mkdir -p "$FT_CONFIG"
  printf 'FT_USE_MODULE( %s )\n' "FT_Module_Class, autofit_module_class" \
    "FT_Driver_ClassRec, tt_driver_class" "FT_Module_Class, sfnt_module_class" \
    "FT_Renderer_Class, ft_smooth_renderer_class" >"$FT_CONFIG/vx_ftmodule.h"
  options="$FT_CONFIG/vx_ftoption.h"
  cp "$src/include/freetype/config/ftoption.h" "$options"
  for option in $FT_OPTIONS_OFF; do
    grep -qE "^#define $option\\b" "$options" ||
      die "FreeType $version's ftoption.h has no '#define $option'"
    sed -i -E "s|^#define ($option)\\b.*|/* #undef \\1 (not in the web build) */|" "$options"
  done
}

# The installed headers carry the library's module list and options.
after_install_freetype() {
  local config="$PREFIX/include/freetype2/freetype/config"
  [ -d "$config" ] || die "FreeType installed no headers in $config"
  cp "$FT_CONFIG/vx_ftoption.h" "$config/ftoption.h"
  cp "$FT_CONFIG/vx_ftmodule.h" "$config/ftmodule.h"
}

build_all() {
  # Only what the page uses: the WebGL renderer, video, events, timers, audio through Web Audio,
  # files. No software renderer, YUV, RLE or specialised blitters (SDL_LEAN_AND_MEAN: converting
  # a surface, which only a screenshot does, takes SDL's general blitter); no joystick, haptic,
  # HID, sensor, power, locale or URL support; no dummy, disk or off-screen drivers; SDL's own
  # iconv (UTF-8/16/32, Latin-1) instead of the C library's, whose tables of East Asian
  # encodings weigh about 100 KB.
  library SDL2 libsdl2 "" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
    -DCMAKE_C_FLAGS=-DSDL_LEAN_AND_MEAN=1 -DSDL_SYSTEM_ICONV=OFF \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
    -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF \
    -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF

  # TrueType outlines only (the game's two fonts), anti-aliased, hinted by the autofitter.
  write_freetype_config
  library freetype freetype "" \
    -DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE \
    -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE \
    "-DCMAKE_C_FLAGS=-I$FT_CONFIG -DFT_CONFIG_MODULES_H='<vx_ftmodule.h>' -DFT_CONFIG_OPTIONS_H='<vx_ftoption.h>'"

  library SDL2_ttf libsdl2-ttf "SDL2 freetype" \
    -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF

  # SVG through the bundled nanosvg, PNG through the bundled stb_image (no content picture is a
  # PNG today, but the picture loader takes them); saving PNG (screenshots) through miniz.
  library SDL2_image libsdl2-image "SDL2" \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_SVG=ON \
    -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
    -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF

  # WAV built in, OGG Vorbis through the bundled stb_vorbis; nothing that needs another library.
  library SDL2_mixer libsdl2-mixer "SDL2" \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON

  library box2d box2d "" \
    -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

# Copied only when they differ from the prefix's copy: a fresh copy would carry new file times,
# and every file of the game that includes the headers would be compiled again (and the program
# linked again) on each web build.
install_json() {
  local headers="$PREFIX/include/nlohmann" package="$PREFIX/share/cmake/nlohmann_json"
  if diff -rq "$JSON_HEADERS" "$headers" >/dev/null 2>&1 &&
    diff -rq "$JSON_CMAKE" "$package" >/dev/null 2>&1; then
    say "nlohmann-json: up to date"
    return 0
  fi
  rm -rf "$headers" "$package"
  mkdir -p "$PREFIX/include" "$PREFIX/share/cmake"
  cp -R "$JSON_HEADERS" "$headers"
  cp -R "$JSON_CMAKE" "$package"
  say "nlohmann-json: headers and CMake package copied"
}

main() {
  if [ "${1:-}" = "--print-prefix" ]; then
    echo "$PREFIX"
    return 0
  fi
  [ $# -eq 0 ] || die "unknown argument '$1' (usage: build-deps.sh [--print-prefix])"
  mkdir -p "$CACHE/logs" "$CACHE/stamps" "$CACHE/src" "$CACHE/build" "$PREFIX"
  ensure_tools
  setup_apt
  build_all
  install_json
  say "done; prefix: $PREFIX"
}

main "$@"
