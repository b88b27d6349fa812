#!/usr/bin/env python3
"""Contrast of what the game draws, measured from a screenshot and the scene dump of the same frame.

    scripts/measure-contrast.py SHOT.png DUMP.json PATH[@INNER][!] ...

For each node PATH (its widget's screenRect from the dump; @INNER keeps only that centred fraction of the
rectangle, for a key whose digit sits in its middle), the most frequent colour of the pixels is taken as
what is behind, and the most frequent colour that differs from it (contrast at least 1.25:1) as the
drawing's own colour: a word's or a digit's fill, a star's rim. Prints both colours and their contrast
ratio (WCAG 2 relative luminance). With "!" the drawing's colour is instead the one that differs most from
what is behind among the colours covering at least 2% of the rectangle: a star's thin rim beside its pale
fill. Needs ImageMagick's convert."""
import collections
import json
import subprocess
import sys


def luminance(rgb):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def rects(dump):
    found = {}
    stack = list(dump["nodes"])
    while stack:
        node = stack.pop()
        if "screenRect" in node and node["activeInHierarchy"]:
            found[node["path"]] = node["screenRect"]
        stack.extend(node["children"])
    return found


def pixels(shot, left, top, width, height):
    raw = subprocess.run(["convert", shot, "-crop", f"{width}x{height}+{left}+{top}", "+repage", "-depth", "8",
                          "rgb:-"], check=True, capture_output=True).stdout
    return [tuple(raw[i:i + 3]) for i in range(0, len(raw) - 2, 3)]


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    shot, dump_file, paths = sys.argv[1], sys.argv[2], sys.argv[3:]
    with open(dump_file) as f:
        found = rects(json.load(f))
    for entry in paths:
        strongest = entry.endswith("!")
        path, _, inner = entry.rstrip("!").partition("@")
        if path not in found:
            print(f"{path}: not on screen")
            continue
        l, t, r, b = found[path]
        share = float(inner) if inner else 1.0
        w, h = (r - l) * share, (b - t) * share
        left, top = int(round(l + (r - l - w) / 2)), int(round(t + (b - t - h) / 2))
        counts = collections.Counter(pixels(shot, max(left, 0), max(top, 0), max(int(w), 1), max(int(h), 1)))
        back = counts.most_common(1)[0][0]
        if strongest:
            total = sum(counts.values())
            frequent = [c for c, n in counts.items() if n >= 0.02 * total and c != back]
            own = max(frequent, key=lambda c: contrast(c, back), default=None)
        else:
            own = next((c for c, _ in counts.most_common() if contrast(c, back) >= 1.25), None)
        if own is None:
            print(f"{path}: nothing drawn apart from #{bytes(back).hex()}")
            continue
        print(f"{path}: #{bytes(own).hex()} against #{bytes(back).hex()}  {contrast(own, back):.2f}:1")
    return 0


if __name__ == "__main__":
    sys.exit(main())
