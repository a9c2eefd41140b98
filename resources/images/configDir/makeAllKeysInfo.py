#!/usr/bin/env python3
"""Writes AllKeysInfo.config, the list of keys the senior-keys dialog offers for picking.

Run from anywhere: python3 makeAllKeysInfo.py > AllKeysInfo.config
The output is JSON in ASCII with CRLF line ends; each key object has its members in the order
PosX, PosY, Width, Height, Dec, qtDec, [keyFlags], Character. "Dec" of rows 01 to 03 is the USB HID
keyboard usage ID; rows 00 and 07 use the program's own codes.
"""
import json
import sys

FREE = -10  # rows 01 to 03 have no fixed position


def key(label, dec, qt, width=30, height=33, posx=FREE, posy=FREE, flags=None):
    k = [("PosX", posx), ("PosY", posy), ("Width", width), ("Height", height), ("Dec", dec), ("qtDec", qt)]
    if flags is not None:
        k.append(("keyFlags", flags))
    k.append(("Character", label))
    return k


row00_labels = ["Back", "Forward", "Refresh", "Stop", "Search", "Favorites", "IE", "PC", "Mail", "Cal",
                "Music", "Start", "Stop", "Prev", "Next", "Mute", "VOL -", "VOL +"]
row00_qt = [166, 167, 168, 169, 170, 171, 172, 182, 180, 183, 181, 179, 178, 177, 176, 173, 174, 175]
row00 = [key(l, 401 + i, row00_qt[i], 43, 33, 19 + 54 * i, 24) for i, l in enumerate(row00_labels)]

row01 = [key("L_Shift", 225, 160, 40), key("R_Shift", 229, 161, 65), key("L_Ctrl", 224, 162, 40),
         key("R_Ctrl", 228, 163, 40), key("L_Alt", 226, 164, 35), key("R_Alt", 230, 165, 35),
         key("L_Win", 227, 91, 35)]

row02 = [key(chr(ord("A") + i), 4 + i, 65 + i) for i in range(26)]
# keypad digits 0..9: usage 98 for 0, 89..97 for 1..9; virtual keys 96..105
row02 += [key("0", 98, 96, 73)] + [key(str(d), 88 + d, 96 + d) for d in range(1, 10)]
# top-row digits 0..9: usage 39 for 0, 30..38 for 1..9; virtual keys 48..57
top = ["0)", "1!", "2@", "3#", "4$", "5%", "6^", "7&", "8*", "9("]
row02 += [key(top[0], 39, 48)] + [key(top[d], 29 + d, 48 + d) for d in range(1, 10)]

row03 = [key("F%d" % n, 57 + n, 111 + n) for n in range(1, 13)]
row03 += [key("PrtSc", 70, 44), key("ScrLk", 71, 145), key("Pause", 72, 19), key("Home", 74, 36),
          key("PgUp", 75, 33), key("PgDn", 78, 34), key("Ins", 73, 45), key("Del", 76, 46),
          key("End", 77, 35)]
row03 += [key("Num.+", 87, 107, height=73), key("Num.-", 86, 109), key("Num.*", 85, 106),
          key("Num./", 84, 111), key("Num.Lk", 83, 144), key("Num.Ent", 88, 998, height=73),
          key("Num.Del", 99, 110)]
row03 += [key("Up", 82, 38), key("Down", 81, 40), key("Left", 80, 37), key("Right", 79, 39)]
row03 += [key("Esc", 41, 27), key("`~", 53, 192), key("Tab", 43, 9, 52), key("Caps", 57, 20, 63),
          key("Back", 42, 8), key("-_", 45, 189), key("=+", 46, 187), key("[{", 47, 219),
          key("]}", 48, 221), key('"|', 49, 220, 52), key("; :", 51, 186), key('"', 52, 222),
          key("Enter", 40, 999, 83), key(",<", 54, 188), key(".>", 55, 190), key("/?", 56, 191),
          key("Space", 44, 32, 72), key("Menu", 101, 93, 35)]
row03 += [key("Chinese", 145, 2350, 35), key("Kr/En", 144, 2360, 35), key("K14", 137, 981),
          key("K45", 100, 226), key("K56", 135, 984), key("K131", 139, 986, 35),
          key("K132", 138, 987, 35), key("K133", 136, 988, 35)]

row07_x = [73, 286, 428, 570, 712, 854]
row07 = [key("K45", 502, 226, 127, 33, row07_x[0], 341), key("K131", 505, 235, 127, 33, row07_x[1], 341),
         key("K132", 506, 255, 127, 33, row07_x[2], 341, 1), key("K133", 507, 255, 127, 33, row07_x[3], 341, 2),
         key("K14", 503, 255, 127, 33, row07_x[4], 341, 0), key("K56", 504, 193, 127, 33, row07_x[5], 341)]

rows = [row00, row01, row02, row03, [], [], [], row07]


def emit_key(k):
    return "\t\t{ " + ", ".join('"%s": %s' % (n, json.dumps(v)) for n, v in k) + " }"


lines = ["{", '\t"Keyboard": { "KeyboardIntroduction": "104Key+7Key+18Key", "flag": "true" },']
for i, row in enumerate(rows):
    last = i == len(rows) - 1
    if not row:
        lines.append('\t"EveryKeyInfo_Row%02d": []%s' % (i, "" if last else ","))
        continue
    lines.append('\t"EveryKeyInfo_Row%02d": [' % i)
    lines.append(",\r\n".join(emit_key(k) for k in row))
    lines.append("\t]" + ("" if last else ","))
lines.append("}")
sys.stdout.buffer.write(("\r\n".join(lines) + "\r\n").encode("ascii"))
