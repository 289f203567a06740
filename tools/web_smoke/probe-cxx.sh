#!/usr/bin/env bash
# Builds and runs each probe of cxx_probe.cpp with the web compiler (em++, run under node) and
# with the desktop compiler (g++), and prints one line per probe:
#   probe                  em++        g++
# "right": built, ran, gave the standard's answer; "WRONG": ran with a wrong answer;
# "no build": did not compile or link (the first error is shown with -v).
#   tools/web_smoke/probe-cxx.sh [-v] [OUT]
set -Eeuo pipefail

verbose=0
if [ "${1:-}" = "-v" ]; then
  verbose=1
  shift
fi
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/../.." && pwd)"
OUT="${1:-$ROOT/build/web-probe}"
mkdir -p "$OUT"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
SRC="$HERE/cxx_probe.cpp"

# Runs one probe with one compiler; writes its verdict to OUT/NAME.COMPILER.
run_probe() {
  local name="$1" compiler="$2" base="$OUT/$1.$2" run
  if [ "$compiler" = em ]; then
    em++ -std=c++20 -O1 -fexceptions -DPROBE_"$name" "$SRC" -o "$base.js" >"$base.log" 2>&1 &&
      run=(node --no-experimental-fetch "$base.js")
  else
    g++ -std=c++20 -O1 -pthread -DPROBE_"$name" "$SRC" -o "$base.bin" >"$base.log" 2>&1 &&
      run=("$base.bin")
  fi
  if [ -z "${run+x}" ]; then
    echo "no build" >"$base.verdict"
  elif "${run[@]}" >>"$base.log" 2>&1; then
    echo "right" >"$base.verdict"
  else
    echo "WRONG" >"$base.verdict"
  fi
}
export -f run_probe
export OUT SRC

names=$(grep -oE 'defined\(PROBE_[a-z0-9_]+\)' "$SRC" | sed -E 's/defined\(PROBE_(.*)\)/\1/')
# shellcheck disable=SC2016 # run_probe's arguments are expanded by the inner bash
for name in $names; do printf '%s em\n%s gcc\n' "$name" "$name"; done |
  xargs -P "$(nproc)" -n 2 bash -c 'run_probe "$0" "$1"'

printf '%-22s %-10s %-10s\n' probe em++ g++
for name in $names; do
  web=$(cat "$OUT/$name.em.verdict")
  printf '%-22s %-10s %-10s\n' "$name" "$web" "$(cat "$OUT/$name.gcc.verdict")"
  if [ "$verbose" = 1 ] && [ "$web" != right ]; then
    grep -m 1 -E 'error|Error|probe:' "$OUT/$name.em.log" | sed 's/^/    /'
  fi
done
