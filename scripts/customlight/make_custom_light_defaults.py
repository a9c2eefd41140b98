#!/usr/bin/env python3
"""Writes the default custom-light files under resources/images/configDir/ from our key layouts.

Node 0 lights the letter-row keys a layout has (blue), node 1 W, A, S, D and the arrow keys
(red; the 61-key layout has no arrow keys of its own and gets W, A, S, D only); nodes 2 to 4 are
empty. Keys are placed by their (row, column) in the layout's 6 x 22 grid.

    python3 scripts/customlight/make_custom_light_defaults.py [--check]
"""
import json
import os
import sys
from xml.sax.saxutils import quoteattr

HERE = os.path.dirname(os.path.abspath(__file__))
CONFIG_DIR = os.path.join(HERE, "..", "..", "resources", "images", "configDir")

# Output file -> layout it takes its key positions from.
FILES = [
    ("customLightDefaultConfig.xml", "QK108"),
    ("customLightDefaultConfig_84.xml", "QM84"),
    ("customLightDefaultConfig_98.xml", "QW98"),
    ("customLightDefaultConfig_61.xml", "QK61"),
]

# HID usage codes of the three letter rows, letters and the punctuation keys between them.
LETTER_ROWS = [20, 26, 8, 21, 23, 28, 24, 12, 18, 19, 47, 48, 49,
               4, 22, 7, 9, 10, 11, 13, 14, 15, 51, 52,
               29, 27, 6, 25, 5, 17, 16, 54, 55, 56]
WASD = [26, 4, 22, 7]
ARROWS = [82, 80, 81, 79]


def layout_keys(model):
    with open(os.path.join(CONFIG_DIR, "KeyInfo_%s.config" % model), encoding="utf-8") as f:
        layout = json.load(f)
    keys = {}
    for row in range(1, 7):
        for column, cell in enumerate(layout.get("EveryKeyInfo_Row%02d" % row, [])):
            code = cell.get("Dec", 0)
            if code:
                keys[code] = (row - 1, column, cell.get("Character", ""))
    return keys


def items(keys, codes, rgb):
    out = []
    for code in codes:
        if code not in keys:
            continue
        x, y, label = keys[code]
        out.append('    <item keyCode="%d" codeName=%s indexX="%d" indexY="%d" colorR="%d" colorG="%d" '
                   'colorB="%d" transparentNum="128"/>' % (code, quoteattr(label), x, y, *rgb))
    return out


def document(model):
    keys = layout_keys(model)
    node1 = WASD + ([] if model == "QK61" else ARROWS)
    nodes = [
        ("0", "Alphabets", "Using", "0", items(keys, LETTER_ROWS, (0, 0, 255))),
        ("1", "WASD+Arrows", "Using", "1", items(keys, node1, (255, 0, 0))),
    ] + [(str(i), "Custom %d" % (i + 1), "UnUsing", "-1", []) for i in range(2, 5)]
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<customLight>"]
    for index, name, using, flag, cells in nodes:
        head = '  <customLed index="%s" name="%s" isUsing="%s" usingFlagIndex="%s"' % (index, name, using, flag)
        if cells:
            lines += [head + ">"] + cells + ["  </customLed>"]
        else:
            lines.append(head + "/>")
    lines.append("</customLight>")
    return "\n".join(lines) + "\n"


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for name, model in FILES:
        path = os.path.join(CONFIG_DIR, name)
        text = document(model)
        if check:
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(name)
            except OSError:
                stale.append(name)
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if stale:
        print("out of date: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
