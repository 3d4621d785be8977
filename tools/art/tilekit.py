"""Drawing helpers for the field tiles, actors, cursors and icons.

Builds on pixelart.py (palette, Canvas, write_png). A sprite is a Canvas whose
empty pixels are None; it is drawn, outlined and then stamped onto a
background canvas. Nothing here is random: the few "scattered" details use a
fixed integer hash, so every run gives the same pixels.
"""
import math

from pixelart import Canvas, PALETTE

# One letter per palette colour, shared by every text pixel grid.
KEY = {
    "K": "black", "N": "night", "P": "plum", "U": "umber", "B": "brown",
    "O": "orange", "T": "tan", "S": "skin", "Y": "yellow", "L": "lime",
    "G": "green", "E": "teal", "M": "moss", "V": "olive", "A": "slate",
    "I": "indigo", "Z": "navy", "b": "blue", "k": "sky", "C": "cyan",
    "l": "lilac", "W": "white", "i": "silver", "g": "grey", "s": "stone",
    "d": "dark", "p": "purple", "R": "red", "r": "rose", "n": "pink",
    "h": "khaki", "D": "gold",
}
assert set(KEY.values()) <= set(PALETTE)

OUTLINE = "night"


def sprite(width=32, height=32):
    """An empty (transparent) drawing layer."""
    return Canvas(width, height, None)


def hash2(x, y, seed=0):
    """A fixed pseudo-random 16-bit value for a pixel position."""
    h = (x * 374761393 + y * 668265263 + seed * 2246822519) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return (h ^ (h >> 16)) & 0xFFFF


def grid(cv, x, y, rows, key=KEY):
    """Text pixel grid; '.' and ' ' are left untouched."""
    for j, row in enumerate(rows):
        for i, ch in enumerate(row):
            if ch not in ". ":
                cv.set(x + i, y + j, key[ch])


def mirrored(half_rows):
    """Completes rows drawn for the left half by mirroring them to the right."""
    return [row + row[::-1] for row in half_rows]




def in_ellipse(x, y, cx, cy, rx, ry):
    """Whether the pixel whose top-left corner is (x, y) lies in the ellipse."""
    u = (x + 0.5 - cx) / rx
    v = (y + 0.5 - cy) / ry
    return u * u + v * v <= 1.0




def shaded_ellipse(cv, cx, cy, rx, ry, ramp, cuts=(-0.35, 0.25, 0.62)):
    """A ball lit from the top left. ramp runs from darkest to lightest and
    has one more entry than cuts; each pixel takes the band of its light."""
    lx, ly, lz = -0.55, -0.65, 0.52
    n = math.sqrt(lx * lx + ly * ly + lz * lz)
    lx, ly, lz = lx / n, ly / n, lz / n
    for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
        for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
            u = (x + 0.5 - cx) / rx
            v = (y + 0.5 - cy) / ry
            d = u * u + v * v
            if d > 1.0:
                continue
            w = math.sqrt(1.0 - d)
            light = u * lx + v * ly + w * lz
            band = sum(1 for c in cuts if light > c)
            cv.set(x, y, ramp[band])








def filled(cv):
    return {(x, y) for y in range(cv.height) for x in range(cv.width) if cv.px[y][x] is not None}


def outline(cv, colour=OUTLINE, corners=False):
    """Rings the drawn pixels of a sprite with a one-pixel outline."""
    full = filled(cv)
    steps = [(1, 0), (-1, 0), (0, 1), (0, -1)]
    if corners:
        steps += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
    ring = set()
    for (x, y) in full:
        for dx, dy in steps:
            p = (x + dx, y + dy)
            if p not in full:
                ring.add(p)
    for x, y in ring:
        cv.set(x, y, colour)


def stamp(dst, src, dx=0, dy=0):
    """Copies the drawn pixels of src onto dst."""
    for y in range(src.height):
        for x in range(src.width):
            c = src.px[y][x]
            if c is not None:
                dst.set(x + dx, y + dy, c)






def drop_shadow(cv, cx, cy, rx, ry, colour="brown", over=("orange", "tan"), dither=False):
    """A flat ground shadow: darkens only the ground colours listed in over;
    a dithered shadow darkens every other pixel."""
    for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
        for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
            if in_ellipse(x, y, cx, cy, rx, ry) and 0 <= x < cv.width and 0 <= y < cv.height:
                if cv.get(x, y) in over and (not dither or (x + y) % 2 == 0):
                    cv.set(x, y, colour)
