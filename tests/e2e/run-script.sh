#!/usr/bin/env bash
# Runs an automation script against the real executable without a display:
#   tests/e2e/run-script.sh EXE SCRIPT OUTDIR
# Screenshots and dumps with relative names land in OUTDIR. Prints the run's output and exits with its status.
# OUTDIR must be new, empty or one this script filled before: it then removes only what it made there
# (every file and folder, listed in OUTDIR/.run-script-made; a folder only once it is empty) and refuses a
# folder that holds anything else.
#
# A script may declare, in comment lines of its own:
#   # args: OPTIONS        more options for the executable ("# starsums-args:" is the older spelling);
#                          $OUT stands for OUTDIR, and relative paths are read from the repository's root
#   # then: FILE           a second run, with the same options, of FILE (beside the script) once the first
#                          has passed: the process restarts, as when a child comes back to the game
#   # prefs: FILE.sql      a preferences file made from those SQL statements (beside the script) before
#                          the run, and played with (--prefs): a player who has been here before
#   # pages: NAME...       the run's resources name those pages in their catalog (a copy of the built
#                          resources, linked, with the catalog's "pages" replaced; --data): a build that
#                          links to a store, as the desktop build does not
set -uo pipefail
if [ $# -ne 3 ]; then
  echo "usage: $0 EXE SCRIPT OUTDIR" >&2
  exit 2
fi
exe=$(realpath "$1") script=$(realpath "$2") out=$3
made=.run-script-made
# Each run starts from an empty folder: nothing (a preferences file, say) is left from an earlier run, and
# nothing this script did not make is ever removed.
if [ -e "$out" ] && [ ! -d "$out" ]; then
  echo "run-script: $out is not a folder" >&2
  exit 2
fi
if [ -d "$out" ]; then
  if [ -f "$out/$made" ]; then
    # Files first, then folders deepest first (as listed), each folder only when nothing is left in it.
    while IFS= read -r name; do
      case /$name/ in // | */../* | */./*) continue ;; esac
      path=${out:?}/$name
      if [ -d "$path" ] && [ ! -L "$path" ]; then
        rmdir -- "$path" 2>/dev/null
      else
        rm -f -- "$path"
      fi
    done <"$out/$made"
    rm -f -- "$out/$made"
  fi
  if [ -n "$(ls -A -- "$out")" ]; then
    echo "run-script: $out holds files this script did not make; give it a new or empty folder" >&2
    exit 2
  fi
fi
mkdir -p "$out"
out=$(realpath "$out")
cd "$(dirname "$0")/../.." || exit 2
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
extra=$(sed -n -e 's/^# args: *//p' -e 's/^# starsums-args: *//p' "$script" | head -n 1)
extra=${extra//\$OUT/$out}
then_script=$(sed -n 's/^# then: *//p' "$script" | head -n 1)
prefs_sql=$(sed -n 's/^# prefs: *//p' "$script" | head -n 1)
if [ -n "$prefs_sql" ]; then
  sqlite3 "$out/preferences.sqlite" < "$(dirname "$script")/$prefs_sql" || exit 2
  extra="$extra --prefs $out/preferences.sqlite"
fi
pages=$(sed -n 's/^# pages: *//p' "$script" | head -n 1)
if [ -n "$pages" ]; then
  resources=$(dirname "$exe")/resources
  catalog=$resources/AppsData.json
  grep -q '"pages": \[\]' "$catalog" || { echo "run-script: $catalog names no empty \"pages\"" >&2; exit 2; }
  cp -al "$resources" "$out/data" 2>/dev/null || cp -a "$resources" "$out/data" || exit 2
  rm -f "$out/data/AppsData.json"  # a link to the built file: replaced, never written through
  list=$(printf '"%s", ' $pages)
  sed "s/\"pages\": \[\]/\"pages\": [${list%, }]/" "$catalog" >"$out/data/AppsData.json" || exit 2
  extra="$extra --data $out/data"
fi
run() {
  # shellcheck disable=SC2086
  "$exe" --headless --script "$1" --shots "$out" $extra 2>&1
  local status=$?
  echo "run-script: $(basename "$1") exited with status $status"
  return $status
}
# Every file and link it made, then every folder, deepest first.
record() {
  (
    cd "$out" || exit
    find . -mindepth 1 ! -type d ! -path "./$made" | sed 's|^\./||'
    find . -mindepth 1 -type d | sed 's|^\./||' | sort -r
  ) >"$out/$made"
}
run "$script"
status=$?
if [ $status -eq 0 ] && [ -n "$then_script" ]; then
  run "$(dirname "$script")/$then_script"
  status=$?
fi
record
exit $status
