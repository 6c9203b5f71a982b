#!/usr/bin/env python3
"""Draws the program's desktop icon and writes it into packaging/icons/:

  packaging/icons/pl.ordu.Ordu.svg             the scalable icon
  packaging/icons/<n>x<n>/pl.ordu.Ordu.png     the same picture at 48, 128 and 256 pixels

The icon is the report logo's motif on a tile: a gable roof in dark blue over
a lipped channel purlin in black, a red load arrow on its upper flange. The
picture is described once (SHAPES, in a 256 x 256 grid); the SVG is written
from that description and the PNG files are rasterised from it here, with
the standard library only, so the icon can be remade anywhere:
python3 tools/icon/make_icon.py
"""

import math
import os
import struct
import zlib

NAME = "pl.ordu.Ordu"
GRID = 256
SIZES = (48, 128, 256)

TILE = (242, 246, 250)
TILE_EDGE = (90, 120, 150)
BLUE = (0, 64, 144)
BLACK = (26, 26, 26)
RED = (200, 30, 30)

# The tile: a rounded square with an edge drawn inside it.
TILE_BOX = (12.0, 12.0, 244.0, 244.0)
TILE_RADIUS = 40.0
TILE_EDGE_WIDTH = 6.0

# (kind, geometry, colour, stroke width); later shapes cover earlier ones.
SHAPES = [
    # The gable: two rafters meeting at the ridge.
    ("line", [(40, 120), (128, 50), (216, 120)], BLUE, 18),
    # The purlin: a lipped channel, web on the left, lips turned in.
    ("line", [(164, 130), (164, 106), (96, 106), (96, 210), (164, 210), (164, 186)], BLACK, 14),
    # The load on the upper flange: a shaft and its head.
    ("line", [(130, 64), (130, 80)], RED, 8),
    ("polygon", [(114, 76), (146, 76), (130, 97)], RED, 0),
]


def hex_colour(c):
    return "#%02x%02x%02x" % c


def svg_text():
    x0, y0, x1, y1 = TILE_BOX
    inset = TILE_EDGE_WIDTH / 2
    out = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (GRID, GRID, GRID, GRID),
        '  <rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>'
        % (x0, y0, x1 - x0, y1 - y0, TILE_RADIUS, hex_colour(TILE)),
        '  <rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="none" stroke="%s" stroke-width="%g"/>'
        % (x0 + inset, y0 + inset, x1 - x0 - 2 * inset, y1 - y0 - 2 * inset, TILE_RADIUS - inset,
           hex_colour(TILE_EDGE), TILE_EDGE_WIDTH),
    ]
    for kind, points, colour, width in SHAPES:
        coords = " ".join("%g,%g" % p for p in points)
        if kind == "line":
            out.append('  <polyline points="%s" fill="none" stroke="%s" stroke-width="%g" '
                       'stroke-linecap="round" stroke-linejoin="round"/>' % (coords, hex_colour(colour), width))
        else:
            out.append('  <polygon points="%s" fill="%s"/>' % (coords, hex_colour(colour)))
    out.append("</svg>")
    return "\n".join(out) + "\n"


def tile_distance(px, py):
    """Signed distance to the tile's outline: negative inside."""
    x0, y0, x1, y1 = TILE_BOX
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    qx = abs(px - cx) - ((x1 - x0) / 2 - TILE_RADIUS)
    qy = abs(py - cy) - ((y1 - y0) / 2 - TILE_RADIUS)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - TILE_RADIUS


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def inside_polygon(px, py, points):
    inside = False
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


def sample(px, py):
    """The colour at a point of the grid, or None outside the tile."""
    d = tile_distance(px, py)
    if d > 0:
        return None
    colour = TILE_EDGE if d >= -TILE_EDGE_WIDTH else TILE
    for kind, points, shape_colour, width in SHAPES:
        if kind == "line":
            if any(segment_distance(px, py, *a, *b) <= width / 2 for a, b in zip(points, points[1:])):
                colour = shape_colour
        elif inside_polygon(px, py, points):
            colour = shape_colour
    return colour


def raster(size):
    """RGBA rows of the icon at size x size pixels, 4 x 4 samples a pixel."""
    n = 4
    scale = GRID / size
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            total = [0, 0, 0]
            covered = 0
            for sy in range(n):
                for sx in range(n):
                    c = sample((x + (sx + 0.5) / n) * scale, (y + (sy + 0.5) / n) * scale)
                    if c is None:
                        continue
                    covered += 1
                    for i in range(3):
                        total[i] += c[i]
            if covered == 0:
                row += bytes(4)
            else:
                row += bytes([round(t / covered) for t in total] + [round(255 * covered / (n * n))])
        rows.append(bytes(row))
    return rows


def png_bytes(size, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    pixels = b"".join(b"\0" + r for r in rows)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


if __name__ == "__main__":
    icons = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging", "icons")
    os.makedirs(icons, exist_ok=True)
    with open(os.path.join(icons, NAME + ".svg"), "w", encoding="utf-8") as f:
        f.write(svg_text())
    for size in SIZES:
        folder = os.path.join(icons, "%dx%d" % (size, size))
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, NAME + ".png"), "wb") as f:
            f.write(png_bytes(size, raster(size)))
