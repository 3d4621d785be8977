"""Draws the field tiles, the two actors, the cursors, the how-to arrows and the
two icons, and writes them as PNGs into assets/pictures/; the desktop icon at
the hicolor sizes goes to packaging/icons/NxN/veldane.png.

Usage: python3 tools/art/make_tiles.py

Every picture is opaque and uses only the shared palette of pixelart.py. The
light comes from the top left; figures get a one-pixel dark outline. The
output is deterministic: two runs write identical bytes.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pixelart import Canvas, write_png  # noqa: E402
import tile_grids as G  # noqa: E402
from monster_kit import draw_line, fill_poly  # noqa: E402
from tilekit import (drop_shadow, grid, hash2, in_ellipse, mirrored,  # noqa: E402
                     outline, shaded_ellipse, sprite, stamp)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "pictures")
ICONS = os.path.join(ROOT, "packaging", "icons")


# ------------------------------------------------------------------ grounds

def floor(w=32, h=32):
    """The orange floor: plain, with a few worn flecks. Tiles seamlessly."""
    cv = Canvas(w, h, "orange")
    for y in range(32):
        for x in range(32):
            v = hash2(x, y, 3) % 160
            if v == 0:
                cv.set(x, y, "brown")
            elif v in (1, 2):
                cv.set(x, y, "tan")
    return cv


def grass(w=32, h=32):
    """Green grass with small tufts on a jittered grid; wraps at 32."""
    cv = Canvas(w, h, "green")
    for gy in range(4):
        for gx in range(4):
            for k in range(2):
                hv = hash2(gx, gy, 11 + k)
                x = gx * 8 + hv % 7
                y = gy * 8 + (hv >> 4) % 7
                # a tuft: two dark blades with a light tip between them
                for dx, dy, c in ((0, 0, "moss"), (2, 0, "moss"), (1, -1, "moss"),
                                  (1, -2, "lime"), (3, -1, "lime")):
                    cv.set((x + dx) % 32, (y + dy) % 32, c)
    return cv


def brick_wall(w=32, h=32):
    """Orange bricks, 15 x 7 with dark mortar, every other course offset."""
    cv = Canvas(w, h, "orange")
    for y in range(h):
        course, yy = divmod(y, 8)
        off = 8 if course % 2 else 0
        for x in range(w):
            xx = (x + off) % 16
            if yy == 7 or xx == 15:
                c = "umber"
            elif yy == 0:
                c = "tan"
            elif yy == 6 or xx == 14:
                c = "brown"
            elif xx == 0:
                c = "tan"
            else:
                c = "orange"
                if hash2(x, y, 5) % 41 == 0:
                    c = "brown"
            cv.set(x, y, c)
    return cv


def glass_floor():
    """Four by four glass blocks, blue and pale lilac in turn. The lilac face
    is the pale lilac of the palette with fine diagonal pink streaks, so it reads as
    lilac rather than white and a whole room of it does not glare; the light
    catches the top-left rims."""
    cv = Canvas(32, 32, "blue")
    for j in range(4):
        for i in range(4):
            pale = (i + j) % 2 == 0
            for y in range(8):
                for x in range(8):
                    if y == 7 or x == 7:
                        c = "purple" if pale else "indigo"
                    elif y == 0 or x == 0:
                        c = "lilac" if pale else "sky"
                    elif pale:
                        c = "pink" if (x + y) % 3 == 0 else "lilac"
                    else:
                        c = "blue"
                    cv.set(i * 8 + x, j * 8 + y, c)
            glint = "lilac" if pale else "sky"
            for dx, dy in ((2, 2), (3, 2), (2, 3)):
                cv.set(i * 8 + dx, j * 8 + dy, glint)
    return cv


# ------------------------------------------------------------------ helpers

def figure(rows, dx=0, dy=0):
    """A character sprite from a grid, outlined."""
    sp = sprite()
    grid(sp, dx, dy, rows)
    outline(sp)
    return sp


def sym(half_rows, light_left=None):
    """Mirrors a half grid; on the right half, highlight letters turn into
    their base colour so the light stays on the left."""
    rows = mirrored(half_rows)
    if light_left:
        out = []
        for row in rows:
            left, right = row[:16], row[16:]
            right = "".join(light_left.get(ch, ch) for ch in right)
            out.append(left + right)
        rows = out
    return rows


def on_floor(sp, shadow=None):
    cv = floor()
    if shadow:
        drop_shadow(cv, *shadow)
    stamp(cv, sp)
    return cv


# ------------------------------------------------------------------ tiles

def t_black():
    return Canvas(32, 32, "black")


def stone_block(cv, x0, y0, x1, y1):
    """One bevelled grey stone block, corners inclusive."""
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            c = "grey"
            if y == y1 or x == x1:
                c = "stone"
            elif y == y0 or x == x0:
                c = "silver"
            cv.set(x, y, c)
    cv.set(x1, y0, "grey")
    cv.set(x0, y1, "grey")


def stone_frame(cv, x0, y0, x1, y1, width):
    """A ring of stone blocks between the two corners (inclusive)."""
    for bx in range(x0, x1 + 1, 8):
        stone_block(cv, bx, y0, min(bx + 7, x1), y0 + width - 1)
        stone_block(cv, bx, y1 - width + 1, min(bx + 7, x1), y1)
    for by in range(y0 + width, y1 - width + 1, 6):
        end = min(by + 5, y1 - width)
        stone_block(cv, x0, by, x0 + width - 1, end)
        stone_block(cv, x1 - width + 1, by, x1, end)


def t_stairs_down():
    cv = Canvas(32, 32, "black")
    # steps going down into the dark: each further step is narrower and
    # darker, and starts with its lit front edge
    steps = [
        # (top row, bottom row, edge, tread)
        (23, 27, "white", "silver"),
        (19, 22, "silver", "grey"),
        (15, 18, "grey", "stone"),
        (12, 14, "stone", "dark"),
        (10, 11, "dark", "slate"),
    ]
    # shaft walls, lit on the right, fading into the dark
    left_wall = {27: "slate", 22: "slate", 18: "night", 14: "night", 11: "black"}
    right_wall = {27: "stone", 22: "stone", 18: "dark", 14: "slate", 11: "night"}
    for k, (y0, y1, edge, tread) in enumerate(steps):
        x0, x1 = 4 + 2 * k, 27 - 2 * k
        for y in range(y0, y1 + 1):
            for x in range(4, 28):
                if x < x0:
                    c = left_wall[y1]
                elif x > x1:
                    c = right_wall[y1]
                else:
                    c = edge if y == y0 else tread
                    if x == x0 and y > y0:
                        c = steps[min(k + 1, 4)][3]
                cv.set(x, y, c)
    stone_frame(cv, 0, 0, 31, 31, 4)
    return cv


def t_plaque_swords():
    cv = brick_wall()
    plaque(cv, "night", "indigo", "black")
    swords(cv)
    return cv


def plaque(cv, face, light, dark, x0=4, y0=5, x1=27, y1=26):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if x in (x0, x1) or y in (y0, y1):
                c = "black"
            elif x == x0 + 1 or y == y0 + 1:
                c = light
            elif x == x1 - 1 or y == y1 - 1:
                c = dark
            else:
                c = face
            cv.set(x, y, c)
    # a cast shadow on the wall under and right of the plaque
    for x in range(x0 + 1, x1 + 2):
        cv.set(x, y1 + 1, "umber")
    for y in range(y0 + 1, y1 + 2):
        cv.set(x1 + 1, y, "umber")


def sword_diag(cv, hx, hy, sx, length, bold=False):
    """A sword with its hilt at (hx, hy), the blade rising diagonally in
    direction sx (+1 to the right, -1 to the left)."""
    for t in range(1, length + 1):
        x, y = hx + sx * t, hy - t
        cv.set(x, y, "white")
        cv.set(x + sx, y, "silver")
        cv.set(x, y + 1, "grey" if sx > 0 else "silver")
        if bold and t > 1:
            cv.set(x + sx, y + 1, "grey")
    cv.set(hx + sx * (length + 1), hy - length - 1, "white")
    # cross guard, across the blade
    for k in range(-3, 4):
        cv.set(hx + sx + k * sx, hy + k, "yellow" if k < 1 else "gold")
        cv.set(hx + sx + k * sx + sx, hy + k, "gold")
    # grip and pommel
    cv.set(hx, hy + 1, "brown")
    cv.set(hx - sx, hy + 2, "brown")
    cv.set(hx - sx, hy + 1, "umber")
    cv.set(hx - sx * 2, hy + 3, "yellow")
    cv.set(hx - sx * 3, hy + 3, "gold")
    cv.set(hx - sx * 2, hy + 4, "gold")


def swords(cv):
    sword_diag(cv, 9, 20, 1, 11)
    sword_diag(cv, 22, 20, -1, 11)


def t_floor():
    return floor()


def t_wall():
    return brick_wall()


def t_stairs_up():
    """A flight of five stone steps rising to the right, seen from the front
    and a little from above and the left: the side of the flight faces the
    viewer as a wall of stone blocks with a stepped top, the treads are lit
    from above and the risers from the left."""
    cv = floor(31, 31)
    sp = sprite(31, 31)
    base, right, run, rise, depth = 28, 27, 4, 4, 4
    for k in range(5):
        left = 6 + run * k
        top = base - rise * (k + 1) + 1
        for z in range(1, depth + 1):
            # the riser, facing left
            foot = base - z if k == 0 else base - rise * k - z
            for y in range(top - z, foot + 1):
                sp.set(left - z, y, "silver" if y < foot or k > 0 else "grey")
            # the tread, facing up
            for x in range(left - z, right - z + 1):
                sp.set(x, top - z, "white" if z < depth else "silver")
        # the side of the flight: stone blocks in courses, offset every other course
        for y in range(top, base + 1):
            for x in range(left, right + 1):
                course = (base - y) // rise
                c = "grey"
                if y == base or (base - y) % rise == rise - 1 and y != top:
                    c = "stone"
                elif (x - 6 + 2 * (course % 2)) % 8 == 7:
                    c = "stone"
                elif y == top:
                    c = "silver"
                sp.set(x, y, c)
    outline(sp)
    drop_shadow(cv, 18, 29, 13, 2)
    stamp(cv, sp)
    return cv


def t_table():
    sp = sprite()
    # top surface, seen a little from above
    for y in range(9, 18):
        for x in range(2, 30):
            c = "tan"
            if y == 9 or x == 2:
                c = "skin"
            elif (y - 9) % 3 == 0 and hash2(x, y, 7) % 5:
                c = "brown" if x % 9 else "tan"
            sp.set(x, y, c)
    for x in range(2, 30):
        sp.set(x, 18, "brown")
        sp.set(x, 19, "brown")
        sp.set(x, 20, "umber")
    for lx in (5, 24):
        for y in range(21, 29):
            sp.set(lx, y, "tan")
            sp.set(lx + 1, y, "brown")
            sp.set(lx + 2, y, "umber")
    outline(sp)
    cv = floor()
    drop_shadow(cv, 16, 25, 11, 4, dither=True)
    stamp(cv, sp)
    return cv


def t_chest():
    sp = sprite()
    x0, x1 = 5, 26
    for y in range(8, 27):
        for x in range(x0, x1 + 1):
            if y == 8 and x in (x0, x1):
                continue
            if y < 15:  # lid
                c = "rose" if y <= 9 else "red"
                if y == 14:
                    c = "plum"
            else:
                c = "red"
                if y >= 25:
                    c = "plum"
                elif x == x0:
                    c = "rose"
            if x == x1 and c == "red":
                c = "plum"
            sp.set(x, y, c)
    # iron bands
    for bx in (8, 22):
        for y in range(8, 27):
            sp.set(bx, y, "silver")
            sp.set(bx + 1, y, "grey")
            sp.set(bx + 2, y, "stone")
    for x in range(x0, x1 + 1):
        sp.set(x, 15, "silver")
        sp.set(x, 16, "grey")
    # lock plate with a keyhole
    for y in range(13, 20):
        for x in range(14, 18):
            sp.set(x, y, "silver" if (x == 14 or y == 13) else ("stone" if (x == 17 or y == 19) else "grey"))
    sp.set(15, 16, "night")
    sp.set(16, 16, "night")
    sp.set(15, 17, "night")
    outline(sp)
    cv = floor()
    drop_shadow(cv, 17, 27, 13, 3)
    stamp(cv, sp)
    return cv


def t_townsperson():
    rows = sym(G.TOWNSPERSON_HALF, {"k": "b", "B": "U"})
    sp = figure(rows)
    return on_floor(sp, (16, 28, 8, 2))


def t_barrel():
    sp = sprite()
    cx = 16
    top, bottom = 6, 28
    for y in range(top, bottom + 1):
        t = (y - top) / (bottom - top)
        half = 8 + round(2.0 * (1 - (2 * t - 1) ** 2))
        for x in range(cx - half, cx + half):
            rel = (x - (cx - half) + 0.5) / (2 * half)
            if rel < 0.12:
                c = "brown"
            elif rel < 0.3:
                c = "tan"
            elif rel < 0.72:
                c = "brown"
            else:
                c = "umber"
            if (x - cx) % 5 == 2 and 0.12 < rel < 0.9:
                c = "umber" if c != "umber" else "plum"
            if y in (11, 12, 23, 24):
                c = "grey" if 0.12 <= rel < 0.3 else ("stone" if rel < 0.72 else "dark")
                if y in (11, 23) and 0.12 <= rel < 0.3:
                    c = "silver"
            sp.set(x, y, c)
    # the lid, seen from above: a pale rim round darker boards
    grid(sp, cx - 8, 3, [
        "...TTTTTTTTTT...",
        ".TTUUUUUUUUUUTT.",
        "TTUBBUBBBUBBBUTB",
        "TUBBBUBBBUBBBBUB",
        ".TTUUUUUUUUUUBB.",
        "...TTTBBBBBBB...",
    ])
    outline(sp)
    cv = floor()
    drop_shadow(cv, 18, 28, 11, 3)
    stamp(cv, sp)
    return cv


def t_king():
    return on_floor(figure(G.KING), (16, 28, 9, 2))


def t_plaque_money():
    cv = brick_wall()
    plaque(cv, "red", "rose", "plum")
    bag = sprite()
    grid(bag, 8, 8, [
        "......Y.YY.Y....",
        ".....YYYYYYD....",
        "......YYYYD.....",
        ".....TBBBBU.....",
        ".....YWYYYD.....",
        "....YWYYYYYD....",
        "...YWYYYYYYYD...",
        "..YWYYYYYYYYYD..",
        "..YYYYYYYYYYYD..",
        ".YYYYYYYYYYYYYD.",
        ".YYYYYYYYYYYYYD.",
        ".YYYYYYYYYYYYDD.",
        ".DYYYYYYYYYYYDD.",
        "..DYYYYYYYYYDD..",
        "...DDDDDDDDDD...",
    ])
    outline(bag, "night")
    stamp(cv, bag)
    return cv


def t_door():
    sp = sprite()
    x0, x1 = 6, 25
    cx, cy, r = 16, 12, 10
    for y in range(2, 31):
        for x in range(x0, x1 + 1):
            if y < cy and not in_ellipse(x, y, cx, cy, r, r):
                continue
            sp.set(x, y, "grey")
    # bevel: light on the left and top, dark on the right
    full = {(x, y) for y in range(32) for x in range(32) if sp.get(x, y)}
    for (x, y) in full:
        if (x - 1, y) not in full or (x, y - 1) not in full:
            sp.set(x, y, "silver")
        elif (x + 1, y) not in full:
            sp.set(x, y, "stone")
    # four dark panels
    for px0, py0, py1, arched in ((9, 7, 16, True), (17, 7, 16, True), (9, 19, 28, False), (17, 19, 28, False)):
        for y in range(py0, py1 + 1):
            for x in range(px0, px0 + 6):
                if arched and y == py0 and x in (px0, px0 + 5):
                    continue
                c = "dark"
                if y == py0 or x == px0 or (arched and y == py0 + 1 and x in (px0, px0 + 5)):
                    c = "slate"
                elif y == py1 or x == px0 + 5:
                    c = "silver"
                sp.set(x, y, c)
    # handle
    grid(sp, 22, 17, ["YY", "YD", ".D"])
    outline(sp)
    cv = floor()
    stamp(cv, sp)
    for x in range(x0, x1 + 2):
        cv.set(x, 31, "brown")
    return cv


def t_dragon():
    """A brown dragon seen from above: a horned head on a long neck, a scaly
    body with a ridge of spines, clawed hind legs, two wings with finger bones
    over dark membranes and a scalloped trailing edge, and a long tail that
    curls to one side and ends in a spade. Light from the left."""
    sp = sprite()

    def mirror(p, side):
        return p if side < 0 else (31 - p[0], p[1])

    # wings first, so the body lies over their roots
    shoulder, wrist, tip = (12.0, 13.0), (5.0, 9.0), (0.0, 10.0)
    fingers = [(0.0, 18.0), (3.0, 21.0), (8.0, 21.0)]
    sags = [(2.5, 16.5), (6.0, 18.5), (11.0, 19.0)]
    outline_pts = [shoulder, wrist, tip]
    for f, s in zip(fingers, sags):
        outline_pts += [f, s]
    for side in (-1, 1):
        fill_poly(sp, [mirror(p, side) for p in outline_pts], "plum")
        for f in fingers:
            draw_line(sp, *mirror(wrist, side), *mirror(f, side), "umber")
        arm = "tan" if side < 0 else "brown"
        draw_line(sp, *mirror(shoulder, side), *mirror(wrist, side), arm)
        draw_line(sp, *mirror((shoulder[0], shoulder[1] + 1), side),
                  *mirror((wrist[0], wrist[1] + 1), side), "brown")
        draw_line(sp, *mirror(wrist, side), *mirror(tip, side), arm)
        # a hind leg reaching out and back, with two pale claws
        draw_line(sp, *mirror((12, 19), side), *mirror((9, 22), side), "brown")
        draw_line(sp, *mirror((12, 20), side), *mirror((10, 22), side), "umber")
        for claw in ((8, 23), (10, 23)):
            sp.set(*mirror(claw, side), "white")
    # neck, head and body
    grid(sp, 0, 0, sym([
        "..............TB",
        ".............TNB",
        ".............TBB",
        "............TBBB",
        "............YNBB",
        "...........TTBBB",
        "..........TU.TBB",
        ".........W....TB",
        "..............TB",
        "..............TB",
        "............TBBB",
        "............TBBB",
        "...........TBBBB",
        "...........TBBBB",
        "...........TBBBB",
        "...........TBBBB",
        "...........TBBBB",
        "............TBBB",
        "............TBBB",
        ".............TBB",
        ".............TBB",
        "..............TB",
    ], {"T": "U"}))
    # scales on the back and a ridge of spines down the middle
    for y in range(12, 19):
        for x in range(12, 20):
            if sp.get(x, y) == "brown" and (x + 2 * y) % 5 == 0:
                sp.set(x, y, "umber")
    for y in range(8, 22, 3):
        sp.set(15, y, "tan")
        sp.set(16, y, "tan")
        sp.set(15, y + 1, "umber")
        sp.set(16, y + 1, "umber")
    # the tail: tapering, curling off to the right, ending in a spade
    for x, y in ((15, 22), (16, 22), (15, 23), (16, 23), (16, 24), (17, 24)):
        sp.set(x, y, "brown")
    sp.set(15, 22, "tan")
    sp.set(15, 23, "tan")
    for x, y in ((17, 25), (18, 25), (18, 26), (19, 26), (19, 27), (20, 27), (21, 27),
                 (21, 28), (22, 28), (23, 28)):
        sp.set(x, y, "brown")
    for x, y in ((17, 24), (18, 27), (20, 28)):
        sp.set(x, y, "umber")
    grid(sp, 24, 26, [
        ".U..",
        ".BU.",
        "BBBU",
        ".BU.",
        ".U..",
    ])
    outline(sp)
    cv = floor()
    stamp(cv, sp)
    return cv


def t_tree():
    cv = grass()
    for y in range(32):
        for x in range(32):
            if in_ellipse(x, y, 17, 28, 10, 3):
                cv.set(x, y, "moss")
    sp = sprite()
    for y in range(20, 29):
        sp.set(14, y, "tan")
        sp.set(15, y, "brown")
        sp.set(16, y, "brown")
        sp.set(17, y, "umber")
    sp.set(13, 28, "brown")
    sp.set(18, 28, "umber")
    # the crown: leafy clumps, the back ones first
    ramp = ["moss", "green", "green", "lime"]
    for cx, cy, r in ((9.5, 14, 6), (22.5, 14, 6), (16, 18.5, 6.5), (10.5, 8.5, 5.5), (21.5, 8.5, 5.5),
                      (16, 7, 6.5), (16, 13, 7)):
        shaded_ellipse(sp, cx, cy, r, r * 0.92, ramp, cuts=(-0.2, 0.3, 0.72))
    outline(sp)
    stamp(cv, sp)
    return cv


def t_grass():
    return grass()


def t_demon():
    rows = sym(G.DEMON_HALF, {"k": "b", "r": "R", "W": "i"})
    return on_floor(figure(rows), (16, 28, 9, 2))


def t_glass():
    return glass_floor()


def t_grey():
    return Canvas(32, 32, "grey")


def t_bed():
    sp = sprite()
    x0, x1 = 3, 28
    # sheet over the mattress
    for y in range(5, 28):
        for x in range(x0 + 2, x1 - 1):
            sp.set(x, y, "silver" if x >= x1 - 3 else "white")
    # pillow
    grid(sp, 8, 6, [
        "..iiiiiiiiiiii..",
        ".iWWWWWWWWWWWWli",
        "iWWWWWWWWWWWWWli",
        "iWWWWWlllWWWWWli",
        "iWWWWWWWWWWWWlli",
        ".illllllllllli..",
        "..iiiiiiiiiii...",
    ])
    # red cover turned down under a white hem, with a gold trim
    for y in range(13, 28):
        for x in range(x0 + 1, x1):
            c = "red"
            if y == 13:
                c = "white"
            elif y == 14:
                c = "lilac"
            elif y == 15 or x == x0 + 1:
                c = "rose"
            elif x == x1 - 1 or y == 27:
                c = "plum"
            elif y == 25:
                c = "yellow"
            sp.set(x, y, c)
    # gold frame: ornate head board with two knobbed posts, and a foot board
    grid(sp, x0 - 1, 0, [
        ".YD......................YD.",
        "YYYD.........YY.........YYYD",
        "YYYDYYYYYYYYYrRYYYYYYYYYYYYD",
        ".YDYYYYYYYYYYDDYYYYYYYYYYYD.",
        ".YDDDDDDDDDDDDDDDDDDDDDDDDD.",
        ".YD......................YD.",
    ])
    for y in range(6, 28):
        sp.set(x0, y, "yellow")
        sp.set(x1, y, "gold")
    grid(sp, x0 - 1, 28, [
        ".YYYYYYYYYYYYYYYYYYYYYYYYD.",
        "YYDDDDDDDDDDDDDDDDDDDDDDDDD",
        "YD.......................DD",
    ])
    outline(sp)
    cv = floor()
    stamp(cv, sp)
    return cv


def t_castle():
    cv = grass()
    sp = sprite()

    def wall(x0, y0, x1, y1):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                c = "grey"
                if x == x0:
                    c = "silver"
                elif x == x1:
                    c = "stone"
                elif (y - y0) % 4 == 3:
                    c = "stone"
                elif ((x + (4 if (y - y0) // 4 % 2 else 0)) % 8) == 0:
                    c = "stone"
                sp.set(x, y, c)

    def roof(cx, apex, base, half):
        for y in range(apex, base + 1):
            w = round(half * (y - apex) / (base - apex))
            for x in range(cx - w, cx + w + 1):
                c = "blue"
                if x < cx - w / 3:
                    c = "sky"
                elif x > cx + w / 3:
                    c = "indigo"
                sp.set(x, y, c)

    # keep behind, then curtain wall, then the two towers
    wall(12, 9, 19, 14)
    roof(15, 1, 8, 5)
    sp.set(16, 1, "blue")
    wall(6, 16, 25, 29)
    for x in range(6, 26):
        if (x - 6) % 4 < 2:
            sp.set(x, 15, "silver" if (x - 6) % 4 == 0 else "grey")
    wall(2, 11, 9, 29)
    wall(22, 11, 29, 29)
    roof(5, 2, 10, 4)
    roof(26, 2, 10, 4)
    # gate and windows
    for y in range(21, 30):
        for x in range(13, 19):
            if y == 21 and x in (13, 18):
                continue
            sp.set(x, y, "night")
    for x in (14, 16):
        for y in range(23, 30):
            sp.set(x, y, "dark")
    for (wx, wy) in ((5, 15), (25, 15), (15, 11), (5, 21), (25, 21)):
        sp.set(wx, wy, "night")
        sp.set(wx, wy + 1, "night")
    # pennants on the tower tips
    for cx in (5, 26):
        sp.set(cx, 1, "dark")
        sp.set(cx, 0, "dark")
        sp.set(cx + 1, 0, "red")
        sp.set(cx + 2, 0, "red")
    outline(sp)
    stamp(cv, sp)
    for x in range(1, 31):
        if cv.get(x, 30) == "night":
            continue
        cv.set(x, 30, "moss")
    return cv


# ------------------------------------------------------------------ actors

def a_hero():
    return on_floor(figure(G.HERO, 0, 2), (16, 29, 8, 2))


# ------------------------------------------------------------------ cursors, arrows, icons

def arrow_right(w, h, shaft_h, head_w):
    """A solid yellow arrow pointing right, centred in a w x h black picture."""
    cv = Canvas(w, h, "black")
    cy = h / 2
    head_half = h // 2 - 1
    x_tip = w - 2
    x_head = x_tip - head_w
    for y in range(h):
        for x in range(w):
            dy = abs(y + 0.5 - cy)
            if 1 <= x < x_head and dy < shaft_h / 2:
                cv.set(x, y, "yellow")
            elif x_head <= x <= x_tip and dy <= head_half * (x_tip - x) / head_w + 0.5:
                cv.set(x, y, "yellow")
    return cv


def shade_arrow(cv):
    """Light from the top left: the lower and right rims turn gold."""
    for y in range(cv.height):
        for x in range(cv.width):
            if cv.get(x, y) != "yellow":
                continue
            below = cv.get(x, y + 1) if y + 1 < cv.height else "black"
            right = cv.get(x + 1, y) if x + 1 < cv.width else "black"
            if below == "black" or right == "black":
                cv.set(x, y, "gold")
    return cv


def rotate(cv, quarter):
    """Rotates a canvas by quarter x 90 degrees clockwise."""
    for _ in range(quarter % 4):
        out = Canvas(cv.height, cv.width, "black")
        for y in range(cv.height):
            for x in range(cv.width):
                out.set(cv.height - 1 - y, x, cv.get(x, y))
        cv = out
    return cv


def c_arrow():
    return shade_arrow(arrow_right(32, 16, 6, 10))


def c_framed():
    cv = Canvas(32, 32, "black")
    for i in range(32):
        for j in (0, 31):
            cv.set(i, j, "gold")
            cv.set(j, i, "gold")
        for j in (2, 29):
            if 2 <= i <= 29:
                cv.set(i, j, "yellow")
                cv.set(j, i, "yellow")
    arrow = shade_arrow(arrow_right(24, 14, 4, 9))
    for y in range(14):
        for x in range(24):
            cv.set(4 + x, 9 + y, arrow.get(x, y))
    return cv


def how_to_arrow(direction):
    base = arrow_right(32, 16, 6, 12)
    return shade_arrow(rotate(base, {"right": 0, "down": 1, "left": 2, "up": 3}[direction]))


def about_icon():
    cv = Canvas(32, 32, "night")
    sh = sprite()
    shield = [
        "..DDDDDDDDDDDDDDDDDD..",
        ".DYYYYYYYYYYYYYYYYYYD.",
        ".DYkkkkkkkkkbbbbbbbYD.",
        ".DYkkbbbbbbbbbbbbbbYD.",
        ".DYkbbbbbbbbbbbbbbIYD.",
        ".DYkbbbbbbbbbbbbbbIYD.",
        ".DYkbbbbbbbbbbbbbbIYD.",
        ".DYkbbbbbbbbbbbbbbIYD.",
        ".DYkbbbbbbbbbbbbbbIYD.",
        ".DYkbbbbbbbbbbbbbbIYD.",
        ".DYkbbbbbbbbbbbbbIIYD.",
        "..DYbbbbbbbbbbbbbIYD..",
        "..DYkbbbbbbbbbbbIIYD..",
        "...DYbbbbbbbbbbbIYD...",
        "...DYkbbbbbbbbbIIYD...",
        "....DYbbbbbbbbbIYD....",
        ".....DYbbbbbbbIYD.....",
        "......DYbbbbbIYD......",
        ".......DYbbbIYD.......",
        "........DYbIYD........",
        ".........DYYD.........",
        "..........DD..........",
    ]
    grid(sh, 5, 6, shield)
    outline(sh, "black")
    stamp(cv, sh)
    sw = sprite()
    sword = [
        "...W...",
        "..WWi..",
        "..Wii..",
        "..Wii..",
        "..Wii..",
        "..Wii..",
        "..Wii..",
        "..Wii..",
        "..Wii..",
        "..Wii..",
        "..Wii..",
        "..Wii..",
        "..Wii..",
        "..Wii..",
        "..Wii..",
        "..Wii..",
        "..Wii..",
        "..Wii..",
        "YYYYYYD",
        "DDDDDDD",
        "..BBU..",
        "..BBU..",
        "..BBU..",
        "..YYD..",
    ]
    grid(sw, 13, 3, sword)
    outline(sw, "black")
    stamp(cv, sw)
    return cv


def window_icon():
    cv = Canvas(32, 32, "navy")
    for y in range(32):
        for x in range(32):
            if x in (0, 31) or y in (0, 31):
                cv.set(x, y, "indigo")
    sp = sprite()
    sword_diag(sp, 7, 23, 1, 15, bold=True)
    sword_diag(sp, 24, 23, -1, 15, bold=True)
    outline(sp, "black")
    stamp(cv, sp)
    return cv


def small_window_icon():
    """The window icon drawn again at 16 x 16 for the smallest desktop sizes,
    where halving the 32 x 32 one would lose the outlines."""
    cv = Canvas(16, 16, "navy")
    for i in range(16):
        for j in (0, 15):
            cv.set(i, j, "indigo")
            cv.set(j, i, "indigo")
    # one sword, then the other laid over it with its own outline
    for sign, x0 in ((1, 3), (-1, 12)):
        sp = sprite(16, 16)
        for k in range(7):  # the blade, tip at the top
            sp.set(x0 + sign * k, 2 + k, "silver" if k == 0 else "white")
        hx = x0 + sign * 7
        for d in (-1, 0, 1):  # the cross-guard, square to the blade
            sp.set(hx + sign * d, 9 - d, "yellow" if d < 1 else "gold")
        sp.set(hx + sign, 10, "brown")
        sp.set(hx + 2 * sign, 11, "umber")
        sp.set(hx + 3 * sign, 12, "yellow")
        outline(sp, "black")
        stamp(cv, sp)
    return cv


def scaled(cv, factor):
    """Nearest-neighbour enlargement: every pixel becomes factor x factor."""
    out = Canvas(cv.width * factor, cv.height * factor)
    for y in range(out.height):
        for x in range(out.width):
            out.set(x, y, cv.get(x // factor, y // factor))
    return out


def desktop_icons():
    """The program's icon for the desktop, at the hicolor sizes: the 16 x 16
    drawing for 16 and 48, the window icon for 32 and its multiples."""
    small, large = small_window_icon(), window_icon()
    return {16: small, 32: large, 48: scaled(small, 3), 64: scaled(large, 2),
            128: scaled(large, 4), 256: scaled(large, 8)}


# ------------------------------------------------------------------ main

TILES = [t_black, t_stairs_down, t_plaque_swords, t_floor, t_wall, t_stairs_up, t_table,
         t_chest, t_townsperson, t_barrel, t_king, t_plaque_money, t_door, t_dragon,
         t_tree, t_grass, t_demon, t_glass, t_grey, t_bed, t_castle]


def pictures():
    out = {}
    for code, draw in enumerate(TILES):
        out["tile%02d.png" % code] = draw()
    out["actor0.png"] = a_hero()
    out["actor1.png"] = t_demon()
    out["cursor_arrow.png"] = c_arrow()
    out["cursor_framed.png"] = c_framed()
    for d in ("up", "down", "left", "right"):
        out["arrow_%s.png" % d] = how_to_arrow(d)
    out["about_icon.png"] = about_icon()
    out["window_icon.png"] = window_icon()
    return out


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, cv in sorted(pictures().items()):
        for row in cv.px:
            for c in row:
                if c is None:
                    raise SystemExit("%s has an unpainted pixel" % name)
        write_png(os.path.join(OUT, name), cv)
    print("wrote %d pictures to %s" % (len(TILES) + 10, OUT))
    for size, cv in desktop_icons().items():
        folder = os.path.join(ICONS, "%dx%d" % (size, size))
        os.makedirs(folder, exist_ok=True)
        write_png(os.path.join(folder, "veldane.png"), cv)
    print("wrote the desktop icons to %s" % ICONS)


if __name__ == "__main__":
    main()
