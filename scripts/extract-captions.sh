#!/usr/bin/env bash
# Extracts the translators' template, assets/po/StarSums.pot, from the sources: every caption marked
# with Tr or TrCounted in src/, and the desktop entry's and the metadata's texts. Then brings every
# language's PO file in assets/po/ up to date with it (new texts empty, gone ones marked obsolete).
#   scripts/extract-captions.sh           rewrite the template and merge it into the PO files
#   scripts/extract-captions.sh --check   only say whether the template is up to date (exit 1 if not)
set -euo pipefail
cd "$(dirname "$0")/.."
po=assets/po
template=$po/StarSums.pot

make_template() {
  local out=$1
  # Sorted by file, with the file names as references, so the template changes only when a text does.
  find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort >"$out.files"
  xgettext --language=C++ --from-code=UTF-8 -k -kTr -kTrCounted:1,2 --add-comments=Translators: \
    --sort-by-file --no-wrap --package-name=StarSums --msgid-bugs-address=https://starsums.org/issues \
    --files-from="$out.files" -o "$out"
  xgettext --join-existing --sort-by-file --no-wrap --package-name=StarSums \
    --msgid-bugs-address=https://starsums.org/issues -o "$out" \
    packaging/org.starsums.StarSums.desktop packaging/org.starsums.StarSums.metainfo.xml
  rm -f "$out.files"
  # The creation date changes on every run; it is no part of the texts.
  sed -i '/^"POT-Creation-Date:/d' "$out"
}

if [ "${1:-}" = --check ]; then
  fresh=$(mktemp)
  trap 'rm -f "$fresh"' EXIT
  make_template "$fresh"
  if ! diff -u "$template" "$fresh"; then
    echo "extract-captions: $template is out of date: run scripts/extract-captions.sh" >&2
    exit 1
  fi
  exit 0
fi

make_template "$template"
for file in "$po"/*.po; do
  [ -e "$file" ] || continue
  msgmerge --quiet --update --backup=none --no-fuzzy-matching --no-wrap --sort-by-file "$file" "$template"
done
