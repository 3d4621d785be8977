"""Renders every picture under assets/pictures onto one contact sheet.

Each PNG is drawn at 2x (nearest neighbour) with its file name under it, in a
tiny built-in 3x5 font, and the result goes to build-art/contact_sheet.png.
The same run also writes build-art/field_preview.png: a sample 7 x 7 field
view and tiled blocks of the repeating floors and walls, to check seams.

Usage: python3 tools/art/contact_sheet.py [--zoom N NAME...] [--compare DIR]
  --zoom N NAME...  also write build-art/zoom.png with the named pictures
                    (file names without .png) at N x, for a closer look.
  --compare DIR     also write build-art/before_after.png: every picture that
                    differs from its namesake under DIR (an older copy of
                    assets/pictures), the old one left of the new one, at 2x.

Standard library only: a small PNG reader and writer live in this file.
"""
import os
import struct
import sys
import zlib

from pixelart import read_png

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PICTURES = os.path.join(ROOT, "assets", "pictures")
OUT_DIR = os.path.join(ROOT, "build-art")

BACKGROUND = (52, 52, 60)
LABEL = (235, 235, 235)
SCALE = 2
LABEL_SCALE = 2
GAP = 12
MAX_ROW_WIDTH = 1100

# 3x5 glyphs for the characters of file names.
FONT = {
    "0": ("###", "#.#", "#.#", "#.#", "###"),
    "1": (".#.", "##.", ".#.", ".#.", "###"),
    "2": ("###", "..#", "###", "#..", "###"),
    "3": ("###", "..#", ".##", "..#", "###"),
    "4": ("#.#", "#.#", "###", "..#", "..#"),
    "5": ("###", "#..", "###", "..#", "###"),
    "6": ("###", "#..", "###", "#.#", "###"),
    "7": ("###", "..#", "..#", ".#.", ".#."),
    "8": ("###", "#.#", "###", "#.#", "###"),
    "9": ("###", "#.#", "###", "..#", "###"),
    "a": (".#.", "#.#", "###", "#.#", "#.#"),
    "b": ("##.", "#.#", "##.", "#.#", "##."),
    "c": (".##", "#..", "#..", "#..", ".##"),
    "d": ("##.", "#.#", "#.#", "#.#", "##."),
    "e": ("###", "#..", "##.", "#..", "###"),
    "f": ("###", "#..", "##.", "#..", "#.."),
    "g": (".##", "#..", "#.#", "#.#", ".##"),
    "h": ("#.#", "#.#", "###", "#.#", "#.#"),
    "i": ("###", ".#.", ".#.", ".#.", "###"),
    "j": ("..#", "..#", "..#", "#.#", ".#."),
    "k": ("#.#", "#.#", "##.", "#.#", "#.#"),
    "l": ("#..", "#..", "#..", "#..", "###"),
    "m": ("#.#", "###", "###", "#.#", "#.#"),
    "n": ("##.", "#.#", "#.#", "#.#", "#.#"),
    "o": (".#.", "#.#", "#.#", "#.#", ".#."),
    "p": ("##.", "#.#", "##.", "#..", "#.."),
    "q": (".#.", "#.#", "#.#", "##.", ".##"),
    "r": ("##.", "#.#", "##.", "#.#", "#.#"),
    "s": (".##", "#..", ".#.", "..#", "##."),
    "t": ("###", ".#.", ".#.", ".#.", ".#."),
    "u": ("#.#", "#.#", "#.#", "#.#", "###"),
    "v": ("#.#", "#.#", "#.#", "#.#", ".#."),
    "w": ("#.#", "#.#", "###", "###", "#.#"),
    "x": ("#.#", "#.#", ".#.", "#.#", "#.#"),
    "y": ("#.#", "#.#", ".#.", ".#.", ".#."),
    "z": ("###", "..#", ".#.", "#..", "###"),
    ".": ("...", "...", "...", "...", ".#."),
    "_": ("...", "...", "...", "...", "###"),
    "-": ("...", "...", "###", "...", "..."),
    "/": ("..#", "..#", ".#.", "#..", "#.."),
    " ": ("...", "...", "...", "...", "..."),
    "?": ("##.", "..#", ".#.", "...", ".#."),
}


# ---------------------------------------------------------------- PNG reading



# ------------------------------------------------------------- image and PNG

class Image:
    def __init__(self, width, height, colour):
        self.width = width
        self.height = height
        self.px = [[colour] * width for _ in range(height)]

    def blit(self, rows, x0, y0, scale):
        for y, row in enumerate(rows):
            for x, rgb in enumerate(row):
                for dy in range(scale):
                    line = self.px[y0 + y * scale + dy]
                    for dx in range(scale):
                        line[x0 + x * scale + dx] = rgb

    def text(self, s, x0, y0, colour, scale):
        for n, ch in enumerate(s.lower()):
            glyph = FONT.get(ch, FONT["?"])
            for j, line in enumerate(glyph):
                for i, mark in enumerate(line):
                    if mark == "#":
                        for dy in range(scale):
                            for dx in range(scale):
                                px, py = x0 + (n * 4 + i) * scale + dx, y0 + j * scale + dy
                                if 0 <= px < self.width and 0 <= py < self.height:
                                    self.px[py][px] = colour

    def save(self, path):
        raw = bytearray()
        for row in self.px:
            raw.append(0)
            for rgb in row:
                raw += bytes(rgb)

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                    + chunk(b"IDAT", zlib.compress(bytes(raw), 6)) + chunk(b"IEND", b""))


def text_width(s, scale):
    return len(s) * 4 * scale - scale


# ------------------------------------------------------------- the sheets

def find_pictures():
    found = []
    for folder, dirs, files in os.walk(PICTURES):
        dirs.sort()
        for name in sorted(files):
            if name.lower().endswith(".png"):
                full = os.path.join(folder, name)
                found.append((os.path.relpath(full, PICTURES).replace(os.sep, "/"), full))
    return found


def contact_sheet(pictures):
    cells = []
    for label, path in pictures:
        try:
            w, h, rows = read_png(path)
        except Exception as exc:  # show the file anyway, marked unreadable
            print("cannot read %s: %s" % (label, exc))
            w, h, rows = 8, 8, [[(255, 0, 255)] * 8 for _ in range(8)]
        cw = max(w * SCALE, text_width(label, LABEL_SCALE))
        ch = h * SCALE + 4 + 5 * LABEL_SCALE
        cells.append((label, w, h, rows, cw, ch))

    # Flow the cells into rows; a new folder starts a new row.
    lines, line, width, folder = [], [], GAP, None
    for cell in cells:
        cell_folder = cell[0].rsplit("/", 1)[0] if "/" in cell[0] else ""
        if line and (width + cell[4] + GAP > MAX_ROW_WIDTH or cell_folder != folder):
            lines.append(line)
            line, width = [], GAP
        line.append(cell)
        width += cell[4] + GAP
        folder = cell_folder
    if line:
        lines.append(line)

    sheet_w = max([GAP + sum(c[4] + GAP for c in ln) for ln in lines] + [64])
    sheet_h = GAP + sum(max(c[5] for c in ln) + GAP for ln in lines) if lines else 64
    sheet = Image(sheet_w, sheet_h, BACKGROUND)
    y = GAP
    for ln in lines:
        x = GAP
        for label, w, h, rows, cw, ch in ln:
            sheet.blit(rows, x, y, SCALE)
            sheet.text(label, x, y + h * SCALE + 4, LABEL, LABEL_SCALE)
            x += cw + GAP
        y += max(c[5] for c in ln) + GAP
    return sheet


SAMPLE_VIEW = (
    "FFFFEFF",
    "FEK4244",
    "FF4333B",
    "F463A33",
    "F73C893",
    "F4333G3",
    "F4H1H53",
)


def field_preview(pictures):
    """A sample 7 x 7 view plus 4 x 4 tilings of the repeating tiles, at 2x."""
    by_name = {label: path for label, path in pictures}
    tiles = {}
    for code in range(21):
        name = "tile%02d.png" % code
        if name in by_name:
            tiles[code] = read_png(by_name[name])
    hero = read_png(by_name["actor0.png"]) if "actor0.png" in by_name else None
    codes = "0123456789ABCDEFGHIJK"
    repeat = [c for c in (3, 4, 15, 17, 18) if c in tiles]
    width = GAP + (7 * 32 * SCALE + GAP) + len(repeat) * (4 * 32 * SCALE + GAP)
    height = GAP + 7 * 32 * SCALE + GAP + 5 * LABEL_SCALE + GAP
    img = Image(width, height, BACKGROUND)
    for j, row in enumerate(SAMPLE_VIEW):
        for i, ch in enumerate(row):
            code = codes.index(ch)
            if code in tiles:
                img.blit(tiles[code][2], GAP + i * 32 * SCALE, GAP + j * 32 * SCALE, SCALE)
    if hero:
        img.blit(hero[2], GAP + 3 * 32 * SCALE, GAP + 4 * 32 * SCALE, SCALE)
    img.text("sample view", GAP, GAP + 7 * 32 * SCALE + 4, LABEL, LABEL_SCALE)
    x = GAP + 7 * 32 * SCALE + GAP
    for code in repeat:
        for j in range(4):
            for i in range(4):
                img.blit(tiles[code][2], x + i * 32 * SCALE, GAP + j * 32 * SCALE, SCALE)
        img.text("tile%02d x16" % code, x, GAP + 4 * 32 * SCALE + 4, LABEL, LABEL_SCALE)
        x += 4 * 32 * SCALE + GAP
    return img


def zoom_sheet(pictures, scale, names):
    chosen = [(label, path) for label, path in pictures
              if label[:-4] in names or label.rsplit("/", 1)[-1][:-4] in names]
    images = [(label, read_png(path)) for label, path in chosen]
    width = GAP + sum(max(w * scale, text_width(lb, 2)) + GAP for lb, (w, h, _) in images)
    height = GAP + max([h * scale for _, (w, h, _) in images] + [8]) + 4 + 10 + GAP
    img = Image(max(width, 64), height, BACKGROUND)
    x = GAP
    for label, (w, h, rows) in images:
        img.blit(rows, x, GAP, scale)
        img.text(label, x, GAP + h * scale + 4, LABEL, 2)
        x += max(w * scale, text_width(label, 2)) + GAP
    return img


def compare_sheet(pictures, old_dir):
    """Before and after, side by side, for the pictures that changed."""
    pairs = []
    for label, path in pictures:
        old = os.path.join(old_dir, label)
        if not os.path.exists(old):
            continue
        before, after = read_png(old), read_png(path)
        if before != after:
            pairs.append((label, before, after))
    scale = SCALE
    cell_w = max([(b[0] + a[0]) * scale + GAP for _, b, a in pairs] + [64])
    cell_w = max([cell_w] + [text_width(lb + " before / after", LABEL_SCALE) for lb, _, _ in pairs])
    per_row = max(1, MAX_ROW_WIDTH // (cell_w + GAP))
    rows = [pairs[i:i + per_row] for i in range(0, len(pairs), per_row)]
    row_h = [max(max(b[1], a[1]) * scale for _, b, a in r) + 4 + 5 * LABEL_SCALE for r in rows]
    img = Image(GAP + per_row * (cell_w + GAP), GAP + sum(h + GAP for h in row_h) if rows else 64, BACKGROUND)
    y = GAP
    for r, h in zip(rows, row_h):
        x = GAP
        for label, before, after in r:
            img.blit(before[2], x, y, scale)
            img.blit(after[2], x + before[0] * scale + GAP, y, scale)
            tall = max(before[1], after[1]) * scale
            img.text(label + " before / after", x, y + tall + 4, LABEL, LABEL_SCALE)
            x += cell_w + GAP
        y += h + GAP
    return img, [p[0] for p in pairs]


def main(argv):
    os.makedirs(OUT_DIR, exist_ok=True)
    pictures = find_pictures()
    contact_sheet(pictures).save(os.path.join(OUT_DIR, "contact_sheet.png"))
    field_preview(pictures).save(os.path.join(OUT_DIR, "field_preview.png"))
    print("%d pictures -> %s" % (len(pictures), os.path.join(OUT_DIR, "contact_sheet.png")))
    if "--compare" in argv:
        at = argv.index("--compare")
        img, changed = compare_sheet(pictures, argv[at + 1])
        img.save(os.path.join(OUT_DIR, "before_after.png"))
        print("%d changed -> %s" % (len(changed), os.path.join(OUT_DIR, "before_after.png")))
        argv = argv[:at] + argv[at + 2:]
    if len(argv) >= 3 and argv[0] == "--zoom":
        zoom_sheet(pictures, int(argv[1]), set(argv[2:])).save(os.path.join(OUT_DIR, "zoom.png"))
        print("zoom -> %s" % os.path.join(OUT_DIR, "zoom.png"))


if __name__ == "__main__":
    main(sys.argv[1:])
