#!/usr/bin/env bash
# Kills a game with SIGKILL 0-12 ms after the child presses Enter on a right answer, ROUNDS times (default
# 100), and checks every preferences file left behind: it must open intact (SQLite's quick check) and hold
# either the whole answer (the completed list, the per-form record and the tutorial flag) or none of it.
# Usage: scripts/kill-while-saving.sh [ROUNDS] [EXE]   (EXE: build/release/starsums, else build/asan/starsums)
set -uo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-100}
exe=${2:-build/release/starsums}
[ -x "$exe" ] || exe=build/asan/starsums
mkdir -p build
work=$(mktemp -d -p build kill-while-saving.XXXXXX)  # on the disk the game saves to, not a memory folder
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
printf '%s\n' "frames 10" "tap Game/Application/GamePage/Controls/Play" "wait 1.5" \
  "tap Game/Application/GamePage/Field/Keypad/Key_5" "screenshot before-enter.png" \
  "tap Game/Application/GamePage/Field/Keypad/Key_Enter" "wait 2" >"$work/answer.script"
value() { sqlite3 "$1" "SELECT value FROM preferences WHERE key = '$2'"; }
whole=0 none=0 half=0 damaged=0 finished=0
for round in $(seq 1 "$rounds"); do
  prefs=$work/preferences.sqlite
  rm -f "$prefs" "$prefs"-wal "$prefs"-shm "$work/out"
  mkfifo "$work/out"
  "$exe" --headless --prefs "$prefs" --script "$work/answer.script" --shots "$work" >"$work/out" 2>/dev/null &
  pid=$!
  while IFS= read -r line; do
    case $line in screenshot*) break ;; esac
  done <"$work/out"
  sleep "$(printf "0.%04d" $((RANDOM % 121)))"  # 0 to 12 ms in steps of 0.1 ms
  if kill -KILL "$pid" 2>/dev/null; then :; else finished=$((finished + 1)); fi
  wait "$pid" 2>/dev/null
  if [ "$(sqlite3 "$prefs" 'PRAGMA quick_check' 2>&1)" != ok ]; then
    damaged=$((damaged + 1))
    echo "round $round: damaged file"
    continue
  fi
  list=$(value "$prefs" CompletedTasksNameValue) pairs=$(value "$prefs" ActivityIdPairsNameValue)
  tutorial=$(value "$prefs" TutorialCompletedNameValue)
  if [ "$list" = '[{"form":"X1PLUSX2Type","id":0}]' ] && [ "$pairs" = '{"X1PLUSX2Type":0}' ] && [ "$tutorial" = 1 ]; then
    whole=$((whole + 1))
  elif { [ -z "$list" ] || [ "$list" = '[]' ]; } && { [ -z "$pairs" ] || [ "$pairs" = '{}' ]; } &&
    [ "${tutorial:-0}" = 0 ]; then
    none=$((none + 1))
  else
    half=$((half + 1))
    echo "round $round: half an answer: list=$list pairs=$pairs tutorial=$tutorial"
  fi
done
echo "$rounds kills ($exe): $whole whole answers, $none none, $half half, $damaged damaged files," \
  "$finished games ended before the kill"
[ $((half + damaged)) -eq 0 ]
