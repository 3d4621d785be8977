"""Draws the 15 monster pictures of the battle screen.

Writes assets/pictures/monsters/monster00.png .. monster14.png, each 160 x 96
pixels on black, one per monster kind. Run from anywhere:

    python3 tools/art/make_monsters.py          # all fifteen
    python3 tools/art/make_monsters.py 3 11     # only kinds 3 and 11
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from pixelart import Canvas, write_png  # noqa: E402
from monster_kit import (Part, paint, outline, flat, spline, ellipse_pixels,  # noqa: E402
                         poly_pixels, line_pixels, polyline_pixels, draw_line,
                         draw_polyline, fill_ellipse, fill_poly, mirror_pts,
                         dots, bayer, clean_strays, ring_pixels,
                         tube_pixels, superellipse_pixels)

W, H = 160, 96
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "pictures", "monsters"))


def canvas():
    return Canvas(W, H)


# ---------------------------------------------------------------- 0 slime
def eye(c, cx, cy, rx, ry, look=(0, 0), white="white", pupil="night", rim="indigo", glint="white"):
    """A round cartoon eye: white, dark pupil and a glint."""
    cells = ellipse_pixels(cx, cy, rx, ry)
    flat(c, ring_pixels(cells), rim)
    flat(c, cells, white)
    px, py = cx + look[0], cy + look[1]
    fill_ellipse(c, px, py, rx * 0.55, ry * 0.6, pupil)
    c.set(int(round(px - rx * 0.25)), int(round(py - ry * 0.3)), glint)


def slime():
    c = canvas()
    sil = set(superellipse_pixels(80, 62, 68, 38, 28, 2.0, 2.8))
    sil |= set(Part().tube([(80, 50), (80, 36), (84, 22), (93, 10), (103, 4)],
                           [30, 21, 11, 4.5, 1.5]).px)
    body = Part().inflate(sil, 22, blur=2)
    paint(c, body, ["indigo", "navy", "sky", "cyan", "lilac"], spec="white")
    # face
    eye(c, 63, 55, 7, 10, look=(2, 1))
    eye(c, 97, 55, 7, 10, look=(-1, 1))
    mouth = [(x, y) for (x, y) in ellipse_pixels(80, 70, 15, 10) if y >= 71]
    flat(c, mouth, "night")
    flat(c, [(x, y) for (x, y) in ellipse_pixels(82, 79, 8, 4) if (x, y) in set(mouth)], "rose")
    draw_polyline(c, [(64, 71), (70, 72), (90, 72), (96, 71)], "indigo")
    # cheeks
    for (x, y) in ellipse_pixels(52, 68, 5, 2.5) + ellipse_pixels(108, 68, 5, 2.5):
        if (x + y) % 2 == 0:
            c.set(x, y, "pink")
    outline(c, "indigo")
    return c


# ---------------------------------------------------------------- 6 ghost
def ghost():
    c = canvas()
    sheet = ["indigo", "grey", "silver", "lilac", "white"]
    sil = set(ellipse_pixels(64, 30, 28, 27))
    sil |= set(tube_pixels([(64, 40), (68, 60), (82, 76), (106, 86), (130, 83),
                            (146, 72), (153, 60), (150, 50)],
                           [28, 26, 21, 14, 9, 5, 3, 1.5]))
    paint(c, Part().inflate(sil, 16, blur=2), sheet, spec="white")
    # arms raised to the sides, the sleeves drooping
    larm = Part().tube([(46, 54), (32, 46), (18, 42), (8, 46), (4, 54)], [9, 8, 6, 4, 2])
    paint(c, larm, sheet, line="grey", spec="white")
    rarm = Part().tube([(82, 56), (98, 48), (112, 46), (122, 52), (125, 60)], [9, 8, 6, 4, 2])
    paint(c, rarm, sheet, line="grey", spec="white")
    # face: hollow slanted eyes and a wailing mouth
    for cx, d in ((53, 1), (75, -1)):
        cells = [(x, y) for (x, y) in ellipse_pixels(cx, 27, 6, 8)
                 if (y - 20) > d * (cx - x) * 0.6 - 3]
        flat(c, cells, "night")
        flat(c, [(x, y) for (x, y) in ellipse_pixels(cx + d, 30, 2.5, 3)], "indigo")
        c.set(cx + d, 30, "cyan")
    mouth = ellipse_pixels(64, 44, 6, 8)
    flat(c, mouth, "night")
    flat(c, [(x, y) for (x, y) in mouth if y >= 48], "plum")
    outline(c, "indigo")
    return c


# ---------------------------------------------------------------- 3 goblin
SKIN_G = ["slate", "moss", "green", "lime"]
LEATHER = ["plum", "umber", "brown", "tan"]
STEEL = ["stone", "grey", "silver", "white"]
WOOD = ["umber", "brown", "tan"]


def goblin():
    c = canvas()
    sx0, sy0, sx1, sy1 = 4.0, 40.0, 156.0, 64.0

    def on_spear(x):
        return sy0 + (x - sx0) * (sy1 - sy0) / (sx1 - sx0)

    # far arm behind the body
    rarm = Part().tube([(96, 46), (106, 56), (110, on_spear(110))], [6, 5, 4.5])
    paint(c, rarm, SKIN_G)
    # legs
    for pts in ([(72, 70), (62, 80), (58, 90)], [(88, 70), (98, 80), (102, 90)]):
        paint(c, Part().tube(pts, [7, 6, 5]), SKIN_G, line="slate")
    for fx, d in ((54, -1), (106, 1)):
        paint(c, Part().ellipsoid(fx, 91, 10, 4.5), SKIN_G, line="slate")
    # body
    torso = Part().inflate(poly_pixels([(60, 40), (98, 40), (96, 58), (90, 72), (68, 72), (62, 58)]), 9)
    paint(c, torso, SKIN_G, line="slate")
    # leather vest, open at the front
    vest = Part().inflate(poly_pixels([(60, 40), (76, 40), (72, 68), (66, 68), (62, 58)])
                          + poly_pixels([(84, 40), (98, 40), (96, 58), (92, 68), (87, 68)]), 4)
    paint(c, vest, LEATHER, line="umber")
    # loincloth and belt
    cloth = Part().polygon([(66, 68), (94, 68), (92, 84), (86, 80), (80, 86), (74, 80), (68, 84)], bevel=3)
    paint(c, cloth, LEATHER, line="umber")
    flat(c, [(x, y) for x in range(64, 96) for y in (67, 68, 69)], "umber")
    flat(c, [(x, y) for x in range(78, 83) for y in (66, 67, 68, 69, 70)], "yellow")
    flat(c, [(x, y) for x in range(79, 82) for y in (67, 68, 69)], "gold")
    # head and ears
    for pts in ([(66, 20), (34, 8), (40, 15), (46, 20), (64, 30)],
                [(86, 18), (120, 6), (114, 14), (108, 20), (88, 30)]):
        paint(c, Part().polygon(pts, bevel=3), SKIN_G)
    paint(c, Part().ellipsoid(76, 24, 16, 15), SKIN_G)
    paint(c, Part().ellipsoid(76, 33, 12, 7), SKIN_G)
    # inner ears
    draw_line(c, 44, 14, 60, 22, "moss")
    draw_line(c, 110, 12, 94, 22, "moss")
    # face
    for ex in (69, 84):
        flat(c, ellipse_pixels(ex, 22, 3.5, 2.5), "yellow")
        c.set(ex - 1, 22, "red")
        c.set(ex - 1, 23, "red")
    draw_line(c, 64, 17, 72, 20, "slate")
    draw_line(c, 89, 17, 81, 20, "slate")
    paint(c, Part().ellipsoid(75, 28, 3.5, 4), SKIN_G, line="moss")
    mouth = [(x, y) for (x, y) in ellipse_pixels(76, 33, 9, 4) if y >= 33]
    flat(c, mouth, "night")
    flat(c, [(x, y) for x in range(68, 85) for y in (33,) if (x, y) in set(mouth)], "white")
    for tx in (70, 73, 79, 82):
        c.set(tx, 34, "white")
    c.set(70, 32, "white")
    c.set(82, 32, "white")
    # spear shaft, spearhead and a red binding
    shaft = Part().tube([(sx0 + 18, on_spear(sx0 + 18)), (sx1, sy1)], 2.0, smooth=False)
    paint(c, shaft, WOOD, line="umber")
    blade = Part().polygon([(2, on_spear(2) - 0.5), (12, on_spear(12) - 5), (24, on_spear(24) - 1),
                            (24, on_spear(24) + 1), (12, on_spear(12) + 5)], bevel=2.5)
    paint(c, blade, STEEL, spec="white")
    draw_line(c, 4, on_spear(4), 22, on_spear(22), "silver")
    for bx in range(25, 30):
        flat(c, [(bx, int(on_spear(bx)) + k) for k in (-2, -1, 0, 1, 2)], "red")
    draw_polyline(c, [(27, on_spear(27) + 2), (25, on_spear(27) + 7), (26, on_spear(27) + 10)], "red")
    draw_polyline(c, [(29, on_spear(29) + 2), (31, on_spear(29) + 6)], "rose")
    # fists on the shaft, near arm in front
    larm = Part().tube([(62, 45), (54, 56), (46, on_spear(46))], [6.5, 5.5, 4.5])
    paint(c, larm, SKIN_G, line="slate")
    for hx in (46, 110):
        paint(c, Part().ellipsoid(hx, on_spear(hx), 5, 4.5), SKIN_G, line="slate")
        draw_line(c, hx - 2, on_spear(hx) - 1, hx + 2, on_spear(hx) - 1, "moss")
    outline(c, "night")
    return c


# ---------------------------------------------------------------- 4 mage
ROBE = ["night", "plum", "purple", "pink"]


def mage():
    c = canvas()
    # crooked staff behind the right hand
    staff_pts = [(124, 95), (121, 82), (125, 68), (119, 54), (123, 40), (118, 28),
                 (121, 18), (127, 11), (134, 11), (137, 17), (133, 22)]
    paint(c, Part().tube(staff_pts, [2.6, 2.4, 2.4, 2.4, 2.3, 2.2, 2.2, 2.1, 2.0, 1.8, 1.5]), WOOD)
    # knots on the staff
    for kx, ky in ((124, 68), (122, 40)):
        paint(c, Part().ellipsoid(kx, ky, 3.5, 2.5), WOOD)
    # robe
    robe = Part().inflate(poly_pixels([(68, 26), (90, 26), (102, 48), (112, 76), (120, 95),
                                       (36, 95), (46, 76), (56, 48)]), 12)
    paint(c, robe, ROBE, spec=None)
    # folds
    for fx0, fx1 in ((70, 60), (84, 90), (78, 78)):
        draw_line(c, fx0, 58, fx1, 94, "plum")
    # hem and belt trim
    for x in range(30, 126):
        for y in range(90, 96):
            if c.get(x, y) in ROBE and y >= 91:
                c.set(x, y, "gold" if y == 91 else c.get(x, y))
    for x in range(36, 122):
        if c.get(x, 92) in ROBE:
            c.set(x, 92, "yellow" if x % 6 else "orange")
    flat(c, [(x, y) for (x, y) in poly_pixels([(58, 50), (100, 50), (100, 54), (58, 54)])
             if c.get(x, y) in ROBE], "gold")
    flat(c, [(x, 51) for x in range(60, 99) if c.get(x, 51) == "gold"], "yellow")
    # hood with its pointed tip falling back
    hood = Part().tube([(78, 20), (70, 10), (60, 5), (50, 8), (46, 14)], [16, 10, 6, 3, 1.5])
    hood.ellipsoid(79, 25, 18, 18)
    paint(c, hood, ROBE, spec="pink")
    face = ellipse_pixels(81, 29, 10, 11)
    flat(c, face, "night")
    flat(c, [(x, y) for (x, y) in ring_pixels(face) if y < 30 and c.get(x, y) in ROBE], "plum")
    for ex in (77, 86):
        flat(c, [(ex, 28), (ex + 1, 28)], "yellow")
        c.set(ex, 27, "orange")
    # sleeves: left hand lifted, right hand on the staff
    lsleeve = Part().tube([(64, 36), (50, 42), (38, 40), (32, 34)], [8, 8, 9, 10])
    paint(c, lsleeve, ROBE, line="night")
    flat(c, ellipse_pixels(30, 33, 4, 7), "night")
    paint(c, Part().ellipsoid(25, 30, 4.5, 4), ["brown", "tan", "skin"], line="night")
    rsleeve = Part().tube([(94, 36), (104, 46), (112, 50)], [8, 9, 10])
    paint(c, rsleeve, ROBE, line="night")
    paint(c, Part().ellipsoid(120, 48, 4.5, 5), ["brown", "tan", "skin"], line="night")
    # magic: an orb held in the staff's curl and sparks over the left hand
    orb = Part().ellipsoid(130, 17, 4.5, 4.5)
    paint(c, orb, ["teal", "green", "lime"], spec="white")
    for (x, y) in ((16, 22), (22, 16), (12, 32), (30, 20), (18, 28), (140, 8), (142, 22), (124, 6)):
        c.set(x, y, "lime")
        c.set(x - 1, y, "green")
        c.set(x + 1, y, "green")
        c.set(x, y - 1, "green")
        c.set(x, y + 1, "green")
    outline(c, "night")
    return c


# ---------------------------------------------------------------- 7 thief
CLOTH = ["plum", "umber", "brown", "tan"]
CLOAK = ["night", "plum", "umber", "brown"]


def thief():
    c = canvas()
    # cloak streaming behind
    cloak = Part().inflate(poly_pixels([(84, 16), (104, 20), (122, 32), (140, 46), (156, 60),
                                        (146, 62), (150, 72), (136, 68), (134, 80), (122, 70),
                                        (114, 76), (108, 62), (92, 56)]), 7)
    paint(c, cloak, CLOAK)
    # back leg stretched behind, front leg bent
    paint(c, Part().tube([(92, 58), (108, 72), (118, 86)], [8, 7, 6]), CLOTH, line="plum")
    paint(c, Part().tube([(118, 84), (124, 90), (132, 92)], [6, 5.5, 5]), ["night", "plum", "umber"], line="night")
    # back arm, a second blade held low
    paint(c, Part().tube([(96, 32), (108, 42), (116, 36)], [5.5, 5, 4.5]), CLOTH, line="plum")
    paint(c, Part().tube([(118, 34), (126, 30), (134, 30), (140, 34)], [2.2, 2.0, 1.5, 0.8]), STEEL, spec="white")
    torso = Part().inflate(poly_pixels([(66, 28), (94, 22), (104, 36), (100, 56), (90, 62), (68, 60), (62, 44)]), 8)
    paint(c, torso, CLOTH, line="plum")
    # red sash with trailing ends
    sash = Part().polygon([(64, 52), (100, 50), (100, 57), (66, 60)], bevel=2)
    paint(c, sash, ["plum", "red", "rose"], line="plum")
    paint(c, Part().tube([(98, 56), (106, 64), (112, 74), (120, 78)], [2.5, 2.5, 2, 1.5]), ["plum", "red", "rose"], line="plum")
    paint(c, Part().ellipsoid(72, 62, 5, 4), CLOAK, line="night")
    paint(c, Part().tube([(76, 58), (60, 68), (54, 84)], [8.5, 7, 6]), CLOTH, line="plum")
    paint(c, Part().tube([(54, 80), (52, 88), (42, 92)], [6, 5.5, 5]), ["night", "plum", "umber"], line="night")
    # hood
    hood = Part().tube([(74, 18), (86, 10), (98, 8), (106, 10)], [11, 7, 3, 1.5])
    hood.ellipsoid(72, 24, 14, 14)
    paint(c, hood, CLOTH, line="plum")
    face = ellipse_pixels(66, 26, 8, 9)
    flat(c, face, "night")
    # mask over the mouth
    paint(c, Part().polygon([(57, 28), (75, 27), (74, 36), (60, 35)], bevel=2), ["plum", "umber", "brown"], line="night")
    for ex in (61, 68):
        flat(c, [(ex, 24), (ex + 1, 24), (ex + 2, 24)], "yellow")
        c.set(ex + 1, 23, "white")
    # front arm reaching out with the curved dagger
    paint(c, Part().tube([(70, 34), (54, 42), (40, 40)], [6, 5, 4.5]), CLOTH, line="plum")
    blade = Part().tube([(34, 38), (26, 34), (19, 26), (16, 16), (18, 8)], [3.6, 3.4, 2.9, 2.0, 0.8])
    paint(c, blade, STEEL, spec="white")
    draw_polyline(c, [(28, 33), (21, 26), (18, 17)], "white")
    guard = Part().polygon([(30, 34), (34, 32), (42, 42), (38, 44)], bevel=1.5)
    paint(c, guard, ["olive", "gold", "yellow"], line="night")
    paint(c, Part().ellipsoid(38, 40, 4.5, 4.5), ["night", "plum", "umber"], line="night")
    outline(c, "night")
    return c


# ---------------------------------------------------------------- 8 skeleton
BONE = ["grey", "silver", "lilac", "white"]
RAG = ["umber", "brown", "orange", "tan"]


def skeleton():
    c = canvas()
    cx = 74
    # sword in the right hand, raised toward the upper right
    hx, hy = 110, 40
    blade = Part().polygon([(hx + 2, hy - 4), (hx + 36, hy - 34), (hx + 40, hy - 38),
                            (hx + 38, hy - 32), (hx + 6, hy)], bevel=2.5)
    paint(c, blade, STEEL, spec="white")
    draw_line(c, hx + 5, hy - 4, hx + 37, hy - 35, "white")
    guard = Part().tube([(hx - 4, hy - 8), (hx + 10, hy + 6)], 2.2, smooth=False)
    paint(c, guard, ["olive", "gold", "yellow"], line="night")
    paint(c, Part().tube([(hx - 2, hy + 6), (hx - 6, hy + 10)], 1.8, smooth=False), WOOD, line="night")
    paint(c, Part().ellipsoid(hx - 7, hy + 11, 2.5, 2.5), ["olive", "gold", "yellow"], line="night")
    # legs
    leg = Part()
    leg.tube([(cx - 7, 70), (cx - 11, 81)], 2.4, smooth=False)
    leg.tube([(cx - 11, 82), (cx - 13, 92)], 2.0, smooth=False)
    leg.ellipsoid(cx - 11, 81.5, 3.5, 3)
    leg.ellipsoid(cx - 16, 93, 5, 2.2)
    leg.add(leg.mirrored(cx))
    paint(c, leg, BONE)
    # spine and pelvis
    paint(c, Part().tube([(cx, 30), (cx, 64)], 2.3, smooth=False), BONE)
    pelvis = Part().polygon([(cx - 13, 60), (cx - 3, 64), (cx + 3, 64), (cx + 13, 60), (cx + 12, 68),
                             (cx + 4, 72), (cx - 4, 72), (cx - 12, 68)], bevel=2.5)
    paint(c, pelvis, BONE, line="stone")
    # ribs
    ribs = Part()
    for i in range(5):
        y = 37 + i * 5
        wdt = 15 - i * 1.4
        ribs.tube([(cx - 1, y), (cx - wdt * 0.6, y - 1.5), (cx - wdt, y + 1.5), (cx - wdt + 2, y + 4.5)],
                  1.4 if i < 4 else 1.2)
    ribs.add(ribs.mirrored(cx))
    paint(c, ribs, BONE, line="stone")
    paint(c, Part().tube([(cx, 36), (cx, 54)], 1.8, smooth=False), BONE)
    # collarbones and arms
    arms = Part()
    arms.tube([(cx - 14, 33), (cx, 31), (cx + 14, 33)], 1.8)
    arms.tube([(cx - 14, 34), (cx - 20, 47)], 2.2, smooth=False)
    arms.tube([(cx - 20, 48), (cx - 24, 62)], 1.8, smooth=False)
    arms.ellipsoid(cx - 20, 47.5, 3, 3)
    arms.ellipsoid(cx - 14, 34, 4, 3.5)
    arms.ellipsoid(cx + 14, 34, 4, 3.5)
    arms.tube([(cx + 14, 34), (cx + 27, 44)], 2.2, smooth=False)
    arms.tube([(cx + 28, 44), (hx - 2, hy + 1)], 1.8, smooth=False)
    arms.ellipsoid(cx + 27.5, 44.5, 3, 3)
    paint(c, arms, BONE, line="stone")
    # bony hands
    for (fx, fy) in ((cx - 26, 64), (cx - 24, 66), (cx - 22, 65)):
        draw_line(c, cx - 24, 62, fx, fy, "silver")
    paint(c, Part().ellipsoid(hx - 1, hy + 1, 3.5, 3), BONE, line="stone")
    # tattered orange rag: round the hips and over the left shoulder
    rag = Part().inflate(poly_pixels([(cx - 16, 60), (cx + 16, 60), (cx + 17, 72), (cx + 13, 70),
                                      (cx + 12, 80), (cx + 7, 73), (cx + 2, 84), (cx - 3, 74),
                                      (cx - 8, 82), (cx - 11, 72), (cx - 17, 78)]), 4)
    paint(c, rag, RAG, line="umber")
    scarf = Part().inflate(poly_pixels([(cx - 8, 29), (cx + 6, 30), (cx - 6, 36), (cx - 16, 40),
                                        (cx - 20, 56), (cx - 24, 52), (cx - 26, 60), (cx - 29, 50),
                                        (cx - 24, 36), (cx - 16, 31)]), 4)
    paint(c, scarf, RAG, line="umber")
    # skull
    skull = Part().ellipsoid(cx, 15, 12, 12)
    skull.inflate(poly_pixels([(cx - 9, 18), (cx + 9, 18), (cx + 7, 29), (cx - 7, 29)]), 4, z0=4)
    paint(c, skull, BONE, spec="white")
    for ex in (cx - 5, cx + 5):
        flat(c, ellipse_pixels(ex, 17, 3.6, 3.8), "night")
        c.set(ex, 17, "red")
        c.set(ex + (1 if ex > cx else 0), 17, "rose")
    fill_poly(c, [(cx, 21), (cx - 2, 24.5), (cx + 2, 24.5)], "night")
    for x in range(cx - 5, cx + 6):
        c.set(x, 26, "night")
        if x % 2 == 0:
            c.set(x, 25, "night")
            c.set(x, 27, "night")
    draw_line(c, cx - 9, 6, cx - 6, 10, "silver")
    outline(c, "night")
    return c


# ---------------------------------------------------------------- 11 brute
SKIN_R = ["plum", "red", "rose", "pink"]
TROUSERS = ["slate", "moss", "green"]
POISON = ["moss", "green", "lime", "yellow"]


def brute():
    c = canvas()
    cx = 80
    # trousers
    legs = Part().inflate(poly_pixels([(cx - 26, 62), (cx + 26, 62), (cx + 32, 80), (cx + 30, 95),
                                       (cx + 6, 95), (cx, 80), (cx - 6, 95), (cx - 30, 95),
                                       (cx - 32, 80)]), 8)
    paint(c, legs, TROUSERS)
    draw_line(c, cx, 76, cx, 95, "slate")
    for x0 in (cx - 30, cx + 8):
        draw_line(c, x0 + 4, 84, x0 + 12, 88, "slate")
    # torso and belly
    torso = Part().inflate(poly_pixels([(cx - 30, 24), (cx + 30, 24), (cx + 36, 30), (cx + 28, 50),
                                        (cx + 26, 64), (cx - 26, 64), (cx - 28, 50), (cx - 36, 30)]), 12)
    torso.ellipsoid(cx, 52, 22, 13, z0=6)
    paint(c, torso, SKIN_R, line="plum")
    # chest lines and navel
    draw_polyline(c, [(cx - 20, 38), (cx - 10, 41), (cx - 2, 38)], "red")
    draw_polyline(c, [(cx + 2, 38), (cx + 10, 41), (cx + 20, 38)], "red")
    c.set(cx, 55, "plum")
    c.set(cx, 56, "plum")
    # rope belt
    for x in range(cx - 27, cx + 28):
        for y in (62, 63, 64):
            if c.get(x, y) != "black":
                c.set(x, y, "tan" if (x + y) % 3 else "brown")
    # arms
    for side in (-1, 1):
        arm = Part()
        arm.tube([(cx + side * 34, 28), (cx + side * 44, 44), (cx + side * 50, 62)], [11, 10, 9])
        arm.ellipsoid(cx + side * 38, 30, 12, 11)
        paint(c, arm, SKIN_R, line="plum")
        draw_line(c, cx + side * 44, 46, cx + side * 48, 50, "red")
        hand = Part().ellipsoid(cx + side * 52, 70, 10, 9)
        paint(c, hand, SKIN_R, line="plum")
        # fingers
        for k in (-5, 0, 5):
            draw_line(c, cx + side * 52 + k, 72, cx + side * 52 + k, 78, "plum")
    # head sunk between the shoulders
    head = Part().ellipsoid(cx, 16, 12, 13)
    head.ellipsoid(cx, 22, 11, 8)
    paint(c, head, SKIN_R, line="plum")
    draw_polyline(c, [(cx - 9, 12), (cx - 3, 14), (cx + 3, 14), (cx + 9, 12)], "plum")
    for ex in (cx - 5, cx + 5):
        flat(c, [(ex - 1, 16), (ex, 16), (ex + 1, 16)], "yellow")
        c.set(ex, 16, "night")
    flat(c, [(cx - 1, 19), (cx + 1, 19)], "plum")
    draw_line(c, cx - 6, 25, cx + 6, 25, "night")
    for tx in (cx - 6, cx + 6):
        paint(c, Part().tube([(tx, 26), (tx, 21)], [1.6, 0.6], smooth=False), BONE)
    # green poison over the hands, dripping
    for side in (-1, 1):
        hx = cx + side * 52
        goo = Part()
        goo.ellipsoid(hx, 77, 10, 4)
        for k, ln in ((-6, 10), (-1, 14), (5, 8)):
            goo.tube([(hx + k, 78), (hx + k, 78 + ln)], [2.6, 1.4], smooth=False)
        paint(c, goo, POISON, line="moss")
        for k, yy in ((-6, 92), (5, 91)):
            paint(c, Part().ellipsoid(hx + k, yy, 2, 2.5), POISON)
        for (gx, gy) in ((hx - 8, 68), (hx + 6, 66), (hx, 70)):
            c.set(gx, gy, "lime")
    outline(c, "night")
    return c


# ---------------------------------------------------------------- 9 final boss
BEAST = ["night", "plum", "purple", "grey"]
HORN = ["umber", "brown", "tan", "skin"]


def boss():
    c = canvas()
    cx = 79.5
    # great horns sweeping out and up to the corners
    horns = Part().tube([(54, 30), (36, 26), (18, 18), (8, 8), (6, -2)], [10, 8.5, 6.5, 4, 2])
    horns.add(horns.mirrored(cx))
    paint(c, horns, HORN, spec="white")
    # ridges on the horns
    for t in range(5):
        hx = 44 - t * 7
        hy = 28 - t * 4.2
        draw_line(c, hx, hy - 7 + t, hx + 3, hy + 6 - t, "umber")
        draw_line(c, 159 - hx, hy - 7 + t, 159 - hx - 3, hy + 6 - t, "umber")
    # pointed ears and a fringe of spikes down the cheeks
    side = Part()
    side.polygon([(50, 40), (24, 40), (6, 46), (26, 50), (50, 52)], bevel=3)
    side.polygon([(46, 56), (20, 60), (8, 72), (28, 68), (48, 66)], bevel=3)
    side.polygon([(48, 68), (26, 80), (18, 94), (36, 84), (52, 78)], bevel=3)
    side.add(side.mirrored(cx))
    paint(c, side, BEAST)
    # the skull: brow, cheeks, long muzzle
    head = Part()
    head.ellipsoid(cx, 36, 34, 26)
    head.inflate(poly_pixels([(48, 44), (111, 44), (106, 70), (98, 96), (61, 96), (53, 70)]), 12)
    paint(c, head, BEAST, spec="grey")
    # small forehead horns
    fh = Part().tube([(70, 16), (66, 8), (64, 2)], [3.5, 2.5, 1])
    fh.add(fh.mirrored(cx))
    paint(c, fh, HORN, line="night")
    # heavy brow over glowing eyes
    for sgn in (-1, 1):
        ex = cx + sgn * 16
        eye_pts = [(cx + sgn * 6, 36), (cx + sgn * 26, 30), (cx + sgn * 24, 38), (cx + sgn * 10, 40)]
        fill_poly(c, [(x, y) for (x, y) in eye_pts], "night")
        inner = [(cx + sgn * 8, 36), (cx + sgn * 24, 31.5), (cx + sgn * 22, 37), (cx + sgn * 10, 38.5)]
        fill_poly(c, inner, "orange")
        fill_poly(c, [(cx + sgn * 11, 35.5), (cx + sgn * 21, 33), (cx + sgn * 20, 36), (cx + sgn * 12, 37.5)], "yellow")
        c.set(int(ex), 35, "white")
        draw_line(c, cx + sgn * 4, 30, cx + sgn * 30, 22, "night")
        draw_line(c, cx + sgn * 4, 31, cx + sgn * 28, 24, "grey")
    # nostrils
    for sgn in (-1, 1):
        flat(c, ellipse_pixels(cx + sgn * 6, 58, 2.5, 1.6), "night")
        c.set(int(cx + sgn * 6), 58, "red")
    # open jaws with fangs
    mouth = poly_pixels([(58, 68), (101, 68), (96, 84), (88, 96), (71, 96), (63, 84)])
    flat(c, mouth, "red")
    flat(c, [(x, y) for (x, y) in mouth if y >= 74 and abs(x - cx) < 22 - (y - 74) * 0.3], "plum")
    flat(c, [(x, y) for (x, y) in mouth if y >= 84 and abs(x - cx) < 10], "rose")
    for fx, ln in ((62, 12), (70, 7), (76, 5), (83, 5), (89, 7), (97, 12)):
        fill_poly(c, [(fx - 2, 68), (fx + 2, 68), (fx, 68 + ln)], "white")
        draw_line(c, fx + 1, 69, fx, 68 + ln - 1, "silver")
    for fx, ln in ((70, 8), (89, 8)):
        fill_poly(c, [(fx - 2, 96), (fx + 2, 96), (fx, 96 - ln)], "white")
    outline(c, "night")
    return c


# ---------------------------------------------------------------- 12 belly mouth
DEMON_R = ["night", "plum", "red", "rose"]


def belly():
    c = canvas()
    cx = 79.5
    # tail curling out to the right
    paint(c, Part().tube([(104, 78), (130, 84), (146, 74), (148, 60), (140, 54)], [6, 5, 4, 3, 2]), DEMON_R)
    fill_poly(c, [(134, 52), (146, 44), (148, 56)], "red")
    # stubby legs
    legs = Part().tube([(64, 78), (58, 88), (54, 93)], [9, 8, 6])
    legs.ellipsoid(50, 92, 9, 4)
    legs.add(legs.mirrored(cx))
    paint(c, legs, DEMON_R)
    # round body
    body = Part().ellipsoid(cx, 56, 40, 34)
    paint(c, body, DEMON_R, line="night", spec="pink")
    # arms with claws raised
    for sgn in (-1, 1):
        arm = Part().tube([(cx + sgn * 34, 44), (cx + sgn * 52, 44), (cx + sgn * 62, 30)], [7, 6.5, 6])
        arm.ellipsoid(cx + sgn * 63, 26, 7, 6)
        paint(c, arm, DEMON_R, line="night")
        for k in (-5, 0, 5):
            x0 = cx + sgn * (63 + k)
            paint(c, Part().tube([(x0, 21), (x0 + sgn * 2, 13), (x0 + sgn * 5, 10)], [1.8, 1.3, 0.5]), BONE, line="night")
    # small head with horns on top of the body
    head = Part().ellipsoid(cx, 16, 13, 11)
    paint(c, head, DEMON_R, line="night")
    hr = Part().tube([(cx - 9, 9), (cx - 15, 3), (cx - 22, 1)], [3, 2, 0.8])
    hr.add(hr.mirrored(cx))
    paint(c, hr, HORN, line="night")
    for sgn in (-1, 1):
        fill_poly(c, [(cx + sgn * 2, 14), (cx + sgn * 9, 12), (cx + sgn * 8, 17), (cx + sgn * 3, 17)], "yellow")
        c.set(int(cx + sgn * 6), 15, "night")
    draw_polyline(c, [(cx - 5, 22), (cx, 23), (cx + 5, 22)], "night")
    # the mouth in the belly
    lips = ellipse_pixels(cx, 62, 28, 18)
    inner = ellipse_pixels(cx, 62, 25, 15)
    flat(c, lips, "plum")
    flat(c, inner, "night")
    flat(c, [(x, y) for (x, y) in inner if y >= 66 and (x - cx) ** 2 / 14.0 ** 2 + (y - 72) ** 2 / 7.0 ** 2 <= 1], "rose")
    draw_line(c, cx, 66, cx, 74, "red")
    for i in range(7):
        fx = cx - 21 + i * 7
        top = min(y for (x, y) in inner if x == int(fx))
        fill_poly(c, [(fx - 3, top - 1), (fx + 3, top - 1), (fx, top + 8 - abs(i - 3))], "white")
        draw_line(c, fx + 1, top, fx, top + 6 - abs(i - 3), "silver")
    for i in range(6):
        fx = cx - 17.5 + i * 7
        bot = max(y for (x, y) in inner if x == int(fx))
        fill_poly(c, [(fx - 3, bot + 1), (fx + 3, bot + 1), (fx, bot - 7 + abs(i - 2.5))], "white")
    outline(c, "night")
    return c


# ---------------------------------------------------------------- 14 golem
ROCK = ["plum", "umber", "brown", "tan"]


def block(c, pts, ramp=ROCK, bevel=3.0, line="plum"):
    paint(c, Part().polygon(pts, bevel=bevel), ramp, line=line)


def golem():
    c = canvas()
    cx = 79.5
    # legs
    for sgn in (-1, 1):
        block(c, [(cx + sgn * 8, 66), (cx + sgn * 28, 64), (cx + sgn * 30, 82), (cx + sgn * 10, 82)])
        block(c, [(cx + sgn * 6, 80), (cx + sgn * 32, 80), (cx + sgn * 34, 95), (cx + sgn * 4, 95)])
    # body: hips, belly, chest
    block(c, [(cx - 26, 56), (cx + 26, 56), (cx + 24, 70), (cx - 24, 70)])
    block(c, [(cx - 34, 24), (cx + 34, 24), (cx + 28, 58), (cx - 28, 58)], bevel=5)
    # arms: shoulder boulders, upper arms, forearms, fists
    for sgn in (-1, 1):
        block(c, [(cx + sgn * 36, 36), (cx + sgn * 52, 36), (cx + sgn * 54, 54), (cx + sgn * 38, 54)])
        block(c, [(cx + sgn * 38, 52), (cx + sgn * 56, 52), (cx + sgn * 60, 68), (cx + sgn * 40, 68)])
        block(c, [(cx + sgn * 40, 66), (cx + sgn * 66, 66), (cx + sgn * 68, 88), (cx + sgn * 42, 88)], bevel=4)
        for k in (6, 12, 18):
            draw_line(c, cx + sgn * (42 + k), 70, cx + sgn * (42 + k), 80, "umber")
        paint(c, Part().ellipsoid(cx + sgn * 40, 28, 16, 13), ROCK, line="plum")
    # head sunk between the shoulders
    block(c, [(cx - 13, 8), (cx + 13, 8), (cx + 15, 30), (cx - 15, 30)], bevel=4)
    fill_poly(c, [(cx - 13, 16), (cx + 13, 16), (cx + 13, 23), (cx - 13, 23)], "plum")
    for sgn in (-1, 1):
        flat(c, [(int(cx + sgn * k), y) for k in range(3, 10) for y in (19, 20)], "cyan")
        flat(c, [(int(cx + sgn * k), 19) for k in range(5, 8)], "white")
    # glowing rune on the chest
    rune = [(cx, 32), (cx - 8, 42), (cx, 52), (cx + 8, 42), (cx, 32)]
    draw_polyline(c, rune, "cyan")
    draw_line(c, cx, 36, cx, 48, "cyan")
    # cracks and moss
    draw_polyline(c, [(cx - 24, 30), (cx - 20, 36), (cx - 22, 42), (cx - 17, 48)], "umber")
    draw_polyline(c, [(cx + 20, 44), (cx + 16, 50), (cx + 18, 56)], "umber")
    draw_polyline(c, [(cx - 20, 84), (cx - 16, 90)], "umber")
    for (mx, my) in ((cx - 30, 25), (cx - 26, 25), (cx + 22, 25), (cx - 46, 17), (cx + 42, 17)):
        for k in range(5):
            c.set(int(mx + k), int(my) + (k % 2), "moss")
            c.set(int(mx + k), int(my) - 1 + (k % 2), "green" if k % 2 else "moss")
    outline(c, "night")
    return c


# ---------------------------------------------------------------- shared bits
FIRE = ["red", "orange", "yellow", "white"]


def flame_jet(c, pts, r0, r1, seed=0):
    """A jet of fire along a path, layered red, orange, yellow and white from
    the outside in, with a ragged edge."""
    path = spline(pts, 12)
    n = len(path)
    layers = []
    for k, scale in enumerate((1.0, 0.72, 0.46, 0.2)):
        cells = set()
        for i, (px, py) in enumerate(path):
            t = i / (n - 1)
            wob = math.sin(i * 0.9 + seed) * 0.18 + math.sin(i * 2.3 + seed * 2) * 0.12
            r = (r0 + (r1 - r0) * t) * scale * (1.0 + wob)
            if r < 0.6:
                continue
            for (x, y) in ellipse_pixels(px, py, r, r):
                cells.add((x, y))
        layers.append(cells)
    for cells, colour in zip(layers, FIRE):
        flat(c, cells, colour)


def flame_tongue(cells, x, y, w, h, lean=0.0):
    """Cells of one flame: a round base narrowing to a point above."""
    out = []
    for yy in range(int(y - h), int(y + w * 0.6) + 1):
        for xx in range(int(x - w - abs(lean) * h), int(x + w + abs(lean) * h) + 1):
            if yy >= y:
                if ((xx - x) / w) ** 2 + ((yy - y) / (w * 0.6)) ** 2 <= 1:
                    out.append((xx, yy))
            else:
                t = min(1.0, (y - yy) / h)
                cxl = x + lean * (y - yy) * t
                half = w * (1 - t) ** 1.3
                if abs(xx - cxl) <= half:
                    out.append((xx, yy))
    cells.update(p for p in out if 0 <= p[0] < W and 0 <= p[1] < H)
    return cells


# ---------------------------------------------------------------- 1 dragon
SCALE_G = ["slate", "moss", "green", "lime"]
MEMBRANE_G = ["night", "slate", "moss", "khaki"]
SPINE = ["plum", "red", "rose"]
BELLY_Y = ["olive", "khaki", "tan", "skin"]


def wing(c, shoulder, wrist, tips, bones, membrane, line="night", sag=0.35):
    """A bat wing: an arm from the shoulder to the wrist, finger bones from
    the wrist to each tip, and a membrane that sags between the tips."""
    edge = [shoulder]
    prev = shoulder
    for i, tip in enumerate(reversed(tips)):
        mx = (prev[0] + tip[0]) / 2
        my = (prev[1] + tip[1]) / 2
        # sag toward the wrist
        if i > 0:
            edge.append((mx + (wrist[0] - mx) * sag, my + (wrist[1] - my) * sag))
        edge.append(tip)
        prev = tip
    edge.append(wrist)
    mem = Part().inflate(poly_pixels(edge), 5)
    paint(c, mem, membrane, line=line)
    b = Part()
    b.tube([shoulder, wrist], [3.2, 2.4], smooth=False)
    for tip in tips:
        b.tube([wrist, tip], [1.8, 0.8], smooth=False)
    paint(c, b, bones, line=line)
    b2 = Part().ellipsoid(wrist[0], wrist[1], 3, 3)
    paint(c, b2, bones)


def spines_along(c, pts, size, every=6, ramp=SPINE, up=(0, -1)):
    """Red spikes standing out from the top of a curve."""
    path = spline(pts, 16)
    acc = 0.0
    for i in range(1, len(path)):
        (x0, y0), (x1, y1) = path[i - 1], path[i]
        acc += math.hypot(x1 - x0, y1 - y0)
        if acc < every:
            continue
        acc = 0.0
        dx, dy = x1 - x0, y1 - y0
        ln = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / ln, dx / ln
        if nx * up[0] + ny * up[1] < 0:
            nx, ny = -nx, -ny
        sz = size(i / len(path)) if callable(size) else size
        base = sz * 0.55
        tip = (x1 + nx * sz * 1.4 - dx / ln * sz * 0.5, y1 + ny * sz * 1.4 - dy / ln * sz * 0.5)
        tri = [(x1 - dx / ln * base, y1 - dy / ln * base), tip, (x1 + dx / ln * base, y1 + dy / ln * base)]
        paint(c, Part().polygon(tri, bevel=1.5), ramp, line="night")


def dragon():
    c = canvas()
    # far wing
    wing(c, (96, 40), (106, 8), [(126, 2), (132, 18), (124, 34)], SCALE_G, MEMBRANE_G)
    # tail
    tail_pts = [(118, 66), (136, 76), (150, 86), (158, 80), (156, 68)]
    spines_along(c, tail_pts, lambda t: 5 - 3 * t, every=7)
    paint(c, Part().tube(tail_pts, [11, 8, 5, 3, 1.5]), SCALE_G)
    fill_poly(c, [(152, 68), (159, 58), (160, 70)], "red")
    # back spines, body, far legs
    spines_along(c, [(60, 30), (76, 40), (96, 44), (112, 46), (124, 54)], 6, every=7)
    paint(c, Part().tube([(112, 70), (116, 82), (112, 90)], [8, 6, 5]), SCALE_G, line="night")
    body = Part().ellipsoid(100, 60, 28, 19)
    paint(c, body, SCALE_G, line="night",
          ramp_at=lambda x, y, n: BELLY_Y[1:] if n[1] > 0.45 and x < 116 else None)
    # near wing, big, up over the back
    wing(c, (92, 44), (112, 4), [(148, 0), (156, 22), (148, 42), (128, 48)], SCALE_G, MEMBRANE_G)
    # hind leg and front leg with claws
    hind = Part().ellipsoid(112, 70, 12, 11)
    hind.tube([(114, 74), (106, 86), (100, 92)], [7, 5, 4])
    paint(c, hind, SCALE_G, line="night")
    front = Part().tube([(82, 62), (74, 76), (70, 90)], [7, 5.5, 4.5])
    paint(c, front, SCALE_G, line="night")
    for fx, fy in ((68, 93), (98, 93)):
        paint(c, Part().ellipsoid(fx, fy, 6, 3), SCALE_G, line="night")
        for k in (-4, 0, 4):
            draw_line(c, fx + k - 1, fy + 1, fx + k - 2, fy + 2, "white")
    # neck to the head, belly plates down the front
    neck_pts = [(86, 54), (72, 46), (62, 36), (54, 28), (48, 24)]
    neck = Part().tube(neck_pts, [12, 10, 8, 7.5, 7])
    paint(c, neck, SCALE_G,
          ramp_at=lambda x, y, n: BELLY_Y[1:] if n[1] > 0.3 and n[0] > -0.2 else None)
    # horns and head
    hn = Part().tube([(52, 18), (62, 12), (72, 10)], [3, 2, 0.8])
    paint(c, hn, HORN, line="night")
    hn2 = Part().tube([(48, 18), (54, 9), (60, 4)], [3, 2, 0.8])
    paint(c, hn2, HORN, line="night")
    head = Part().ellipsoid(48, 23, 11, 9)
    head.polygon([(50, 16), (30, 18), (24, 22), (26, 27), (48, 28)], bevel=4, z0=2)
    paint(c, head, SCALE_G, line="night")
    jaw = Part().polygon([(48, 28), (34, 33), (26, 38), (30, 40), (50, 34)], bevel=2.5)
    paint(c, jaw, SCALE_G, line="night")
    fill_poly(c, [(27, 28), (46, 28), (46, 31), (34, 32.5), (28, 36)], "red")
    for tx in (30, 34, 38, 42):
        c.set(tx, 28, "white")
    for tx in (31, 35, 39):
        c.set(tx, 34 - (tx - 31) // 4, "white")
    flat(c, [(44, 21), (45, 21), (46, 21), (45, 20)], "yellow")
    c.set(45, 21, "night")
    c.set(27, 21, "night")
    draw_line(c, 40, 18, 48, 19, "slate")
    # fire from the open jaws
    flame_jet(c, [(27, 31), (18, 32), (8, 34), (-4, 38)], 3.0, 13.0)
    outline(c, "night")
    return c


# ---------------------------------------------------------------- 2 blue demon
SKIN_B = ["night", "indigo", "blue", "sky"]
BATWING = ["night", "plum", "red", "rose"]


def demon():
    c = canvas()
    cx = 79.5
    # red bat wings on both sides
    for sgn in (-1, 1):
        def m(p):
            return (cx + sgn * (cx - p[0]), p[1]) if sgn > 0 else p
        wing(c, m((68, 34)), m((40, 4)), [m((4, 8)), m((2, 34)), m((14, 56)), m((36, 60))],
             ["plum", "red", "rose"], BATWING, sag=0.3)
    # tail
    paint(c, Part().tube([(90, 66), (106, 82), (122, 84), (132, 76)], [3.5, 3, 2.5, 2]), SKIN_B)
    fill_poly(c, [(128, 78), (136, 68), (138, 80)], "blue")
    # legs crouched
    for sgn in (-1, 1):
        leg = Part().tube([(cx + sgn * 8, 60), (cx + sgn * 20, 72), (cx + sgn * 14, 84), (cx + sgn * 16, 92)],
                          [7, 6.5, 4.5, 4])
        paint(c, leg, SKIN_B, line="night")
        paint(c, Part().ellipsoid(cx + sgn * 18, 93, 6, 2.8), SKIN_B, line="night")
        for k in (-4, 0, 4):
            c.set(int(cx + sgn * 18 + k), 95, "white")
    torso = Part().inflate(poly_pixels([(cx - 16, 28), (cx + 16, 28), (cx + 13, 46), (cx + 9, 62),
                                        (cx - 9, 62), (cx - 13, 46)]), 8)
    paint(c, torso, SKIN_B, line="night")
    draw_line(c, cx, 38, cx, 56, "indigo")
    for y in (46, 51, 56):
        draw_line(c, cx - 6, y, cx + 6, y, "indigo")
    draw_polyline(c, [(cx - 13, 36), (cx - 6, 40), (cx, 37)], "indigo")
    draw_polyline(c, [(cx + 13, 36), (cx + 6, 40), (cx, 37)], "indigo")
    # arms with claws
    for sgn in (-1, 1):
        arm = Part().tube([(cx + sgn * 16, 31), (cx + sgn * 28, 44), (cx + sgn * 30, 58)], [6, 5, 4.5])
        arm.ellipsoid(cx + sgn * 16, 31, 7, 6)
        paint(c, arm, SKIN_B, line="night")
        hx = cx + sgn * 31
        for k in (-3, 0, 3):
            draw_polyline(c, [(hx + k, 61), (hx + k * 1.3, 65), (hx + k * 1.3 - sgn, 67)], "white")
    # head, ears, horns
    for sgn in (-1, 1):
        ear = [(cx + sgn * 8, 18), (cx + sgn * 22, 12), (cx + sgn * 10, 24)]
        paint(c, Part().polygon(ear, bevel=2), SKIN_B, line="night")
        horn = Part().tube([(cx + sgn * 6, 12), (cx + sgn * 12, 4), (cx + sgn * 20, 0), (cx + sgn * 26, 2)],
                           [3.5, 2.8, 1.8, 0.7])
        paint(c, horn, HORN, line="night")
    head = Part().ellipsoid(cx, 19, 10, 11)
    head.ellipsoid(cx, 25, 8, 5)
    paint(c, head, SKIN_B, line="night")
    for sgn in (-1, 1):
        fill_poly(c, [(cx + sgn * 2, 18), (cx + sgn * 8, 15), (cx + sgn * 7, 20), (cx + sgn * 3, 20)], "yellow")
        c.set(int(cx + sgn * 5), 18, "red")
    draw_line(c, cx - 5, 25, cx + 5, 25, "night")
    c.set(int(cx - 4), 26, "white")
    c.set(int(cx + 4), 26, "white")
    outline(c, "night")
    return c


# ---------------------------------------------------------------- 5 sea serpent
SERPENT = ["indigo", "navy", "blue", "sky"]
SERPENT_BELLY = ["navy", "cyan", "lilac"]
FIN = ["night", "indigo", "navy", "cyan"]


def fin_along(c, pts, height, every=5, ramp=FIN, up=(0, -1)):
    """A spiny fin standing on a curve: a web with rays."""
    path = spline(pts, 16)
    outer = []
    base = []
    acc = every
    k = 0
    for i in range(1, len(path)):
        (x0, y0), (x1, y1) = path[i - 1], path[i]
        dx, dy = x1 - x0, y1 - y0
        ln = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / ln, dx / ln
        if nx * up[0] + ny * up[1] < 0:
            nx, ny = -nx, -ny
        hgt = height(i / len(path)) if callable(height) else height
        acc += ln
        if acc >= every:
            acc = 0.0
            k += 1
            outer.append((x1 + nx * hgt * 1.25 - dx / ln * 3, y1 + ny * hgt * 1.25 - dy / ln * 3))
        else:
            pass
        base.append((x1, y1))
    # the web: between the base and the ray tips
    if len(outer) < 2:
        return
    poly = base + list(reversed(outer))
    web = Part().inflate(poly_pixels(poly), 3)
    paint(c, web, ramp, line="night")
    step = max(1, len(base) // len(outer))
    for j, tip in enumerate(outer):
        bx, by = base[min(len(base) - 1, j * step)]
        draw_line(c, bx, by, tip[0], tip[1], ramp[-1])


def serpent():
    c = canvas()
    # the tail coil far behind, on the right
    tail = [(112, 96), (124, 78), (140, 70), (152, 74), (156, 86), (148, 92)]
    fin_along(c, tail[:4], 5, every=6)
    paint(c, Part().tube(tail, [10, 9, 7, 5, 3, 1.5]), SERPENT)
    fill_poly(c, [(146, 90), (136, 86), (140, 96)], "cyan")
    # a hump of the body arching out of the deep
    hump = [(124, 96), (118, 70), (104, 52), (86, 52), (76, 70), (72, 96)]
    fin_along(c, hump[1:5], 8, every=5)
    belly_hump = lambda x, y, n: SERPENT_BELLY if (n[1] > 0.35 and y > 64 and 84 < x < 116) else None
    paint(c, Part().tube(hump, [11, 11, 11, 11, 11, 12]), SERPENT, line="night", ramp_at=belly_hump, spec="cyan")
    # the neck rising on the left to the head
    neck = [(56, 98), (46, 76), (44, 54), (50, 36), (44, 22)]
    fin_along(c, neck[1:], lambda t: 6 + 2 * t, every=5, up=(1, -0.2))
    belly_neck = lambda x, y, n: SERPENT_BELLY if n[0] < -0.45 else None
    paint(c, Part().tube(neck, [13, 12, 11, 10, 9]), SERPENT, line="night", ramp_at=belly_neck, spec="cyan")
    # belly plates
    for y in range(26, 96, 4):
        for x in range(30, 60):
            if c.get(x, y) in SERPENT_BELLY and c.get(x - 1, y) in SERPENT_BELLY:
                c.set(x, y, "navy")
    for x in range(84, 118, 4):
        for y in range(60, 96):
            if c.get(x, y) in SERPENT_BELLY:
                c.set(x, y, "navy")
    # head facing left, jaws open
    crest = Part().polygon([(52, 10), (62, 2), (58, 12), (68, 8), (60, 18), (54, 22)], bevel=2)
    paint(c, crest, FIN, line="night")
    head = Part().ellipsoid(46, 18, 12, 10)
    head.polygon([(48, 10), (24, 13), (16, 17), (20, 22), (48, 24)], bevel=4, z0=2)
    paint(c, head, SERPENT, line="night", spec="cyan")
    jaw = Part().polygon([(46, 24), (28, 28), (18, 32), (22, 35), (44, 32)], bevel=2.5)
    paint(c, jaw, SERPENT, line="night")
    fill_poly(c, [(20, 22), (44, 24), (42, 27), (28, 28), (20, 31)], "plum")
    for tx in (22, 26, 30, 34, 38):
        c.set(tx, 23, "white")
        c.set(tx, 24, "white")
    for tx in (24, 29, 34):
        c.set(tx, 29 - (tx - 24) // 6, "white")
    # whiskers and eye
    draw_polyline(c, [(19, 17), (12, 14), (8, 16), (4, 12)], "cyan")
    draw_polyline(c, [(24, 30), (16, 36), (12, 42), (6, 44)], "cyan")
    flat(c, [(42, 15), (43, 15), (44, 15), (43, 14), (44, 14)], "yellow")
    c.set(43, 15, "night")
    c.set(21, 15, "night")
    outline(c, "night")
    return c


# ---------------------------------------------------------------- 10 golden dragon
GOLD = ["umber", "gold", "tan", "yellow"]
GOLD_WING = ["olive", "gold", "tan", "skin"]
GOLD_BELLY = ["gold", "tan", "skin"]


def bahamut():
    c = canvas()
    # tail streaming up to the top right
    tail = [(100, 36), (120, 22), (138, 10), (152, 4), (160, 0)]
    spines_along(c, tail[:4], 4, every=7, ramp=["olive", "gold", "yellow"], up=(-0.5, -1))
    paint(c, Part().tube(tail, [12, 9, 6, 4, 2]), GOLD)
    # far wing, swept back to the right
    wing(c, (92, 40), (122, 28), [(158, 22), (156, 44), (142, 56), (122, 54)], GOLD, GOLD_WING, sag=0.3)
    # body diving toward the lower left
    body = Part().tube([(104, 34), (88, 46), (74, 58)], [15, 16, 14])
    paint(c, body, GOLD, line="night", spec="white",
          ramp_at=lambda x, y, n: GOLD_BELLY if (n[1] > 0.35 and n[0] > -0.3) else None)
    # legs tucked back
    for (lx, ly), tip in (((98, 50), (116, 62)), ((84, 62), (100, 74))):
        leg = Part().tube([(lx, ly), tip], [6, 4], smooth=False)
        paint(c, leg, GOLD, line="night")
        for k in (-2, 0, 2):
            draw_line(c, tip[0] + 3, tip[1] + k, tip[0] + 6, tip[1] + k + 1, "white")
    # near wing, sweeping up and back over the body
    wing(c, (84, 44), (70, 6), [(40, 0), (22, 6), (20, 22), (48, 30)], GOLD, GOLD_WING, sag=0.3)
    wing_r = None
    # neck and head, head first toward the bottom left
    neck = [(76, 58), (62, 68), (50, 74), (40, 76)]
    spines_along(c, neck, 4, every=6, ramp=["olive", "gold", "yellow"], up=(-0.3, -1))
    paint(c, Part().tube(neck, [12, 10, 9, 8]), GOLD, line="night",
          ramp_at=lambda x, y, n: GOLD_BELLY if n[1] > 0.45 else None)
    horns = Part().tube([(40, 70), (52, 62), (62, 60)], [3, 2, 0.8])
    horns.tube([(36, 70), (44, 60), (50, 54)], [3, 2, 0.8])
    paint(c, horns, ["umber", "tan", "skin", "white"], line="night")
    head = Part().ellipsoid(36, 78, 10, 9)
    head.polygon([(40, 72), (24, 80), (12, 90), (16, 94), (42, 84)], bevel=4, z0=2)
    paint(c, head, GOLD, line="night", spec="white")
    jaw = Part().polygon([(38, 86), (28, 92), (22, 96), (36, 96), (44, 88)], bevel=2)
    paint(c, jaw, GOLD, line="night")
    fill_poly(c, [(16, 93), (40, 85), (40, 88), (26, 95), (16, 96)], "red")
    for (tx, ty) in ((19, 92), (23, 90), (27, 88), (31, 87)):
        c.set(tx, ty, "white")
        c.set(tx, ty + 1, "white")
    flat(c, [(33, 75), (34, 75), (35, 74), (34, 74)], "red")
    c.set(34, 75, "white")
    c.set(17, 88, "night")
    # rush lines behind the dive
    for (x0, y0, ln) in ((126, 62, 18), (134, 70, 14), (112, 78, 16), (60, 16, 10)):
        draw_line(c, x0, y0, x0 + ln, y0 - ln * 0.6, "lilac")
    outline(c, "night")
    return c


# ---------------------------------------------------------------- 13 fire demon
def ifrit():
    c = canvas()
    cx = 79.5
    # the wreath of flame behind him
    layers = []
    tongues = [(cx, 60, 44, 62, 0.0), (cx - 40, 70, 22, 56, -0.3), (cx + 40, 70, 22, 56, 0.3),
               (cx - 62, 82, 16, 44, -0.25), (cx + 62, 82, 16, 44, 0.25), (cx - 22, 60, 18, 58, -0.1),
               (cx + 22, 60, 18, 58, 0.1), (cx - 52, 92, 14, 30, 0.1), (cx + 52, 92, 14, 30, -0.1),
               (cx, 96, 40, 30, 0.0)]
    for k, scale in enumerate((1.0, 0.74, 0.48)):
        cells = set()
        for (x, y, w, h, lean) in tongues:
            flame_tongue(cells, x, y + (1 - scale) * 12, w * scale, h * scale, lean)
        layers.append(cells)
    for cells, colour in zip(layers, ("red", "orange", "yellow")):
        flat(c, cells, colour)
    # the body rising from the fire
    torso = Part().inflate(poly_pixels([(cx - 24, 30), (cx + 24, 30), (cx + 18, 52), (cx + 12, 78),
                                        (cx - 12, 78), (cx - 18, 52)]), 10)
    paint(c, torso, SKIN_R[:3], line="plum", spec="pink")
    draw_line(c, cx, 40, cx, 70, "plum")
    for y in (56, 62, 68):
        draw_line(c, cx - 7, y, cx + 7, y, "red")
    draw_polyline(c, [(cx - 20, 40), (cx - 10, 45), (cx - 1, 41)], "plum")
    draw_polyline(c, [(cx + 20, 40), (cx + 10, 45), (cx + 1, 41)], "plum")
    # arms raised, fists burning
    for sgn in (-1, 1):
        arm = Part()
        arm.ellipsoid(cx + sgn * 26, 34, 10, 9)
        arm.tube([(cx + sgn * 28, 36), (cx + sgn * 44, 40), (cx + sgn * 50, 24), (cx + sgn * 48, 14)],
                 [8, 7, 6.5, 6])
        paint(c, arm, SKIN_R[:3], line="plum", spec="pink")
        fx = cx + sgn * 48
        fist_fire = set()
        flame_tongue(fist_fire, fx, 10, 8, 12, sgn * 0.2)
        flat(c, fist_fire, "orange")
        inner = set()
        flame_tongue(inner, fx, 11, 4.5, 8, sgn * 0.2)
        flat(c, inner, "yellow")
        paint(c, Part().ellipsoid(fx, 12, 7, 6), SKIN_R[:3], line="plum")
    # head with great horns
    for sgn in (-1, 1):
        horn = Part().tube([(cx + sgn * 8, 16), (cx + sgn * 18, 12), (cx + sgn * 24, 4), (cx + sgn * 22, -2)],
                           [4, 3.2, 2, 0.8])
        paint(c, horn, HORN, line="night")
    head = Part().ellipsoid(cx, 20, 10, 11)
    head.ellipsoid(cx, 26, 9, 6)
    paint(c, head, SKIN_R[:3], line="plum")
    for sgn in (-1, 1):
        fill_poly(c, [(cx + sgn * 2, 19), (cx + sgn * 8, 16), (cx + sgn * 7, 21), (cx + sgn * 3, 21)], "yellow")
        c.set(int(cx + sgn * 5), 19, "white")
    draw_polyline(c, [(cx - 6, 27), (cx, 29), (cx + 6, 27)], "night")
    c.set(int(cx - 4), 28, "white")
    c.set(int(cx + 4), 28, "white")
    # flame hair
    hair = set()
    for (x, y, w, h, lean) in ((cx - 5, 10, 5, 10, -0.2), (cx + 5, 10, 5, 10, 0.2), (cx, 9, 5, 12, 0)):
        flame_tongue(hair, x, y, w, h, lean)
    flat(c, [p for p in hair if c.get(*p) in ("black", "red", "orange", "yellow")], "orange")
    outline(c, "plum")
    return c


MONSTERS = {0: slime, 1: dragon, 2: demon, 3: goblin, 4: mage, 5: serpent, 6: ghost, 7: thief,
            8: skeleton, 9: boss, 10: bahamut, 11: brute, 12: belly, 13: ifrit, 14: golem}


def main():
    only = [int(a) for a in sys.argv[1:]]
    os.makedirs(OUT, exist_ok=True)
    for k in sorted(MONSTERS):
        if only and k not in only:
            continue
        c = MONSTERS[k]()
        assert (c.width, c.height) == (W, H)
        write_png(os.path.join(OUT, "monster%02d.png" % k), c)
    print("wrote", OUT)


if __name__ == "__main__":
    main()
