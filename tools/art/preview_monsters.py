"""Lays the 15 monster pictures out at 2x in one sheet for checking by eye.

Reads assets/pictures/monsters/monster00..14.png and writes
build-art/monsters_preview.png (3 columns x 5 rows, grey gaps). Optional
arguments: the scale (default 2) and an output path.
"""
import os
import struct
import sys
import zlib

from pixelart import read_png

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SRC = os.path.join(ROOT, "assets", "pictures", "monsters")


def write_rgb(path, w, h, rows):
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for px in row:
            raw += bytes(px)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n"
                + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(bytes(raw), 6)) + chunk(b"IEND", b""))


def main():
    scale = int(sys.argv[1]) if len(sys.argv) > 1 else 2
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "build-art", "monsters_preview.png")
    cols, gap = 3, 4
    cw, ch = 160 * scale, 96 * scale
    rows_n = 5
    W = cols * cw + (cols + 1) * gap
    H = rows_n * ch + (rows_n + 1) * gap
    sheet = [[(90, 90, 90)] * W for _ in range(H)]
    for k in range(15):
        path = os.path.join(SRC, "monster%02d.png" % k)
        if not os.path.exists(path):
            continue
        w, h, rows = read_png(path)
        ox = gap + (k % cols) * (cw + gap)
        oy = gap + (k // cols) * (ch + gap)
        for y in range(h * scale):
            src = rows[y // scale]
            dst = sheet[oy + y]
            for x in range(w * scale):
                dst[ox + x] = src[x // scale]
    os.makedirs(os.path.dirname(out), exist_ok=True)
    write_rgb(out, W, H, sheet)
    print(out)


if __name__ == "__main__":
    main()
