#!/usr/bin/env bash
# Whole-process figures of the release build:
#   1. start to the first drawn frame of the game page (headless, software renderer), wall time;
#   2. peak memory (VmHWM) of a short headless game;
#   3. idle CPU on the main screen in a real window under Xvfb over 10 s (from /proc/PID/stat).
# Usage: scripts/measure.sh [EXE]   (default build/release/starsums)
set -euo pipefail
exe=${1:-build/release/starsums}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software

# 1. The page is entered in the first frames after scene 1 loads; one screenshot draws it.
printf 'frames 3\nscreenshot first.png\n' > "$work/first.script"
best=""
for _ in 1 2 3 4 5; do
  start=$(date +%s%N)
  "$exe" --headless --script "$work/first.script" --shots "$work" >/dev/null 2>&1
  ms=$(( ($(date +%s%N) - start) / 1000000 ))
  if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
done
echo "start to first drawn frame (whole process, best of 5): ${best} ms"

# 2. A task on screen, answered, the next one shown.
printf 'frames 10\ntap Game/Application/GamePage/Controls/Play\nwait 2\nkey 5\nkey Return\nwait 1.5\nscreenshot play.png\n' \
  > "$work/play.script"
/usr/bin/time -v "$exe" --headless --script "$work/play.script" --shots "$work" 2> "$work/time.txt" >/dev/null
echo "peak memory (max resident): $(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt") kB"

# 3. Idle in a window.
if command -v Xvfb >/dev/null; then
  unset SDL_VIDEODRIVER SDL_RENDER_DRIVER
  Xvfb :97 -screen 0 1280x800x24 >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  DISPLAY=:97 "$exe" --prefs "$work/prefs.sqlite" >/dev/null 2>&1 &
  game=$!
  sleep 3
  ticks=$(getconf CLK_TCK)
  t0=$(awk '{print $14 + $15}' "/proc/$game/stat")
  sleep 10
  t1=$(awk '{print $14 + $15}' "/proc/$game/stat")
  hwm=$(sed -n 's/VmHWM: *//p' "/proc/$game/status")
  kill "$game" "$xvfb" 2>/dev/null || true
  wait "$game" "$xvfb" 2>/dev/null || true
  awk -v a="$t0" -v b="$t1" -v t="$ticks" \
    'BEGIN { printf "idle CPU on the main screen over 10 s: %.2f%% of one core\n", (b - a) / t / 10 * 100 }'
  echo "peak memory in the window: $hwm"
else
  echo "idle CPU: Xvfb is not installed"
fi
