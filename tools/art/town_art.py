#!/usr/bin/env python3
"""Draws the town's pictures in the house style (docs/art.md) as SVG files under assets/.

What is drawn comes from the layout assets, so every sprite they name gets a picture at the
shape they give it:
  - the `WorldImage` of each build item template (assets/bundles/<section>/<id>_<skin>.json),
  - the `WorldImage` of each character's outfit model (assets/Role, assets/bundles/role),
  - the section grounds (assets/prefab/TownGround.json),
  - the dialogue portraits (the `Role` children of assets/panel/DialoguePanel.json),
  - the town's buttons (assets/prefab/Replacement.json and SignBoard.json).
A building's kind follows its mission's name in the language table.

Standard library only; the same assets give the same files. Run from anywhere:
    python3 tools/art/town_art.py
"""

import glob
import json
import os
import random

import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from style import INK, OUTLINE, PALETTE, SHADOW_OPACITY  # noqa: E402

# The house palette under the names these drawings use.
CREAM, PAPER, WOOD, DARK_WOOD = PALETTE["cream"], PALETTE["paper"], PALETTE["wood"], PALETTE["darkwood"]
LEAF, DARK_LEAF, SKY, WATER = PALETTE["leaf"], PALETTE["darkleaf"], PALETTE["sky"], PALETTE["water"]
CORAL, SUN, BERRY, LAVENDER = PALETTE["coral"], PALETTE["sun"], PALETTE["berry"], PALETTE["lavender"]
STONE, WHITE, GOLD_RIM = PALETTE["stone"], PALETTE["white"], PALETTE["goldrim"]

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")


# ---- colour and shape helpers -------------------------------------------------------------

def mix(a, b, t):
    pa = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    pb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(pa, pb))


def light(c, t=0.35):
    return mix(c, WHITE, t)


def dark(c, t=0.25):
    return mix(c, "#000000", t)


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


class Svg:
    """One picture: a view box, an outline width, and the shapes in drawing order."""

    def __init__(self, w, h, unit):
        self.w, self.h = w, h
        self.stroke = unit * 4 / 128  # 4 units on the 128 grid, about 3% of the picture
        self.shadow = (unit * 3 / 128, unit * 4 / 128)
        self.parts = []
        self.defs = []

    def add(self, text):
        self.parts.append(text)

    def outline_attrs(self, width=None):
        return 'stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
            OUTLINE, f(self.stroke if width is None else width))

    def gradient(self, name, top, bottom):
        self.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">'
                         '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
                         % (name, top, bottom))
        return "url(#%s)" % name

    def text(self):
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (
            self.w, self.h, self.w, self.h)
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return head + defs + "".join(self.parts) + "</svg>\n"

    # Shapes lit from the top left: soft shadow, body, a darker bottom-right, a lighter band
    # on the top left, then the outline over all.
    def box(self, x, y, w, h, r, color, outline=True):
        r = min(r, w / 2, h / 2)
        sx, sy = self.shadow
        self.add('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#000" fill-opacity="%s"/>'
                 % (f(x + sx), f(y + sy), f(w), f(h), f(r), SHADOW_OPACITY))
        self.add('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>' % (f(x), f(y), f(w), f(h), f(r), dark(color, 0.18)))
        self.add('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>'
                 % (f(x), f(y), f(w * 0.9), f(h * 0.88), f(r), color))
        band = min(w, h) * 0.16
        self.add('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>'
                 % (f(x + band * 0.6), f(y + band * 0.6), f(w * 0.55), f(band), f(band / 2), light(color, 0.4)))
        if outline:
            self.add('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="none" %s/>'
                     % (f(x), f(y), f(w), f(h), f(r), self.outline_attrs()))

    def ball(self, cx, cy, r, color, outline=True, shadow=True):
        sx, sy = self.shadow
        if shadow:
            self.add('<circle cx="%s" cy="%s" r="%s" fill="#000" fill-opacity="%s"/>' % (f(cx + sx), f(cy + sy), f(r), SHADOW_OPACITY))
        self.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx), f(cy), f(r), dark(color, 0.2)))
        self.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx - r * 0.1), f(cy - r * 0.1), f(r * 0.88), color))
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>'
                 % (f(cx - r * 0.38), f(cy - r * 0.42), f(r * 0.32), f(r * 0.2), light(color, 0.45)))
        if outline:
            self.add('<circle cx="%s" cy="%s" r="%s" fill="none" %s/>' % (f(cx), f(cy), f(r), self.outline_attrs()))

    def shape(self, d, color, outline=True, shadow=True):
        sx, sy = self.shadow
        if shadow:
            self.add('<path d="%s" transform="translate(%s %s)" fill="#000" fill-opacity="%s"/>' % (d, f(sx), f(sy), SHADOW_OPACITY))
        self.add('<path d="%s" fill="%s" %s/>' % (d, color, self.outline_attrs() if outline else ""))

    def plain(self, d, color, opacity=1.0):
        self.add('<path d="%s" fill="%s"%s/>' % (d, color, "" if opacity == 1 else ' fill-opacity="%s"' % opacity))

    def line(self, x1, y1, x2, y2, color=OUTLINE, width=None):
        self.add('<path d="M%s %sL%s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
                 % (f(x1), f(y1), f(x2), f(y2), color, f(self.stroke if width is None else width)))

    def ellipse(self, cx, cy, rx, ry, color, opacity=1.0, outline=False):
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s%s/>'
                 % (f(cx), f(cy), f(rx), f(ry), color, "" if opacity == 1 else ' fill-opacity="%s"' % opacity,
                    " " + self.outline_attrs() if outline else ""))

    def sparkle(self, cx, cy, r):
        d = "M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
            f(cx), f(cy - r), f(cx + r * 0.15), f(cy - r * 0.15), f(cx + r), f(cy),
            f(cx + r * 0.15), f(cy + r * 0.15), f(cx), f(cy + r), f(cx - r * 0.15), f(cy + r * 0.15), f(cx - r), f(cy),
            f(cx - r * 0.15), f(cy - r * 0.15), f(cx), f(cy - r))
        self.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (d, WHITE, SUN, f(self.stroke * 0.5)))


def roof(svg, x, y, w, h, color):
    """A rounded gable roof over [x, x + w], its eaves at y + h."""
    r = h * 0.18
    d = "M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (
        f(x + r), f(y + h), f(x - r * 0.6), f(y + h), f(x + r * 0.6), f(y + h - r * 1.2),
        f(x + w / 2 - r), f(y + r * 0.8), f(x + w / 2), f(y - r * 0.2), f(x + w / 2 + r), f(y + r * 0.8),
        f(x + w - r * 0.6), f(y + h - r * 1.2), f(x + w + r * 0.6), f(y + h), f(x + w - r), f(y + h))
    svg.shape(d, color)
    svg.plain("M%s %sL%s %sL%s %sZ" % (f(x + w * 0.22), f(y + h * 0.78), f(x + w / 2 - r), f(y + r * 1.3), f(x + w * 0.36), f(y + h * 0.78)),
              light(color, 0.35))


def window(svg, cx, cy, s, lit=False):
    svg.box(cx - s / 2, cy - s / 2, s, s, s * 0.3, SUN if lit else SKY)
    svg.line(cx, cy - s / 2 + svg.stroke, cx, cy + s / 2 - svg.stroke, OUTLINE, svg.stroke * 0.6)


def door(svg, cx, base, w, h, color):
    d = "M%s %sL%s %sQ%s %s %s %sQ%s %s %s %sL%s %sZ" % (
        f(cx - w / 2), f(base), f(cx - w / 2), f(base - h + w / 2), f(cx - w / 2), f(base - h), f(cx), f(base - h),
        f(cx + w / 2), f(base - h), f(cx + w / 2), f(base - h + w / 2), f(cx + w / 2), f(base))
    svg.shape(d, color, shadow=False)
    svg.ball(cx + w * 0.25, base - h * 0.45, w * 0.08, SUN, outline=False, shadow=False)


def tree(svg, cx, base, s, leaf=LEAF, fruit=None):
    svg.box(cx - s * 0.09, base - s * 0.5, s * 0.18, s * 0.5, s * 0.06, WOOD)
    svg.ball(cx, base - s * 0.72, s * 0.36, leaf)
    svg.ball(cx - s * 0.22, base - s * 0.55, s * 0.22, leaf, shadow=False)
    if fruit:
        for dx, dy in ((-0.12, -0.8), (0.14, -0.66), (0.02, -0.95)):
            svg.ball(cx + dx * s, base + dy * s, s * 0.06, fruit, outline=False, shadow=False)


def flowers(svg, x, base, w, colors, rnd):
    n = max(3, int(w / 14))
    for i in range(n):
        cx = x + w * (i + 0.5) / n + rnd.uniform(-2, 2)
        svg.line(cx, base, cx, base - 8, DARK_LEAF, svg.stroke * 0.6)
        svg.ball(cx, base - 10, 4.2, colors[i % len(colors)], outline=False, shadow=False)


# ---- build items -------------------------------------------------------------------------

# Skin looks: 0 is the ruined item waiting for its mission; 1 the plain built look; 2 and up
# the bought or won skins, each a step richer.
SKIN_COLORS = [STONE, CREAM, "#FFD9C9", "#E4DBF7"]
SKIN_ROOFS = [DARK_WOOD, CORAL, BERRY, LAVENDER]
SKIN_TRIMS = [STONE, WOOD, SUN, SUN]

KINDS = [  # (word in the mission's name, drawing)
    ("fountain", "fountain"), ("well", "well"), ("flower", "garden"), ("orchard", "orchard"),
    ("park", "garden"), ("lantern", "lamps"), ("bridge", "bridge"), ("pier", "bridge"),
    ("harbour", "harbour"), ("canal", "harbour"), ("square", "plaza"), ("gate", "gate"),
    ("market", "market"), ("bandstand", "pavilion"), ("gazebo", "pavilion"), ("windmill", "windmill"),
    ("clock", "tower"), ("lighthouse", "lighthouse"), ("greenhouse", "greenhouse"), ("chapel", "chapel"),
    ("boathouse", "house"), ("cottage", "house"), ("bakery", "house"), ("town hall", "hall"),
    ("library", "hall"), ("theatre", "hall"), ("manor", "hall"), ("school", "gate"),
    ("inn", "house"), ("cafe", "market"), ("stable", "house"),
]
# Items without a mission name: the extra sections' houses and the park pieces.
PARK_KINDS = {8001: "bench", 8002: "garden", 8003: "fountain", 8020: "pavilion"}
FILLER_KINDS = ["house", "house", "garden", "hall", "well", "lamps", "orchard", "market"]


def language_rows():
    rows = {}
    with open(os.path.join(ASSETS, "tables", "LanguageExcelData.csv"), encoding="utf-8") as f_:
        for line in f_.read().splitlines()[1:]:
            cells = line.split(",")
            if cells and cells[0].isdigit():
                rows[int(cells[0])] = cells[1].lower() if len(cells) > 1 else ""
    return rows


def kind_of(item_id, rows):
    if item_id in PARK_KINDS:
        return PARK_KINDS[item_id]
    name = rows.get(item_id, "") if 6001 <= item_id < 6100 else ""
    for word, kind in KINDS:
        if word in name:
            return kind
    return FILLER_KINDS[(item_id + item_id // 100) % len(FILLER_KINDS)]


def ruin(svg, w, h, rnd):
    """Rubble and planks where the item will stand."""
    base = h * 0.86
    for i in range(5):
        cx = w * (0.2 + 0.15 * i) + rnd.uniform(-4, 4)
        svg.ball(cx, base - rnd.uniform(6, 14), rnd.uniform(8, 14), mix(STONE, WOOD, rnd.uniform(0, 0.3)))
    svg.box(w * 0.22, base - 40, w * 0.5, 9, 4, WOOD)
    svg.box(w * 0.5, base - 54, 10, 44, 4, DARK_WOOD)
    svg.box(w * 0.32, base - 30, 12, 24, 4, STONE)


def ornaments(svg, skin, x, y, w):
    """Skins 2 and up carry flags and a gold trim; the last one a sparkle."""
    if skin < 2:
        return
    color = [None, None, CORAL, LAVENDER][min(skin, 3)]
    svg.line(x + w / 2, y, x + w / 2, y - 18)
    svg.shape("M%s %sL%s %sL%s %sZ" % (f(x + w / 2), f(y - 18), f(x + w / 2 + 14), f(y - 13), f(x + w / 2), f(y - 8)), color, shadow=False)
    if skin >= 3:
        svg.sparkle(x + w + 6, y + 6, 9)


def draw_house(svg, w, h, skin, rnd, tall=1.0, wide=0.56):
    base = h * 0.9
    bw, bh = w * wide, h * 0.42 * tall
    x = (w - bw) / 2
    svg.box(x, base - bh, bw, bh, 8, SKIN_COLORS[skin])
    roof(svg, x - 6, base - bh - h * 0.3, bw + 12, h * 0.32, SKIN_ROOFS[skin])
    door(svg, w / 2, base, bw * 0.2, bh * 0.55, SKIN_TRIMS[skin] if skin > 1 else DARK_WOOD)
    window(svg, x + bw * 0.2, base - bh * 0.55, bw * 0.17, skin > 1)
    window(svg, x + bw * 0.8, base - bh * 0.55, bw * 0.17, skin > 1)
    if skin >= 2:
        svg.box(x + bw * 0.1, base - bh * 0.34, bw * 0.2, 6, 3, LEAF)
        flowers(svg, x + bw * 0.1, base - bh * 0.34, bw * 0.2, [BERRY, SUN], rnd)
    ornaments(svg, skin, x - 6, base - bh - h * 0.3, bw + 12)


def draw_hall(svg, w, h, skin, rnd):
    base = h * 0.9
    bw, bh = w * 0.7, h * 0.46
    x = (w - bw) / 2
    svg.box(x, base - bh, bw, bh, 8, SKIN_COLORS[skin])
    svg.box(x - 4, base - bh - 12, bw + 8, 14, 6, SKIN_ROOFS[skin])
    for i in range(4):
        svg.box(x + bw * (0.1 + 0.22 * i), base - bh + 8, bw * 0.08, bh - 12, 3, light(SKIN_COLORS[skin], 0.5))
    door(svg, w / 2, base, bw * 0.14, bh * 0.5, DARK_WOOD if skin < 2 else SKIN_TRIMS[skin])
    svg.ball(w / 2, base - bh - 22, 10, SUN if skin else STONE)
    ornaments(svg, skin, x - 4, base - bh - 12, bw + 8)


def draw_chapel(svg, w, h, skin, rnd):
    draw_house(svg, w, h, skin, rnd, tall=1.1, wide=0.46)
    svg.box(w * 0.66, h * 0.2, 18, h * 0.42, 6, SKIN_COLORS[skin])
    roof(svg, w * 0.66 - 4, h * 0.06, 26, 20, SKIN_ROOFS[skin])


def draw_tower(svg, w, h, skin, rnd, stripes=False, lamp=False):
    base = h * 0.92
    bw = w * 0.22
    x = (w - bw) / 2
    svg.box(x, h * 0.3, bw, base - h * 0.3, 10, SKIN_COLORS[skin] if not stripes else WHITE)
    if stripes:
        for i in range(2):
            svg.box(x + 1, h * (0.45 + 0.2 * i), bw - 2, 10, 3, CORAL if skin else STONE, outline=False)
    roof(svg, x - 8, h * 0.05, bw + 16, h * 0.26, SKIN_ROOFS[skin])
    if lamp:
        svg.ball(w / 2, h * 0.3, 9, SUN if skin else STONE)
    else:
        svg.ball(w / 2, h * 0.42, bw * 0.32, WHITE)
        svg.line(w / 2, h * 0.42, w / 2, h * 0.42 - bw * 0.2)
        svg.line(w / 2, h * 0.42, w / 2 + bw * 0.16, h * 0.42)
    door(svg, w / 2, base, bw * 0.4, h * 0.18, DARK_WOOD)
    ornaments(svg, skin, x - 8, h * 0.05, bw + 16)


def draw_windmill(svg, w, h, skin, rnd):
    draw_tower(svg, w, h, skin, rnd)
    cx, cy = w / 2, h * 0.34
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        svg.shape("M%s %sL%s %sL%s %sZ" % (f(cx), f(cy), f(cx + dx * 40 - dy * 8), f(cy + dy * 40 + dx * 8), f(cx + dx * 40), f(cy + dy * 40)),
                  PAPER if skin else STONE, shadow=False)
    svg.ball(cx, cy, 6, DARK_WOOD, shadow=False)


def water(svg, x, y, w, h):
    svg.box(x, y, w, h, h / 2, WATER)
    for i in range(3):
        cx = x + w * (0.25 + 0.25 * i)
        svg.line(cx - 6, y + h * 0.45, cx + 6, y + h * 0.45, light(WATER, 0.5), svg.stroke * 0.7)


def draw_fountain(svg, w, h, skin, rnd):
    base = h * 0.9
    svg.box(w * 0.2, base - 26, w * 0.6, 26, 12, SKIN_COLORS[skin] if skin else STONE)
    if skin:
        water(svg, w * 0.25, base - 24, w * 0.5, 10)
        svg.box(w / 2 - 6, base - 58, 12, 36, 5, SKIN_COLORS[skin])
        svg.ball(w / 2, base - 64, 10, SKY)
        for dx in (-1, 1):
            svg.add('<path d="M%s %sQ%s %s %s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
                    % (f(w / 2), f(base - 70), f(w / 2 + dx * 26), f(base - 84), f(w / 2 + dx * 34), f(base - 30), SKY, f(svg.stroke * 1.2)))
    else:
        svg.box(w / 2 - 6, base - 44, 12, 20, 5, STONE)
    ornaments(svg, skin, w * 0.2, base - 26, w * 0.6)


def draw_well(svg, w, h, skin, rnd):
    base = h * 0.9
    svg.box(w * 0.33, base - 32, w * 0.34, 32, 10, STONE if skin < 2 else SKIN_COLORS[skin])
    svg.box(w * 0.34, base - 76, 8, 46, 4, WOOD)
    svg.box(w * 0.66 - 8, base - 76, 8, 46, 4, WOOD)
    roof(svg, w * 0.28, base - 100, w * 0.44, 28, SKIN_ROOFS[skin])
    svg.box(w / 2 - 8, base - 56, 16, 14, 4, DARK_WOOD if skin else STONE)
    ornaments(svg, skin, w * 0.28, base - 100, w * 0.44)


def draw_garden(svg, w, h, skin, rnd, trees=False):
    base = h * 0.9
    svg.box(w * 0.12, base - 24, w * 0.76, 24, 10, WOOD if skin else STONE)
    svg.box(w * 0.15, base - 30, w * 0.7, 10, 5, DARK_LEAF if skin else dark(STONE))
    if trees:
        for i, cx in enumerate((0.28, 0.5, 0.72)):
            tree(svg, w * cx, base - 22, 44 + 6 * (i % 2), LEAF if skin else STONE, [None, CORAL, SUN, BERRY][min(skin, 3)])
    elif skin:
        flowers(svg, w * 0.15, base - 30, w * 0.7, [[CORAL, SUN], [CORAL, SUN], [BERRY, SUN, WHITE], [LAVENDER, BERRY, WHITE]][skin], rnd)
    ornaments(svg, skin, w * 0.12, base - 24, w * 0.76)


def draw_lamps(svg, w, h, skin, rnd):
    base = h * 0.92
    for cx in (0.3, 0.7):
        svg.box(w * cx - 4, base - 80, 8, 80, 4, DARK_WOOD if skin < 2 else INK)
        svg.ball(w * cx, base - 86, 11, SUN if skin else STONE)
    if skin:
        svg.add('<path d="M%s %sQ%s %s %s %s" fill="none" %s/>' % (f(w * 0.3), f(base - 74), f(w / 2), f(base - 56), f(w * 0.7), f(base - 74), svg.outline_attrs()))
        for i in range(3):
            svg.ball(w * (0.4 + 0.1 * i), base - 64 + (i % 2) * 3, 4.5, [CORAL, SUN, BERRY, LAVENDER][(i + skin) % 4], outline=False, shadow=False)
    ornaments(svg, skin, w * 0.3, base - 98, w * 0.4)


def draw_bridge(svg, w, h, skin, rnd):
    base = h * 0.9
    water(svg, w * 0.06, base - 20, w * 0.88, 20)
    d = "M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (
        f(w * 0.1), f(base - 18), f(w / 2), f(base - 70), f(w * 0.9), f(base - 18), f(w * 0.9), f(base - 6),
        f(w / 2), f(base - 56), f(w * 0.1), f(base - 6))
    svg.shape(d, WOOD if skin else STONE)
    if skin:
        for i in range(5):
            x = w * (0.22 + 0.14 * i)
            top = base - 18 - 52 * (1 - ((x - w / 2) / (w * 0.4)) ** 2) * 0.75
            svg.line(x, top, x, top - 14, DARK_WOOD)
    ornaments(svg, skin, w * 0.1, base - 70, w * 0.8)


def draw_harbour(svg, w, h, skin, rnd):
    base = h * 0.9
    water(svg, w * 0.04, base - 34, w * 0.92, 34)
    svg.box(w * 0.08, base - 48, w * 0.3, 16, 6, WOOD if skin else STONE)
    if skin:
        hull = "M%s %sL%s %sQ%s %s %s %sQ%s %s %s %sZ" % (
            f(w * 0.5), f(base - 30), f(w * 0.86), f(base - 30), f(w * 0.84), f(base - 14), f(w * 0.74), f(base - 12),
            f(w * 0.56), f(base - 12), f(w * 0.5), f(base - 30))
        svg.shape(hull, SKIN_ROOFS[skin])
        svg.line(w * 0.68, base - 30, w * 0.68, base - 78)
        svg.shape("M%s %sL%s %sL%s %sZ" % (f(w * 0.69), f(base - 76), f(w * 0.83), f(base - 36), f(w * 0.69), f(base - 36)), WHITE, shadow=False)
    ornaments(svg, skin, w * 0.08, base - 48, w * 0.3)


def draw_plaza(svg, w, h, skin, rnd):
    base = h * 0.9
    svg.ellipse(w / 2, base - 18, w * 0.42, 20, PAPER if skin else STONE, outline=True)
    for i in range(6):
        svg.ellipse(w * (0.22 + 0.11 * i), base - 18 + (6 if i % 2 else -6), 8, 4, dark(PAPER, 0.12))
    if skin:
        svg.box(w / 2 - 5, base - 70, 10, 52, 4, DARK_WOOD)
        svg.ball(w / 2, base - 76, 10, SUN)
        tree(svg, w * 0.2, base - 18, 40)
        tree(svg, w * 0.8, base - 18, 40)
    ornaments(svg, skin, w * 0.3, base - 30, w * 0.4)


def draw_gate(svg, w, h, skin, rnd):
    base = h * 0.92
    for cx in (0.28, 0.72):
        svg.box(w * cx - 9, base - 72, 18, 72, 6, SKIN_COLORS[skin] if skin else STONE)
        svg.ball(w * cx, base - 78, 9, SKIN_ROOFS[skin])
    if skin:
        svg.add('<path d="M%s %sQ%s %s %s %s" fill="none" %s/>' % (f(w * 0.3), f(base - 60), f(w / 2), f(base - 84), f(w * 0.7), f(base - 60), svg.outline_attrs(svg.stroke * 1.4)))
        for i in range(5):
            x = w * (0.36 + 0.07 * i)
            svg.line(x, base - 4, x, base - 50, INK if skin > 1 else DARK_WOOD)
    ornaments(svg, skin, w * 0.3, base - 84, w * 0.4)


def draw_market(svg, w, h, skin, rnd):
    base = h * 0.9
    svg.box(w * 0.2, base - 36, w * 0.6, 36, 6, WOOD if skin else STONE)
    svg.box(w * 0.23, base - 82, 7, 48, 3, DARK_WOOD)
    svg.box(w * 0.77 - 7, base - 82, 7, 48, 3, DARK_WOOD)
    if skin:
        stripe = SKIN_ROOFS[skin]
        for i in range(5):
            svg.box(w * (0.17 + 0.134 * i), base - 98, w * 0.134, 24, 8, stripe if i % 2 == 0 else WHITE)
        for i in range(4):
            svg.ball(w * (0.3 + 0.13 * i), base - 42, 7, [CORAL, SUN, LEAF, BERRY][(i + skin) % 4], shadow=False)
    ornaments(svg, skin, w * 0.17, base - 98, w * 0.67)


def draw_pavilion(svg, w, h, skin, rnd):
    base = h * 0.92
    svg.box(w * 0.18, base - 14, w * 0.64, 14, 6, PAPER if skin else STONE)
    for cx in (0.24, 0.5, 0.76):
        svg.box(w * cx - 4, base - 64, 8, 52, 3, WHITE if skin else STONE)
    d = "M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        f(w * 0.12), f(base - 60), f(w * 0.3), f(base - 76), f(w / 2), f(base - 110), f(w * 0.7), f(base - 76), f(w * 0.88), f(base - 60))
    svg.shape(d, SKIN_ROOFS[skin])
    ornaments(svg, skin, w * 0.12, base - 110, w * 0.76)


def draw_greenhouse(svg, w, h, skin, rnd):
    base = h * 0.9
    d = "M%s %sL%s %sQ%s %s %s %sL%s %sZ" % (f(w * 0.2), f(base), f(w * 0.2), f(base - 44), f(w / 2), f(base - 100), f(w * 0.8), f(base - 44), f(w * 0.8), f(base))
    svg.shape(d, light(SKY, 0.3) if skin else STONE)
    for x in (0.35, 0.5, 0.65):
        svg.line(w * x, base, w * x, base - 44 - (40 if x == 0.5 else 24), WHITE, svg.stroke * 0.8)
    if skin:
        svg.box(w * 0.24, base - 18, w * 0.52, 14, 5, WOOD)
        flowers(svg, w * 0.26, base - 18, w * 0.48, [CORAL, SUN, BERRY][: 1 + skin], rnd)
    ornaments(svg, skin, w * 0.2, base - 100, w * 0.6)


def draw_bench(svg, w, h, skin, rnd):
    base = h * 0.9
    color = [STONE, WOOD, CORAL, LAVENDER][min(skin, 3)]
    svg.box(w * 0.22, base - 56, w * 0.56, 14, 6, color)
    svg.box(w * 0.2, base - 36, w * 0.6, 12, 6, color)
    for cx in (0.27, 0.73):
        svg.box(w * cx - 4, base - 26, 8, 26, 3, DARK_WOOD)
    tree(svg, w * 0.12, base, 46)
    if skin >= 2:
        flowers(svg, w * 0.8, base, w * 0.16, [BERRY, SUN], rnd)
    ornaments(svg, skin, w * 0.22, base - 56, w * 0.56)


BUILD_DRAWINGS = {
    "house": draw_house, "hall": draw_hall, "chapel": draw_chapel, "tower": draw_tower,
    "lighthouse": lambda svg, w, h, s, r: draw_tower(svg, w, h, s, r, stripes=True, lamp=True),
    "windmill": draw_windmill, "fountain": draw_fountain, "well": draw_well, "garden": draw_garden,
    "orchard": lambda svg, w, h, s, r: draw_garden(svg, w, h, s, r, trees=True),
    "lamps": draw_lamps, "bridge": draw_bridge, "harbour": draw_harbour, "plaza": draw_plaza,
    "gate": draw_gate, "market": draw_market, "pavilion": draw_pavilion, "greenhouse": draw_greenhouse,
    "bench": draw_bench,
}


def build_item(name, size, rows):
    item_id, skin = (int(x) for x in name.split("_"))
    w, h = 64 * size[0] / size[1] * 2, 128
    svg = Svg(round(w), h, h)
    rnd = random.Random(name)
    svg.ellipse(w / 2, h * 0.9, w * 0.4, h * 0.06, "#000", SHADOW_OPACITY)
    if skin == 0:
        ruin(svg, w, h, rnd)
    else:
        BUILD_DRAWINGS[kind_of(item_id, rows)](svg, w, h, min(skin, 3), rnd)
    return svg


# ---- characters --------------------------------------------------------------------------

# One look per character: skin, hair, clothes, an accent and what it wears on its head.
LOOKS = {
    "Queen": ("#F6D2B8", SUN, BERRY, SUN, "crown"), "Feier": ("#F3C9A5", DARK_WOOD, LEAF, CREAM, "bun"),
    "Jacob": ("#E9B48C", INK, WATER, SUN, "cap"), "Paul": ("#D9A07A", OUTLINE, WOOD, LEAF, "short"),
    "William": ("#F6D2B8", STONE, LAVENDER, WHITE, "bald"), "Mistress": ("#F3C9A5", BERRY, CORAL, CREAM, "long"),
    "Esme": ("#E9B48C", CORAL, SKY, SUN, "long"), "Pete": ("#F6D2B8", WOOD, CORAL, WATER, "cap"),
    "Anna": ("#F3C9A5", SUN, LEAF, CORAL, "bun"), "Bailey": ("#C98F6A", OUTLINE, SUN, BERRY, "short"),
    "Bao": ("#F3D1A8", INK, CORAL, SUN, "short"), "Cahors": ("#E9B48C", DARK_WOOD, DARK_LEAF, SUN, "hat"),
    "Chef": ("#F6D2B8", WOOD, WHITE, CORAL, "chef"), "Lydia": ("#F3C9A5", LAVENDER, BERRY, SUN, "long"),
    "Cooper": ("#D9A07A", CORAL, WATER, WOOD, "cap"), "BadCop": ("#E9B48C", OUTLINE, INK, SUN, "police"),
    "Hooligan": ("#F3C9A5", DARK_LEAF, STONE, CORAL, "spiky"), "Brixley": ("#C98F6A", STONE, WOOD, SKY, "hat"),
    "Zoya": ("#F6D2B8", OUTLINE, LAVENDER, SUN, "long"), "Eric": ("#E9B48C", SUN, DARK_LEAF, CREAM, "short"),
    "Jack": ("#F3C9A5", WOOD, SKY, CORAL, "cap"), "Passerby": ("#D9A07A", STONE, STONE, PAPER, "short"),
    "Olivia": ("#F3C9A5", CORAL, SUN, LEAF, "bun"),
}
OUTFIT_SHIFT = [None, CORAL, LAVENDER, SKY]  # later outfits take these clothes


def head(svg, cx, cy, r, look):
    skin, hair, _, accent, style = look
    if style == "long":
        # Behind the head, falling at its back (the face looks right).
        svg.box(cx - r * 1.15, cy - r * 0.6, r * 1.5, r * 1.75, r * 0.6, hair)
    svg.ball(cx, cy, r, skin)
    if style in ("short", "spiky", "long", "bun", "police", "cap", "hat", "chef", "crown"):
        d = "M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
            f(cx - r * 0.98), f(cy - r * 0.05), f(cx - r * 1.0), f(cy - r * 1.05), f(cx), f(cy - r * 1.02),
            f(cx + r * 1.0), f(cy - r * 1.05), f(cx + r * 0.98), f(cy - r * 0.25), f(cx + r * 0.1), f(cy - r * 0.55),
            f(cx - r * 0.98), f(cy - r * 0.05))
        svg.shape(d, hair, shadow=False)
    if style == "spiky":
        for i in range(3):
            x = cx - r * 0.5 + r * 0.5 * i
            svg.shape("M%s %sQ%s %s %s %sZ" % (f(x - r * 0.22), f(cy - r * 0.8), f(x), f(cy - r * 1.5), f(x + r * 0.22), f(cy - r * 0.8)), hair, shadow=False)
    if style == "bun":
        svg.ball(cx - r * 0.55, cy - r * 0.95, r * 0.38, hair, shadow=False)
    if style == "crown":
        d = "M%s %sL%s %sL%s %sL%s %sL%s %sL%s %sZ" % (
            f(cx - r * 0.55), f(cy - r * 0.8), f(cx - r * 0.6), f(cy - r * 1.45), f(cx - r * 0.2), f(cy - r * 1.1),
            f(cx + r * 0.15), f(cy - r * 1.5), f(cx + r * 0.5), f(cy - r * 1.1), f(cx + r * 0.55), f(cy - r * 0.8))
        svg.shape(d, SUN, shadow=False)
    if style in ("cap", "police"):
        color = INK if style == "police" else accent
        svg.shape("M%s %sQ%s %s %s %sL%s %sZ" % (f(cx - r * 0.95), f(cy - r * 0.45), f(cx), f(cy - r * 1.6), f(cx + r * 0.95), f(cy - r * 0.45),
                                                  f(cx + r * 1.45), f(cy - r * 0.35)), color, shadow=False)
        if style == "police":
            svg.ball(cx + r * 0.1, cy - r * 0.8, r * 0.16, SUN, outline=False, shadow=False)
    if style == "hat":
        svg.box(cx - r * 1.2, cy - r * 0.85, r * 2.4, r * 0.3, r * 0.15, accent)
        svg.box(cx - r * 0.7, cy - r * 1.5, r * 1.4, r * 0.75, r * 0.3, accent)
    if style == "chef":
        svg.box(cx - r * 0.75, cy - r * 1.1, r * 1.5, r * 0.5, r * 0.2, WHITE)
        for dx in (-0.45, 0, 0.45):
            svg.ball(cx + dx * r, cy - r * 1.35, r * 0.42, WHITE, shadow=False)
    # The face looks right: eye and cheek on the right half, a small nose at the right edge.
    svg.ellipse(cx + r * 0.42, cy + r * 0.02, r * 0.1, r * 0.14, OUTLINE)
    svg.ellipse(cx + r * 0.05, cy + r * 0.04, r * 0.09, r * 0.13, OUTLINE)
    svg.ellipse(cx + r * 0.55, cy + r * 0.35, r * 0.16, r * 0.09, CORAL, 0.55)
    svg.add('<path d="M%s %sQ%s %s %s %s" fill="none" %s/>' % (f(cx + r * 0.18), f(cy + r * 0.5), f(cx + r * 0.38), f(cy + r * 0.64), f(cx + r * 0.56), f(cy + r * 0.46), svg.outline_attrs(svg.stroke * 0.7)))


def body(svg, cx, top, w, h, clothes, accent):
    svg.box(cx - w / 2, top, w, h, w * 0.48, clothes)
    svg.box(cx - w * 0.12, top + h * 0.12, w * 0.24, h * 0.32, w * 0.1, accent, outline=False)


def animal(svg, cx, cy, r, kind, portrait=False):
    fur = SUN if kind == "Cat" else STONE
    if kind == "Cat":
        for dx in (-0.6, 0.5):
            svg.shape("M%s %sL%s %sL%s %sZ" % (f(cx + (dx - 0.25) * r), f(cy - r * 0.6), f(cx + (dx + 0.05) * r), f(cy - r * 1.35), f(cx + (dx + 0.35) * r), f(cy - r * 0.6)), fur, shadow=False)
    else:
        for dx in (-0.45, 0.25):
            svg.box(cx + dx * r, cy - r * 1.7, r * 0.32, r * 1.1, r * 0.16, fur)
    svg.ball(cx, cy, r, fur)
    if kind == "Donkey":
        svg.ellipse(cx + r * 0.55, cy + r * 0.35, r * 0.55, r * 0.42, CREAM, outline=True)
        svg.ellipse(cx + r * 0.8, cy + r * 0.3, r * 0.06, r * 0.08, OUTLINE)
    else:
        svg.ellipse(cx + r * 0.62, cy + r * 0.2, r * 0.1, r * 0.07, CORAL)
        for dy in (0.22, 0.38):
            svg.line(cx + r * 0.7, cy + r * dy, cx + r * 1.15, cy + r * (dy + 0.05), OUTLINE, svg.stroke * 0.5)
    svg.ellipse(cx + r * 0.3, cy - r * 0.12, r * 0.1, r * 0.15, OUTLINE)


def figure(name, index):
    """A standing figure, 2 by 3 units, facing right."""
    svg = Svg(128, 192, 128)
    svg.ellipse(64, 184, 40, 7, "#000", SHADOW_OPACITY)
    if name in ("Cat", "Donkey"):
        fur = SUN if name == "Cat" else STONE
        svg.box(22, 112, 84, 56, 28, fur)
        for x in (30, 84):
            svg.box(x, 150, 14, 32, 7, dark(fur, 0.1))
        animal(svg, 92, 96, 30, name)
        return svg
    look = LOOKS[name]
    clothes = OUTFIT_SHIFT[index] if index else look[2]
    for x in (46, 70):
        svg.box(x, 150, 14, 34, 7, INK)
    body(svg, 64, 88, 60, 72, clothes, look[3])
    svg.box(86, 100, 14, 44, 7, clothes)
    head(svg, 64, 56, 32, look)
    if index:
        svg.sparkle(104, 30, 10)
    return svg


def portrait(name):
    """Head and shoulders on 256 by 256, facing right."""
    svg = Svg(256, 256, 256)
    if name == "Phone":
        svg.box(78, 28, 100, 200, 26, INK)
        svg.box(90, 50, 76, 140, 12, SKY, outline=False)
        svg.ball(128, 208, 9, STONE, shadow=False)
        svg.sparkle(196, 44, 16)
        return svg
    if name in ("Cat", "Donkey"):
        fur = SUN if name == "Cat" else STONE
        svg.box(40, 170, 176, 120, 60, fur)
        animal(svg, 128, 120, 70, name, portrait=True)
        return svg
    look = LOOKS[name]
    svg.box(36, 176, 184, 120, 70, look[2])
    svg.box(112, 186, 32, 60, 14, look[3], outline=False)
    head(svg, 128, 110, 70, look)
    return svg


# ---- ground ------------------------------------------------------------------------------

# One flavour per section: grass tone, path colour, flower colours and whether it meets water.
def ground_flavour(name):
    if name == "scene":
        return (LEAF, PAPER, [CORAL, SUN], "shore")
    if name == "park":
        return (mix(LEAF, SUN, 0.15), PAPER, [BERRY, LAVENDER, SUN], "pond")
    tones = [LEAF, mix(LEAF, DARK_LEAF, 0.25), mix(LEAF, SUN, 0.2), mix(LEAF, SKY, 0.15)]
    paths = [PAPER, "#EFD9AE", mix(PAPER, STONE, 0.35)]
    flowers_ = [[CORAL, SUN], [BERRY, WHITE], [LAVENDER, SUN], [SUN, WHITE]]
    i = sum(ord(c) for c in name)
    return (tones[i % 4], paths[i % 3], flowers_[i % 4], "stream" if i % 5 == 0 else "")


# The tiles behind the sections: one flat colour to the edge, so neighbours meet without a seam,
# with a few marks kept off the edges.
def ground_tile(name, size):
    unit = 32
    w, h = round(size[0] * unit), round(size[1] * unit)
    svg = Svg(w, h, 128)
    rnd = random.Random(name)
    if name == "river":
        svg.add('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (w, h, WATER))
        for _ in range(9):
            x, y = rnd.uniform(w * 0.1, w * 0.8), rnd.uniform(h * 0.1, h * 0.9)
            svg.add('<path d="M%s %sq%s %s %s 0" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round" opacity="0.5"/>'
                    % (f(x), f(y), f(w * 0.03), f(-h * 0.02), f(w * 0.06), light(WATER, 0.4)))
        return svg
    svg.add('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (w, h, LEAF))
    for _ in range(14):
        x, y = rnd.uniform(w * 0.06, w * 0.94), rnd.uniform(h * 0.06, h * 0.94)
        svg.add('<path d="M%s %sQ%s %s %s %sQ%s %s %s %s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
                % (f(x - 5), f(y), f(x - 3), f(y - 8), f(x), f(y - 10), f(x + 3), f(y - 8), f(x + 5), f(y), DARK_LEAF))
    return svg


def ground(name, size):
    if name in ("meadow", "river"):
        return ground_tile(name, size)
    unit = 32
    w, h = round(size[0] * unit), round(size[1] * unit)
    svg = Svg(w, h, 128)
    grass, path, petals, edge = ground_flavour(name)
    rnd = random.Random(name)
    svg.add('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (w, h, svg.gradient("g", light(grass, 0.12), dark(grass, 0.08))))
    if edge == "shore":
        svg.add('<path d="M0 %sQ%s %s %s %sL%s %sL0 %sZ" fill="%s"/>' % (f(h * 0.86), f(w / 2), f(h * 0.8), w, f(h * 0.86), w, h, h, PAPER))
        svg.add('<rect x="0" y="%s" width="%d" height="%s" fill="%s"/>' % (f(h * 0.93), w, f(h * 0.07), WATER))
    # The path runs along the section, a little below the middle, with a darker edge below.
    svg.add('<rect x="0" y="%s" width="%d" height="%s" rx="%s" fill="%s"/>' % (f(h * 0.62), w, f(h * 0.16), f(h * 0.08), dark(path, 0.1)))
    svg.add('<rect x="0" y="%s" width="%d" height="%s" rx="%s" fill="%s"/>' % (f(h * 0.6), w, f(h * 0.14), f(h * 0.07), path))
    for x in range(0, w, 48):
        svg.ellipse(x + rnd.uniform(8, 40), h * 0.67, 7, 3, dark(path, 0.08))
    if edge in ("stream", "pond"):
        x0 = w * (0.8 if edge == "stream" else 0.1)
        svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" %s/>' % (f(x0 + 40), f(h * 0.3), f(min(90, w * 0.1)), f(h * 0.12), WATER, svg.outline_attrs()))
    # Grass tufts and flowers scattered, trees along the back edge.
    for _ in range(max(4, w // 60)):
        x, y = rnd.uniform(0, w), rnd.uniform(h * 0.05, h * 0.55)
        svg.add('<path d="M%s %sQ%s %s %s %sQ%s %s %s %s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
                % (f(x - 5), f(y), f(x - 3), f(y - 8), f(x), f(y - 10), f(x + 3), f(y - 8), f(x + 5), f(y), DARK_LEAF))
    for _ in range(max(3, w // 90)):
        x, y = rnd.uniform(0, w), rnd.uniform(h * 0.1, h * 0.55)
        svg.ball(x, y, 4, rnd.choice(petals), outline=False, shadow=False)
    trees = max(2, w // 220)
    for i in range(trees):
        x = w * (i + 0.5) / trees + rnd.uniform(-30, 30)
        tree(svg, x, h * 0.42, 64 + rnd.uniform(-8, 10), rnd.choice([LEAF, DARK_LEAF, mix(LEAF, SUN, 0.2)]))
    return svg


# ---- what the assets name ----------------------------------------------------------------

def load(path):
    with open(path, encoding="utf-8") as f_:
        return json.load(f_)


def world_images(tree_, out):
    for c in tree_.get("components", []):
        if c.get("type") == "WorldImage":
            out.append((c["sprite"], c.get("size", [1, 1])))
    for child in tree_.get("children", []):
        world_images(child, out)
    return out


# The guide's pictures by tutorial stretch (the Queen leads the first steps), and the avatars
# in the order of the game's characters.
GUIDE_ROLES = {"icon/guide_role_0": "Queen", "icon/guide_role_0_1": "Queen", "icon/guide_role_0_2": "Queen",
               "icon/guide_role_200": "Feier"}
# Avatar frames: a ring in one colour each, with a sparkle on the event ones.
FRAMES = (SUN, SKY, LEAF, CORAL, LAVENDER, BERRY)


def frame(index):
    """A ring around an avatar, 256 by 256, open in the middle."""
    svg = Svg(256, 256, 256)
    colour = FRAMES[index % len(FRAMES)]
    for stroke, width in ((OUTLINE, 30), (colour, 20)):
        svg.add('<circle cx="128" cy="128" r="108" fill="none" stroke="%s" stroke-width="%s"/>' % (stroke, f(width)))
    if index >= 4:
        svg.sparkle(206, 46, 18)
    return svg


# The avatars of the head pictures 0 to 20: the player chooses among the first; rivals draw any.
AVATARS = ("Queen", "Feier", "Jacob", "Paul", "William", "Mistress", "Esme", "Donkey", "Pete", "Anna", "Bailey", "Bao",
           "Cahors", "Chef", "Lydia", "Cooper", "Brixley", "Zoya", "Eric", "Jack", "Olivia",
           # The pushing game's robot draws any of 25 heads.
           "BadCop", "Hooligan", "Passerby", "Cat")


def outfit_button(size):
    """The outfit button over a tapped character: a round sun button with a coral shirt."""
    svg = Svg(128, round(128 * size[1] / size[0]), 128)
    svg.ball(64, 64, 54, SUN)
    shirt = "M40 46L54 38Q64 46 74 38L88 46L96 62L84 68L82 92L46 92L44 68L32 62Z"
    svg.shape(shirt, CORAL, shadow=False)
    svg.plain("M46 50L54 44Q64 50 70 45L60 56Z", light(CORAL, 0.4))
    svg.sparkle(98, 30, 12)
    return svg


def sign_board(size):
    """The sign-in board: a wooden board on a post, a calendar page with a tick pinned to it."""
    w, h = 128, round(128 * size[1] / size[0])
    svg = Svg(w, h, 128)
    svg.ellipse(64, h - 6, 34, 5, "#000", SHADOW_OPACITY)
    svg.box(56, h * 0.45, 16, h * 0.53, 6, DARK_WOOD)
    svg.box(10, 10, 108, 84, 14, WOOD)
    svg.box(30, 20, 68, 64, 8, CREAM)
    svg.box(30, 20, 68, 16, 6, CORAL, outline=False)
    for x in (44, 84):
        svg.ball(x, 22, 5, STONE, shadow=False)
    svg.add('<path d="M46 58L60 70L84 44" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % LEAF)
    svg.sparkle(110, 14, 10)
    return svg


TOWN_BUTTONS = {"town/outfit_button": outfit_button, "town/sign_board": sign_board}


def sprites():
    """(sprite name, picture maker) for every town picture the assets name."""
    rows = language_rows()
    made = {}
    for path in sorted(glob.glob(os.path.join(ASSETS, "bundles", "*", "*.json"))):
        for sprite, size in world_images(load(path), []):
            kind, name = sprite.split("/")[1:3]
            if kind == "build":
                made[sprite] = lambda n=name, s=size: build_item(n, s, rows)
            elif kind == "role":
                who, index = name.rsplit("_", 1)
                made[sprite] = lambda w=who, i=int(index): figure(w, i)
    for path in sorted(glob.glob(os.path.join(ASSETS, "Role", "*.json"))):
        for sprite, _ in world_images(load(path), []):
            who, index = sprite.split("/")[2].rsplit("_", 1)
            made[sprite] = lambda w=who, i=int(index): figure(w, i)
    for sprite, size in world_images(load(os.path.join(ASSETS, "prefab", "TownGround.json")), []):
        made[sprite] = lambda n=sprite.split("/")[2], s=size: ground(n, s)
    panel = load(os.path.join(ASSETS, "panel", "DialoguePanel.json"))
    for node in panel.get("children", []):
        if node.get("name") == "Role":
            for child in node.get("children", []):
                for c in child.get("components", []):
                    if c.get("type") == "Image" and c.get("sprite"):
                        made[c["sprite"]] = lambda n=child["name"]: portrait(n)
    for name in ("Replacement", "SignBoard"):
        for sprite, size in world_images(load(os.path.join(ASSETS, "prefab", name + ".json")), []):
            made[sprite] = lambda s=size, draw=TOWN_BUTTONS[sprite]: draw(s)
    # The tutorial's guide and the avatars are the town's people too.
    for sprite, who in GUIDE_ROLES.items():
        made[sprite] = lambda w=who: portrait(w)
    for index, who in enumerate(AVATARS):
        made["icon/head_icon_%d" % index] = lambda w=who: portrait(w)
    made.update(skin_icons(rows))
    for index in range(len(FRAMES)):
        made["icon/frame_icon_%d" % index] = lambda i=index: frame(i)
    return made


# Character values in their enumeration's order, for the skin cards "icon/role_<type>_<skin>".
CHARACTER_TYPES = ("Queen", "Feier", "Jacob", "Paul", "William", "Mistress", "Esme", "Donkey", "Pete", "Anna",
                   "Bailey", "Bao", "Cahors", "Chef", "Lydia", "Cooper", "BadCop", "Hooligan", "Brixley", "None",
                   "Cat", "Phone", "Zoya", "Eric", "Jack", "Passerby", "Olivia")


def skin_icons(rows):
    """The skin cards of every character skin, and the skin slots that show the building itself:
    park items and skins from the fourth on ("icon/<id>_<skin>")."""
    made = {}
    for entry in load(os.path.join(ASSETS, "configs", "CharacterConfigs.json"))["list"]:
        who = CHARACTER_TYPES[entry["Type"]]
        for index in range(len(entry.get("Skin", []))):
            made["icon/role_%d_%d" % (entry["Type"], index)] = lambda w=who, i=index: figure(w, i)
    for path in sorted(glob.glob(os.path.join(ASSETS, "bundles", "*", "*_*.json"))):
        name = os.path.splitext(os.path.basename(path))[0]
        parts = name.split("_")
        if len(parts) != 2 or not all(p.isdigit() for p in parts):
            continue  # not a build item ("<id>_<skin>"): the bundles hold event pieces too
        item_id, skin = (int(x) for x in parts)
        if item_id >= 8000 or skin >= 3:
            made["icon/" + name] = lambda n=name: build_item(n, (1, 1), rows)
    return made


def main():
    made = sprites()
    for sprite in sorted(made):
        path = os.path.join(ASSETS, sprite + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        text = made[sprite]().text()
        with open(path, "w", encoding="utf-8") as f_:
            f_.write(text)
    counts = {}
    for sprite in made:
        key = sprite.split("/")[1] if sprite.startswith("town/") else "portrait"
        counts[key] = counts.get(key, 0) + 1
    print("town art:", ", ".join("%d %s" % (n, k) for k, n in sorted(counts.items())))


if __name__ == "__main__":
    main()
