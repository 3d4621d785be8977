"""Drawing helpers for the battle-screen monster pictures.

A creature is built from parts. A Part is a set of pixels that also carries a
surface height and a normal for every pixel, so it can be shaded with light
from the top left. Parts are made from ellipsoids, tubes (chains of spheres
along a curve, for necks, tails, limbs, horns), bevelled polygons and
"inflated" silhouettes (any flat shape blown up into a rounded volume by its
distance from the edge). Each part is painted onto a pixelart.Canvas with a
ramp of palette colours (dark to light), with optional ordered dithering
between bands; a part may draw a one-pixel dark line where it overlaps parts
painted before it. When the whole creature is painted, outline() wraps its
silhouette in a one-pixel dark line. The background is always pure black, so creatures
use "night" for their darkest holes, never "black".

Everything here is plain arithmetic on integers and floats with a fixed order
of operations, so the same script always gives the same pictures.
"""
import math

BG = "black"

# Light comes from the top left and a little from the front.
_L = (-0.62, -0.78, 0.95)
_LN = math.sqrt(sum(c * c for c in _L))
LIGHT = tuple(c / _LN for c in _L)

# 4 x 4 ordered-dither thresholds in 0..1.
_BAYER = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))


def bayer(x, y):
    return (_BAYER[y & 3][x & 3] + 0.5) / 16.0


def spline(points, steps=8):
    """Catmull-Rom curve through the points; returns a dense list of points."""
    pts = [points[0]] + list(points) + [points[-1]]
    out = []
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            x = 0.5 * ((2 * p1[0]) + (-p0[0] + p2[0]) * t
                       + (2 * p0[0] - 5 * p1[0] + 4 * p2[0] - p3[0]) * t2
                       + (-p0[0] + 3 * p1[0] - 3 * p2[0] + p3[0]) * t3)
            y = 0.5 * ((2 * p1[1]) + (-p0[1] + p2[1]) * t
                       + (2 * p0[1] - 5 * p1[1] + 4 * p2[1] - p3[1]) * t2
                       + (-p0[1] + 3 * p1[1] - 3 * p2[1] + p3[1]) * t3)
            out.append((x, y))
    out.append(tuple(points[-1]))
    return out


def _inside_poly(px, py, pts):
    inside = False
    n = len(pts)
    j = n - 1
    for i in range(n):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > py) != (yj > py):
            xc = xi + (py - yi) * (xj - xi) / (yj - yi)
            if px < xc:
                inside = not inside
        j = i
    return inside


def poly_pixels(pts, w=160, h=96):
    """Pixels whose centre lies inside the polygon."""
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    out = []
    for y in range(max(0, int(min(ys)) - 1), min(h, int(max(ys)) + 2)):
        for x in range(max(0, int(min(xs)) - 1), min(w, int(max(xs)) + 2)):
            if _inside_poly(x, y, pts):
                out.append((x, y))
    return out


def ellipse_pixels(cx, cy, rx, ry, w=160, h=96):
    """Pixels of a filled ellipse (radii widened by half a pixel, so the
    rim has no lone pixel sticking out at the four extremes)."""
    out = []
    ex, ey = rx + 0.5, ry + 0.5
    for y in range(max(0, int(cy - ry) - 1), min(h, int(cy + ry) + 2)):
        for x in range(max(0, int(cx - rx) - 1), min(w, int(cx + rx) + 2)):
            dx = (x - cx) / ex
            dy = (y - cy) / ey
            if dx * dx + dy * dy <= 1.0:
                out.append((x, y))
    return out


def line_pixels(x0, y0, x1, y1):
    """Bresenham line between integer points."""
    x0, y0, x1, y1 = int(round(x0)), int(round(y0)), int(round(x1)), int(round(y1))
    out = []
    dx = abs(x1 - x0)
    dy = -abs(y1 - y0)
    sx = 1 if x0 < x1 else -1
    sy = 1 if y0 < y1 else -1
    err = dx + dy
    while True:
        out.append((x0, y0))
        if x0 == x1 and y0 == y1:
            break
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy
    return out


def polyline_pixels(points):
    out = []
    for a, b in zip(points, points[1:]):
        for p in line_pixels(a[0], a[1], b[0], b[1]):
            if not out or out[-1] != p:
                out.append(p)
    return out


class Part:
    """One shaded piece of a creature: pixel -> (height, normal)."""

    def __init__(self, w=160, h=96):
        self.w = w
        self.h = h
        self.px = {}

    def _put(self, x, y, z, n):
        if 0 <= x < self.w and 0 <= y < self.h:
            old = self.px.get((x, y))
            if old is None or z > old[0]:
                self.px[(x, y)] = (z, n)

    def ellipsoid(self, cx, cy, rx, ry, rz=None, z0=0.0, tilt=(0.0, 0.0)):
        """A half ellipsoid seen from the front; tilt leans its normals."""
        if rz is None:
            rz = min(rx, ry)
        for (x, y) in ellipse_pixels(cx, cy, rx, ry, self.w, self.h):
            dx = (x - cx) / rx
            dy = (y - cy) / ry
            q = max(0.0, 1.0 - dx * dx - dy * dy)
            zz = math.sqrt(q)
            nx = dx / rx + tilt[0] * zz / rz
            ny = dy / ry + tilt[1] * zz / rz
            nz = zz / rz
            ln = math.sqrt(nx * nx + ny * ny + nz * nz) or 1.0
            self._put(x, y, z0 + rz * zz, (nx / ln, ny / ln, nz / ln))
        return self

    def tube(self, points, radius, z0=0.0, smooth=True, zscale=1.0):
        """Spheres swept along a curve. radius: a number, a list with one
        radius per control point, or a function of t in 0..1."""
        path = spline(points) if smooth and len(points) > 2 else _densify(points)
        path = _densify(path)
        n = len(path)
        for i, (px, py) in enumerate(path):
            t = i / (n - 1) if n > 1 else 0.0
            r = _radius_at(radius, t, len(points))
            if r <= 0.2:
                continue
            rr = r * r
            for y in range(int(py - r) - 1, int(py + r) + 2):
                for x in range(int(px - r) - 1, int(px + r) + 2):
                    dx = x - px
                    dy = y - py
                    d2 = dx * dx + dy * dy
                    if d2 <= rr:
                        zz = math.sqrt(rr - d2)
                        self._put(x, y, z0 + zz * zscale,
                                  (dx / r, dy / r, zz / r))
        return self

    def polygon(self, pts, bevel=3.0, z0=0.0, normal=None):
        """A flat plate with rounded (bevelled) edges, or one facet with a
        fixed normal."""
        cells = poly_pixels(pts, self.w, self.h)
        self._plate(cells, bevel, z0, normal)
        return self

    def plate(self, cells, bevel=3.0, z0=0.0, normal=None):
        self._plate(list(cells), bevel, z0, normal)
        return self

    def _plate(self, cells, bevel, z0, normal):
        if normal is not None:
            ln = math.sqrt(sum(c * c for c in normal))
            nn = tuple(c / ln for c in normal)
            for (x, y) in cells:
                self._put(x, y, z0, nn)
            return
        inside = set(cells)
        r = int(math.ceil(bevel))
        dist = {}
        for (x, y) in cells:
            best = bevel
            for dy in range(-r - 1, r + 2):
                for dx in range(-r - 1, r + 2):
                    if (x + dx, y + dy) not in inside:
                        d = math.sqrt(dx * dx + dy * dy) - 0.5
                        if d < best:
                            best = d
            dist[(x, y)] = max(0.0, best)

        def hz(x, y):
            d = dist.get((x, y))
            if d is None:
                return 0.0
            u = d / bevel if bevel > 0 else 1.0
            return bevel * math.sqrt(max(0.0, 1.0 - (1.0 - u) ** 2))

        for (x, y) in cells:
            gx = (hz(x + 1, y) - hz(x - 1, y)) * 0.5
            gy = (hz(x, y + 1) - hz(x, y - 1)) * 0.5
            nx, ny, nz = -gx, -gy, 1.0
            ln = math.sqrt(nx * nx + ny * ny + nz * nz)
            self._put(x, y, z0 + hz(x, y), (nx / ln, ny / ln, nz / ln))

    def inflate(self, cells, depth, z0=0.0, blur=1, flatten=1.0):
        """Blows a flat silhouette up into a rounded volume: the height rises
        with the distance from the edge, up to depth. flatten < 1 makes the
        top flatter relative to the rim."""
        inside = set(cells)
        if not inside:
            return self
        dist = distance_field(inside)
        hmap = {}
        for c, d in dist.items():
            u = min(1.0, d / depth) if depth > 0 else 1.0
            hmap[c] = depth * math.sqrt(max(0.0, 1.0 - (1.0 - u) ** 2)) * flatten
        for _ in range(blur):
            nh = {}
            for (x, y) in hmap:
                s = 0.0
                k = 0
                for dy in (-1, 0, 1):
                    for dx in (-1, 0, 1):
                        s += hmap.get((x + dx, y + dy), 0.0)
                        k += 1
                nh[(x, y)] = s / k
            hmap = nh

        def hz(x, y):
            return hmap.get((x, y), 0.0)

        for (x, y) in sorted(inside):
            gx = (hz(x + 1, y) - hz(x - 1, y)) * 0.5
            gy = (hz(x, y + 1) - hz(x, y - 1)) * 0.5
            nx, ny, nz = -gx, -gy, 1.0
            ln = math.sqrt(nx * nx + ny * ny + nz * nz)
            self._put(x, y, z0 + hz(x, y), (nx / ln, ny / ln, nz / ln))
        return self

    def add(self, other):
        for (x, y), v in other.px.items():
            self._put(x, y, v[0], v[1])
        return self

    def cut(self, cells):
        for c in cells:
            self.px.pop(c, None)
        return self

    def cut_part(self, other):
        return self.cut(list(other.px.keys()))

    def keep(self, cells):
        keep = set(cells)
        for c in list(self.px.keys()):
            if c not in keep:
                del self.px[c]
        return self

    def mirror(self, axis=79.5):
        """Adds the mirror image across the vertical line x = axis."""
        for (x, y), (z, n) in list(self.px.items()):
            mx = int(round(2 * axis - x))
            self._put(mx, y, z, (-n[0], n[1], n[2]))
        return self

    def mirrored(self, axis=79.5):
        """A new part: the mirror image only."""
        p = Part(self.w, self.h)
        for (x, y), (z, n) in self.px.items():
            mx = int(round(2 * axis - x))
            p._put(mx, y, z, (-n[0], n[1], n[2]))
        return p

    def shifted(self, dx, dy):
        p = Part(self.w, self.h)
        for (x, y), v in self.px.items():
            p._put(x + dx, y + dy, v[0], v[1])
        return p

    def cells(self):
        return sorted(self.px.keys(), key=lambda c: (c[1], c[0]))


def distance_field(inside):
    """Distance of every inside pixel to the nearest outside pixel
    (two-pass chamfer, 1 / 1.414 steps)."""
    xs = [c[0] for c in inside]
    ys = [c[1] for c in inside]
    x0, x1, y0, y1 = min(xs) - 1, max(xs) + 1, min(ys) - 1, max(ys) + 1
    big = 1e9
    d = {}
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            d[(x, y)] = big if (x, y) in inside else 0.0
    s2 = math.sqrt(2.0)
    for y in range(y0 + 1, y1 + 1):
        for x in range(x0 + 1, x1):
            v = d[(x, y)]
            if v == 0.0:
                continue
            v = min(v, d[(x - 1, y)] + 1, d[(x, y - 1)] + 1,
                    d[(x - 1, y - 1)] + s2, d[(x + 1, y - 1)] + s2)
            d[(x, y)] = v
    for y in range(y1 - 1, y0 - 1, -1):
        for x in range(x1 - 1, x0, -1):
            v = d[(x, y)]
            if v == 0.0:
                continue
            v = min(v, d[(x + 1, y)] + 1, d[(x, y + 1)] + 1,
                    d[(x + 1, y + 1)] + s2, d[(x - 1, y + 1)] + s2)
            d[(x, y)] = v
    return {c: d[c] - 0.5 for c in inside}


def _densify(points, step=0.5):
    out = []
    for a, b in zip(points, points[1:]):
        d = math.hypot(b[0] - a[0], b[1] - a[1])
        k = max(1, int(d / step))
        for i in range(k):
            t = i / k
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    out.append(tuple(points[-1]))
    return out


def _radius_at(radius, t, ncontrol):
    if callable(radius):
        return radius(t)
    if isinstance(radius, (list, tuple)):
        if len(radius) == 1:
            return radius[0]
        f = t * (len(radius) - 1)
        i = min(int(f), len(radius) - 2)
        u = f - i
        return radius[i] + (radius[i + 1] - radius[i]) * u
    return radius


def intensity(n, light=LIGHT, ambient=0.18):
    d = n[0] * light[0] + n[1] * light[1] + n[2] * light[2]
    return ambient + (1.0 - ambient) * max(0.0, d)


def paint(canvas, part, ramp, line=None, dither=0.0, bias=0.0, shine=None,
          ramp_at=None, light=LIGHT, contrast=1.0):
    """Shades the part onto the canvas with the ramp (dark to light).

    line: colour of the one-pixel line drawn where the part's edge lies over
    creature pixels painted before it (None: the part merges in). The edge
    over the black background is left to outline().
    dither: 0 for clean bands, up to 1 for ordered dithering between bands.
    bias: moves every pixel toward lighter (+) or darker (-) bands.
    shine: colour for the small shine where the surface faces the light.
    ramp_at: optional function (x, y, normal) -> ramp, to recolour regions
    (a lighter belly, a stripe) while keeping the shading.
    """
    cells = part.px
    if line is not None:
        ring = set()
        for (x, y) in cells:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                c = (x + dx, y + dy)
                if c not in cells and 0 <= c[0] < canvas.width and 0 <= c[1] < canvas.height:
                    ring.add(c)
        for (x, y) in sorted(ring):
            if canvas.get(x, y) != BG:
                canvas.set(x, y, line)
    for (x, y) in sorted(cells):
        z, n = cells[(x, y)]
        r = ramp_at(x, y, n) if ramp_at else ramp
        if r is None:
            r = ramp
        k = len(r)
        i = intensity(n, light)
        v = 0.5 + (i - 0.62) * contrast + bias
        f = v * k + (bayer(x, y) - 0.5) * dither
        lvl = int(math.floor(f))
        lvl = max(0, min(k - 1, lvl))
        colour = r[lvl]
        if shine is not None:
            d = n[0] * light[0] + n[1] * light[1] + n[2] * light[2]
            if d > 0.985:
                colour = shine
        canvas.set(x, y, colour)


def flat(canvas, cells, colour):
    for (x, y) in cells:
        canvas.set(x, y, colour)


def outline(canvas, colour="night", diagonal=False):
    """Wraps everything that is not background in a one-pixel line of the
    given colour (4-neighbours, or 8 with diagonal=True)."""
    w, h = canvas.width, canvas.height
    todo = []
    dirs = ((1, 0), (-1, 0), (0, 1), (0, -1))
    if diagonal:
        dirs = dirs + ((1, 1), (-1, 1), (1, -1), (-1, -1))
    for y in range(h):
        for x in range(w):
            if canvas.get(x, y) != BG:
                continue
            for dx, dy in dirs:
                xx, yy = x + dx, y + dy
                if 0 <= xx < w and 0 <= yy < h and canvas.get(xx, yy) != BG:
                    todo.append((x, y))
                    break
    for x, y in todo:
        canvas.set(x, y, colour)


def draw_line(canvas, x0, y0, x1, y1, colour):
    for (x, y) in line_pixels(x0, y0, x1, y1):
        canvas.set(x, y, colour)


def draw_polyline(canvas, points, colour):
    for (x, y) in polyline_pixels(points):
        canvas.set(x, y, colour)


def fill_ellipse(canvas, cx, cy, rx, ry, colour):
    flat(canvas, ellipse_pixels(cx, cy, rx, ry, canvas.width, canvas.height), colour)


def fill_poly(canvas, pts, colour):
    flat(canvas, poly_pixels(pts, canvas.width, canvas.height), colour)


def ring_pixels(cells, diagonal=False):
    """Pixels just outside a set of cells (4- or 8-neighbours)."""
    inside = set(cells)
    dirs = ((1, 0), (-1, 0), (0, 1), (0, -1))
    if diagonal:
        dirs = dirs + ((1, 1), (-1, 1), (1, -1), (-1, -1))
    out = set()
    for (x, y) in inside:
        for dx, dy in dirs:
            c = (x + dx, y + dy)
            if c not in inside:
                out.add(c)
    return sorted(out)


def tube_pixels(points, radius, smooth=True):
    """The silhouette of Part.tube()."""
    return Part().tube(points, radius, smooth=smooth).cells()


def superellipse_pixels(cx, cy, a, b_top, b_bot, n_top=2.0, n_bot=3.0, w=160, h=96):
    """An egg-like blob: one exponent and half-height above the centre line,
    another below (a larger exponent gives a flatter, squarer side)."""
    out = []
    for y in range(int(cy - b_top) - 1, int(cy + b_bot) + 2):
        for x in range(int(cx - a) - 1, int(cx + a) + 2):
            if y < cy:
                v = abs((x - cx) / a) ** n_top + abs((y - cy) / b_top) ** n_top
            else:
                v = abs((x - cx) / a) ** n_bot + abs((y - cy) / b_bot) ** n_bot
            if v <= 1.0 and 0 <= x < w and 0 <= y < h:
                out.append((x, y))
    return out
