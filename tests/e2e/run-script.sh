#!/usr/bin/env bash
# Runs an automation script against the real executable without a display:
#   tests/e2e/run-script.sh EXE SCRIPT OUTDIR
# Screenshots and dumps with relative names land in OUTDIR. Prints the run's output and exits with its status.
set -uo pipefail
if [ $# -ne 3 ]; then
  echo "usage: $0 EXE SCRIPT OUTDIR" >&2
  exit 2
fi
exe=$1 script=$2 out=$3
mkdir -p "$out"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
# A script may ask for more options on a line "# starsums-args: ..." (for example another scene).
extra=$(sed -n 's/^# starsums-args: *//p' "$script" | head -n 1)
# shellcheck disable=SC2086
"$exe" --headless --script "$script" --shots "$out" $extra 2>&1
status=$?
echo "run-script: $(basename "$script") exited with status $status"
exit $status
