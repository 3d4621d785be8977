#!/usr/bin/env python3
"""Draws the world map as one PNG, to judge its layout by eye.

Each cell is a scaled-down tile picture from assets/pictures/tileNN.png when those
exist (average of each block of pixels), else a flat colour per tile code.

Usage: draw_map.py [--map MAP.TXT] [--out PNG] [--cell PX] [--area X1 Y1 X2 Y2]
  defaults: assets/MAP.TXT, build-map/map.png, 8 px a cell, the whole map.
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))
from pixelart import PALETTE, read_png, write_png  # noqa: E402

CODES = "0123456789ABCDEFGHIJK"
FLAT = ["black", "grey", "dark", "orange", "brown", "silver", "gold", "red", "blue", "umber",
        "yellow", "rose", "stone", "purple", "moss", "green", "pink", "sky", "grey", "red",
        "lilac"]


def tile_blocks(cell):
    """cell x cell RGB blocks per code, from the tile pictures or flat colours."""
    blocks = []
    for code in range(len(CODES)):
        path = os.path.join(ROOT, "assets", "pictures", "tile%02d.png" % code)
        if os.path.exists(path):
            pic = read_png(path)[2]
            h, w = len(pic), len(pic[0])
            block = []
            for j in range(cell):
                row = []
                for i in range(cell):
                    ys = range(j * h // cell, max(j * h // cell + 1, (j + 1) * h // cell))
                    xs = range(i * w // cell, max(i * w // cell + 1, (i + 1) * w // cell))
                    acc = [pic[y][x] for y in ys for x in xs]
                    row.append(tuple(sum(p[k] for p in acc) // len(acc) for k in range(3)))
                block.append(row)
        else:
            block = [[PALETTE[FLAT[code]]] * cell for _ in range(cell)]
        blocks.append(block)
    return blocks


class RgbCanvas:
    """What write_png needs: width, height and rows of RGB triples."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.rows = [[(0, 0, 0)] * width for _ in range(height)]

    def to_rgb_rows(self):
        return self.rows


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--map", default=os.path.join(ROOT, "assets", "MAP.TXT"))
    ap.add_argument("--out", default=os.path.join(ROOT, "build-map", "map.png"))
    ap.add_argument("--cell", type=int, default=8)
    ap.add_argument("--area", type=int, nargs=4, metavar=("X1", "Y1", "X2", "Y2"),
                    default=(1, 1, 200, 200))
    args = ap.parse_args()
    with open(args.map, "rb") as f:
        lines = f.read().decode("ascii").splitlines()
    x1, y1, x2, y2 = args.area
    blocks = tile_blocks(args.cell)
    canvas = RgbCanvas((x2 - x1 + 1) * args.cell, (y2 - y1 + 1) * args.cell)
    for y in range(y1, y2 + 1):
        line = lines[y - 1] if y <= len(lines) else ""
        for x in range(x1, x2 + 1):
            ch = line[x - 1] if x <= len(line) else "0"
            code = CODES.find(ch)
            block = blocks[code] if code >= 0 else [[PALETTE["pink"]] * args.cell] * args.cell
            for j in range(args.cell):
                canvas.rows[(y - y1) * args.cell + j][(x - x1) * args.cell:(x - x1 + 1) * args.cell] = block[j]
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    write_png(args.out, canvas)
    print("wrote", args.out)


if __name__ == "__main__":
    main()
