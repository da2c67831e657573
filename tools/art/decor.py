"""The panels' and boards' decorations and props: figures and the dig boards' animals and ghosts,
medals, chests and gem piles, tags and marks, the scrolls, maps and photos, and the start panels'
scenes. Icons are drawn in the 128 grid, the wide pictures (`(p, w, h)`) in their own units.

Everything goes through the pen, so it gets the outline, the gradient and the shadow; the glows
and stamps are light or ink and cast none.
"""

import math
import os
import re

from chains import SYMBOLS, body_barn, body_box, body_chest, body_coin, body_fish, body_gem, body_gift, body_shop, body_tree
from emblems import EMBLEMS, ORANGE, SKIN, star_path
from style import PALETTE, OUTLINE, darker, digits_path, num, sparkle
import things

HERE = os.path.dirname(os.path.abspath(__file__))
TOWN_ROLES = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "town", "role"))


# ---- figures -------------------------------------------------------------------------------------

def hat(p, colour, band, brim, dome=20.0):
    """A hat over the figure's head: a dome, its band and a brim `brim` wide."""
    p.el("path", colour, d="M40 24Q40 %s 64 %s Q88 %s 88 24Z" % (num(24 - dome), num(24 - dome), num(24 - dome)))
    p.el("rect", band, soft=True, x=40.0, y=15.0, width=48.0, height=8.0, rx=3.0, sw=3.0)
    p.el("ellipse", colour, cx=64.0, cy=25.0, rx=brim, ry=7.0)


def diving_helmet(p):
    p.el("rect", "stone", x=36.0, y=64.0, width=56.0, height=14.0, rx=7.0)
    p.el("circle", "none", cx=64.0, cy=42.0, r=34.0, sw=12.0)
    p.detail("circle", cx=64, cy=42, r=34, fill="none", stroke=PALETTE["goldrim"], stroke_width=7)
    p.detail("circle", cx=64, cy=42, r=30, fill=PALETTE["sky"], opacity=0.25)
    p.highlight(48, 26, 10, 4, 0.7)


HATS = {
    "straw": lambda p: hat(p, "#E8C46A", "leaf", 46.0),
    "pith": lambda p: hat(p, "#D9B77A", "darkwood", 38.0, 26.0),
    "helmet": diving_helmet,
}


def figure(body, hair, wear=None):
    """A rounded figure, head and shoulders over a capsule body, facing right; a hat says its trade."""
    def draw(p):
        p.el("rect", body, x=30.0, y=62.0, width=68.0, height=62.0, rx=30.0)
        p.el("circle", SKIN, cx=64.0, cy=42.0, r=28.0)
        p.el("path", hair, d="M36 40Q36 12 64 12Q94 12 92 40Q80 26 60 30Q46 32 36 40Z")
        p.detail("circle", cx=74, cy=44, r=3.5, fill=OUTLINE)
        p.line("M70 56Q76 60 82 55", OUTLINE, 3.0)
        p.highlight(44, 80, 6, 12, 0.4)
        if wear:
            HATS[wear](p)
    return draw


def avatar(ring, body, hair):
    """A player's picture: a figure in a round frame of the ring's colour."""
    def draw(p):
        p.el("circle", "cream", cx=64.0, cy=64.0, r=54.0)
        p.group("translate(64 68) scale(0.7) translate(-64 -64)", lambda: figure(body, hair)(p))
        p.detail("circle", cx=64, cy=64, r=54, fill="none", stroke=OUTLINE, stroke_width=12)
        p.detail("circle", cx=64, cy=64, r=54, fill="none", stroke=PALETTE.get(ring, ring), stroke_width=7)
    return draw


def pawn(p):
    """The player's piece on a board game: a rounded pawn."""
    p.el("rect", "coral", x=28.0, y=100.0, width=72.0, height=18.0, rx=9.0)
    p.el("path", "coral", d="M44 102L54 62L74 62L84 102Z")
    p.el("rect", "coral", x=40.0, y=56.0, width=48.0, height=12.0, rx=6.0)
    p.el("circle", "coral", cx=64.0, cy=36.0, r=22.0)
    p.highlight(56, 28, 8, 4)


def town_picture(role):
    """A character's town picture (drawn by the town's art) shown at another size: the same
    drawing, only the document's size changes."""
    def svg(width, height):
        with open(os.path.join(TOWN_ROLES, role + ".svg")) as f:
            text = f.read()
        return re.sub(r'<svg([^>]*?) width="[0-9.]+" height="[0-9.]+"', r'<svg\1 width="%s" height="%s"' % (num(width), num(height)),
                      text, count=1)
    return svg


# Figures whose picture is a character's town picture: Anna on her pick pack, the Queen cheering
# a level-up.
TOWN_PICTURES = {"anna_pick_figure": town_picture("Anna_0"), "upgrade_figure": town_picture("Queen_0")}


# ---- the dig boards' animals and ghosts, drawn to fill their block of tiles -----------------------

# Fur, belly, ears and the feature that tells each apart; one a picture, 1 to 10.
ANIMALS = [("white", "#F6B3D0", "long", None), ("ink", "white", None, "beak"), ("#D9A066", "cream", "small", None),
           ("darkwood", "#F6B3D0", None, "snout"), ("wood", "cream", "round", None), (ORANGE, "cream", "pointy", None),
           ("stone", "cream", "pointy", "stripes"), ("#B9B9C4", "#E6E6EC", "big", None), ("white", "white", "round", "patches"),
           ("sun", "cream", "round", "mane")]


def ears(p, kind, fur, cx, cy, r):
    inner = "#F6B3D0"
    if kind == "long":
        for dx in (-0.45, 0.45):
            p.el("rect", fur, x=cx + dx * r - r * 0.22, y=cy - r * 2.1, width=r * 0.44, height=r * 1.6, rx=r * 0.22)
            p.detail("rect", x=cx + dx * r - r * 0.1, y=cy - r * 1.9, width=r * 0.2, height=r * 1.2, rx=r * 0.1, fill=inner)
    elif kind in ("round", "big", "small"):
        k = {"round": 0.34, "big": 0.5, "small": 0.22}[kind]
        for dx in (-0.75, 0.75):
            p.el("circle", fur if fur != "white" else "ink", cx=cx + dx * r, cy=cy - r * 0.72, r=r * k)
    elif kind == "pointy":
        for s in (-1, 1):
            x0 = cx + s * r * 0.95
            p.el("path", fur, d="M%s %sL%s %sL%s %sZ" % (num(x0), num(cy - r * 0.2), num(cx + s * r * 0.8), num(cy - r * 1.35),
                                                       num(cx + s * r * 0.2), num(cy - r * 0.8)))


def animal(index):
    fur, belly, ear, mark = ANIMALS[index - 1]

    def draw(p, w, h):
        m = min(w, h) * 0.06
        r = min(w * 0.34, h * 0.2)
        cx = w / 2
        cy = m + r * (2.2 if ear == "long" else 1.5)
        top = cy + r * 0.5
        if mark == "mane":
            p.el("circle", "#C98A3C", cx=cx, cy=cy, r=r * 1.45)
        p.el("rect", fur, x=m, y=top, width=w - 2 * m, height=h - top - m, rx=min(w - 2 * m, h - top - m) * 0.45)
        p.detail("ellipse", cx=cx, cy=(top + h - m) / 2 + r * 0.2, rx=(w - 2 * m) * 0.3, ry=(h - top - m) * 0.32, fill=PALETTE.get(belly, belly))
        for dx in (-0.3, 0.3):
            p.el("ellipse", fur, cx=cx + dx * w, cy=h - m - r * 0.15, rx=r * 0.4, ry=r * 0.22)
        ears(p, ear, fur, cx, cy, r)
        p.el("circle", fur, cx=cx, cy=cy, r=r)
        if mark == "stripes":
            p.line("M%s %sL%s %sM%s %sL%s %s" % (num(cx - r * 0.2), num(cy - r * 0.95), num(cx - r * 0.1), num(cy - r * 0.6),
                                                 num(cx + r * 0.2), num(cy - r * 0.95), num(cx + r * 0.1), num(cy - r * 0.6)), "ink", r * 0.1)
        if mark == "patches":
            for dx in (-0.38, 0.38):
                p.detail("ellipse", cx=cx + dx * r, cy=cy - r * 0.02, rx=r * 0.24, ry=r * 0.3, fill=PALETTE["ink"])
        if mark == "snout":
            p.el("ellipse", "#F6B3D0", cx=cx, cy=cy + r * 0.35, rx=r * 0.38, ry=r * 0.26)
        face_light = fur if mark != "patches" else "ink"
        for dx in (-0.38, 0.38):
            p.detail("circle", cx=cx + dx * r, cy=cy - r * 0.05, r=r * 0.12, fill="#FFFFFF" if face_light == "ink" else PALETTE["ink"])
        if mark == "beak":
            p.el("path", "sun", d="M%s %sL%s %sL%s %sZ" % (num(cx - r * 0.25), num(cy + r * 0.22), num(cx + r * 0.25), num(cy + r * 0.22),
                                                         num(cx), num(cy + r * 0.55)), sw=max(2.0, p.stroke * 0.7))
        elif mark != "snout":
            p.detail("ellipse", cx=cx, cy=cy + r * 0.28, rx=r * 0.14, ry=r * 0.1, fill=PALETTE["ink"])
        for dx in (-0.62, 0.62):
            p.detail("ellipse", cx=cx + dx * r, cy=cy + r * 0.32, rx=r * 0.16, ry=r * 0.1, fill=PALETTE["coral"], opacity=0.5)
        p.highlight(cx - r * 0.45, cy - r * 0.5, r * 0.3, r * 0.14)
    return draw


# Sheet colour and what the ghost wears; one a picture, 1 to 10.
GHOSTS = [("white", None), ("#E6E0F8", "bow"), ("#DDF1FB", None), ("white", "witch"), ("#E8F6E0", "bow"), ("#FBE3EC", None),
          ("#E6E0F8", "witch"), ("white", "crown"), ("#DDF1FB", "witch"), ("#FFF1C9", "crown")]


def ghost(index):
    sheet, wear = GHOSTS[index - 1]

    def draw(p, w, h):
        m = min(w, h) * 0.06
        top = m + (h * 0.12 if wear == "witch" else h * 0.05)
        r = (w - 2 * m) / 2
        ry = min(r, (h - top - m) * 0.45)
        waves = max(2, int(round(w / 50)))
        step = (w - 2 * m) / waves
        base = h - m - ry * 0.18
        d = "M%s %sL%s %sA%s %s 0 0 1 %s %sL%s %s" % (num(m), num(base), num(m), num(top + ry), num(r), num(ry), num(w - m), num(top + ry),
                                                    num(w - m), num(base))
        for k in range(waves):
            x1 = w - m - step * (k + 0.5)
            x2 = w - m - step * (k + 1)
            d += "Q%s %s %s %s" % (num(x1), num(base + ry * 0.36), num(x2), num(base))
        p.el("path", sheet, d=d + "Z")
        cx, ey = w / 2, top + ry * 0.95
        e = min(w, h) * 0.07
        for dx in (-1, 1):
            p.detail("ellipse", cx=cx + dx * e * 1.8, cy=ey, rx=e * 0.55, ry=e * 0.8, fill=PALETTE["ink"])
            p.detail("ellipse", cx=cx + dx * e * 3.2, cy=ey + e * 1.3, rx=e * 0.6, ry=e * 0.35, fill=PALETTE["coral"], opacity=0.45)
        p.el("ellipse", "ink", cx=cx, cy=ey + e * 1.9, rx=e * 0.55, ry=e * 0.7, sw=max(2.0, p.stroke * 0.6))
        if wear == "witch":
            hw = r * 0.55
            p.el("path", "lavender", d="M%s %sL%s %sQ%s %s %s %sZ" % (num(cx - hw), num(top + ry * 0.35), num(cx + hw * 0.2), num(m),
                                                                    num(cx + hw * 0.6), num(top), num(cx + hw), num(top + ry * 0.35)))
            p.el("rect", "lavender", x=cx - hw * 1.5, y=top + ry * 0.3, width=hw * 3, height=max(6.0, ry * 0.14), rx=max(3.0, ry * 0.07))
        elif wear == "bow":
            b = r * 0.28
            p.el("path", "coral", d="M%s %sL%s %sL%s %sL%s %sZ" % (num(cx), num(top + b * 0.2), num(cx - b * 1.6), num(top - b * 0.5),
                                                                 num(cx - b * 1.6), num(top + b * 1.0), num(cx), num(top + b * 0.3)))
            p.el("path", "coral", d="M%s %sL%s %sL%s %sL%s %sZ" % (num(cx), num(top + b * 0.2), num(cx + b * 1.6), num(top - b * 0.5),
                                                                 num(cx + b * 1.6), num(top + b * 1.0), num(cx), num(top + b * 0.3)))
        elif wear == "crown":
            c = r * 0.4
            p.el("path", "sun", d="M%s %sL%s %sL%s %sL%s %sL%s %sL%s %sL%s %sZ" % (
                num(cx - c), num(top + c * 0.5), num(cx - c * 1.1), num(top - c * 0.6), num(cx - c * 0.45), num(top - c * 0.1), num(cx),
                num(top - c * 0.8), num(cx + c * 0.45), num(top - c * 0.1), num(cx + c * 1.1), num(top - c * 0.6), num(cx + c),
                num(top + c * 0.5)))
        p.highlight(m + r * 0.55, top + ry * 0.5, r * 0.22, ry * 0.12)
    return draw


# ---- medals, chests, gems -----------------------------------------------------------------------

def medal(fill, rim):
    """A place's medal on its ribbon."""
    def draw(p):
        p.el("path", "water", d="M30 8L56 8L74 54L52 62Z")
        p.el("path", "coral", d="M98 8L72 8L54 54L76 62Z")
        p.el("circle", fill, cx=64.0, cy=82.0, r=38.0)
        p.el("circle", rim, soft=True, cx=64.0, cy=82.0, r=27.0, sw=3.0)
        p.el("path", fill, soft=True, d=star_path(64, 83, 17, 0.45), sw=2.5)
        p.highlight(48, 64, 12, 5)
    return draw


RANK_MEDALS = [("sun", "goldrim"), ("#DCDCE4", "stone"), ("#DFA064", "#A8692F")]


def treasure_chest(tier):
    """The treasure rewards, tier 0 to 4: the same chest in deeper woods and metals, with a
    sparkle on the two best."""
    base, rim = [("wood", "darkwood"), ("leaf", "darkleaf"), ("water", "gemdeep"), ("berry", "#7E2E5C"), ("#F5B93A", "goldrim")][tier]

    def draw(p):
        body_chest(p, 1, {"base": PALETTE.get(base, base), "rim": PALETTE.get(rim, rim)})
        if tier >= 3:
            sparkle(p, 104, 28, 12, "white")
        if tier == 4:
            sparkle(p, 24, 96, 9, "white")
    return draw


GEM = {"base": PALETTE["gem"], "rim": PALETTE["gemdeep"]}
# The diamond packs, small to large: where each gem lies (x, y, scale); the two largest sit in a
# sack and in a chest.
GEM_PILES = [[(46, 76, 0.55), (80, 70, 0.62)],
             [(38, 82, 0.5), (90, 82, 0.5), (64, 62, 0.62)],
             [(32, 86, 0.46), (96, 86, 0.46), (64, 88, 0.5), (64, 56, 0.56)],
             [(28, 90, 0.42), (100, 90, 0.42), (46, 70, 0.46), (82, 70, 0.46), (64, 46, 0.52)],
             [(40, 40, 0.4), (88, 40, 0.4), (64, 30, 0.46)],
             [(36, 42, 0.38), (92, 42, 0.38), (54, 34, 0.42), (76, 34, 0.42), (64, 24, 0.44)]]


def gem_pile(pack):
    def draw(p):
        def gem(x, y, k):
            p.group("translate(%s %s) scale(%s) translate(-64 -69)" % (num(x), num(y), num(k)), lambda: body_gem(p, 1, GEM))
        if pack == 5:
            p.el("path", "wood", d="M30 54Q20 110 40 118L88 118Q108 110 98 54Z")
            p.el("rect", "darkwood", x=36.0, y=46.0, width=56.0, height=14.0, rx=7.0)
        for x, y, k in GEM_PILES[pack - 1]:
            gem(x, y, k)
        if pack == 6:
            p.el("rect", "wood", x=12.0, y=58.0, width=104.0, height=58.0, rx=10.0)
            p.el("rect", "sun", soft=True, x=12.0, y=58.0, width=104.0, height=10.0, rx=3.0, sw=3.0)
            p.el("rect", "sun", soft=True, x=54.0, y=62.0, width=20.0, height=24.0, rx=5.0, sw=3.0)
            p.highlight(30, 78, 10, 4, rotate=0)
        if pack >= 3:
            sparkle(p, 106, 26, 10, "white")
    return draw


# ---- marks and tags ----------------------------------------------------------------------------

def chevron(fill, turn=0):
    """A fat rounded chevron pointing right, turned by `turn` degrees."""
    def draw(p):
        def body():
            p.el("path", fill, d="M36 16L62 16L102 64L62 112L36 112L76 64Z", sw=5.0)
            p.highlight(52, 30, 10, 4, rotate=50)
        p.group("rotate(%d 64 64)" % turn, body)
    return draw


def pointer(fill):
    """A short tail pointing down, under a bubble or at a mark on a bar."""
    def draw(p):
        p.el("path", fill, d="M26 28L102 28L64 102Z", sw=6.0)
    return draw


def stroked(p, d, width):
    """White strokes with the house outline round them, readable on any colour."""
    p.line(d, OUTLINE, width + 6)
    p.line(d, "white", width)


def pill(p, fill):
    p.el("rect", fill, x=8.0, y=38.0, width=112.0, height=52.0, rx=26.0)
    p.detail("rect", x=22, y=44, width=60, height=10, rx=5, fill="#FFFFFF", opacity=0.4)


def times(digit, fill):
    """A multiplier tag: an x and the digit in strokes."""
    def draw(p):
        pill(p, fill)
        stroked(p, "M38 56L54 72M54 56L38 72", 7.0)
        stroked(p, digits_path(str(digit), 68, 48, 16), 7.0)
    return draw


def sold_tag(p, w, h):
    """Sold out: a stone plate with a tick, drawn wide so it keeps its round ends."""
    s = p.stroke
    p.el("rect", "stone", x=s, y=s, width=w - 2 * s, height=h - 2 * s, rx=(h - 2 * s) / 2)
    k = h / 60
    stroked(p, "M%s %sL%s %sL%s %s" % (num(w / 2 - 16 * k), num(h / 2), num(w / 2 - 4 * k), num(h / 2 + 11 * k), num(w / 2 + 18 * k),
                                      num(h / 2 - 12 * k)), 7.0 * k)


def new_tag(p):
    """Something new: a round-pointed burst with a sparkle."""
    p.el("path", "coral", d=star_path(64, 64, 30, 0.78, 12), sw=4.0)
    sparkle(p, 64, 64, 14, "white")


def copies_tag(p):
    """More than one of a card: two cards fanned."""
    p.el("rect", "paper", x=42.0, y=36.0, width=34.0, height=48.0, rx=6.0, transform="rotate(-12 59 60)")
    p.el("rect", "berry", x=54.0, y=40.0, width=34.0, height=48.0, rx=6.0, transform="rotate(8 71 64)")
    p.el("path", "sun", soft=True, d=star_path(71, 64, 9, 0.45), sw=2.0)


def stamp(colour):
    """A rubber stamp's mark: an ink ring and a star, tilted; ink casts no shadow."""
    def draw(p):
        if p.shadow:
            return
        c = PALETTE.get(colour, colour)
        p.group("rotate(-14 64 64)", lambda: (
            p.detail("circle", cx=64, cy=64, r=46, fill="none", stroke=c, stroke_width=8, opacity=0.85),
            p.detail("circle", cx=64, cy=64, r=35, fill="none", stroke=c, stroke_width=3, opacity=0.85),
            p.detail("path", d=star_path(64, 66, 24, 0.45), fill=c, opacity=0.85)))
    return draw


def ring_glow(colour):
    """A soft ring of light around something picked out."""
    def draw(p):
        if p.shadow:
            return
        c = PALETTE.get(colour, colour)
        for r, wd, o in ((54, 14, 0.25), (54, 7, 0.6), (48, 3, 0.9)):
            p.detail("circle", cx=64, cy=64, r=r, fill="none", stroke=c, stroke_width=wd, opacity=o)
    return draw


def dot(colour):
    def draw(p):
        p.flat("circle", colour, cx=64.0, cy=64.0, r=60.0)
    return draw


# ---- things -------------------------------------------------------------------------------------

def scroll(seal, symbol):
    """A task's scroll: paper between two rollers, its lines and a wax seal."""
    def draw(p):
        p.el("rect", "paper", x=22.0, y=20.0, width=84.0, height=88.0, rx=6.0)
        p.line("M36 42L92 42M36 56L92 56M36 70L70 70", "stone", 5.0)
        p.el("rect", "wood", x=12.0, y=12.0, width=104.0, height=16.0, rx=8.0)
        p.el("rect", "wood", x=12.0, y=100.0, width=104.0, height=16.0, rx=8.0)
        p.el("circle", seal, cx=88.0, cy=84.0, r=15.0)
        SYMBOLS[symbol](p, 88, 84, 8, "white")
        p.highlight(40, 30, 12, 3, rotate=0)
    return draw


def merge_mark(p):
    """Merge two alike into one better: two small stars and the bigger one they make."""
    for x in (28, 100):
        p.el("path", "sun", d=star_path(x, 88, 18, 0.5), sw=3.0)
    p.line("M40 70Q50 56 56 50M88 70Q78 56 72 50", "darkwood", 5.0)
    p.el("path", "sun", d=star_path(64, 40, 30, 0.5))
    p.highlight(56, 32, 8, 4)


def treasure_map(p):
    p.el("path", "paper", d="M10 30L44 18L84 30L118 18L118 100L84 112L44 100L10 112Z")
    p.line("M44 18L44 100M84 30L84 112", darker(PALETTE["paper"], 0.18), 3.0)
    for x, y in ((24, 92), (34, 80), (46, 74), (58, 78), (70, 70), (78, 60)):
        p.detail("circle", cx=x, cy=y, r=3, fill=PALETTE["darkwood"])
    p.line("M84 44L100 60M100 44L84 60", "red", 7.0)


def photo(locked):
    """A snapshot: a white-rimmed print of a landscape, greyed under a padlock while locked."""
    def draw(p):
        p.el("rect", "white", x=16.0, y=10.0, width=96.0, height=108.0, rx=8.0)
        p.el("rect", "stone" if locked else "sky", soft=True, x=26.0, y=20.0, width=76.0, height=70.0, rx=4.0, sw=3.0)
        if not p.shadow:
            ground = "#C9C9D0" if locked else PALETTE["leaf"]
            p.detail("path", d="M28 88L28 70Q48 54 66 68Q82 58 100 66L100 88Z", fill=ground)
            p.detail("circle", cx=84, cy=38, r=9, fill="#E6E6EC" if locked else PALETTE["sun"])
        if locked:
            p.el("path", "none", d="M54 58L54 50Q54 40 64 40Q74 40 74 50L74 58", sw=6.0)
            p.el("rect", "sun", x=46.0, y=56.0, width=36.0, height=28.0, rx=7.0)
            p.detail("circle", cx=64, cy=69, r=4, fill=PALETTE["ink"])
    return draw


def camera(fill):
    """The album's camera: a boxy body, its lens and flash."""
    def draw(p):
        p.el("rect", "stone", x=78.0, y=18.0, width=28.0, height=16.0, rx=6.0)
        p.el("rect", "coral", soft=True, x=22.0, y=22.0, width=20.0, height=12.0, rx=5.0, sw=3.0)
        p.el("rect", fill, x=10.0, y=30.0, width=108.0, height=80.0, rx=16.0)
        p.el("rect", darker(PALETTE.get(fill, fill), 0.2), soft=True, x=10.0, y=52.0, width=108.0, height=12.0, rx=2.0, sw=3.0)
        p.el("circle", "stone", cx=64.0, cy=70.0, r=30.0)
        p.el("circle", "water", soft=True, cx=64.0, cy=70.0, r=19.0, sw=3.0)
        p.highlight(56, 62, 7, 4)
        p.highlight(30, 40, 12, 4, rotate=0)
    return draw


def bobber(p):
    """The fishing float, red over white, on a line, riding a ripple."""
    p.line("M64 4L64 20", "ink", 3.0)
    p.line("M12 112Q38 102 64 112Q90 122 116 112", "water", 6.0)
    p.el("path", "white", d="M26 64L102 64Q102 104 64 106Q26 104 26 64Z")
    p.el("path", "red", d="M26 64Q26 26 64 24Q102 26 102 64Z")
    p.el("rect", "sun", soft=True, x=58.0, y=12.0, width=12.0, height=16.0, rx=5.0, sw=3.0)
    p.highlight(46, 42, 12, 5)


def oxygen_tank(p):
    p.el("rect", "darkwood", x=44.0, y=8.0, width=40.0, height=10.0, rx=5.0)
    p.el("rect", "stone", x=54.0, y=16.0, width=20.0, height=16.0, rx=5.0)
    p.el("rect", "sky", x=36.0, y=30.0, width=56.0, height=90.0, rx=26.0)
    p.el("rect", "coral", soft=True, x=36.0, y=64.0, width=56.0, height=12.0, rx=3.0, sw=3.0)
    for x, y, r in ((104, 40, 7), (112, 24, 5), (100, 12, 4)):
        p.el("circle", "white", soft=True, cx=float(x), cy=float(y), r=float(r), sw=2.5)
    p.highlight(50, 44, 5, 12, rotate=0)


def ticket(p):
    p.el("path", "sun", d="M14 34L114 34L114 52Q104 52 104 64Q104 76 114 76L114 94L14 94L14 76Q24 76 24 64Q24 52 14 52Z")
    p.line("M44 42L44 50M44 60L44 68M44 78L44 86", "goldrim", 4.0)
    p.el("path", "coral", soft=True, d=star_path(78, 65, 16, 0.45), sw=3.0)


def slot_machine(p):
    p.line("M112 44L112 78", "stone", 6.0)
    p.el("circle", "coral", cx=112.0, cy=38.0, r=8.0)
    p.el("rect", "sun", x=26.0, y=16.0, width=68.0, height=20.0, rx=10.0)
    p.el("rect", "coral", x=12.0, y=28.0, width=96.0, height=84.0, rx=14.0)
    for k, (sym, col) in enumerate((("star", "sun"), ("heart", "coral"), ("bolt", "leaf"))):
        x = 22 + k * 28
        p.el("rect", "cream", soft=True, x=float(x), y=46.0, width=24.0, height=34.0, rx=5.0, sw=3.0)
        SYMBOLS[sym](p, x + 12, 63, 8, col)
    p.el("rect", "darkwood", soft=True, x=30.0, y=90.0, width=60.0, height=10.0, rx=5.0, sw=3.0)


def board_plate(top):
    """A board game's square: a rounded plate with its wooden side showing, in the dark wood so
    a count in white that overhangs it still reads."""
    def draw(p):
        p.el("rect", "darkwood", x=8.0, y=40.0, width=112.0, height=58.0, rx=22.0)
        p.el("rect", top, x=8.0, y=28.0, width=112.0, height=58.0, rx=22.0)
        p.highlight(40, 40, 16, 4, rotate=0)
    return draw


def shield(fill, crown):
    """The VIP mark: a rounded shield with a crown."""
    def draw(p):
        p.el("path", fill, d="M64 10Q90 22 112 20Q114 84 64 118Q14 84 16 20Q38 22 64 10Z")
        p.el("path", crown, soft=True, d="M38 76L34 44L52 58L64 36L76 58L94 44L90 76Z", sw=3.0)
        p.highlight(40, 32, 12, 5)
    return draw


def vip_goods(p):
    p.group("translate(64 70) scale(0.82) translate(-64 -64)", lambda: body_gift(p, 1, {"base": PALETTE["berry"], "rim": PALETTE["sun"]}))
    p.el("path", "sun", d="M44 32L40 12L54 22L64 6L74 22L88 12L84 32Z", sw=3.0)


def topiary(p):
    """The maze's plant: a clipped bush in a pot."""
    p.el("path", "coral", d="M38 92L90 92L84 122L44 122Z")
    p.el("rect", darker(PALETTE["coral"], 0.1), x=32.0, y=86.0, width=64.0, height=12.0, rx=5.0)
    p.el("rect", "darkwood", x=59.0, y=66.0, width=10.0, height=24.0, rx=4.0)
    for cx, cy, r in ((64, 52, 28), (44, 34, 16), (84, 34, 16), (64, 18, 14)):
        p.el("circle", "leaf", cx=float(cx), cy=float(cy), r=float(r))
    p.highlight(50, 44, 8, 4)


def snowflake(p):
    if p.shadow:
        return
    p.detail("circle", cx=64, cy=64, r=44, fill=PALETTE["sky"], opacity=0.3)
    for i in range(6):
        a = math.radians(i * 60)
        x, y = 64 + 46 * math.cos(a), 64 + 46 * math.sin(a)
        bx, by = 64 + 28 * math.cos(a), 64 + 28 * math.sin(a)
        d = "M64 64L%s %s" % (num(x), num(y))
        for s in (-1, 1):
            b = a + s * math.radians(40)
            d += "M%s %sL%s %s" % (num(bx), num(by), num(bx + 14 * math.cos(b)), num(by + 14 * math.sin(b)))
        p.line(d, "water", 9.0)
        p.line(d, "white", 5.0)


def sock(p):
    p.el("path", "coral", d="M42 20L84 20L84 70L104 84Q118 96 110 110Q100 122 86 114L50 94Q40 88 42 76Z")
    p.line("M42 46L84 46M42 58L84 58", "white", 5.0, 0.8)
    p.el("rect", "cream", x=38.0, y=8.0, width=50.0, height=18.0, rx=7.0)
    p.highlight(54, 70, 4, 10, rotate=0)


def egg(p):
    p.el("path", "cream", d="M64 10Q98 12 104 68Q106 116 64 118Q22 116 24 68Q30 12 64 10Z")
    for x, y, r in ((50, 50, 6), (80, 70, 5), (58, 92, 4)):
        p.detail("circle", cx=x, cy=y, r=r, fill=PALETTE["wood"], opacity=0.45)
    p.highlight(48, 36, 8, 14, rotate=-20)


def headband(p):
    p.el("path", "berry", d="M12 92Q10 28 64 26Q118 28 116 92L102 92Q102 42 64 40Q26 42 26 92Z")
    for dx in (-1, 1):
        p.el("path", "coral", d="M64 28L%s 8L%s 48Z" % (64 + dx * 26, 64 + dx * 26))
    p.el("circle", "sun", cx=64.0, cy=28.0, r=8.0)
    p.highlight(30, 54, 4, 10, rotate=-20)


def currencies(p):
    p.group("translate(-10 10) scale(0.85)", lambda: body_coin(p, 3, {"base": PALETTE["gold"], "rim": PALETTE["goldrim"]}))
    p.group("translate(80 18) scale(0.42)", lambda: body_gem(p, 1, GEM))


# The album of what the player has found: one picture for each group it lists.
ATLAS = {
    "atlas_12": sock, "atlas_14": egg, "atlas_13": headband,
    "atlas_16": lambda p: body_fish(p, 1, {"base": PALETTE["sky"], "rim": PALETTE["water"]}),
    "atlas_0": lambda p: body_barn(p, 1, {"base": PALETTE["coral"], "rim": PALETTE["darkwood"]}),
    "atlas_21": currencies,
    "atlas_26": lambda p: body_box(p, 1, {"base": PALETTE["wood"], "rim": PALETTE["darkwood"]}),
    "atlas_41": things.hammer,
}


def skin_look(roof):
    """One of a town building's first looks: the building on a card in that look's colour."""
    def draw(p):
        p.el("rect", "cream", x=16.0, y=6.0, width=96.0, height=116.0, rx=18.0)
        p.group("translate(64 66) scale(0.72) translate(-64 -64)",
                lambda: body_shop(p, 1, {"base": PALETTE.get(roof, roof), "rim": PALETTE["wood"]}))
    return draw


def lemon(p):
    p.el("path", "sun", d="M18 66Q16 56 26 52Q40 28 70 30Q100 32 108 56Q118 60 112 70Q104 98 70 100Q36 100 22 76Q16 74 18 66Z")
    p.el("path", "leaf", d="M70 30Q78 12 96 14Q92 30 70 30Z", sw=3.0)
    p.highlight(48, 50, 14, 6, rotate=-20)


def grapes(p):
    p.line("M64 26L70 8", "darkwood", 6.0)
    p.el("path", "leaf", d="M68 22Q84 6 104 14Q96 30 68 24Z", sw=3.0)
    for x, y in ((44, 40), (64, 36), (84, 40), (54, 60), (74, 60), (64, 82), (44, 62), (84, 62)):
        p.el("circle", "berry", cx=float(x), cy=float(y), r=13.0)
        p.highlight(x - 4, y - 5, 4, 2, 0.5)


# The shooter's five fruits by points, low to high.
FRUITS = [things.cherry, things.apple, things.pear, lemon, grapes]

# The things that make a set of game pieces read apart by shape (the tile game's kinds, the card
# duel's cards), in turn.
PIECES = [things.apple, things.pear, things.cherry, things.carrot, things.acorn, things.leaf, things.flower, things.bell,
          things.cup, things.umbrella, things.key, things.feather]


def rarity(level):
    """A caught fish's rarity: a cut badge in the rarity's colour with one star a step."""
    fill = ["stone", "leaf", "water", "berry", "sun"][level % 5]

    def draw(p):
        p.el("path", fill, d="M64 8L112 36L112 92L64 120L16 92L16 36Z")
        for k in range(level):
            x = 64 + (k - (level - 1) / 2) * 24
            p.el("path", "white", soft=True, d=star_path(x, 66, 12, 0.45), sw=2.5)
        p.highlight(40, 36, 12, 5)
    return draw


def christmas_tree(stage):
    """The Christmas tree as it grows, stage 1 to 3."""
    k = [0.72, 0.86, 1.0][stage - 1]

    def draw(p):
        p.group("translate(64 112) scale(%s) translate(-64 -112)" % num(k),
                lambda: body_tree(p, stage, {"base": PALETTE["leaf" if stage < 3 else "darkleaf"]}))
    return draw


# ---- wide pictures -----------------------------------------------------------------------------

def segment(fill, left, right):
    """A piece of a bar made of pieces: rounded where the bar ends."""
    def draw(p, w, h):
        s = min(p.stroke, h * 0.15)
        r = (h - 2 * s) / 2
        x0, x1, y0, y1 = s, w - s, s, h - s
        d = "M%s %s" % (num(x0 + (r if left else 0)), num(y0))
        d += "L%s %s" % (num(x1 - (r if right else 0)), num(y0))
        d += ("A%s %s 0 0 1 %s %s" % (num(r), num(r), num(x1 - r), num(y1))) if right else "L%s %s" % (num(x1), num(y1))
        d += "L%s %s" % (num(x0 + (r if left else 0)), num(y1))
        d += ("A%s %s 0 0 1 %s %sZ" % (num(r), num(r), num(x0 + r), num(y0))) if left else "L%s %sZ" % (num(x0), num(y0))
        p.el("path", fill, sw=s, d=d)
        p.detail("rect", x=h * 0.3, y=h * 0.22, width=max(1.0, w - h * 0.6), height=h * 0.16, rx=h * 0.08, fill="#FFFFFF", opacity=0.45)
    return draw


def ribbon(fill):
    """A banner with notched ends, over the top of a card."""
    def draw(p, w, h):
        s = p.stroke
        tail = min(w * 0.12, h * 0.9)
        deep = darker(PALETTE.get(fill, fill), 0.2)
        p.el("path", deep, d="M%s %sL%s %sL%s %sL%s %sL%s %sZ" % (num(s), num(h * 0.3), num(tail + s), num(h * 0.3), num(tail + s), num(h - s),
                                                                num(s), num(h - s), num(tail * 0.45 + s), num(h * 0.65)))
        p.el("path", deep, d="M%s %sL%s %sL%s %sL%s %sL%s %sZ" % (num(w - s), num(h * 0.3), num(w - tail - s), num(h * 0.3), num(w - tail - s),
                                                                num(h - s), num(w - s), num(h - s), num(w - tail * 0.45 - s), num(h * 0.65)))
        p.el("rect", fill, x=tail * 0.6, y=s, width=w - tail * 1.2, height=h * 0.78, rx=h * 0.2)
        p.detail("rect", x=tail * 0.6 + h * 0.2, y=s + h * 0.1, width=(w - tail * 1.2) * 0.6, height=h * 0.14, rx=h * 0.07, fill="#FFFFFF",
                 opacity=0.35)
    return draw


def tape(p, w, h):
    """A strip of sticky tape holding a card down: pale, half clear, with torn ends."""
    if p.shadow:
        return
    teeth = 4
    d = "M%s 0" % num(w * 0.06)
    for k in range(teeth + 1):
        d += "L%s %s" % (num(w * (0.06 if k % 2 == 0 else 0.0)), num(h * k / teeth))
    d += "L%s %s" % (num(w * 0.94), num(h))
    for k in range(teeth, -1, -1):
        d += "L%s %s" % (num(w * (0.94 if k % 2 == 0 else 1.0)), num(h * k / teeth))
    p.detail("path", d=d + "Z", fill=PALETTE["paper"], opacity=0.8, stroke=darker(PALETTE["paper"], 0.15), stroke_width=1.5)


def ground_shadow(p, w, h):
    p.detail("ellipse", cx=w / 2, cy=h / 2, rx=w / 2 - 1, ry=h / 2 - 1, fill="#000000", opacity=0.2)


def petals(p, w, h):
    """Blossom falling across the screen: pink petals, scattered the same way every time."""
    if p.shadow:
        return
    for k in range(36):
        x = (k * 733 % 1000) / 1000 * w
        y = (k * 389 % 1000) / 1000 * h
        a = k * 47 % 180
        r = 10 + k % 4 * 3
        p.detail("ellipse", cx=x, cy=y, rx=r, ry=r * 0.55, fill="#F6B3D0" if k % 3 else "#FBD3E4", opacity=0.85,
                 transform="rotate(%d %s %s)" % (a, num(x), num(y)))


def vortex(p, w, h):
    """A swirl pulling things in: arcs winding to the middle."""
    if p.shadow:
        return
    cx, cy = w / 2, h / 2
    for arm in range(4):
        d = []
        for t in range(0, 61):
            a = math.radians(arm * 90 + t * 6)
            r = (w / 2 - 8) * (1 - t / 66)
            d.append("%s %s" % (num(cx + r * math.cos(a)), num(cy + r * math.sin(a))))
        p.line("M" + "L".join(d), "lavender", w * 0.05, 0.55)
        p.line("M" + "L".join(d), "white", w * 0.015, 0.7)
    p.detail("circle", cx=cx, cy=cy, r=w * 0.08, fill="#FFFFFF", opacity=0.6)


SCENES = {"cake": ("#F9DDE8", "paper"), "garden": ("sky", "#B8DE8C"), "search": ("#C9B8EC", "#8E7BB8")}


def scene(event):
    """A start panel's picture: the event's own object, large, in its setting."""
    sky, ground = SCENES[event]

    def draw(p, w, h):
        s = p.stroke
        p.el("rect", sky, x=s, y=s, width=w - 2 * s, height=h - 2 * s, rx=32.0)
        if not p.shadow:
            p.detail("rect", x=s * 3, y=h * 0.7, width=w - 6 * s, height=h * 0.3 - 3 * s, rx=24, fill=PALETTE.get(ground, ground))
            for x, y, k in ((0.16, 0.22, 1.0), (0.8, 0.16, 0.8)):
                p.detail("ellipse", cx=w * x, cy=h * y, rx=w * 0.08 * k, ry=h * 0.05 * k, fill="#FFFFFF", opacity=0.8)
        k = h * 0.74 / 128
        stroke = p.stroke
        p.stroke = stroke / k
        p.group("translate(%s %s) scale(%s)" % (num(w / 2 - 64 * k), num(h * 0.53 - 64 * k), num(k)), lambda: EMBLEMS[event](p))
        p.stroke = stroke
        if not p.shadow:
            p.detail("rect", x=s * 2.5, y=s * 2.5, width=w - 5 * s, height=h - 5 * s, rx=28, fill="none", stroke=PALETTE["wood"],
                     stroke_width=max(2.0, s * 0.75), opacity=0.8)
    return draw


# The goose game's things to catch, one a kind: every everyday thing, then the fruits and the
# album's clothes, so no two kinds share an outline.
EVERYDAY = [things.THINGS[w] for w in ("acorn", "anchor", "apple", "basket", "bell", "book", "boot", "bottle", "brush", "cactus",
                                       "candle", "carrot", "chair", "cherry", "clock", "compass", "crown", "cup", "drum", "feather",
                                       "fish", "flower", "glove", "guitar", "hammer", "hat", "key", "kite", "ladder", "lantern",
                                       "leaf", "magnifier", "mask", "mug", "pear", "scarf", "shell", "spoon", "teapot", "umbrella")]
EVERYDAY += [lemon, grapes, sock, egg, headband]
