#!/usr/bin/env bash
# The command line as a user and a packager meet it:
#   tests/install/check-options.sh EXE MANPAGE
# 1. every option `EXE --help` lists (one a line) is in the manual page's OPTIONS, and every one there is in --help;
# 2. --help and --version into a full device exit non-zero with a message;
# 3. the usual forms: --opt=value, a unique abbreviation, and -- ending the options;
# 4. the manual page's and the README's --language entries name every language of assets/Languages.json.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 EXE MANPAGE" >&2
  exit 2
fi
exe=$1 man=$2
fail() { echo "check-options: $*" >&2; exit 1; }

from_help=$("$exe" --help | grep -oE -- '^ +(-[a-z], )?--[a-z][a-z-]*' | grep -oE -- '--[a-z-]+' | sort -u)
# The OPTIONS section of the page's source, where each option is written \-\-name.
from_man=$(sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$man" | grep -oE -- '\\-\\-[a-z][a-z-]*' | sed 's/\\//g' | sort -u)
[ -n "$from_help" ] || fail "--help lists no options"
if [ "$from_help" != "$from_man" ]; then
  diff <(echo "$from_help") <(echo "$from_man") | sed 's/^</  only in --help:/; s/^>/  only in the manual:/' >&2 || true
  fail "--help and the manual page list different options"
fi
grep -q 'preferences.history.sqlite' "$man" || fail "the manual page does not name the history file"

here=$(cd "$(dirname "$0")" && pwd)
codes=$(grep -oE '"code": *"[a-z]+"' "$here/../../assets/Languages.json" | grep -oE '"[a-z]+"$' | tr -d '"')
[ -n "$codes" ] || fail "assets/Languages.json lists no language"
man_entry=$(sed -n '/^\.BI \\-\\-language/,/^\.TP/p' "$man")
readme_entry=$(sed -n '/^- `--language CODE`/,/^- /p' "$here/../../README.md")
for code in $codes; do
  grep -qE "^\.BR? $code( ,)?$" <<<"$man_entry" || fail "the manual page's --language does not name $code"
  grep -qF "\`$code\`" <<<"$readme_entry" || fail "the README's --language does not name $code"
done

for opt in --help --version; do
  if "$exe" "$opt" >/dev/full 2>/dev/null; then fail "$opt >/dev/full exited 0"; fi
  msg=$("$exe" "$opt" 2>&1 >/dev/full || true)
  [[ $msg == *"cannot write"* ]] || fail "$opt >/dev/full said '$msg'"
done

expect_status() {  # STATUS ARGS...: EXE ARGS exits with STATUS
  local want=$1; shift
  local got=0
  "$exe" "$@" >/dev/null 2>&1 || got=$?
  [ "$got" = "$want" ] || fail "'$*' exited $got, not $want"
}
expect_status 0 --size=800x600 --version
expect_status 0 --vers
expect_status 2 --size=800 --version
expect_status 2 --s 800x600 --version          # --s could be --size, --seed, --script, --shots
expect_status 2 --version -- extra
expect_status 2 --version=1
echo "check-options: --help matches the manual, which names every language as the README does; failed writes and the usual forms are handled"
