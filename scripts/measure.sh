#!/usr/bin/env bash
# Whole-process figures of a release build:
#   1. start to the first drawn frame of the game page (headless, software renderer), wall time;
#   2. peak memory (VmHWM) of a short headless game;
#   3. in a real window under Xvfb: start to the first visible window and to a usable main screen (the
#      first screen grab equal to the settled screen), peak memory, idle CPU on the main screen over
#      IDLE_SECONDS (default 20), and idle CPU while a task waits for its answer with only the caret blinking.
# Usage: scripts/measure.sh [EXE] [RUNS]   (default build/release/starsums, 5 runs; medians reported)
set -euo pipefail
exe=$(realpath "${1:-build/release/starsums}")
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ms_since() { echo $(( ($(date +%s%N) - $1) / 1000000 )); }

# 1. The page is entered in the first frames after scene 1 loads; one screenshot draws it.
printf 'frames 3\nscreenshot first.png\n' > "$work/first.script"
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
    "$exe" --headless --script "$work/first.script" --shots "$work" >/dev/null 2>&1
  ms_since "$start"
done | median | xargs printf 'headless: start to first drawn game page (median of %s): %s ms\n' "$runs"

# 2. A task on screen, answered, the next one shown.
printf 'frames 10\ntap Game/Application/GamePage/Controls/Play\nwait 2\nkey 5\nkey Return\nwait 1.5\nscreenshot play.png\n' \
  > "$work/play.script"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
  /usr/bin/time -v "$exe" --headless --script "$work/play.script" --shots "$work" 2> "$work/time.txt" >/dev/null
echo "headless: peak memory of a short game: $(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt") kB"

# 3. In a window.
if ! command -v Xvfb >/dev/null || ! command -v xwd >/dev/null || ! command -v xdotool >/dev/null; then
  echo "window: needs Xvfb, xwd (x11-apps) and xdotool"
  exit 0
fi
display=:${MEASURE_DISPLAY:-97}
Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=$display XDG_DATA_HOME=$work/data
grab() { xwd -root -silent | md5sum | cut -c1-32; }
empty=$(grab)
# CPU time of every thread of the process in nanoseconds (scheduler statistics: finer than clock ticks,
# which at 100 per second cannot tell 0.1 % from 0.2 % over 10 s).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
idle_percent() {  # PID SECONDS
  local t0 t1
  t0=$(cpu_ns "$1"); sleep "$2"; t1=$(cpu_ns "$1")
  awk -v a="$t0" -v b="$t1" -v s="$2" 'BEGIN { printf "%.3f\n", (b - a) / 1e9 / s * 100 }'
}
: > "$work/window.txt"; : > "$work/usable.txt"; : > "$work/hwm.txt"
for _ in $(seq "$runs"); do
  rm -rf "$work/data"
  : > "$work/grabs.txt"
  start=$(date +%s%N)
  "$exe" >/dev/null 2>&1 &
  game=$!
  # Grab the screen as fast as xwd allows for 2 s; the settled screen is the last grab.
  while [ $(( $(date +%s%N) - start )) -lt 2000000000 ]; do
    echo "$(ms_since "$start") $(grab)" >> "$work/grabs.txt"
  done
  settled=$(tail -n 1 "$work/grabs.txt" | cut -d' ' -f2)
  awk -v e="$empty" '$2 != e { print $1; exit }' "$work/grabs.txt" >> "$work/window.txt"
  awk -v s="$settled" '$2 == s { print $1; exit }' "$work/grabs.txt" >> "$work/usable.txt"
  awk '/VmHWM/ { print $2 }' "/proc/$game/status" >> "$work/hwm.txt"
  kill "$game"; wait "$game" 2>/dev/null || true
done
echo "window: first visible window (median of $runs): $(median < "$work/window.txt") ms (grab resolution about 10 ms)"
echo "window: usable main screen (median of $runs): $(median < "$work/usable.txt") ms"

rm -rf "$work/data"
"$exe" >/dev/null 2>&1 &
game=$!
sleep 3
echo "window: idle CPU on the main screen over ${IDLE_SECONDS:-20} s: $(idle_percent "$game" "${IDLE_SECONDS:-20}") % of one core"
# Play: the Play button, the task read out, a wrong answer (it stops the numbers' pulse), then only the caret.
xdotool mousemove 483 352 click 1
sleep 8
xdotool key Return
sleep 3
echo "window: idle CPU with a task waiting, only the caret blinking, over ${IDLE_SECONDS:-20} s: $(idle_percent "$game" "${IDLE_SECONDS:-20}") % of one core"
echo "window: peak memory (VmHWM): $(sed -n 's/VmHWM: *//p' "/proc/$game/status") (of the first screens: $(median < "$work/hwm.txt") kB)"
kill "$game"; wait "$game" 2>/dev/null || true
