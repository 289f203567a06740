#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the unit tests, the scenarios and the
# tools' checks, first in a debug build, then again under the address and undefined-behaviour
# sanitizers.
#
#   scripts/test.sh              both passes
#   scripts/test.sh --quick      the debug pass only
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

quick=0
for arg in "$@"; do
  case "$arg" in
    --quick) quick=1 ;;
    *) echo "test.sh: unknown option $arg" >&2 && exit 2 ;;
  esac
done

bash scripts/setup.sh --test
jobs=$(nproc 2>/dev/null || echo 2)

run_pass() {
  local preset=$1
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: tests"
  ctest --preset "$preset" -j "$jobs"
}

run_pass debug
[[ $quick == 1 ]] || run_pass asan
