#!/usr/bin/env python3
"""Writes data/sections-typical.csv: a generic range of cold-formed purlin
sections for load tables (ordu-batch --load-table), of our own proportions and
no maker's: lipped channels (6), channels with return lips (7), sigmas (8) and
lipped Z sections (10), heights 100 to 350 mm, thicknesses 1.2 to 3.0 mm.

The proportions follow simple rules that keep every section inside the limits
the program checks (b/t, c/t, h/t, c/b) and near the way these shapes are
usually rolled: flange width growing slowly with the height, lips about a
quarter of the flange, thicknesses giving h/t between 60 and 170.

    tools/make_sections_typical.py [OUTPUT]   (default data/sections-typical.csv)
"""
import os
import sys

THICKNESSES = [1.2, 1.5, 2.0, 2.5, 3.0]


def round5(x):
    return int(5 * round(x / 5))


def thicknesses(h, most=3):
    fitting = [t for t in THICKNESSES if 60 <= h / t <= 170]
    # The thicker end of what fits: the thinnest of a deep web buckles first.
    return fitting[-most:]


def radius(t):
    return 3.0 if t <= 2.0 else 4.0


def number(x):
    if x == 0:
        return ""
    text = f"{x:.1f}"
    return text[:-2] if text.endswith(".0") else text


def lipped_channel(h, t):
    b = round5(40 + 0.15 * h)
    c = round(0.28 * b)
    return dict(shape=6, h=h, b=b, c=c)


def return_lip_channel(h, t):
    b = round5(30 + 0.2 * h)
    return dict(shape=7, h=h, b=b, c=round(0.23 * b), D=round(0.31 * b))


def sigma(h, t):
    b = round5(45 + 0.1 * h)
    return dict(shape=8, h=h, b=b, c=round(0.27 * b), D=round5(0.2 * h), E=round5(h / 3), F=round(h / 15))


def lipped_z(h, t):
    b = round5(40 + 0.15 * h)
    return dict(shape=10, h=h, b=b, c=round(0.29 * b), D=b - 8)


SERIES = [
    ("C", lipped_channel, [100, 120, 140, 150, 160, 180, 200, 225, 250, 275, 300, 350]),
    ("CR", return_lip_channel, [150, 175, 200, 250, 300, 350]),
    ("S", sigma, [175, 200, 225, 250, 300, 350]),
    ("Z", lipped_z, [100, 120, 140, 150, 160, 180, 200, 225, 250, 275, 300, 350]),
]


def rows():
    for prefix, shape, heights in SERIES:
        for h in heights:
            for t in thicknesses(h):
                s = shape(h, t)
                name = f"{prefix}{h}-{number(t)}"
                yield [name, str(s["shape"]), number(t), number(radius(t)), number(s["h"]), number(s["b"]),
                       number(s.get("c", 0)), number(s.get("D", 0)), number(s.get("E", 0)), number(s.get("F", 0)),
                       "", ""]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    output = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "sections-typical.csv")
    lines = ["name,shape,t,r,h,b,c,D,E,F,G,angle"] + [",".join(r) for r in rows()]
    with open(output, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    print(f"{output}: {len(lines) - 1} sections")


if __name__ == "__main__":
    main()
