#!/usr/bin/env bash
# The long monkey run: seeded random input on every level, under the address and undefined-
# behaviour sanitizers with leak checks, shared out over several processes.
#
#   scripts/monkey.sh                     1,000,000 events, one process a core
#   scripts/monkey.sh EVENTS [JOBS]       that many events over that many processes
#   SEED=S scripts/monkey.sh ...          seeds S+1, S+2, ... (default: from the clock)
#
# Each process plays its share with its own seed; a process that finds a fault prints its seed
# and level and writes the run as a scenario into build/asan/monkey/. Exits non-zero if any did.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

events=${1:-1000000}
jobs=${2:-$(nproc 2>/dev/null || echo 2)}
base=${SEED:-$(date +%s)}
if ! [[ $events =~ ^[0-9]+$ && $jobs =~ ^[0-9]+$ && $events -ge $jobs && $jobs -ge 1 ]]; then
  echo "usage: scripts/monkey.sh [EVENTS] [JOBS] (EVENTS >= JOBS >= 1)" >&2
  exit 2
fi

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs" --target vx_monkey >/dev/null
out=build/asan/monkey
mkdir -p "$out"
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "monkey: $events events over $jobs processes, seeds $((base + 1))..$((base + jobs))"
start=$(date +%s)
pids=()
for ((i = 1; i <= jobs; i++)); do
  share=$((events / jobs + (i <= events % jobs ? 1 : 0)))
  build/asan/tests/vx_monkey --seed $((base + i)) --events "$share" --out "$out" \
    >"$out/seed-$((base + i)).log" 2>&1 &
  pids+=($!)
done
status=0
for ((i = 1; i <= jobs; i++)); do
  if ! wait "${pids[$((i - 1))]}"; then
    status=1
    echo "monkey: seed $((base + i)) failed:" >&2
    tail -n 20 "$out/seed-$((base + i)).log" >&2
  fi
done
played=0
for ((i = 1; i <= jobs; i++)); do
  n=$(sed -n 's/^monkey: \([0-9]*\) events, every invariant held$/\1/p' "$out/seed-$((base + i)).log")
  played=$((played + ${n:-0}))
done
echo "monkey: $played of $events events played with every invariant held, in $(($(date +%s) - start)) s"
exit $status
