#!/usr/bin/env python3
"""Quick look at a map while designing it: walking distances between the places
that matter, floor sizes, and the usual faults (a reachable black cell, a
guardian that can be walked round, a floor leaking out of its rows, one floor's
cells in view of another's).

The full check is the C++ tool veldane-mapcheck; this one is for fast rounds of
editing tools/map/make_map.py.

Usage: map_precheck.py [MAP.TXT]
"""
import collections
import os
import sys

BLOCKING = set("2468 9ABCJ".replace(" ", ""))
LINKS = {(14, 16): (14, 46), (25, 57): (25, 87), (4, 76): (4, 106),
         (14, 107): (14, 124), (19, 119): (5, 130)}
LINKS.update({b: a for a, b in list(LINKS.items())})
SWITCH, SWITCH_WALL = (19, 92), (18, 92)
DOORS = {(5, 11): (5, 10), (23, 11): (23, 10)}
KEY_CHEST = (2, 118)

# name, arrival, way down (the boss on B5F), guardian, rows, columns
FLOORS = [
    ("B1F", (14, 46), (25, 57), (25, 55), (32, 61), (1, 200)),
    ("B2F", (25, 87), (4, 76), (3, 75), (62, 87), (1, 200)),
    ("B3F", (4, 106), (14, 107), (14, 105), (92, 110), (1, 200)),
    ("B4F", (14, 124), (19, 119), (14, 118), (115, 200), (8, 200)),
    ("B5F", (5, 130), None, (4, 121), (115, 200), (1, 7)),
]
LANDMARKS = {
    "B1F": [(2, 33), (3, 52)], "B2F": [(13, 68), (2, 79)],
    "B3F": [(19, 92), (16, 92), (4, 110)], "B4F": [(24, 121), (20, 126)],
    "B5F": [(2, 118)],
}


def load(path):
    with open(path, "rb") as f:
        data = f.read()
    lines = data.split(b"\r\n")
    problems = []
    if lines[-1] != b"":
        problems.append("the file does not end with CR LF")
    lines = [l.decode("ascii") for l in lines[:-1]]
    if len(lines) != 200:
        problems.append("%d lines instead of 200" % len(lines))
    for y, line in enumerate(lines, 1):
        if len(line) != 200 or any(c not in "0123456789ABCDEFGHIJK" for c in line):
            problems.append("row %d: bad length or character" % y)
    return lines, problems


class Map:
    def __init__(self, lines):
        self.lines = lines
        self.opened = set()

    def code(self, x, y):
        if (x, y) in self.opened:
            return "3"
        return self.lines[y - 1][x - 1]

    def walk(self, start, use_stairs=True, closed=()):
        """Breadth-first search; returns {cell: steps} of every cell the hero stands on."""
        dist = {start: 0}
        queue = collections.deque([start])
        while queue:
            x, y = queue.popleft()
            for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                if not (1 <= nx <= 200 and 1 <= ny <= 200) or (nx, ny) in closed:
                    continue
                if self.code(nx, ny) in BLOCKING:
                    continue
                steps = dist[(x, y)] + 1
                for cell in [(nx, ny)] + ([LINKS[(nx, ny)]] if use_stairs and (nx, ny) in LINKS else []):
                    if cell not in dist:
                        dist[cell] = steps
                        queue.append(cell)
        return dist


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "MAP.TXT")
    lines, problems = load(path)
    if problems:
        print("\n".join(problems))
        return 1
    m = Map(lines)
    # Open what the game lets the hero open, as soon as he can reach it.
    while True:
        seen = m.walk((14, 8))
        before = len(m.opened)
        if SWITCH in seen:
            m.opened.add(SWITCH_WALL)
        if KEY_CHEST in seen:
            m.opened.update(DOORS.values())
        if len(m.opened) == before:
            break
    for cell in seen:
        if m.code(*cell) == "0":
            problems.append("reachable black cell %s" % (cell,))
    town = m.walk((14, 8), use_stairs=False)
    print("town: %d cells" % len(town))
    regions = {"town": set(town)}
    for cell in town:
        if cell[1] > 31:
            problems.append("town cell %s below row 31" % (cell,))
    for name, arrival, down, guard, rows, cols in FLOORS:
        d = m.walk(arrival, use_stairs=False)
        regions[name] = set(d)
        for (x, y) in d:
            if not (rows[0] <= y <= rows[1] and cols[0] <= x <= cols[1]):
                problems.append("%s cell (%d, %d) outside its rows/columns" % (name, x, y))
        target = down or next(c for c in d if m.code(*c) == "G")
        gated = m.walk(arrival, use_stairs=False, closed={guard})
        if target in gated:
            problems.append("%s: the guardian can be walked round" % name)
        marks = [("guardian", guard), ("down" if down else "demon", target)]
        marks += [("%s" % (c,), c) for c in LANDMARKS[name]]
        print("%s: %d cells; from the stairs up: %s" % (
            name, len(d), ", ".join("%s %s" % (label, d.get(c, "unreachable")) for label, c in marks)))
        g = m.walk(guard, use_stairs=False)
        print("      from the guardian: %s" % ", ".join(
            "%s %s" % (label, g.get(c, "-")) for label, c in marks[1:]))
    # One floor's cells should never share a 7 x 7 view with another's.
    owner = {c: n for n, cells in regions.items() for c in cells}
    warned = set()
    for (x, y), n in owner.items():
        for dx in range(-3, 4):
            for dy in range(-3, 4):
                o = owner.get((x + dx, y + dy))
                if o and o != n and (o, n) not in warned:
                    warned.add((n, o))
                    print("note: %s cell (%d, %d) sees %s cell (%d, %d)" % (n, x, y, o, x + dx, y + dy))
    print("\n".join(problems) if problems else "no problems found")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
