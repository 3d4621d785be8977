#!/usr/bin/env python3
"""Builds the world map assets/MAP.TXT of VELDANE.

The world is one grid of 200 x 200 cells, written as 200 lines of 200 tile-code
characters with CR LF line ends. It holds the town (rows 1..31) and the five
dungeon floors below it. Everything outside the regions drawn here stays black.

How to edit:
  * The town is an ASCII sketch (TOWN): one character per cell, see LEGEND.
    Column 1 of the sketch is map column 1, its first line is map row 1.
  * Each dungeon floor is a Floor: a box that starts as solid rock, from which
    rooms and corridors are carved. Walls are kept only where they touch a
    walkable cell; the rest of the box turns black. B5F, a narrow strip, is a
    sketch placed into its box.
  * The cells the game's events are bound to are listed in FIXED at the end;
    the script refuses to write a map in which one of them holds a wrong code.
    Run tools/map/map_precheck.py (or the C++ veldane-mapcheck) afterwards.

Usage: make_map.py [OUTPUT]   (default: assets/MAP.TXT beside this repository)
"""
import os
import sys

SIZE = 200

# Tile codes by name.
BLACK = "0"
STAIRS_DOWN = "1"
WEAPON_SIGN = "2"
ORANGE = "3"
BRICK = "4"
STAIRS_UP = "5"
COUNTER = "6"
CHEST = "7"
PERSON = "8"
BARREL = "9"
KING = "A"
ITEM_SIGN = "B"
DOOR = "C"
DRAGON = "D"
TREE = "E"
GRASS = "F"
DEMON = "G"
GLASS = "H"
GREY = "I"
BED = "J"
CASTLE = "K"

BLOCKING = {WEAPON_SIGN, BRICK, COUNTER, PERSON, BARREL, KING, ITEM_SIGN, DOOR, BED}

# Sketch characters. "." and "#" mean the floor and the wall of the region being
# drawn (see Floor); the rest are fixed.
LEGEND = {
    " ": BLACK,
    ">": STAIRS_DOWN,
    "W": WEAPON_SIGN,
    ":": ORANGE,
    "<": STAIRS_UP,
    "=": COUNTER,
    "$": CHEST,
    "p": PERSON,
    "o": BARREL,
    "A": KING,
    "M": ITEM_SIGN,
    "+": DOOR,
    "D": DRAGON,
    "T": TREE,
    ",": GRASS,
    "G": DEMON,
    "~": GLASS,
    "_": GREY,
    "b": BED,
    "c": CASTLE,
}


class World:
    """The 200 x 200 grid; cells are addressed (x, y) from 1 like the game does."""

    def __init__(self):
        self.rows = [[BLACK] * SIZE for _ in range(SIZE)]

    def put(self, x, y, code):
        assert 1 <= x <= SIZE and 1 <= y <= SIZE, (x, y)
        self.rows[y - 1][x - 1] = code

    def get(self, x, y):
        return self.rows[y - 1][x - 1]

    def sketch(self, x0, y0, lines, floor=ORANGE, wall=BRICK):
        """Copies an ASCII sketch with its top-left character at (x0, y0)."""
        for j, line in enumerate(lines):
            for i, ch in enumerate(line):
                self.put(x0 + i, y0 + j, decode(ch, floor, wall))

    def text(self):
        return "".join("".join(row) + "\r\n" for row in self.rows)


def decode(ch, floor, wall):
    if ch == ".":
        return floor
    if ch == "#":
        return wall
    if ch not in LEGEND:
        raise ValueError("unknown sketch character %r" % ch)
    return LEGEND[ch]


class Floor:
    """A dungeon floor: a box of rock from which rooms and corridors are carved.

    Carving may not touch the box's border, so the box always closes its floor
    off from its neighbours. On drawing, rock that touches a walkable cell
    (also diagonally) becomes wall; the rest of the box is left as it was
    (black, unless a neighbour drew there, like the town's foundations).
    """

    def __init__(self, name, x1, y1, x2, y2, floor, wall=BRICK):
        self.name = name
        self.box = (x1, y1, x2, y2)
        self.floor = floor
        self.wall = wall
        self.cells = {}  # (x, y) -> code of every carved or placed cell

    def _inside(self, x, y):
        x1, y1, x2, y2 = self.box
        if not (x1 < x < x2 and y1 < y < y2):
            raise ValueError("%s: (%d, %d) is on or outside the box border" % (self.name, x, y))

    def put(self, x, y, code):
        self._inside(x, y)
        self.cells[(x, y)] = code

    def room(self, x1, y1, x2, y2, code=None):
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                self.put(x, y, code or self.floor)

    def path(self, *points, code=None):
        """A one-cell-wide corridor through the given corners (straight legs only)."""
        for (ax, ay), (bx, by) in zip(points, points[1:] or points):
            assert ax == bx or ay == by, "corridor legs must be straight"
            for x in range(min(ax, bx), max(ax, bx) + 1):
                for y in range(min(ay, by), max(ay, by) + 1):
                    self.put(x, y, code or self.floor)

    def sketch(self, x0, y0, lines):
        """Places a sketch; "#" stays rock (it becomes wall where it touches floor)."""
        for j, line in enumerate(lines):
            for i, ch in enumerate(line):
                if ch not in "# ":
                    self.put(x0 + i, y0 + j, decode(ch, self.floor, self.wall))

    def scatter(self, code, cells):
        """Puts decoration (trees, pillars) on cells that are already floor."""
        for x, y in cells:
            if self.cells.get((x, y)) == self.floor:
                self.cells[(x, y)] = code

    def draw(self, world):
        x1, y1, x2, y2 = self.box
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                if (x, y) in self.cells:
                    world.put(x, y, self.cells[(x, y)])
                elif any(self.cells.get((x + dx, y + dy), BRICK) not in BLOCKING
                         for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                    world.put(x, y, self.wall)


# ---------------------------------------------------------------------------
# The town, rows 1..31. The castle with the king's hall and its two locked
# treasure rooms at the top; the inn, the stairs shrine, the tavern, the two
# shops, the market and the church below. Columns 28.. are the woods outside
# the town wall.
#
#   col        1111111111222222222
#     1234567890123456789012345678
TOWN = [
    "###########################",  # 1
    "#,T,,,T,#o.......o#,T,,,T,#",  # 2
    "#,,,c,,,#..p.A.p..#,,,c,,,#",  # 3   king (14,3)
    "#T,,,,,T#.#..~..#.#T,,,,,T#",  # 4   back here after a defeat (14,4)
    "#,,T,T,,#....~....#,,T,T,,#",  # 5
    "#,#####,#o...~...o#,#####,#",  # 6
    "#,#$.$#,#.#..~..#.#,#$.$#,#",  # 7   treasure rooms
    "#,#...#,#....~....#,#...#,#",  # 8   start (14,8)
    "#,#o.o#,#o..p~p..o#,#o.o#,#",  # 9   guards at the gate
    "#,##+##,#####~#####,##+##,#",  # 10  locked doors (5,10), (23,10)
    "#_________________________#",  # 11
    "#,,,,,,,,,,,,_,,,,,,,,,,,,#",  # 12
    "#######,T,_______,,T,,,T,,#",  # 13
    "#bb.bb#,,,_______,,,,,,,,,#",  # 14  inn
    "#.....#,,,__###__,,,,_p,T,#",  # 15  quest giver (23,15)
    "#.p...#,,,__#>#__,#########",  # 16  stairs down (14,16)
    "#=====#T,,__#_#__,#o....=##",  # 17  tavern
    "#.....#,,,_______,.....p.##",  # 18
    "##.####,T,_______,#pp=...##",  # 19  drunkards (20,19), (21,19)
    "#_________________#o....o##",  # 20
    "###########,,_,,T,#########",  # 21
    "#o.o#o...o#,,_,,,,,T,,,,T,#",  # 22  weapon shop, item shop
    "#.p.#..p..#,,_,,,,,,,,,,,,#",  # 23
    "#===#=====#,,_,,,,,,T,,,,,#",  # 24
    "#...#.....#,_oooo_,,,,,_p,#",  # 25  market
    "#W.###M.###,_p==p_,,###.###",  # 26  church
    "#___________________#=..=##",  # 27
    "#,T,,,T,,,,,,T,,,,T,#..p.##",  # 28
    "#,,,,,,,,,,,,,,,,,,,#######",  # 29
    "###########################",  # 30
    "###########################",  # 31
]


def build_town(world):
    for y in range(1, 32):
        for x in range(28, 35):  # the woods outside the east wall
            world.put(x, y, TREE if (3 * x + 5 * y) % 4 == 0 else GRASS)
    for y in (30, 31, 32):  # the town's foundations: all one sees beyond the south wall
        for x in range(1, 35):
            world.put(x, y, BRICK)
    world.sketch(1, 1, TOWN, floor=ORANGE, wall=BRICK)


# ---------------------------------------------------------------------------
# B1F, rows 32..61: orange floor and brick. The landing hall in the middle, two
# store rooms to the west, a long way round through the east hall and a shorter
# one to the south, both ending in the guardian's hall above the stairs vault.

def build_b1(world):
    f = Floor("B1F", 1, 32, 41, 61, floor=ORANGE)
    f.room(11, 43, 17, 49)                      # landing hall
    f.put(14, 46, STAIRS_UP)
    f.room(2, 33, 7, 37)                        # north-west store room
    f.put(2, 33, CHEST)
    f.put(7, 33, BARREL)
    f.put(7, 34, BARREL)
    f.path((10, 46), (8, 46), (8, 40), (5, 40), (5, 38))
    f.room(2, 50, 6, 56)                        # south-west store room
    f.put(3, 52, CHEST)
    f.put(6, 56, BARREL)
    f.path((8, 46), (8, 53), (7, 53))
    f.path((14, 42), (14, 39), (20, 39), (20, 33), (35, 33), (35, 34))  # the long way
    f.room(31, 35, 39, 45)                      # east hall
    for x, y in ((33, 37), (37, 37), (35, 40), (33, 43), (37, 43)):
        f.put(x, y, BRICK)
    f.path((35, 46), (35, 50), (31, 50))
    f.path((14, 50), (14, 58), (20, 58), (20, 53))  # the short way
    f.room(20, 49, 30, 52)                      # the guardian's hall
    for x, y in ((22, 50), (28, 50)):
        f.put(x, y, BRICK)
    f.path((25, 53), (25, 54))
    f.put(25, 55, DRAGON)                       # guardian of B1F
    f.room(24, 56, 26, 58)                      # stairs vault
    f.put(25, 57, STAIRS_DOWN)
    f.draw(world)


# ---------------------------------------------------------------------------
# B2F, rows 62..87: grey stone and brick. One arrives at the south wall; the
# pillared hall leads to the north room and the long corridor down to the
# guardian at the stairs; a side way runs west to a store room, a loop east.

def build_b2(world):
    f = Floor("B2F", 1, 62, 40, 88, floor=GREY)
    f.room(21, 82, 29, 87)                      # landing room
    f.put(25, 87, STAIRS_UP)
    f.path((25, 81), (25, 77))
    f.room(18, 68, 30, 76)                      # pillared hall
    for x, y in ((20, 70), (28, 70), (24, 72), (20, 74), (28, 74)):
        f.put(x, y, BRICK)
    f.path((17, 69))
    f.room(10, 64, 16, 70)                      # north room
    f.put(13, 68, CHEST)
    f.put(10, 70, BARREL)
    f.put(16, 64, BARREL)
    f.path((9, 66), (3, 66), (3, 74))
    f.put(3, 75, DRAGON)                        # guardian of B2F
    f.put(3, 76, GREY)
    f.put(4, 76, STAIRS_DOWN)
    f.path((20, 85), (9, 85))
    f.room(2, 78, 8, 86)                        # south-west store room
    f.put(2, 79, CHEST)
    f.put(5, 82, BRICK)
    f.put(8, 78, BARREL)
    f.path((30, 84), (35, 84), (35, 64), (24, 64), (24, 67))  # the east loop
    f.draw(world)


# ---------------------------------------------------------------------------
# B3F, rows 92..110: blue glass and brick. The way north passes the switch
# room; the switch at (19, 92) opens the wall (18, 92) to the closet with the
# dragon's tail. The east room leads back west to the guardian.

def build_b3(world):
    f = Floor("B3F", 1, 91, 40, 111, floor=GLASS)
    f.room(2, 103, 6, 107)                      # landing room
    f.put(4, 106, STAIRS_UP)
    f.path((7, 105), (10, 105), (10, 110), (5, 110))
    f.put(4, 110, CHEST)
    f.path((4, 102), (4, 95), (18, 95))
    f.room(19, 92, 27, 97)                      # switch room
    f.put(19, 92, GREY)                         # the switch: a grey plate
    f.put(18, 92, BRICK)                        # the wall it opens
    f.put(17, 92, GLASS)
    f.put(16, 92, CHEST)                        # the dragon's tail
    f.put(23, 94, BRICK)
    f.put(23, 95, BRICK)
    f.path((28, 94), (33, 94), (33, 98))
    f.room(30, 99, 37, 108)                     # east room
    for x, y in ((32, 101), (35, 101), (32, 106), (35, 106)):
        f.put(x, y, BRICK)
    f.path((29, 102), (14, 102), (14, 104))
    f.put(14, 105, DRAGON)                      # guardian of B3F
    f.put(14, 106, GLASS)
    f.put(14, 107, STAIRS_DOWN)
    f.draw(world)


# ---------------------------------------------------------------------------
# B4F, rows 115.., columns 8..: an underground wood of grass and trees with
# brick walls. From the landing glade south into the wood, then up the west
# lane to the guardian; the vault east of him holds the stairs.

def build_b4(world):
    f = Floor("B4F", 8, 114, 40, 146, floor=GRASS)
    f.room(12, 122, 18, 129)                    # landing glade
    f.put(14, 124, STAIRS_UP)
    f.path((15, 130), (15, 131))
    f.room(12, 132, 34, 142)                    # the wood
    for x, y in ((20, 135), (21, 135), (22, 135), (22, 136), (28, 138), (28, 139),
                 (29, 139), (30, 139), (16, 139), (17, 139)):
        f.put(x, y, BRICK)                      # old walls among the trees
    f.path((11, 136), (10, 136), (10, 118), (13, 118))  # the west lane
    f.put(14, 118, DRAGON)                      # guardian of B4F
    f.path((15, 118), (19, 118))
    f.put(19, 119, STAIRS_DOWN)
    f.room(20, 124, 28, 130)                    # east glade
    f.put(20, 126, CHEST)
    f.path((26, 131))
    f.room(23, 121, 25, 122)
    f.path((24, 123))
    f.put(24, 121, CHEST)
    trees = [(x, y) for y in range(115, 146) for x in range(9, 40)
             if (x * 5 + y * 3) % 7 == 0 or (x + 2 * y) % 11 == 0]
    keep_clear = {(14, 125), (14, 123), (13, 124), (15, 124), (15, 129), (26, 130),
                  (24, 124), (11, 118), (12, 118), (13, 118), (10, 117)}
    f.scatter(TREE, [c for c in trees if c not in keep_clear])
    f.draw(world)


# ---------------------------------------------------------------------------
# B5F, rows 115.., columns 1..7: a narrow strip of grey stone. From the landing
# chamber down through three small chambers, back up the west lane past the key
# chest to the hall, then down to the guardian; the glass lane behind him ends
# at the demon.
#
#   col  1234567
B5F = [
    "#######",  # 115
    "#.....#",  # 116  hall
    "#.#.#.#",  # 117
    "#$#.###",  # 118  the key
    "#.#.###",  # 119
    "#.#.###",  # 120
    "#.#D###",  # 121  guardian of B5F
    "#.#~###",  # 122
    "#.#~###",  # 123
    "#.#~###",  # 124
    "#.#G###",  # 125  the demon
    "#.#####",  # 126
    "#.#####",  # 127
    "#.#...#",  # 128  landing chamber
    "#.#...#",  # 129
    "#.#.<.#",  # 130  stairs up (5,130)
    "#.#...#",  # 131
    "#.###.#",  # 132
    "#.#...#",  # 133
    "#.#.#.#",  # 134
    "#.#...#",  # 135
    "#.#.###",  # 136
    "#.#...#",  # 137
    "#.#.#.#",  # 138
    "#.#...#",  # 139
    "#.###.#",  # 140
    "#.....#",  # 141
    "#######",  # 142
]


def build_b5(world):
    f = Floor("B5F", 1, 114, 7, 143, floor=GREY)
    f.sketch(1, 115, B5F)
    f.draw(world)


# ---------------------------------------------------------------------------
# The cells the game's events are bound to, with the code each must hold.

FIXED = {
    (14, 8): {GLASS},                 # start
    (14, 4): {GLASS},                 # after a defeat
    (14, 3): {KING},
    (5, 10): {DOOR}, (23, 10): {DOOR},
    (5, 11): {GREY}, (23, 11): {GREY},
    (4, 7): {CHEST}, (6, 7): {CHEST}, (22, 7): {CHEST}, (24, 7): {CHEST},
    (3, 25): {ORANGE}, (8, 25): {ORANGE}, (3, 18): {ORANGE},
    (3, 24): {COUNTER}, (3, 23): {PERSON}, (8, 24): {COUNTER}, (8, 23): {PERSON},
    (3, 17): {COUNTER}, (3, 16): {PERSON},
    (14, 16): {STAIRS_DOWN}, (14, 46): {STAIRS_UP},
    (25, 57): {STAIRS_DOWN}, (25, 87): {STAIRS_UP},
    (4, 76): {STAIRS_DOWN}, (4, 106): {STAIRS_UP},
    (14, 107): {STAIRS_DOWN}, (14, 124): {STAIRS_UP},
    (19, 119): {STAIRS_DOWN}, (5, 130): {STAIRS_UP},
    (25, 55): {DRAGON}, (3, 75): {DRAGON}, (14, 105): {DRAGON},
    (14, 118): {DRAGON}, (4, 121): {DRAGON},
    (2, 33): {CHEST}, (3, 52): {CHEST}, (13, 68): {CHEST}, (2, 79): {CHEST},
    (16, 92): {CHEST}, (4, 110): {CHEST}, (24, 121): {CHEST}, (20, 126): {CHEST},
    (2, 118): {CHEST},
    (19, 92): {GREY}, (18, 92): {BRICK},
}


def build():
    world = World()
    build_town(world)
    build_b1(world)
    build_b2(world)
    build_b3(world)
    build_b4(world)
    build_b5(world)
    for (x, y), codes in FIXED.items():
        if world.get(x, y) not in codes:
            raise SystemExit("(%d, %d) holds %s, expected %s" % (x, y, world.get(x, y), codes))
    return world


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "MAP.TXT")
    text = build().text()
    with open(out, "w", newline="") as f:
        f.write(text)
    print("wrote", os.path.normpath(out))


if __name__ == "__main__":
    main()
