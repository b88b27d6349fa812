#!/usr/bin/env bash
# Checks what an installation gives a desktop and a distribution, then plays from an installed copy:
#   tests/install/check-install.sh BUILD_DIR SOURCE_DIR OUTDIR
# 1. the desktop entry passes desktop-file-validate; 2. the AppStream metadata passes
# `appstreamcli validate --no-net`, names a home page, and its screenshots are shipped and are the ones
# the game made at this build; 3. the manual page renders with `man -l` without a warning;
# 4. `cmake --install` into OUTDIR/prefix gives the usual layout, and the installed executable, given no
# --data, finds its resources under ../share/starsums and plays one task headless, with its fonts from
# the system as a package installs it; 5. the installed desktop entry and metadata carry the name,
# summary and description in every installed language.
set -euo pipefail
if [ $# -ne 3 ]; then
  echo "usage: $0 BUILD_DIR SOURCE_DIR OUTDIR" >&2
  exit 2
fi
build=$(realpath "$1") src=$(realpath "$2") out=$3
mkdir -p "$out"
out=$(realpath "$out")
prefix=$out/prefix
rm -rf "$prefix"
fail() { echo "check-install: $*" >&2; exit 1; }

desktop-file-validate "$build/packaging/org.starsums.StarSums.desktop" || fail "desktop entry is not valid"
appstreamcli validate --no-net "$build/packaging/org.starsums.StarSums.metainfo.xml" \
  || fail "AppStream metadata is not valid"
# The metadata's screenshots: each one it names is shipped in packaging/screenshots/ and is the picture
# the game made at this build (the same pixels; a changed screen means new copies to ship).
shots=$(grep -o 'screenshots/[a-z_]*\.png' "$build/packaging/org.starsums.StarSums.metainfo.xml" | sort -u)
[ -n "$shots" ] || fail "the metadata names no screenshots"
for shot in $shots; do
  shipped=$src/packaging/$shot made=$build/packaging/$shot
  [ -f "$shipped" ] || fail "$shot is named by the metadata but not shipped in packaging/"
  [ -f "$made" ] || fail "$shot was not made by the build"
  diff=$(compare -metric AE "$shipped" "$made" null: 2>&1) || true
  [ "$diff" = "0" ] || fail "$shot differs from the game's own by $diff pixels: copy $made to packaging/screenshots/"
done
for shipped in "$src"/packaging/screenshots/*.png; do
  grep -q "screenshots/$(basename "$shipped")" <<<"$shots" || fail "$(basename "$shipped") is shipped but not named"
done
grep -q '<url type="homepage">https://' "$build/packaging/org.starsums.StarSums.metainfo.xml" ||
  fail "the metadata names no home page"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l --warnings -E UTF-8 "$build/packaging/starsums.6" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "manual page warns: $warnings"

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/starsums share/starsums/Data/DataBase.json share/starsums/Atlases/Game.png \
         share/applications/org.starsums.StarSums.desktop share/metainfo/org.starsums.StarSums.metainfo.xml \
         share/icons/hicolor/scalable/apps/starsums.svg share/icons/hicolor/48x48/apps/starsums.png \
         share/icons/hicolor/256x256/apps/starsums.png share/man/man6/starsums.6.gz \
         share/doc/starsums/copyright; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
# Every installed language but English (the untranslated texts) in both files.
desktop=$prefix/share/applications/org.starsums.StarSums.desktop
metainfo=$prefix/share/metainfo/org.starsums.StarSums.metainfo.xml
codes=$(grep -o '"code": *"[a-z]*"' "$src/assets/Languages.json" | sed 's/.*"\([a-z]*\)"$/\1/' | grep -vx en)
[ -n "$codes" ] || fail "no languages listed in assets/Languages.json"
for code in $codes; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$code\]=." "$desktop" || fail "the desktop entry has no $key[$code]"
  done
  for element in name summary p li; do
    grep -q "<$element xml:lang=\"$code\">" "$metainfo" || fail "the metadata has no <$element> in '$code'"
  done
done
# A package leaves the fonts to the system's font package (STARSUMS_SYSTEM_FONTS); play without them.
rm -rf "$prefix/share/starsums/Fonts"

cat > "$out/one-task.script" <<'SCRIPT'
frames 10
tap Game/Application/GamePage/Controls/Play
wait 1.5
expect Game/Application/GamePage GamePage.currentTask X1PLUSX2Type/0
expect Game/Application/GamePage/Field/Equation/EquationRow_0/0_label Label.text 2
tap Game/Application/GamePage/Field/Keypad/Key_5
tap Game/Application/GamePage/Field/Keypad/Key_Enter
expect Game/Application/GamePage GamePage.counter 1
screenshot installed.png
SCRIPT
log=$out/installed-run.log
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
  "$prefix/bin/starsums" --headless --script "$out/one-task.script" --shots "$out" >"$log" 2>&1 \
  || { cat "$log"; fail "the installed game did not play its task"; }
if grep -F "[error]" "$log"; then fail "the installed game logged errors"; fi
[ -s "$out/installed.png" ] || fail "no screenshot from the installed game"
echo "check-install: desktop entry, metadata, manual page and installed game all good"
