"""House style: palette, outline, light from the top left, drop shadow, level pip and digits.

Every drawing goes through a Pen, which knows whether it draws the picture or its shadow: the
shadow pass draws the same silhouette in black, offset and faint, and skips the details.
"""

OUTLINE = "#3B2A20"
INK = "#4A3426"
SHADOW_OPACITY = 0.18
SHADOW_OFFSET = (3, 4)      # at the 128 grid
OUTLINE_SHARE = 4 / 128     # outline width of the icon's size

PALETTE = {
    "cream": "#FFF4DC", "paper": "#F7E6C4", "wood": "#B9804A", "darkwood": "#7A4E2D",
    "leaf": "#6DBE4B", "darkleaf": "#3E8E3A", "sky": "#8FD3F4", "water": "#3FA7D6",
    "coral": "#F2765D", "sun": "#FFC93C", "berry": "#C04D8E", "lavender": "#9B7FD1",
    "stone": "#A9A9B3", "ink": INK, "white": "#FFFFFF",
    "gold": "#FFC93C", "goldrim": "#E09B1A", "gem": "#4FC3F7", "gemdeep": "#1E88E5",
    "bolt": "#7ED957", "exp": "#B388FF", "red": "#E53935", "tile0": "#F7E6C4", "tile1": "#EFD9AE",
}


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexof(c):
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(v))) for v in c)


def mix(a, b, t):
    ca, cb = rgb(PALETTE.get(a, a)), rgb(PALETTE.get(b, b))
    return hexof(tuple(x + (y - x) * t for x, y in zip(ca, cb)))


def lighter(c, t=0.35):
    return mix(c, "#FFFFFF", t)


def darker(c, t=0.25):
    return mix(c, "#000000", t)


def num(v):
    """Short, stable number text."""
    v = round(v, 2)
    return str(int(v)) if v == int(v) else ("%.2f" % v).rstrip("0")


def attrs(**kw):
    return "".join(' %s="%s"' % (k.rstrip("_").replace("_", "-"), num(v) if isinstance(v, float) else v)
                   for k, v in kw.items() if v is not None)


class Pen:
    """Collects the elements of one picture; `shadow` draws silhouettes only."""

    def __init__(self, grid=128, shadow=False, defs=None):
        self.grid = grid
        self.shadow = shadow
        self.out = []
        self.defs = defs if defs is not None else []
        self.stroke = grid * OUTLINE_SHARE

    def colour(self, c):
        return "#000000" if self.shadow else PALETTE.get(c, c)

    def gradient(self, c):
        """The one soft gradient: lighter at the top left, deeper at the bottom right."""
        if self.shadow:
            return "#000000"
        base = PALETTE.get(c, c)
        gid = "g%d" % len(self.defs)
        self.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="1" y2="1">'
                         '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
                         % (gid, lighter(base, 0.3), darker(base, 0.12)))
        return "url(#%s)" % gid

    def el(self, tag, fill, outline=True, sw=None, soft=False, **kw):
        """A filled shape, outlined in the house outline; `soft` fills flat."""
        f = self.colour(fill) if (soft or fill == "none") else self.gradient(fill)
        if fill == "none":
            f = "none"
        stroke = None
        if outline:
            stroke = "#000000" if self.shadow else OUTLINE
        self.out.append("<%s%s/>" % (tag, attrs(fill=f, stroke=stroke, stroke_width=(sw or self.stroke) if outline else None,
                                                stroke_linejoin="round" if outline else None,
                                                stroke_linecap="round" if outline else None, **kw)))

    def flat(self, tag, fill, **kw):
        self.el(tag, fill, outline=False, soft=True, **kw)

    def detail(self, tag, **kw):
        """Something drawn on top that casts no shadow (highlights, ornaments, stripes)."""
        if not self.shadow:
            self.out.append("<%s%s/>" % (tag, attrs(**kw)))

    def line(self, d, colour=OUTLINE, width=None, opacity=None):
        if self.shadow:
            return
        self.out.append("<path%s/>" % attrs(d=d, fill="none", stroke=PALETTE.get(colour, colour), stroke_width=width or self.stroke,
                                           stroke_linecap="round", stroke_linejoin="round", opacity=opacity))

    def highlight(self, cx, cy, rx, ry, opacity=0.4, rotate=-35):
        """The light from the top left: a pale band on the shape's top-left."""
        self.detail("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill="#FFFFFF", opacity=opacity,
                    transform="rotate(%s %s %s)" % (rotate, num(cx), num(cy)))

    def group(self, transform, body):
        self.out.append('<g transform="%s">' % transform)
        body()
        self.out.append("</g>")


def picture(width, height, grid_w, grid_h, draw, shadow=True):
    """An SVG document: `draw(pen)` twice, the shadow pass first, in a grid_w x grid_h viewBox."""
    defs = []
    body = []
    if shadow:
        sp = Pen(grid=min(grid_w, grid_h) if grid_w < 128 else 128, shadow=True, defs=defs)
        sp.stroke = stroke_for(grid_w, grid_h)
        draw(sp)
        dx, dy = shadow_offset(grid_w, grid_h)
        body.append('<g transform="translate(%s %s)" opacity="%s">%s</g>' % (num(dx), num(dy), SHADOW_OPACITY, "".join(sp.out)))
    p = Pen(defs=defs)
    p.stroke = stroke_for(grid_w, grid_h)
    draw(p)
    body.extend(p.out)
    head = '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">' % (
        num(width), num(height), num(grid_w), num(grid_h))
    d = "<defs>%s</defs>" % "".join(defs) if defs else ""
    return head + "\n" + d + "\n" + "\n".join(body) + "\n</svg>\n"


def stroke_for(grid_w, grid_h):
    """4 units at the 128 icon grid; wide pictures keep the weight their height would give."""
    return max(2.0, min(grid_w, grid_h, 256) * OUTLINE_SHARE) if min(grid_w, grid_h) < 128 else 4.0


def shadow_offset(grid_w, grid_h):
    k = min(grid_w, grid_h, 256) / 128
    return SHADOW_OFFSET[0] * k, SHADOW_OFFSET[1] * k


# Digits as strokes on a 2 x 4 cell (no text in a picture): seven segments with round ends.
SEGMENTS = {"a": ((0, 0), (2, 0)), "b": ((2, 0), (2, 2)), "c": ((2, 2), (2, 4)), "d": ((0, 4), (2, 4)),
            "e": ((0, 2), (0, 4)), "f": ((0, 0), (0, 2)), "g": ((0, 2), (2, 2))}
DIGITS = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc",
          "7": "abc", "8": "abcdefg", "9": "abcdfg"}


def digits_path(text, x, y, cell):
    """Stroked digits with their top-left at (x, y), each `cell` units wide (height twice that)."""
    k = cell / 2
    d = []
    for i, ch in enumerate(text):
        ox = x + i * cell * 1.7
        for s in DIGITS[ch]:
            (x0, y0), (x1, y1) = SEGMENTS[s]
            d.append("M%s %sL%s %s" % (num(ox + x0 * k), num(y + y0 * k), num(ox + x1 * k), num(y + y1 * k)))
    return "".join(d)


def pip(p, level):
    """The level badge: cream rounded badge at the bottom right, the number in ink."""
    text = str(level)
    cell = 7.5
    w = 14 + cell * (1.7 * len(text) - 0.7)
    x, y, h = 122 - w, 88.0, 34.0
    p.out.append("<rect%s/>" % attrs(x=x, y=y, width=w, height=h, rx=10.0, fill=PALETTE["cream"] if not p.shadow else "#000000",
                                     stroke=OUTLINE if not p.shadow else "#000000", stroke_width=3.0))
    if not p.shadow:
        p.line(digits_path(text, x + 7, y + 9.5, cell), INK, 3.6)


def sparkle(p, cx, cy, r, colour="white"):
    """A four-pointed, round-tipped sparkle."""
    k = r * 0.28
    d = "M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        num(cx), num(cy - r), num(cx + k), num(cy - k), num(cx + r), num(cy), num(cx + k), num(cy + k), num(cx), num(cy + r),
        num(cx - k), num(cy + k), num(cx - r), num(cy), num(cx - k), num(cy - k), num(cx), num(cy - r))
    p.detail("path", d=d, fill=PALETTE.get(colour, colour), stroke=PALETTE["sun"], stroke_width=1.5, stroke_linejoin="round")
