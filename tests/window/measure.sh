#!/usr/bin/env bash
# The window's performance figures under Xvfb at a phone's size (1080 x 2340): time from process
# start to the first drawn frame, CPU time a frame while idle in a level and on the level map,
# and the peak resident memory of the whole run (the kernel's VmHWM, read just before it ends).
#
#   tests/window/measure.sh [BUILD_DIR] [--draw-every-frame]
#                       (default build/release; needs xvfb-run, xdotool)
#
# An idle screen is not drawn again; with --draw-every-frame every frame is drawn, which gives
# the cost of drawing each screen.
#
# The game prints its own figures (--stats) every two seconds; this plays it in a level, then
# opens the map with real clicks (the same places the window test clicks) and keeps the last
# figure of each screen.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1200x2500x24" "$0" "$@"
fi
build=${1:-build/release}
shift || true
game=$build/app/vexlorn
[[ -x $game ]] || { echo "measure.sh: build the game first ($game is missing)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$work/stats.txt
# A phone that has run the game before: no first-start notice over the screens.
echo '{"version": 1, "ints": {"firstEntry": 1}}' >"$work/prefs.json"
"$game" --stats --prefs "$work/prefs.json" --size 1080x2340 "$@" >"$out" 2>"$work/err.txt" &
pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Vexlorn$' | head -1)
sleep 4.5
level=$(grep running "$out" | tail -1)
# Menu button (bottom left of the game view), then the menu's Levels button.
xdotool mousemove --window "$window" 150 2200 click 1
sleep 0.5
xdotool mousemove --window "$window" 540 1174 click 1
sleep 4.5
map=$(grep running "$out" | tail -1)
peak=$(awk '/^VmHWM:/ {print $2, $3}' "/proc/$pid/status")
xdotool key Escape
wait $pid || true
grep "first frame" "$out"
echo "idle in the first level: ${level#*: }"
echo "idle on the level map:   ${map#*: }"
echo "peak resident memory (VmHWM): ${peak:-unknown}"
