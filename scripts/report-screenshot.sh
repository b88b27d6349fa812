#!/usr/bin/env bash
# The report page with a week of play: makes a preferences file, fills its answer history with
# scripts/history-fixture.py, opens the report behind the gear hold and saves the screenshots.
#   scripts/report-screenshot.sh EXE OUTDIR [WxH]
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 EXE OUTDIR [WxH]" >&2
  exit 2
fi
exe=$(realpath "$1") out=$2 size=${3:-1280x800}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
out=$(realpath "$out")
rm -f "$out"/week.sqlite "$out"/week.history.sqlite*
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
open_report='frames 10
press Game/Application/GamePage/Controls/Settings
wait 2.5
release Game/Application/GamePage/Controls/Settings
wait 0.5
screenshot report-menu.png
tap Game/Application/GamePage/Controls/Menu/Report
wait 0.5'
# The game makes the history file the first time it needs it: here, when the report opens.
printf '%s\n' "$open_report" | "$exe" --headless --script - --prefs "$out/week.sqlite" --shots "$out" >/dev/null
python3 "$here/history-fixture.py" "$out/week.history.sqlite"
"$exe" --headless --size "$size" --prefs "$out/week.sqlite" --shots "$out" --script - <<SCRIPT
$open_report
screenshot report-week.png
tap Game/Application/ReportPage/Clear
wait 0.2
screenshot report-clear-question.png
SCRIPT
"$exe" --report --prefs "$out/week.sqlite" > "$out/report-week.txt"
echo "screenshots and report-week.txt in $out"
