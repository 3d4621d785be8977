"""Small pixel-art toolkit shared by the picture generators.

One fixed 32-colour palette for every picture of the game, a canvas of palette
indices with a few drawing primitives, and a PNG writer and reader that need only
the standard library. Output is deterministic: the same source gives the same bytes.
"""
import struct
import zlib

# The game's palette (32 colours). Pictures use these names, never raw RGB.
PALETTE = {
    "black": (0x00, 0x00, 0x00),
    "night": (0x22, 0x20, 0x34),
    "plum": (0x45, 0x28, 0x3C),
    "umber": (0x66, 0x39, 0x31),
    "brown": (0x8F, 0x56, 0x3B),
    "orange": (0xDF, 0x71, 0x26),
    "tan": (0xD9, 0xA0, 0x66),
    "skin": (0xEE, 0xC3, 0x9A),
    "yellow": (0xFB, 0xF2, 0x36),
    "lime": (0x99, 0xE5, 0x50),
    "green": (0x6A, 0xBE, 0x30),
    "teal": (0x37, 0x94, 0x6E),
    "moss": (0x4B, 0x69, 0x2F),
    "olive": (0x52, 0x4B, 0x24),
    "slate": (0x32, 0x3C, 0x39),
    "indigo": (0x3F, 0x3F, 0x74),
    "navy": (0x30, 0x60, 0x82),
    "blue": (0x5B, 0x6E, 0xE1),
    "sky": (0x63, 0x9B, 0xFF),
    "cyan": (0x5F, 0xCD, 0xE4),
    "lilac": (0xCB, 0xDB, 0xFC),
    "white": (0xFF, 0xFF, 0xFF),
    "silver": (0x9B, 0xAD, 0xB7),
    "grey": (0x84, 0x7E, 0x87),
    "stone": (0x69, 0x6A, 0x6A),
    "dark": (0x59, 0x56, 0x52),
    "purple": (0x76, 0x42, 0x8A),
    "red": (0xAC, 0x32, 0x32),
    "rose": (0xD9, 0x57, 0x63),
    "pink": (0xD7, 0x7B, 0xBA),
    "khaki": (0x8F, 0x97, 0x4A),
    "gold": (0x8A, 0x6F, 0x30),
}


class Canvas:
    """A width x height grid of palette colour names."""

    def __init__(self, width, height, fill="black"):
        self.width = width
        self.height = height
        self.px = [[fill] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = colour

    def get(self, x, y):
        return self.px[y][x]

    def rect(self, x, y, w, h, colour):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.set(xx, yy, colour)

    def grid(self, x, y, rows, key):
        """Paints a text pixel grid: each character maps through key to a colour; '.' is skipped."""
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch != "." and ch != " ":
                    self.set(x + i, y + j, key[ch])

    def to_rgb_rows(self):
        return [[PALETTE[c] for c in row] for row in self.px]


def write_png(path, canvas):
    """Writes the canvas as an 8-bit RGB PNG."""
    raw = bytearray()
    for row in canvas.to_rgb_rows():
        raw.append(0)
        for r, g, b in row:
            raw += bytes((r, g, b))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 2, 0, 0, 0)
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
           + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(png)


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(path):
    """Returns (width, height, rows of (r, g, b)) for a non-interlaced PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos = 8
    idat = bytearray()
    plte = []
    trns = b""
    width = height = depth = ctype = interlace = 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            plte = [tuple(body[i:i + 3]) for i in range(0, len(body) - 2, 3)]
        elif kind == b"tRNS":
            trns = body
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    if interlace:
        raise ValueError("interlaced PNG")
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[ctype]
    bits = channels * depth
    stride = (width * bits + 7) // 8
    bpp = max(1, bits // 8)
    raw = zlib.decompress(bytes(idat))
    prev = bytearray(stride)
    lines = []
    i = 0
    for _ in range(height):
        ftype = raw[i]
        line = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if ftype == 1:
                line[x] = (line[x] + a) & 255
            elif ftype == 2:
                line[x] = (line[x] + b) & 255
            elif ftype == 3:
                line[x] = (line[x] + ((a + b) >> 1)) & 255
            elif ftype == 4:
                line[x] = (line[x] + _paeth(a, b, c)) & 255
        lines.append(line)
        prev = line

    def samples(line):
        if depth == 8:
            return list(line)
        if depth == 16:
            return [line[k] for k in range(0, len(line), 2)]
        per = 8 // depth
        mask = (1 << depth) - 1
        out = []
        for byte in line:
            for k in range(per):
                out.append((byte >> (8 - depth * (k + 1))) & mask)
        return out

    rows = []
    for line in lines:
        s = samples(line)
        row = []
        for x in range(width):
            if ctype == 3:
                rgb = plte[s[x]] if s[x] < len(plte) else (255, 0, 255)
                alpha = trns[s[x]] if s[x] < len(trns) else 255
            elif ctype in (0, 4):
                v = s[x * channels]
                if depth < 8:
                    v = v * 255 // ((1 << depth) - 1)
                rgb = (v, v, v)
                alpha = s[x * channels + 1] if ctype == 4 else 255
            else:
                rgb = tuple(s[x * channels:x * channels + 3])
                alpha = s[x * channels + 3] if ctype == 6 else 255
            if alpha < 255:
                rgb = tuple((c * alpha + bg * (255 - alpha)) // 255 for c, bg in zip(rgb, (255, 0, 255)))
            row.append(rgb)
        rows.append(row)
    return width, height, rows
