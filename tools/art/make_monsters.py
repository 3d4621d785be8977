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
from monster_kit import (BG, Part, paint, outline, flat, spline, ellipse_pixels,  # noqa: E402
                         poly_pixels, ring_pixels, tube_pixels, superellipse_pixels,
                         draw_line, draw_polyline, fill_ellipse, fill_poly)

W, H = 160, 96
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "pictures", "monsters"))

# Colour ramps, dark to light.
SKIN_G = ["slate", "moss", "green", "lime"]
LEATHER = ["plum", "umber", "brown", "tan"]
STEEL = ["stone", "grey", "silver", "white"]
WOOD = ["umber", "brown", "tan"]
ROBE = ["night", "plum", "purple", "pink"]
CLOTH = ["plum", "umber", "brown", "tan"]
CLOAK = ["night", "plum", "umber", "brown"]
BONE = ["grey", "silver", "lilac", "white"]
RAG = ["umber", "brown", "orange", "tan"]
SKIN_R = ["plum", "red", "rose"]
TROUSERS = ["slate", "moss", "green"]
POISON = ["moss", "green", "lime", "yellow"]
HORN = ["umber", "brown", "tan", "skin"]
DEMON_R = ["night", "plum", "red", "rose"]
ROCK = ["plum", "umber", "brown", "tan"]
FIRE = ["red", "orange", "yellow", "white"]
SCALE_G = ["slate", "moss", "green", "lime"]
MEMBRANE_G = ["slate", "olive", "khaki"]
SPINE = ["plum", "red", "rose"]
BELLY_Y = ["olive", "khaki", "tan", "skin"]
SKIN_B = ["night", "indigo", "blue", "sky"]
BATWING = ["night", "plum", "red", "rose"]
SERPENT = ["indigo", "navy", "blue", "sky"]
SERPENT_BELLY = ["navy", "cyan", "lilac"]
FIN = ["night", "indigo", "navy", "cyan"]
GOLD = ["umber", "gold", "tan", "yellow"]
GOLD_WING = ["olive", "gold", "tan", "skin"]
GOLD_BELLY = ["gold", "tan", "skin"]


# ---------------------------------------------------------------- shared parts
def canvas():
    return Canvas(W, H)


def eye(c, cx, cy, rx, ry, look=(0, 0), white="white", pupil="night", rim="indigo", glint="white"):
    """A round cartoon eye: white, dark pupil and a glint."""
    cells = ellipse_pixels(cx, cy, rx, ry)
    flat(c, ring_pixels(cells), rim)
    flat(c, cells, white)
    px, py = cx + look[0], cy + look[1]
    fill_ellipse(c, px, py, rx * 0.55, ry * 0.6, pupil)
    c.set(int(round(px - rx * 0.25)), int(round(py - ry * 0.3)), glint)


def wing(c, shoulder, wrist, tips, bones, membrane, line="night", sag=0.35, bone_bias=0.0):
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
    paint(c, b, bones, line=line, bias=bone_bias)
    b2 = Part().ellipsoid(wrist[0], wrist[1], 3, 3)
    paint(c, b2, bones, bias=bone_bias)


def spines_along(c, pts, size, every=6, ramp=SPINE, up=(0, -1), offset=0.0):
    """Red spikes standing out from the top of a curve; offset lifts their
    base off the curve (a number or a function of t in 0..1)."""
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
        off = offset(i / len(path)) if callable(offset) else offset
        x1 += nx * off
        y1 += ny * off
        base = sz * 0.55
        tip = (x1 + nx * sz * 1.4 - dx / ln * sz * 0.5, y1 + ny * sz * 1.4 - dy / ln * sz * 0.5)
        tri = [(x1 - dx / ln * base, y1 - dy / ln * base), tip, (x1 + dx / ln * base, y1 + dy / ln * base)]
        paint(c, Part().polygon(tri, bevel=1.5), ramp, line="night")


def fin_along(c, pts, height, every=5, ramp=FIN, up=(0, -1), offset=0.0):
    """A spiny fin standing on a curve (its base lifted by offset from the
    curve): a web with a ray to every tip."""
    path = spline(pts, 16)
    base = []
    outer = []
    rays = []
    acc = every * 0.5
    for i in range(1, len(path)):
        (x0, y0), (x1, y1) = path[i - 1], path[i]
        dx, dy = x1 - x0, y1 - y0
        ln = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / ln, dx / ln
        if nx * up[0] + ny * up[1] < 0:
            nx, ny = -nx, -ny
        t = i / len(path)
        hgt = height(t) if callable(height) else height
        off = offset(t) if callable(offset) else offset
        bx, by = x1 + nx * off, y1 + ny * off
        base.append((bx, by))
        acc += ln
        if acc >= every:
            acc = 0.0
            tip = (bx + nx * hgt * 1.2 + dx / ln * 2.5, by + ny * hgt * 1.2 + dy / ln * 2.5)
            outer.append(tip)
            rays.append(((bx, by), tip))
        elif acc - ln <= every * 0.45 < acc:
            # halfway between two rays the web dips
            outer.append((bx + nx * hgt * 0.55, by + ny * hgt * 0.55))
    if len(rays) < 2:
        return
    poly = base + list(reversed(outer))
    web = Part().inflate(poly_pixels(poly), 3)
    paint(c, web, ramp, line="night")
    for (b, tip) in rays:
        draw_line(c, b[0], b[1], tip[0], tip[1], ramp[-1])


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


def flame_tongue(cells, x, y, w, h, curl=0.0):
    """Adds one tongue of fire: a round base at (x, y) of half-width w,
    rising h pixels to a point that bends sideways by curl * h."""
    for yy in range(int(y - h) - 1, int(y + w) + 2):
        for xx in range(int(x - w - abs(curl) * h) - 2, int(x + w + abs(curl) * h) + 3):
            if yy >= y:
                inside = (xx - x) ** 2 + (yy - y) ** 2 <= w * w
            else:
                t = (y - yy) / h
                if t > 1.0:
                    continue
                mid = x + curl * h * t * t + w * 0.45 * t * math.sin(t * 4.5 + x * 0.7)
                inside = abs(xx - mid) <= w * (1.0 - t) ** 0.85
            if inside and 0 <= xx < W and 0 <= yy < H:
                cells.add((xx, yy))
    return cells


def fire(c, tongues, line=None, colours=("red", "orange", "yellow")):
    """Paints a group of flame tongues (x, y, w, h, curl) in layers, the
    inner layers smaller and lower. line: colour of the edge where the fire
    lies over the creature."""
    layers = []
    for k, scale in enumerate((1.0, 0.74, 0.46)[:len(colours)]):
        cells = set()
        for (x, y, w, h, curl) in tongues:
            flame_tongue(cells, x, y + w * (1 - scale) * 0.8, w * scale, h * scale * (1.0 - 0.1 * k), curl)
        layers.append(cells)
    if line is not None:
        for (x, y) in ring_pixels(layers[0]):
            if 0 <= x < W and 0 <= y < H and c.get(x, y) != "black":
                c.set(x, y, line)
    for cells, colour in zip(layers, colours):
        flat(c, cells, colour)


# ---------------------------------------------------------------- 0 slime
def slime():
    c = canvas()
    sil = set(superellipse_pixels(80, 62, 68, 38, 28, 2.0, 2.8))
    sil |= set(Part().tube([(80, 50), (80, 36), (84, 22), (93, 10), (103, 4)],
                           [30, 21, 11, 4.5, 1.5]).px)
    body = Part().inflate(sil, 22, blur=2)
    paint(c, body, ["indigo", "navy", "sky", "cyan", "lilac"], shine="white")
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


# ---------------------------------------------------------------- 1 green dragon breathing fire
def dragon():
    c = canvas()
    # far wing
    wing(c, (96, 40), (88, 9), [(72, 5), (64, 15), (71, 28), (86, 35)], SCALE_G, MEMBRANE_G, bone_bias=-0.2)
    # tail, curling up inside the frame to a red spade
    tail_pts = [(118, 66), (134, 76), (146, 82), (153, 76), (152, 66)]
    spines_along(c, tail_pts, lambda t: 5 - 3 * t, every=7)
    paint(c, Part().tube(tail_pts, [11, 8, 5, 3, 1.5]), SCALE_G)
    fill_poly(c, [(148, 66), (152, 56), (156, 66), (152, 69)], "red")
    # back spines, body, far legs
    spines_along(c, [(60, 30), (76, 40), (96, 44), (112, 46), (124, 54)], 6, every=7)
    paint(c, Part().tube([(116, 70), (120, 78), (118, 86)], [7, 5, 4]), SCALE_G, line="night")
    paint(c, Part().inflate(poly_pixels([(112, 90), (114, 85), (122, 85), (124, 90)]), 3), SCALE_G, line="night")
    # body and chest one rounded shape, rising into the base of the neck
    body_sil = set(ellipse_pixels(100, 61, 28, 18)) | set(tube_pixels([(80, 58), (88, 52), (96, 50)], [11, 12, 12]))
    body = Part().inflate(body_sil, 14, blur=2)
    paint(c, body, SCALE_G, line="night",
          ramp_at=lambda x, y, n: BELLY_Y[1:] if ((x - 94) / 24.0) ** 2 + ((y - 76) / 9.0) ** 2 <= 1 else None)
    # near wing, big, up over the back
    wing(c, (92, 44), (112, 9), [(144, 5), (152, 24), (146, 42), (128, 48)], SCALE_G, MEMBRANE_G, bone_bias=-0.2)
    # hind leg: a heavy haunch that narrows to the ankle, and front leg bending
    # at the elbow; each foot rests inside the frame with its claws
    haunch = tube_pixels([(112, 64), (114, 72), (110, 80), (104, 84)], [11, 9, 6, 4.5])
    paint(c, Part().inflate(haunch, 9, blur=2), SCALE_G, line="night")
    paint(c, Part().tube([(84, 60), (78, 70), (74, 78), (72, 84)], [7, 5.5, 4.6, 4]), SCALE_G, line="night")
    for fx, fy in ((69, 87), (100, 87)):
        foot = poly_pixels([(fx - 7, fy + 3), (fx - 5, fy - 2), (fx + 4, fy - 3), (fx + 7, fy + 3)])
        paint(c, Part().inflate(foot, 3), SCALE_G, line="night")
        for k in (-5, -1, 3):
            draw_line(c, fx + k, fy + 4, fx + k - 1, fy + 5, "white")
    # neck to the head, belly plates down the front
    neck_pts = [(86, 54), (72, 46), (62, 36), (54, 28), (48, 24)]
    neck = Part().tube(neck_pts, [12, 10, 8, 7.5, 7])
    paint(c, neck, SCALE_G,
          ramp_at=lambda x, y, n: BELLY_Y[1:] if n[1] > 0.25 and n[0] < 0.15 and x < 80 else None)
    for y in range(20, 64):
        for x in range(40, 84):
            if c.get(x, y) in BELLY_Y[1:] and (x + y) % 4 == 0:
                c.set(x, y, "olive")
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


# ---------------------------------------------------------------- 2 blue horned demon with red bat wings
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


# ---------------------------------------------------------------- 3 goblin with a spear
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
    paint(c, blade, STEEL, shine="white")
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


# ---------------------------------------------------------------- 4 hooded mage with a crooked staff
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
    paint(c, robe, ROBE, shine=None)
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
    paint(c, hood, ROBE, shine="pink")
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
    paint(c, orb, ["teal", "green", "lime"], shine="white")
    for (x, y) in ((16, 22), (22, 16), (12, 32), (30, 20), (18, 28), (140, 8), (142, 22), (124, 6)):
        c.set(x, y, "lime")
        c.set(x - 1, y, "green")
        c.set(x + 1, y, "green")
        c.set(x, y - 1, "green")
        c.set(x, y + 1, "green")
    outline(c, "night")
    return c


# ---------------------------------------------------------------- 5 sea serpent
def serpent():
    c = canvas()
    # the tail coil far behind, on the right
    tail = [(110, 98), (124, 80), (140, 72), (153, 76), (157, 88), (149, 94)]
    fin_along(c, tail[:4], 5, every=6, offset=lambda t: 8 - 2 * t)
    paint(c, Part().tube(tail, [11, 10, 8, 5.5, 3.5, 1.5]), SERPENT, shine="cyan")
    fill_poly(c, [(147, 92), (136, 86), (139, 97)], "cyan")
    # a hump of the body arching out of the deep
    hump = [(128, 98), (122, 70), (106, 50), (86, 50), (74, 70), (70, 98)]
    fin_along(c, hump[1:5], 6, every=5, offset=11)
    belly_hump = lambda x, y, n: SERPENT_BELLY if (n[1] > 0.4 and 0.15 > n[0] * (x - 96) / 30 > -0.9 and y > 58) else None
    paint(c, Part().tube(hump, [13, 13, 13, 13, 13, 14]), SERPENT, line="night", ramp_at=belly_hump, shine="cyan")
    # the neck rising on the left to the head
    neck = [(54, 100), (44, 78), (40, 56), (46, 38), (42, 24)]
    fin_along(c, neck[1:], lambda t: 6 + 3 * t, every=5, up=(1, -0.2), offset=lambda t: 12 - 2 * t)
    belly_neck = lambda x, y, n: SERPENT_BELLY if n[0] < -0.45 else None
    paint(c, Part().tube(neck, [15, 14, 13, 11, 10]), SERPENT, line="night", ramp_at=belly_neck, shine="cyan")
    # belly plates
    for y in range(26, 96, 4):
        for x in range(24, 60):
            if c.get(x, y) in SERPENT_BELLY and c.get(x - 1, y) in SERPENT_BELLY:
                c.set(x, y, "navy")
    for y in range(54, 96):
        for x in range(70, 130):
            if c.get(x, y) in SERPENT_BELLY and (x - 96) ** 2 + (y - 96) ** 2 > 0 and \
                    int(math.degrees(math.atan2(y - 72, x - 96))) % 14 == 0:
                c.set(x, y, "navy")
    # rows of scales catching the light
    for y in range(H):
        for x in range(W):
            if c.get(x, y) == "blue" and (x + 2 * y) % 8 == 0 and (x - 2 * y) % 8 == 4:
                c.set(x, y, "navy")
                if c.get(x + 1, y - 1) == "blue":
                    c.set(x + 1, y - 1, "sky")
    # head facing left, jaws open
    crest = Part().polygon([(50, 8), (62, 0), (58, 10), (70, 6), (62, 16), (72, 16), (58, 24), (50, 22)], bevel=2)
    paint(c, crest, FIN, line="night")
    head = Part().ellipsoid(44, 17, 14, 11)
    head.polygon([(46, 8), (20, 10), (8, 14), (10, 20), (46, 23)], bevel=4, z0=2)
    paint(c, head, SERPENT, line="night", shine="cyan")
    jaw = Part().polygon([(44, 24), (24, 28), (10, 32), (14, 36), (42, 32)], bevel=2.5)
    paint(c, jaw, SERPENT, line="night")
    fill_poly(c, [(11, 20), (44, 22), (42, 26), (24, 27.5), (11, 31)], "plum")
    fill_poly(c, [(18, 26), (36, 25), (30, 28), (18, 29)], "red")
    for tx in (13, 17, 21, 25, 29, 33, 37):
        c.set(tx, 21, "white")
        c.set(tx, 22, "white")
    for tx in (15, 20, 25, 30):
        c.set(tx, 29 - (tx - 15) // 8, "white")
        c.set(tx, 28 - (tx - 15) // 8, "white")
    # whiskers and eye
    draw_polyline(c, [(10, 15), (5, 12), (2, 14), (0, 10)], "cyan")
    draw_polyline(c, [(16, 33), (10, 40), (6, 46), (1, 48)], "cyan")
    fill_poly(c, [(36, 12), (43, 11), (42, 15), (37, 15)], "yellow")
    c.set(40, 13, "night")
    c.set(40, 14, "night")
    draw_line(c, 34, 10, 46, 8, "indigo")
    c.set(12, 13, "night")
    outline(c, "night")
    return c


# ---------------------------------------------------------------- 6 ghost
def ghost():
    c = canvas()
    sheet = ["indigo", "grey", "silver", "lilac", "white"]
    sil = set(ellipse_pixels(64, 30, 28, 27))
    sil |= set(tube_pixels([(64, 40), (68, 60), (82, 76), (106, 86), (130, 83),
                            (146, 72), (153, 60), (150, 50)],
                           [28, 26, 21, 14, 9, 5, 3, 1.5]))
    paint(c, Part().inflate(sil, 16, blur=2), sheet, shine="white")
    # arms raised to the sides, the sleeves drooping
    larm = Part().tube([(46, 54), (32, 46), (18, 42), (8, 46), (4, 54)], [9, 8, 6, 4, 2])
    paint(c, larm, sheet, line="grey", shine="white")
    rarm = Part().tube([(82, 56), (98, 48), (112, 46), (122, 52), (125, 60)], [9, 8, 6, 4, 2])
    paint(c, rarm, sheet, line="grey", shine="white")
    # face: hollow eyes drooping at the outer corners, and a wailing mouth
    for cx, d in ((52, -1), (76, 1)):
        cells = [(x, y) for (x, y) in ellipse_pixels(cx, 28, 6.5, 9)
                 if not (y < 24 and (x - cx) * d > 1 and y - 19 < (x - cx) * d * 0.9)]
        flat(c, cells, "night")
        flat(c, ellipse_pixels(cx - d, 31, 2.5, 3.5), "indigo")
        c.set(cx - d - 1, 30, "lilac")
    mouth = ellipse_pixels(64, 44, 6, 8)
    flat(c, mouth, "night")
    flat(c, [(x, y) for (x, y) in mouth if y >= 48], "plum")
    outline(c, "indigo")
    return c


# ---------------------------------------------------------------- 7 hooded thief with a curved dagger
def thief():
    """A hooded thief in a low, springy lunge: the front knee bent over the
    foot, the back leg stretched out behind, the body leaning into the lunge,
    the dagger arm reaching ahead, the cloak streaming back from the
    shoulders. Limbs are soft, tapering shapes that bend, not rods with balls
    at the joints; the sash ties round the waist and its ends fly back."""
    c = canvas()
    pants = ["night", "plum", "umber"]
    boots = ["night", "plum", "umber"]
    sash_red = ["plum", "red", "rose"]
    # cloak streaming out behind, one soft sheet with a ragged hem
    cloak_sil = poly_pixels([(70, 24), (92, 20), (116, 26), (138, 34), (154, 44),
                             (146, 48), (152, 56), (138, 55), (136, 64), (124, 56),
                             (114, 62), (106, 50), (86, 44)])
    paint(c, Part().inflate(cloak_sil, 10, blur=2), CLOAK)
    draw_polyline(c, spline([(98, 28), (116, 38), (126, 52)]), "plum")
    draw_polyline(c, spline([(112, 28), (132, 40), (142, 50)]), "plum")
    # back arm swung behind for balance, bent softly at the elbow
    paint(c, Part().tube([(80, 32), (92, 38), (102, 36), (108, 32)], [5, 4.4, 3.8, 3.4]), CLOTH, line="night")
    paint(c, Part().inflate(ellipse_pixels(110, 31, 3.5, 3), 3), boots, line="night")
    # back leg stretched behind: one tapering curve from the hip to the ankle
    paint(c, Part().tube([(90, 58), (102, 68), (114, 78), (124, 86)], [8, 6.5, 5, 4]), pants, line="night")
    boot_back = poly_pixels([(120, 82), (128, 86), (140, 89), (143, 94), (122, 94), (119, 88)])
    paint(c, Part().inflate(boot_back, 4), boots, line="night")
    # body: one rounded, hunched shape leaning forward from the hips
    torso_sil = tube_pixels([(90, 56), (82, 44), (72, 33)], [10.5, 10.5, 11])
    paint(c, Part().inflate(torso_sil, 10, blur=2), CLOTH, line="night")
    draw_polyline(c, spline([(74, 38), (80, 46), (84, 54)]), "umber")
    # front leg: thigh forward from the hip, a round knee over the foot
    paint(c, Part().tube([(86, 62), (74, 66), (64, 70), (62, 80), (62, 86)], [8.5, 7.5, 6.5, 5.5, 5]), pants,
          line="night")
    boot_front = poly_pixels([(56, 82), (68, 82), (70, 94), (44, 94), (45, 90), (54, 88)])
    paint(c, Part().inflate(boot_front, 4), boots, line="night")
    # red sash tied round the waist, the knot at the back and its ends flying back
    tails = poly_pixels([(98, 49), (108, 46), (116, 48), (124, 44), (120, 51), (110, 52)])
    tails += poly_pixels([(98, 53), (106, 55), (114, 54), (120, 58), (110, 58), (100, 57)])
    paint(c, Part().inflate(tails, 3), sash_red, line="night")
    sash = Part().tube([(79, 56), (88, 55), (97, 52)], [3.2, 3.4, 3.2])
    paint(c, sash, sash_red, line="night")
    paint(c, Part().inflate(ellipse_pixels(98, 52, 3, 3), 2), sash_red, line="night")
    # hood and mantle over the shoulders, its tip falling back
    mantle = Part().inflate(poly_pixels([(58, 30), (72, 24), (88, 28), (86, 40), (70, 42), (60, 38)]), 5, blur=2)
    paint(c, mantle, CLOTH, line="night")
    hood_sil = set(ellipse_pixels(64, 21, 11, 11)) | set(tube_pixels([(68, 16), (78, 10), (86, 9), (93, 13)],
                                                                     [10, 6.5, 3.2, 1.4]))
    paint(c, Part().inflate(hood_sil, 8, blur=2), CLOTH, line="night")
    face = ellipse_pixels(58, 22, 6, 8)
    flat(c, face, "night")
    flat(c, [(x, y) for (x, y) in ring_pixels(face) if x > 58 and c.get(x, y) in CLOTH], "umber")
    # mask over nose and mouth
    paint(c, Part().inflate(poly_pixels([(51, 24), (64, 23), (63, 30), (54, 30)]), 2), ["plum", "umber", "brown"],
          line="night")
    for ex in (53, 59):
        flat(c, [(ex, 20), (ex + 1, 20), (ex + 2, 20)], "yellow")
        c.set(ex + 1, 19, "white")
    # front arm: a soft curve from the shoulder to the fist on the dagger
    paint(c, Part().tube([(68, 34), (60, 41), (50, 42), (43, 40)], [5.5, 5, 4.4, 4]), CLOTH, line="night")
    blade = Part().tube([(36, 38), (28, 34), (21, 26), (18, 16), (20, 7)], [3.6, 3.3, 2.8, 1.9, 0.7])
    paint(c, blade, STEEL, shine="white")
    draw_polyline(c, [(30, 33), (23, 26), (20, 17)], "white")
    guard = Part().polygon([(31, 33), (35, 31), (43, 42), (39, 44)], bevel=1.5)
    paint(c, guard, ["olive", "gold", "yellow"], line="night")
    paint(c, Part().inflate(ellipse_pixels(41, 40, 4, 3.5), 3), boots, line="night")
    outline(c, "night")
    return c


# ---------------------------------------------------------------- 8 skeleton with a sword and an orange rag
def skeleton():
    c = canvas()
    cx = 74
    # sword in the right hand, raised toward the upper right
    hx, hy = 110, 40
    blade = Part().polygon([(hx + 2, hy - 4), (hx + 36, hy - 34), (hx + 40, hy - 38),
                            (hx + 38, hy - 32), (hx + 6, hy)], bevel=2.5)
    paint(c, blade, STEEL, shine="white")
    draw_line(c, hx + 5, hy - 4, hx + 37, hy - 35, "white")
    guard = Part().tube([(hx - 4, hy - 8), (hx + 10, hy + 6)], 2.2, smooth=False)
    paint(c, guard, ["olive", "gold", "yellow"], line="night")
    paint(c, Part().tube([(hx - 2, hy + 6), (hx - 6, hy + 10)], 1.8, smooth=False), WOOD, line="night")
    paint(c, Part().ellipsoid(hx - 7, hy + 11, 2.5, 2.5), ["olive", "gold", "yellow"], line="night")
    # a tattered orange rag hanging from the left shoulder down the back
    cape = Part().inflate(poly_pixels([(cx - 2, 28), (cx - 16, 29), (cx - 28, 36), (cx - 38, 52),
                                       (cx - 44, 72), (cx - 38, 68), (cx - 36, 80), (cx - 30, 72),
                                       (cx - 26, 86), (cx - 21, 74), (cx - 16, 80), (cx - 12, 62),
                                       (cx - 6, 40)]), 5)
    cape.cut(ellipse_pixels(cx - 30, 58, 2.5, 3.5))
    cape.cut(ellipse_pixels(cx - 20, 50, 2, 2.5))
    paint(c, cape, RAG)
    draw_polyline(c, [(cx - 14, 34), (cx - 24, 50), (cx - 30, 66)], "brown")
    draw_polyline(c, [(cx - 10, 38), (cx - 16, 56), (cx - 18, 70)], "brown")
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
    # skull
    skull = Part().ellipsoid(cx, 14, 13, 12)
    skull.inflate(poly_pixels([(cx - 9, 18), (cx + 9, 18), (cx + 7, 29), (cx - 7, 29)]), 4, z0=4)
    paint(c, skull, BONE, shine="white")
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


# ---------------------------------------------------------------- 9 the final beast, its horned head filling the picture
def boss():
    c = canvas()
    cx = 79.5
    beast = ["night", "plum", "indigo", "purple"]
    mane_r = ["night", "plum", "indigo"]
    # great horns sweeping out and up to the corners
    horns = Part().tube([(56, 28), (38, 24), (20, 16), (9, 6), (8, -4)], [10, 8.5, 6.5, 4, 1.5])
    horns.add(horns.mirrored(cx))
    paint(c, horns, HORN, shine="white")
    for t in range(4):
        hx = 42 - t * 8
        hy = 26 - t * 4.5
        draw_line(c, hx, hy - 6 + t, hx + 2, hy + 5 - t, "brown")
        draw_line(c, 159 - hx, hy - 6 + t, 157 - hx, hy + 5 - t, "brown")
    # a shaggy mane of spikes behind the head
    pts = []
    n = 30
    for i in range(n + 1):
        a = math.radians(160 + i * (220 / n))
        r = 54 if i % 2 == 0 else 38
        pts.append((cx + math.cos(a) * r * 1.5, 48 - math.sin(a) * r))
    pts = [(x, y) for (x, y) in pts]
    mane = Part().inflate(poly_pixels(pts + [(cx, 60)]), 6)
    mane.cut([(x, y) for (x, y) in list(mane.px) if y < 24])
    paint(c, mane, mane_r)
    # the skull: brow, cheeks, long muzzle
    head = Part()
    head.ellipsoid(cx, 36, 32, 24)
    head.inflate(poly_pixels([(50, 44), (109, 44), (106, 66), (98, 96), (61, 96), (53, 66)]), 12)
    paint(c, head, beast, line="night")
    # cheek plates
    for sgn in (-1, 1):
        draw_polyline(c, [(cx + sgn * 28, 44), (cx + sgn * 20, 52), (cx + sgn * 22, 62)], "night")
    # small forehead horns
    fh = Part().tube([(72, 16), (68, 8), (66, 1)], [3.5, 2.5, 1])
    fh.add(fh.mirrored(cx))
    paint(c, fh, HORN, line="night")
    # heavy brow over glowing eyes
    for sgn in (-1, 1):
        ex = cx + sgn * 16
        fill_poly(c, [(cx + sgn * 5, 36), (cx + sgn * 27, 29), (cx + sgn * 25, 39), (cx + sgn * 10, 41)], "night")
        fill_poly(c, [(cx + sgn * 8, 36), (cx + sgn * 24.5, 31), (cx + sgn * 23, 37.5), (cx + sgn * 10, 39)], "red")
        fill_poly(c, [(cx + sgn * 10, 36), (cx + sgn * 22, 32.5), (cx + sgn * 21, 36.5), (cx + sgn * 12, 38)], "orange")
        fill_poly(c, [(cx + sgn * 13, 35.5), (cx + sgn * 19, 34), (cx + sgn * 19, 36), (cx + sgn * 14, 37)], "yellow")
        c.set(int(ex), 35, "white")
        draw_line(c, cx + sgn * 3, 30, cx + sgn * 31, 21, "night")
        draw_line(c, cx + sgn * 3, 29, cx + sgn * 30, 20, "purple")
    # nostrils
    for sgn in (-1, 1):
        flat(c, ellipse_pixels(cx + sgn * 6, 58, 2.5, 1.6), "night")
        c.set(int(cx + sgn * 6), 58, "red")
    # open jaws with long fangs
    mouth = poly_pixels([(57, 67), (102, 67), (97, 82), (90, 96), (69, 96), (62, 82)])
    flat(c, mouth, "plum")
    flat(c, [(x, y) for (x, y) in mouth if y >= 72 and abs(x - cx) < 20 - (y - 72) * 0.3], "red")
    flat(c, [(x, y) for (x, y) in mouth if y >= 86 and abs(x - cx) < 9], "rose")
    for fx, ln, wd in ((61, 16, 3), (69, 8, 2), (75, 6, 2), (84, 6, 2), (90, 8, 2), (98, 16, 3)):
        fill_poly(c, [(fx - wd, 67), (fx + wd, 67), (fx, 67 + ln)], "white")
        draw_line(c, fx + 1, 68, fx + 0.5, 67 + ln - 2, "silver")
    for fx, ln in ((68, 10), (91, 10)):
        fill_poly(c, [(fx - 2.5, 96), (fx + 2.5, 96), (fx, 96 - ln)], "white")
        draw_line(c, fx + 1, 95, fx + 0.5, 96 - ln + 2, "silver")
    outline(c, "night")
    return c


# ---------------------------------------------------------------- 10 golden dragon diving head first
def speed_lines(c, direction, lines, colours=("umber", "gold", "tan")):
    """Streaks in the empty background along the direction of a dash: each
    line (x, y, length) starts at (x, y) and runs back against the motion,
    fading from the first colour to the last. Drawn last, only on background
    pixels, so they pass behind the creature."""
    dx, dy = direction
    ln = math.hypot(dx, dy)
    dx, dy = dx / ln, dy / ln
    for (x, y, length) in lines:
        for i in range(int(length)):
            px, py = int(round(x - dx * i)), int(round(y - dy * i))
            if 0 <= px < W and 0 <= py < H and c.get(px, py) == BG:
                k = min(len(colours) - 1, i * len(colours) // int(length))
                c.set(px, py, colours[len(colours) - 1 - k])


def bahamut():
    """The golden dragon diving head first from the upper right to the lower
    left: one long, rounded body from the tail down to the neck, the wings
    swept up and back by the rush of air, the forelegs reaching ahead, and
    speed lines streaming behind it."""
    c = canvas()
    gold_spine = ["olive", "gold", "yellow"]
    belly = lambda x, y, n: GOLD_BELLY if (n[1] > 0.35 and n[0] < 0.4) else None
    # far wing, swept up and back
    wing(c, (86, 40), (80, 10), [(92, 2), (106, 2), (114, 12), (108, 26)], GOLD, GOLD_WING, sag=0.3)
    # hind legs trailing behind the hips, claws out
    paint(c, Part().tube([(112, 40), (120, 48), (130, 50)], [6.5, 5, 4]), GOLD, line="night")
    for k in (-2, 1, 4):
        draw_polyline(c, [(131, 48 + k), (135, 49 + k), (137, 51 + k)], "white")
    # one body from the tail tip down through the hips and the chest to the neck
    spine = [(156, 20), (148, 28), (138, 30), (124, 32), (108, 36), (94, 42), (80, 50), (66, 56), (54, 60)]
    spines_along(c, spine[1:8], lambda t: 3 + 2.5 * t, every=7, ramp=gold_spine, up=(0.3, -1),
                 offset=lambda t: 2 + 9 * t)
    body_sil = tube_pixels(spine, [1.2, 3, 5.5, 8.5, 12, 13, 11.5, 10, 9])
    paint(c, Part().inflate(body_sil, 12, blur=2), GOLD, ramp_at=belly, bias=-0.06, contrast=1.4)
    # plates across the belly
    for y in range(20, 96):
        for x in range(40, 150):
            if c.get(x, y) in GOLD_BELLY[1:] and int(0.5 * x + 0.9 * y) % 5 == 0:
                c.set(x, y, "gold")
    # near wing, swept up and back over the shoulders
    wing(c, (100, 34), (110, 6), [(128, 2), (144, 4), (152, 14), (136, 22), (120, 28)], GOLD, GOLD_WING, sag=0.32)
    # forelegs reaching ahead, under the head, claws spread
    paint(c, Part().tube([(80, 56), (72, 64), (65, 72), (60, 76)], [5.5, 4.6, 3.8, 3.2]), GOLD, line="night")
    for k in (-3, 0, 3):
        draw_polyline(c, [(58, 76 + k), (54, 78 + k), (52, 81 + k)], "white")
    paint(c, Part().tube([(92, 52), (90, 62), (86, 72), (81, 78)], [5, 4.2, 3.6, 3]), GOLD, line="night")
    for k in (-3, 0, 3):
        draw_polyline(c, [(79 + k, 80), (77 + k, 84), (78 + k, 87)], "white")
    # horns swept back along the neck
    horns = Part().tube([(46, 54), (58, 48), (70, 46)], [3.2, 2.2, 0.8])
    horns.tube([(42, 54), (48, 44), (56, 40)], [3.2, 2.2, 0.8])
    paint(c, horns, ["umber", "tan", "skin", "white"], line="night")
    # head diving first, the jaws open, wholly inside the frame
    head_sil = set(ellipse_pixels(46, 62, 12, 10))
    head_sil |= set(poly_pixels([(48, 54), (30, 60), (16, 66), (12, 70), (16, 73), (40, 70), (50, 68)]))
    paint(c, Part().inflate(head_sil, 8, blur=2), GOLD, line="night", bias=-0.05)
    jaw_sil = poly_pixels([(46, 72), (32, 77), (20, 81), (17, 84), (24, 85), (40, 80), (52, 72)])
    paint(c, Part().inflate(jaw_sil, 4), GOLD, line="night")
    fill_poly(c, [(16, 74), (44, 70), (46, 73), (30, 78), (19, 82)], "red")
    for (tx, ty) in ((18, 74), (22, 73), (26, 72), (30, 72), (34, 71), (38, 71)):
        c.set(tx, ty, "white")
        c.set(tx, ty + 1, "white")
    for (tx, ty) in ((22, 80), (26, 79), (30, 77), (34, 76)):
        c.set(tx, ty, "white")
    # fierce eye under a ridge
    fill_poly(c, [(34, 60), (46, 55), (46, 61), (38, 63)], "night")
    fill_poly(c, [(37, 60), (44.5, 57), (44.5, 60), (39, 61.5)], "red")
    c.set(41, 59, "yellow")
    c.set(42, 59, "yellow")
    draw_line(c, 33, 58, 47, 52, "umber")
    draw_line(c, 33, 57, 47, 51, "yellow")
    c.set(15, 68, "night")
    c.set(16, 68, "night")
    outline(c, "night")
    # the rush of air behind the dive
    speed_lines(c, (-1.0, 0.55), [(20, 44, 26), (30, 34, 34), (60, 26, 30), (10, 56, 14), (64, 88, 40),
                                  (40, 92, 22), (100, 78, 36), (124, 66, 30), (140, 58, 20), (96, 92, 26)])
    return c


# ---------------------------------------------------------------- 11 red brute with poisoned hands
def brute():
    c = canvas()
    cx = 79.5
    skin = SKIN_R
    # bare shins and feet under torn trousers
    for sgn in (-1, 1):
        shin = Part().tube([(cx + sgn * 17, 80), (cx + sgn * 19, 90)], [7, 6.5], smooth=False)
        shin.ellipsoid(cx + sgn * 22, 93, 10, 4)
        paint(c, shin, skin)
    legs = Part().inflate(poly_pixels([(cx - 26, 60), (cx + 26, 60), (cx + 30, 74), (cx + 29, 86),
                                       (cx + 25, 83), (cx + 21, 88), (cx + 16, 84), (cx + 11, 87),
                                       (cx + 6, 84), (cx + 2, 70), (cx - 2, 70), (cx - 6, 84),
                                       (cx - 11, 87), (cx - 16, 84), (cx - 21, 88), (cx - 25, 83),
                                       (cx - 29, 86), (cx - 30, 74)]), 7)
    paint(c, legs, TROUSERS, line="night")
    draw_line(c, cx - 18, 68, cx - 12, 74, "slate")
    draw_line(c, cx + 18, 68, cx + 12, 74, "slate")
    # torso: shoulders, chest, belly
    torso = Part()
    torso.inflate(poly_pixels([(cx - 30, 24), (cx + 30, 24), (cx + 28, 48), (cx + 24, 64),
                               (cx - 24, 64), (cx - 28, 48)]), 10)
    for sgn in (-1, 1):
        torso.ellipsoid(cx + sgn * 12, 38, 14, 9, z0=5)
    torso.ellipsoid(cx, 54, 20, 11, z0=5)
    paint(c, torso, skin, line="plum", shine="pink")
    draw_polyline(c, [(cx - 24, 44), (cx - 12, 47), (cx - 1, 44)], "plum")
    draw_polyline(c, [(cx + 24, 44), (cx + 12, 47), (cx + 1, 44)], "plum")
    c.set(int(cx), 56, "plum")
    c.set(int(cx), 57, "plum")
    # rope belt
    for x in range(int(cx) - 28, int(cx) + 29):
        for y in (60, 61, 62):
            if c.get(x, y) != "black":
                c.set(x, y, "tan" if (x + y) % 3 else "brown")
    # arms hanging heavy
    for sgn in (-1, 1):
        arm = Part()
        arm.tube([(cx + sgn * 38, 34), (cx + sgn * 48, 52)], [11, 9], smooth=False)
        arm.ellipsoid(cx + sgn * 34, 29, 16, 12, z0=3)
        paint(c, arm, skin, line="plum", shine="pink")
        fore = Part().tube([(cx + sgn * 48, 52), (cx + sgn * 53, 68)], [9, 10.5], smooth=False)
        paint(c, fore, skin, line="plum")
        hand = Part().ellipsoid(cx + sgn * 54, 72, 10, 7)
        for k in (-6, -2, 2, 6):
            hand.tube([(cx + sgn * 54 + k, 74), (cx + sgn * 54 + k * 1.1, 82)], [2.8, 2.3], smooth=False)
        paint(c, hand, skin, line="plum")
    # head low between the shoulders
    ear = Part().polygon([(cx - 10, 18), (cx - 20, 12), (cx - 12, 24)], bevel=2)
    ear.add(ear.mirrored(cx))
    paint(c, ear, skin, line="plum")
    head = Part().ellipsoid(cx, 17, 11, 11)
    head.ellipsoid(cx, 25, 13, 7, z0=2)
    paint(c, head, skin, line="plum")
    paint(c, Part().tube([(cx, 7), (cx + 3, 2), (cx + 8, 0)], [3.5, 2.5, 1.2]), ["night", "plum", "umber"], line="night")
    draw_polyline(c, [(cx - 10, 14), (cx - 3, 16), (cx + 3, 16), (cx + 10, 14)], "plum")
    for sgn in (-1, 1):
        flat(c, [(int(cx + sgn * 5) + k, 18) for k in (-1, 0, 1)], "yellow")
        c.set(int(cx + sgn * 5), 18, "night")
    paint(c, Part().ellipsoid(cx, 22, 3.5, 2.5), skin)
    c.set(int(cx - 1), 23, "plum")
    c.set(int(cx + 1), 23, "plum")
    draw_line(c, cx - 8, 28, cx + 8, 28, "night")
    for sgn in (-1, 1):
        paint(c, Part().tube([(cx + sgn * 7, 28), (cx + sgn * 8, 23)], [1.6, 0.5], smooth=False), BONE, line="night")
    # green poison over the hands, dripping
    for sgn in (-1, 1):
        hx = cx + sgn * 54
        goo = Part()
        goo.ellipsoid(hx, 83, 9.5, 2.8)
        for k, ln in ((-6, 6), (-1, 9), (5, 4)):
            goo.tube([(hx + k, 84), (hx + k, 84 + ln)], [2.4, 1.2], smooth=False)
        paint(c, goo, POISON, line="night")
        for k, yy in ((-6, 94), (5, 92)):
            paint(c, Part().ellipsoid(hx + k, yy, 1.8, 2.0), POISON)
        for (gx, gy) in ((hx - 7, 70), (hx + 5, 68), (hx - 1, 74), (hx + 7, 75)):
            c.set(int(gx), gy, "lime")
            c.set(int(gx), gy + 1, "green")
    outline(c, "night")
    return c


# ---------------------------------------------------------------- 12 red monster with a mouth in its belly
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
    paint(c, body, DEMON_R, line="night")
    # arms with claws raised
    for sgn in (-1, 1):
        arm = Part().tube([(cx + sgn * 34, 44), (cx + sgn * 52, 44), (cx + sgn * 62, 30)], [7, 6.5, 6])
        for k in (-5, 0, 5):
            x0 = cx + sgn * (63 + k)
            claw = Part().tube([(x0, 24), (x0 + sgn * 0.5, 16), (x0 - sgn * 2.5, 11)], [2.4, 1.7, 0.6])
            paint(c, claw, BONE, line="night")
        paint(c, arm, DEMON_R, line="night")
        paint(c, Part().ellipsoid(cx + sgn * 63, 26, 8, 6.5), DEMON_R, line="night")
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
        fill_poly(c, [(fx - 3, bot + 1), (fx + 3, bot + 1), (fx, bot - 9 + abs(i - 2.5))], "white")
        draw_line(c, fx + 1, bot, fx, bot - 7 + abs(i - 2.5), "silver")
    outline(c, "night")
    return c


# ---------------------------------------------------------------- 13 red demon wreathed in flame
def ifrit():
    c = canvas()
    cx = 79.5
    skin = ["plum", "red", "rose"]
    # the wreath of flame behind him
    fire(c, [(8, 98, 11, 40, -0.3), (26, 92, 13, 62, -0.25), (48, 84, 12, 74, -0.12),
             (cx, 70, 22, 72, 0.0), (112, 84, 12, 76, 0.12), (134, 92, 13, 60, 0.22),
             (152, 98, 11, 44, 0.3), (18, 96, 7, 52, 0.25), (38, 90, 7, 66, 0.2),
             (122, 90, 7, 68, -0.2), (143, 96, 7, 54, -0.25)])
    for (ex, ey) in ((14, 30), (40, 8), (118, 6), (146, 26), (30, 44), (132, 40)):
        flat(c, [(ex, ey), (ex + 1, ey), (ex, ey + 1), (ex + 1, ey + 1)], "orange")
        c.set(ex, ey, "yellow")
    # horns
    for sgn in (-1, 1):
        horn = Part().tube([(cx + sgn * 7, 14), (cx + sgn * 18, 10), (cx + sgn * 26, 2), (cx + sgn * 24, -6)],
                           [4.5, 3.6, 2.2, 0.8])
        paint(c, horn, HORN, line="plum")
    # torso: shoulders, chest, belly narrowing into the fire
    torso = Part()
    torso.inflate(poly_pixels([(cx - 22, 30), (cx + 22, 30), (cx + 16, 54), (cx + 12, 80),
                               (cx - 12, 80), (cx - 16, 54)]), 9)
    for sgn in (-1, 1):
        torso.ellipsoid(cx + sgn * 10, 42, 12, 9, z0=3)
    paint(c, torso, skin, line="plum", shine="pink")
    draw_polyline(c, [(cx - 20, 48), (cx - 10, 51), (cx - 1, 47)], "plum")
    draw_polyline(c, [(cx + 20, 48), (cx + 10, 51), (cx + 1, 47)], "plum")
    draw_line(c, cx, 36, cx, 76, "plum")
    for y in (58, 64, 70):
        draw_line(c, cx - 8, y, cx - 2, y + 1, "plum")
        draw_line(c, cx + 8, y, cx + 2, y + 1, "plum")
    # arms raised, fists burning
    for sgn in (-1, 1):
        arm = Part()
        arm.tube([(cx + sgn * 26, 36), (cx + sgn * 42, 38), (cx + sgn * 50, 24), (cx + sgn * 50, 16)],
                 [8, 7.5, 7, 6.5])
        arm.ellipsoid(cx + sgn * 25, 34, 11, 9, z0=2)
        paint(c, arm, skin, line="plum", shine="pink")
        draw_line(c, cx + sgn * 40, 34, cx + sgn * 44, 30, "plum")
        fx = cx + sgn * 50
        paint(c, Part().ellipsoid(fx, 15, 7.5, 6.5), skin, line="plum")
        fire(c, [(fx, 11, 7, 12, sgn * 0.3), (fx - sgn * 4, 12, 4, 9, -sgn * 0.3)], line="plum")
    # head
    head = Part().ellipsoid(cx, 20, 10, 11)
    head.ellipsoid(cx, 26, 9, 6)
    paint(c, head, skin, line="plum")
    fire(c, [(cx - 6, 10, 5, 12, -0.3), (cx + 6, 10, 5, 12, 0.3), (cx, 9, 6, 16, 0.05)])
    paint(c, Part().ellipsoid(cx, 14, 9, 4), skin)
    draw_line(c, cx - 9, 16, cx - 2, 19, "plum")
    draw_line(c, cx + 9, 16, cx + 2, 19, "plum")
    for sgn in (-1, 1):
        fill_poly(c, [(cx + sgn * 2, 20), (cx + sgn * 8, 17.5), (cx + sgn * 7, 22), (cx + sgn * 3, 22)], "yellow")
        c.set(int(cx + sgn * 5), 20, "white")
    fill_poly(c, [(cx - 6, 26), (cx + 6, 26), (cx + 3, 30), (cx - 3, 30)], "night")
    for x in (cx - 4, cx + 4):
        c.set(int(x), 27, "white")
        c.set(int(x), 28, "white")
    # flames lapping up over his waist
    fire(c, [(cx - 34, 98, 11, 30, -0.2), (cx - 14, 98, 12, 38, 0.1), (cx + 8, 98, 11, 34, -0.1),
             (cx + 28, 98, 12, 30, 0.2)], line="plum")
    outline(c, "plum")
    return c


# ---------------------------------------------------------------- 14 stone golem
def golem():
    c = canvas()
    cx = 79.5

    def rock(pts, bevel=4.0, line="plum"):
        paint(c, Part().inflate(poly_pixels(pts), bevel), ROCK, line=line)

    # legs: thighs and broad feet
    for sgn in (-1, 1):
        def m(pts):
            return [(cx + sgn * dx, y) for (dx, y) in pts]
        rock(m([(6, 64), (26, 62), (30, 70), (28, 82), (8, 82), (5, 72)]))
        rock(m([(3, 80), (30, 79), (35, 88), (34, 96), (2, 96), (1, 88)]))
    # hips
    rock([(cx - 26, 54), (cx - 4, 52), (cx + 24, 54), (cx + 26, 66), (cx, 70), (cx - 25, 66)])
    # chest, wider at the top
    rock([(cx - 36, 24), (cx - 12, 19), (cx + 14, 20), (cx + 36, 25), (cx + 31, 44), (cx + 25, 58),
          (cx - 24, 58), (cx - 31, 44)], bevel=6)
    # arms: upper arms, forearms, boulder fists
    for sgn in (-1, 1):
        def m(pts):
            return [(cx + sgn * dx, y) for (dx, y) in pts]
        rock(m([(38, 34), (54, 32), (58, 48), (52, 54), (40, 52)]))
        rock(m([(40, 52), (58, 50), (64, 64), (58, 70), (44, 68)]))
        fist = Part().inflate(poly_pixels(m([(42, 68), (58, 64), (70, 70), (72, 84), (64, 94), (48, 94),
                                             (40, 86)])), 7)
        paint(c, fist, ROCK, line="plum")
        for k in (0, 7):
            draw_polyline(c, m([(50 + k, 72), (52 + k, 80), (51 + k, 86)]), "umber")
        paint(c, Part().inflate(poly_pixels(m([(28, 24), (40, 14), (54, 16), (58, 30), (50, 40), (32, 38)])), 8),
              ROCK, line="plum")
    # head sunk between the shoulders, heavy brow
    rock([(cx - 13, 9), (cx - 4, 6), (cx + 12, 8), (cx + 15, 24), (cx + 8, 30), (cx - 8, 30), (cx - 15, 22)],
         bevel=4)
    fill_poly(c, [(cx - 12, 16), (cx + 12, 16), (cx + 11, 22), (cx - 11, 22)], "plum")
    draw_line(c, cx - 13, 15, cx + 13, 15, "tan")
    for sgn in (-1, 1):
        flat(c, [(int(cx + sgn * k), y) for k in range(3, 9) for y in (18, 19)], "cyan")
        flat(c, [(int(cx + sgn * k), 18) for k in range(4, 7)], "white")
    draw_line(c, cx - 6, 26, cx + 6, 26, "plum")
    # grain: a few darker flecks over the stone
    for y in range(H):
        for x in range(W):
            col = c.get(x, y)
            if col in ROCK[1:] and ((x * 7 + y * 13 + (x * y) % 5) % 23) == 0:
                c.set(x, y, ROCK[ROCK.index(col) - 1])
    # glowing rune on the chest
    rune = [(cx, 28), (cx - 9, 39), (cx, 50), (cx + 9, 39), (cx, 28)]
    draw_polyline(c, rune, "cyan")
    draw_line(c, cx, 32, cx, 46, "cyan")
    draw_line(c, cx - 4, 39, cx + 4, 39, "cyan")
    # cracks and moss
    draw_polyline(c, [(cx - 26, 28), (cx - 21, 34), (cx - 23, 40), (cx - 17, 48)], "plum")
    draw_polyline(c, [(cx + 22, 40), (cx + 17, 47), (cx + 19, 54)], "plum")
    draw_polyline(c, [(cx - 20, 84), (cx - 15, 90)], "plum")
    draw_polyline(c, [(cx + 44, 36), (cx + 48, 44)], "plum")
    for (mx, my, ln) in ((cx - 34, 24, 8), (cx + 20, 22, 10), (cx - 50, 16, 6), (cx + 42, 15, 8),
                         (cx - 6, 7, 6), (cx + 50, 66, 5)):
        for k in range(ln):
            yy = int(my) + (1 if k in (0, ln - 1) else 0)
            c.set(int(mx + k), yy, "moss")
            if 0 < k < ln - 1:
                c.set(int(mx + k), yy - 1, "green" if k % 3 else "moss")
    outline(c, "night")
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
