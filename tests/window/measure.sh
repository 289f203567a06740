#!/usr/bin/env bash
# The window's performance figures under Xvfb: time from process start to the first drawn
# frame, CPU time a frame while idle in a level and on the level map, resident memory.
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
  exec xvfb-run -a -s "-screen 0 720x1280x24" "$0" "$@"
fi
build=${1:-build/release}
shift || true
game=$build/app/vexlorn
[[ -x $game ]] || { echo "measure.sh: build the game first ($game is missing)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$work/stats.txt
"$game" --stats --prefs "$work/prefs.json" --size 540x1170 "$@" >"$out" 2>"$work/err.txt" &
pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Vexlorn$' | head -1)
sleep 4.5
level=$(grep running "$out" | tail -1)
# Menu button (bottom left of the game view), then the menu's Levels button.
xdotool mousemove --window "$window" 75 1100 click 1
sleep 0.5
xdotool mousemove --window "$window" 270 587 click 1
sleep 4.5
map=$(grep running "$out" | tail -1)
xdotool key Escape
wait $pid || true
grep "first frame" "$out"
echo "idle in the first level: ${level#*: }"
echo "idle on the level map:   ${map#*: }"
