#!/usr/bin/env bash
# Fuzzes the store's loader, the content loader and the scenario language's reader with libFuzzer
# (clang), under the address and undefined-behaviour sanitizers.
#
#   scripts/fuzz.sh               each target for 20 seconds
#   scripts/fuzz.sh SECONDS       each target for that long (scripts/test.sh: a short run)
#   scripts/fuzz.sh SECONDS NAME  one target: prefs, content or scenario
#
# The corpus grows in build/fuzz/corpus/NAME, seeded from the files the build names; an input
# that fails is kept in build/fuzz/artifacts and makes this exit non-zero. Copy it to
# tests/fuzz/regressions/NAME/ once mended: every build plays those as the fuzz/NAME/replay tests.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

seconds=${1:-20}
names=(prefs content scenario)
[[ $# -ge 2 ]] && names=("$2")
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" >/dev/null
build=build/fuzz
mkdir -p "$build/artifacts"
status=0
for name in "${names[@]}"; do
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  mapfile -t seeds <"$build/tests/fuzz/$name.seeds"
  echo "== fuzz $name: $seconds s"
  # The first folder takes what the run finds; the seeds and the old failures are read only.
  if ! "$build/tests/fuzz/vx_fuzz_$name" "$corpus" "tests/fuzz/regressions/$name" "${seeds[@]}" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$build/artifacts/$name-" -print_final_stats=1 2>"$build/$name.log"; then
    status=1
    echo "fuzz.sh: $name failed; see $build/$name.log and $build/artifacts/" >&2
  fi
  grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ *DONE)" "$build/$name.log" || true
done
exit $status
