#!/usr/bin/env python3
"""The translators' files are complete: assets/po/LINGUAS lists the installed languages, the template assets/po/StarSums.pot is what the sources mark
today, every installed language (assets/Languages.json, English aside) has a PO file that gettext's own
check passes, and every text of the template has a translation in it that is neither empty nor fuzzy and
keeps the English text's placeholders ({0}, {1}, ...). Exits 1 with one line per fault."""

import json
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
PO = ROOT / "assets" / "po"


def entries(path):
    """(msgid, msgid_plural, [msgstr...], fuzzy) of every entry but the header and obsolete ones."""
    out, current, key, fuzzy = [], None, None, False

    def finish():
        nonlocal current, fuzzy
        if current and current["msgid"]:
            out.append((current["msgid"], current.get("msgid_plural"),
                        [v for k, v in sorted(current.items()) if k.startswith("msgstr")], fuzzy))
        current, fuzzy = None, False

    for line in path.read_text(encoding="utf-8").splitlines():
        line = line.strip()
        if not line:
            finish()
        elif line.startswith("#~"):
            continue
        elif line.startswith("#,"):
            fuzzy = fuzzy or "fuzzy" in line
        elif line.startswith("#"):
            continue
        elif line.startswith('"'):
            current[key] += json.loads(line)
        else:
            key, _, literal = line.partition(" ")
            if key == "msgid" and current and any(k.startswith("msgstr") for k in current):
                finish()
            current = current or {}
            current[key] = json.loads(literal)
    finish()
    return out


def marks(text):
    return sorted(set(re.findall(r"\{\d+\}", text)))


def main():
    faults = []
    check = subprocess.run([str(ROOT / "scripts" / "extract-captions.sh"), "--check"], capture_output=True,
                           text=True)
    if check.returncode != 0:
        faults.append("the template is not what the sources mark: run scripts/extract-captions.sh")
    template = {e[0]: e for e in entries(PO / "StarSums.pot")}
    languages = json.loads((ROOT / "assets" / "Languages.json").read_text(encoding="utf-8"))
    linguas = [l.strip() for l in (PO / "LINGUAS").read_text(encoding="utf-8").splitlines()
               if l.strip() and not l.startswith("#")]
    listed = [l["code"] for l in languages if l["code"] != "en"]
    if sorted(linguas) != sorted(listed):
        faults.append(f"assets/po/LINGUAS lists {linguas}, assets/Languages.json {listed}")
    for language in languages:
        code = language["code"]
        if code == "en":
            continue
        path = PO / f"{code}.po"
        if not path.exists():
            faults.append(f"{code}: no {path.relative_to(ROOT)}")
            continue
        gettext = subprocess.run(["msgfmt", "--check", "-o", "/dev/null", str(path)], capture_output=True,
                                 text=True)
        if gettext.returncode != 0:
            faults.append(f"{code}: msgfmt --check fails: {gettext.stderr.strip()}")
        translated = {e[0]: e for e in entries(path)}
        for msgid, (_, plural, _, _) in template.items():
            got = translated.get(msgid)
            shown = msgid.replace("\n", "\\n")
            if not got or not got[2] or any(not s for s in got[2]):
                faults.append(f"{code}: no translation of '{shown}'")
            elif got[3]:
                faults.append(f"{code}: the translation of '{shown}' is fuzzy")
            else:
                for form in got[2]:
                    if marks(form) != marks(plural or msgid) and marks(form) != marks(msgid):
                        faults.append(f"{code}: '{form}' has other placeholders than '{shown}'")
    for fault in faults:
        print("check-captions:", fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
