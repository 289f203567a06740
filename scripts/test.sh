#!/usr/bin/env bash
# Installs what is missing, checks that the C++ sources are formatted, builds and runs every test:
# the unit tests, the scenarios, the window test and the tools' checks, first in a debug build,
# then again under the address and undefined-behaviour sanitizers; a short fuzzing run of the
# loaders (scripts/fuzz.sh); then the web build played in Chromium.
#
#   scripts/test.sh              everything
#   scripts/test.sh --quick      the debug pass only
#   scripts/test.sh --no-web     both native passes and the fuzzing, no web build
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

quick=0
web=1
for arg in "$@"; do
  case "$arg" in
    --quick) quick=1 web=0 ;;
    --no-web) web=0 ;;
    *) echo "test.sh: unknown option $arg" >&2 && exit 2 ;;
  esac
done

bash scripts/setup.sh --test
jobs=$(nproc 2>/dev/null || echo 2)

# The project's own C++ sources, committed or new, in the style of .clang-format (the libraries
# are installed packages, outside the repository).
check_format() {
  echo "== format: clang-format --dry-run -Werror"
  local files=() f
  while IFS= read -r -d '' f; do
    if [[ -f $f ]]; then files+=("$f"); fi
  done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' '*.hpp' '*.c')
  if ! clang-format --dry-run -Werror "${files[@]}"; then
    echo "test.sh: the files above differ from .clang-format; clang-format -i them" >&2
    exit 1
  fi
}

run_pass() {
  local preset=$1
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: tests"
  ctest --preset "$preset" -j "$jobs"
}

check_format
run_pass debug
[[ $quick == 1 ]] || run_pass asan
if [[ $quick == 0 ]]; then
  echo "== fuzz: a short run of each target"
  bash scripts/fuzz.sh 15
fi

if [[ $web == 1 ]]; then
  # The libraries and unchanged files come from their caches after the first run.
  echo "== web: build and browser tests"
  bash web/build.sh
  (cd web && npm install --no-audit --no-fund --loglevel=error)
  node --test --test-concurrency=1 web/tests/
fi
