#!/usr/bin/env python3
"""Writes the Loong event's bundle (assets/bundles/loong/) and its pictures (assets/loong/):
the board panel, the piece, park, belt, flight, lid and impact templates, level files 1 to 90,
the path files "point" + map and the pictures they name. Deterministic.

Level 1 is the hand-set first board (arrows on cells 185, 109, 191, 229). Later levels are
built piece by piece so that each new piece's lane is clear of the pieces before it: taking
them in reverse order always works. Every level passes check_level, the checks the game makes.
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "puzzles"))
import make_triple as base  # noqa: E402  (node-tree helpers)
import make_screw as screw  # noqa: E402  (picture helpers)

node, image, text, write_json = base.node, base.image, base.text, base.write_json
svg, shade, gradient, shadowed, OUTLINE = screw.svg, screw.shade, screw.gradient, screw.shadowed, screw.OUTLINE
ASSETS = base.ASSETS
BUNDLE = "bundles/loong/"
LEVELS = 90
MAPS = 3
COLOURS = ["#F2765D", "#3FA7D6", "#6DBE4B", "#FFC93C", "#C04D8E", "#9B7FD1"]
COS, SIN = 0.7880108, 0.6156615
HX, HY = 34 * COS, 34 * SIN
DROP = -80  # both grids sit this much lower, leaving the top of the screen to the dragon
INSET = 2   # colliders stay this far inside their box: neighbouring rays run along box edges
BOARD = (-340, 340, 323 - 20 + DROP - 15 * 34 - 17, 323 - 20 + DROP + 17)  # rows 0 to 15, x and y bounds


# --- grid geometry (the game's own formulas)

def upright(t):
    return t <= 4


def size_of(t):
    return 20 if upright(t) else 30


def cell(t, i):
    if upright(t):
        c, r = i % 20, i // 20
        return (34 * c - 323, 323 - 34 * r + DROP - 20)
    a, b = i % 30, i // 30
    return (34 * COS * a + 34 * COS * b - 776.97864, 34 * SIN * a + 34 * SIN * (29 - b) - 607.04224 + DROP - 20)


def lattice(t, a, b):
    """Board offset of lattice coordinates (column steps a, row steps b) from a cell centre."""
    if upright(t):
        return (34 * a, -34 * b)
    return (HX * (a + b), HY * (a - b))


def box_span(t, code):
    """(columns, rows) a piece of that type and size covers."""
    return (2, code + 1) if t in (1, 2, 5, 8) else (code + 1, 2)


def corners(t, cols, rows, inset=0.0):
    e = inset / 34
    pts = [(-0.5 + e, -0.5 + e), (cols - 0.5 - e, -0.5 + e), (cols - 0.5 - e, rows - 0.5 - e), (-0.5 + e, rows - 0.5 - e)]
    return [lattice(t, a, b) for a, b in pts]


def box_polygon(t, index, cols, rows, inset=0.0):
    x, y = cell(t, index)
    return [(x + px, y + py) for px, py in corners(t, cols, rows, inset)]


def lane_polygon(t, index, code):
    """The strip the piece flies through: its two lanes from the head's edge to the grid's edge."""
    n = size_of(t)
    r, c = index // n, index % n
    cols, rows = box_span(t, code)
    if t in (1, 5):
        span = (0, -r, cols, r)          # a0, b0, width, length
    elif t in (2, 8):
        span = (0, rows, cols, n - r - rows)
    elif t in (3, 7):
        span = (-c, 0, c, rows)
    else:
        span = (cols, 0, n - c - cols, rows)
    a0, b0, w, h = span
    if w <= 0 or h <= 0:
        return None
    x, y = cell(t, index)
    pts = [(a0 - 0.5, b0 - 0.5), (a0 + w - 0.5, b0 - 0.5), (a0 + w - 0.5, b0 + h - 0.5), (a0 - 0.5, b0 + h - 0.5)]
    return [(x + px, y + py) for px, py in (lattice(t, a, b) for a, b in pts)]


def overlap(p, q):
    """Separating axes for two convex polygons; touching edges do not overlap."""
    for poly in (p, q):
        for i in range(len(poly)):
            ax, ay = poly[i]
            bx, by = poly[(i + 1) % len(poly)]
            nx, ny = ay - by, bx - ax
            pa = [nx * x + ny * y for x, y in p]
            pb = [nx * x + ny * y for x, y in q]
            if max(pa) <= min(pb) + 1e-3 or max(pb) <= min(pa) + 1e-3:
                return False
    return True


def inside_board(poly):
    x0, x1, y0, y1 = BOARD
    return all(x0 - 0.01 <= x <= x1 + 0.01 and y0 - 0.01 <= y <= y1 + 0.01 for x, y in poly)


def park_release(t, i, code):
    return {1: i - 20 * code - 20, 2: i + 80, 3: i - code - 1, 7: i - code - 1, 4: i + 4, 6: i + 4,
            5: i - 30 * code - 30, 8: i + 120}.get(t, i)


# --- the checks the game makes

def check_level(level):
    for name, want_upright in (("UprightList", True), ("ObliqueList", False)):
        for p in level[name]:
            if not (1 <= p["Code"] <= 3 and 1 <= p["Type"] <= 8):
                return "%s piece %s has Code %d Type %d" % (name, p["Index"], p["Code"], p["Type"])
            if upright(p["Type"]) != want_upright or not 0 <= p["Index"] < size_of(p["Type"]) ** 2:
                return "%s piece %s is off its grid" % (name, p["Index"])
    for park in level["ParkList"]:
        if not 1 <= park["Type"] <= 8 or not 0 <= park["Index"] < size_of(park["Type"]) ** 2:
            return "a park is off its grid"
        for p in park["List"]:
            if not 1 <= p["Code"] <= 3 or upright(p["Type"]) != upright(park["Type"]):
                return "a park piece does not fit its park"
            if not 0 <= park_release(park["Type"], park["Index"], p["Code"]) < size_of(park["Type"]) ** 2:
                return "a park releases off its grid"
    for belt in level["ConveyerBeltList"]:
        for p in belt["List"]:
            if not (1 <= p["Code"] <= 3 and 1 <= p["Type"] <= 4):
                return "a belt piece has Code %d Type %d" % (p["Code"], p["Type"])
    return None


# --- levels

def piece(index, colour, code, t):
    return {"Index": index, "Color": colour, "Code": code, "Type": t}


def level_file(uprights=(), obliques=(), parks=(), belts=()):
    return {"UprightPosition": [0, DROP, 0], "UprightScale": [1, 1, 1], "ObliquePosition": [0, DROP, 0],
            "ObliqueScale": [1, 1, 1], "ConveyerBeltList": list(belts), "ParkList": list(parks),
            "UprightList": list(uprights), "ObliqueList": list(obliques)}


def first_level():
    return level_file(uprights=[piece(185, 1, 1, 1), piece(109, 2, 1, 1), piece(191, 3, 1, 4), piece(229, 1, 1, 1)])


def build_board(rng, count, oblique, blocked):
    """Pieces placed so that each one's lane is clear of everything placed before it."""
    placed = []
    tries = 0
    while len(placed) < count and tries < 4000:
        tries += 1
        t = rng.choice((5, 6, 7, 8) if oblique else (1, 2, 3, 4))
        code = rng.choice((1, 1, 2, 2, 3))
        n = size_of(t)
        index = rng.randrange(n * n)
        cols, rows = box_span(t, code)
        if index % n + cols > n or index // n + rows > n:
            continue
        poly = box_polygon(t, index, cols, rows)
        lane = lane_polygon(t, index, code)
        if not inside_board(poly) or any(overlap(poly, q) for q in blocked + [p[1] for p in placed]):
            continue
        if lane and any(overlap(lane, q) for q in blocked + [p[1] for p in placed]):
            continue
        placed.append((piece(index, rng.randrange(1, len(COLOURS) + 1), code, t), poly))
    return [p for p, _ in placed]


def make_level(n):
    if n == 1:
        return first_level()
    rng = random.Random(3700 + n)
    count = min(8 + n // 2, 34)
    oblique = n % 4 == 0
    parks, belts, blocked = [], [], []
    if n % 5 == 3 and not oblique:
        # An up-park in the bottom rows, its exit column kept clear to the top.
        col = rng.randrange(2, 16)
        index = 12 * 20 + col
        queue = [piece(0, rng.randrange(1, len(COLOURS) + 1), rng.choice((1, 2)), 1) for _ in range(3)]
        parks.append({"Index": index, "Type": 1, "List": queue})
        blocked.append(box_polygon(1, index, 2, 4))
        blocked.append(box_polygon(1, col, 2, 12))
    if n % 7 == 2:
        belts.append({"List": [piece(0, rng.randrange(1, len(COLOURS) + 1), rng.choice((1, 2)), 1)
                               for _ in range(5 + n % 16)]})
    pieces = build_board(rng, count, oblique, blocked)
    return level_file(uprights=[] if oblique else pieces, obliques=pieces if oblique else [], parks=parks, belts=belts)


def path_file(m):
    """A winding path across the top of the screen, entering from the top left, 34 units a step."""
    rows = [780, 700, 620, 540, 470][: 3 + m % 3]
    points = []
    x, y = -560, rows[0]
    direction = 1
    points.append((x, y))
    for k, row in enumerate(rows):
        end = 330 * direction if k < len(rows) - 1 else -220 * direction
        while (end - x) * direction > 0:
            x += 34 * direction
            points.append((x, row))
        if k + 1 < len(rows):
            nxt = rows[k + 1]
            while y - nxt > 34:
                y -= 34
                points.append((x, y))
            y = nxt
            direction = -direction
    out = []
    for i, (px, py) in enumerate(points):
        qx, qy = points[min(i + 1, len(points) - 1)]
        px2, py2 = points[max(i - 1, 0)]
        out.append({"Position": [round(px), round(py), 0], "Tangent": [round(qx - px2), round(qy - py2), 0]})
    return {"MapPosition": [0, 700, 0], "List": out}


# --- templates

def sprite(name):
    return "loong/" + name


def piece_template(colour, code, t):
    cols, rows = box_span(t, code)
    outline = corners(t, cols, rows)
    xs, ys = [p[0] for p in outline], [p[1] for p in outline]
    centre = ((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2)
    bbox = (round(max(xs) - min(xs)), round(max(ys) - min(ys)))
    collider = {"type": "Collider2D", "shape": 1, "points": [list(p) for p in corners(t, cols, rows, INSET)]}
    name = "piece_%d_%d_%d" % (colour, code, t)
    return node(name, (0, 0), None, [{"type": "PieceNormal"}, collider], [
        node("shadow", bbox, (centre[0] + 3, centre[1] - 5), [image(sprite("shadow_%d_%d" % (code, t)))]),
        node("icon", bbox, centre, [image(sprite("%d_%d_%d" % (colour, code, t)), True)]),
    ])


PARK_MASKS = {1: (17, 260), 2: (17, -366), 3: (-270, -17), 4: (370, -17), 5: (-29.58, 46.86), 6: (137.17, 88.73),
              7: (-40.58, -52.86), 8: (155.17, -98.73)}


def park_template(t):
    cols, rows = (2, 4) if t in (1, 2, 5, 8) else (4, 2)
    outline = corners(t, cols, rows)
    xs, ys = [p[0] for p in outline], [p[1] for p in outline]
    centre = ((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2)
    bbox = (round(max(xs) - min(xs)), round(max(ys) - min(ys)))
    collider = {"type": "Collider2D", "shape": 1, "points": [list(p) for p in corners(t, cols, rows, INSET)]}
    return node("piece_9_1_%d" % t, (0, 0), None, [{"type": "PiecePark"}, collider], [
        node("body", bbox, centre, [image(sprite("park_%d" % t))]),
        node("Mask", (0, 0), PARK_MASKS[t], []),
        node("CountText", (60, 40), centre, [text(30, "0", True)]),
    ])


def belt_template():
    return node("piece_10_1_1", (0, 0), None, [{"type": "PieceConveyerBelt"}], [
        node("ItemsParent", (750, 70), (323, -40), [image(sprite("belt_bg")), {"type": "RectMask"}], [
            node("Items1", (800, 70), (0, 0), [image(sprite("belt_strip"))]),
            node("Items2", (800, 70), (798, 0), [image(sprite("belt_strip"))]),
        ]),
        node("Strip", (750, 110), (323, -90), [{"type": "RectMask"}], [node("PieceParent", (0, 0), (0, 0), [])]),
        node("CountText", (60, 40), (-20, -40), [text(28, "0", True)]),
        node("Tip", (300, 50), (323, 10), [text(26, "")], active=False),
    ])


def flight_template():
    return node("TurretLineAnimation", (0, 0), None, [{"type": "TurretLineAnimation"}], [
        node("Trail", (120, 40), (0, -38), [image(sprite("trail"))], scale=(0.4, 0.4, 0.4)),
        node("Icon", (68, 68), (0, 0), [image(sprite("1_1_1"))]),
    ])


def lid_template():
    return node("PieceLid", (0, 0), None, [{"type": "PieceLid"}], [
        node("Photo1", (80, 80), (0, 0), [image(sprite("lid_1_2_1"))]),
        node("Photo2", (80, 80), (0, 0), [image(sprite("lid_1_1_1"))]),
        node("Photo3", (80, 80), (0, 0), [image(sprite("lid_1_3_1"))]),
    ])


def impact_template():
    return node("Impact", (60, 60), None, [image(sprite("impact"))])


SLOT_X = [-270 + 90 * k for k in range(7)]


def board_panel():
    layers = [node(n, (0, 0), (0, 0), []) for n in ("ShadowParent", "PrefabParent", "TurretPanent", "LidParent",
                                                  "AnimationParent", "BulletParent", "ImpactParent", "EffectParent")]
    turret = node("turret", (750, 100), (0, 300), [], [
        node("bar", (1000, 180), (0, 0), [image(sprite("turret_bar"))]),
        node("TurretPositionParent", (750, 100), (0, 0), [], [
            node("slot%d" % k, (84, 84), (SLOT_X[k], 0), [image(sprite("turret_slot"))]) for k in range(7)]),
        *[node("video%d" % k, (84, 84), (SLOT_X[k + 3], 0), [image(sprite("video"), True), {"type": "Button"}])
          for k in (1, 2, 3)],
    ])
    content = node("content", (750, 60), (0, 381), [], [
        node("LevelText", (220, 44), (-240, 0), [text(30, "", True)]),
        node("ProgressText", (220, 44), (240, 0), [text(30, "", True)]),
        node("FullTimeText", (120, 40), (-60, 0), [text(26, "")], active=False),
        node("SpeedupTimeText", (120, 40), (60, 0), [text(26, "")], active=False),
        node("MonsterTimeText", (120, 40), (0, 40), [text(26, "")], active=False),
    ])
    bg = node("bg", (914, 1624), (0, 0), [], [
        node("BgTop", (1000, 1024), (0, 300), [dict(image(sprite("bg_top")), imageType="Filled", fillMethod="Vertical",
                                                   fillOrigin=1, fillAmount=0.4)]),
        node("BgBottom", (1000, 1024), (0, -300), [dict(image(sprite("bg_bottom")), imageType="Filled",
                                                        fillMethod="Vertical", fillOrigin=0, fillAmount=0.9)]),
        node("Map", (750, 520), (0, 700), [image(sprite("map_1"))]),
        node("MonsterParent", (0, 0), (0, 0), []),
        node("Role", (90, 120), (0, 500), [image(sprite("role"))]),
        turret, content, *layers,
    ])
    # The prop icons only show the prop (at scale 0.4); the buttons over them take the taps and carry
    # the "+" for none left, the badge and the count.
    props = ("insert", "reduce", "change", "full")
    bottom = node("Bottom", (914, 170), (0, -727), [image(sprite("bottom_bar"))], [
        *[node("IconList%d" % k, (260, 260), (-270 + 180 * k, 0), [image(sprite("prop_%d" % k))]) for k in range(4)],
        *[node(props[k], (130, 130), (-270 + 180 * k, 0), [image(None, True, [1, 1, 1, 0]), {"type": "Button"}], [
            node("add", (44, 44), (44, -44), [image("icon/add")]),
            node("red", (44, 44), (46, 46), [image("icon/red_dot")], active=False),
            node("count", (44, 44), (46, 46), [text(28, "0")], active=False),
        ]) for k in range(4)]])
    top = node("Top", (914, 1624), (0, 0), [image(None, True, [0, 0, 0, 0.5])], active=False)
    red = node("RedMask", (914, 1624), (0, 0), [image(None, False, [0.9, 0.1, 0.1, 0.25])], active=False)
    # The way out of a level: pause (the give-up offer) top left, close top right, clear of the map.
    pause = node("PauseBtn", (84, 84), (-415, 760), [image("icon/btn_pause", True), {"type": "Button"}])
    close = node("CloseBtn", (84, 84), (415, 760), [image("icon/btn_close", True), {"type": "Button"}])
    panel = node("LoongPanel", (914, 1624), None, [{"type": "LoongPanel"}], [bg, bottom, pause, close, top, red])
    panel["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 1]}
    return panel


# --- pictures

ANGLES = {1: 90, 2: 270, 3: 180, 4: 0, 5: 142, 6: 38, 7: 218, 8: 322}


def piece_svg(colour, code, t, shadow=False):
    cols, rows = box_span(t, code)
    outline = corners(t, cols, rows, 1.5)
    xs, ys = [p[0] for p in outline], [p[1] for p in outline]
    w, h = round(max(xs) - min(xs)), round(max(ys) - min(ys))
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    pts = " ".join("%.1f,%.1f" % (x - cx + w / 2, -(y - cy) + h / 2) for x, y in outline)
    if shadow:
        return svg(w, h, '<polygon points="%s" fill="#000000" opacity="0.25"/>' % pts, (w, h))
    fill = COLOURS[(colour - 1) % len(COLOURS)]
    a = math.radians(ANGLES[t])
    length = 34 * (code + 1) * 0.38
    dx, dy = math.cos(a) * length, -math.sin(a) * length
    px, py = -dy * 0.45, dx * 0.45
    mx, my = w / 2, h / 2
    arrow = ('<path d="M%.1f %.1f L%.1f %.1f M%.1f %.1f L%.1f %.1f M%.1f %.1f L%.1f %.1f" stroke="#FFF4DC" '
             'stroke-width="6" stroke-linecap="round" fill="none"/>'
             % (mx - dx, my - dy, mx + dx, my + dy, mx + dx, my + dy, mx + dx * 0.4 + px, my + dy * 0.4 + py,
                mx + dx, my + dy, mx + dx * 0.4 - px, my + dy * 0.4 - py))
    body = ('<defs><linearGradient id="g0" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient></defs>'
            '<polygon points="%s" fill="url(#g0)" stroke="%s" stroke-width="3" stroke-linejoin="round"/>%s'
            % (shade(fill, 0.25), shade(fill, -0.2), pts, OUTLINE, arrow))
    return svg(w, h, body, (w, h))


def flat(w, h, fill, extra="", rx=16):
    return svg(w, h, '<rect x="3" y="3" width="%d" height="%d" rx="%d" fill="%s" stroke="%s" stroke-width="4"/>%s'
               % (w - 6, h - 6, rx, fill, OUTLINE, extra), (w, h))


def lid_svg(colour, part, code):
    fill = COLOURS[(colour - 1) % len(COLOURS)]
    tone = {1: shade(fill, -0.3), 2: shade(fill, 0.4), 3: fill}[part]
    dots = "".join('<circle cx="%d" cy="40" r="6" fill="#FFF4DC"/>' % (40 + (i - (code - 1) / 2) * 16) for i in range(code))
    return flat(80, 80, tone, dots if part == 3 else "", 18)


def map_svg(m):
    hills = "".join('<ellipse cx="%d" cy="%d" rx="%d" ry="60" fill="#6DBE4B" opacity="0.5"/>' % (120 + 260 * k, 470 - 20 * (k % 2), 170)
                    for k in range(3))
    sky = ["#8FD3F4", "#F7E6C4", "#EFD9AE"][(m - 1) % 3]
    return svg(750, 520, '<rect width="750" height="520" rx="24" fill="%s"/>%s' % (sky, hills), (750, 520))


def pictures():
    out = {}
    for colour in range(1, len(COLOURS) + 1):
        for code in (1, 2, 3):
            for t in range(1, 9):
                out["%d_%d_%d" % (colour, code, t)] = piece_svg(colour, code, t)
            for part in (1, 2, 3):
                out["lid_%d_%d_%d" % (colour, part, code)] = lid_svg(colour, part, code)
    for code in (1, 2, 3):
        for t in range(1, 9):
            out["shadow_%d_%d" % (code, t)] = piece_svg(1, code, t, shadow=True)
    for t in range(1, 9):
        cols, rows = (2, 4) if t in (1, 2, 5, 8) else (4, 2)
        outline = corners(t, cols, rows, 1.5)
        xs, ys = [p[0] for p in outline], [p[1] for p in outline]
        w, h = round(max(xs) - min(xs)), round(max(ys) - min(ys))
        cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
        pts = " ".join("%.1f,%.1f" % (x - cx + w / 2, -(y - cy) + h / 2) for x, y in outline)
        out["park_%d" % t] = svg(w, h, '<polygon points="%s" fill="#B9804A" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
                                       % (pts, OUTLINE), (w, h))
    for m in range(1, MAPS + 1):
        out["map_%d" % m] = map_svg(m)
    out["belt_bg"] = flat(750, 70, "#7A4E2D", rx=20)
    out["belt_strip"] = svg(800, 70, "".join('<rect x="%d" y="14" width="20" height="42" rx="6" fill="#B9804A"/>' % (20 + 50 * i)
                                             for i in range(16)), (800, 70))
    out["trail"] = svg(120, 40, '<ellipse cx="60" cy="20" rx="56" ry="14" fill="#FFF4DC" opacity="0.8"/>', (120, 40))
    out["impact"] = svg(60, 60, '<circle cx="30" cy="30" r="26" fill="#FFC93C" stroke="%s" stroke-width="3"/>' % OUTLINE, (60, 60))
    out["turret_slot"] = flat(84, 84, "#F7E6C4", rx=20)
    out["turret_bar"] = svg(1000, 180, '<rect width="1000" height="180" fill="#7A4E2D"/>'
                                       '<rect y="8" width="1000" height="164" fill="#B9804A"/>', (1000, 180))
    out["video"] = flat(84, 84, "#A9A9B3", '<path d="M32 26 L60 42 L32 58 Z" fill="#FFFFFF"/>', 20)
    out["bg_top"] = svg(1000, 1024, '<rect width="1000" height="1024" fill="#8FD3F4"/>', (1000, 1024))
    out["bg_bottom"] = svg(1000, 1024, '<rect width="1000" height="1024" fill="#EFD9AE"/>', (1000, 1024))
    out["bottom_bar"] = flat(914, 170, "#B9804A", rx=32)
    out["role"] = svg(90, 120, '<circle cx="45" cy="30" r="24" fill="#FFF4DC" stroke="%s" stroke-width="4"/>'
                               '<rect x="20" y="52" width="50" height="62" rx="22" fill="#3FA7D6" stroke="%s" stroke-width="4"/>'
                               % (OUTLINE, OUTLINE), (90, 120))
    for name, body in out.items():
        base.write_text(os.path.join("loong", name + ".svg"), body)


def assets():
    for n in range(1, LEVELS + 1):
        level = make_level(n)
        fault = check_level(level)
        if fault:
            sys.exit("level %d: %s" % (n, fault))
        write_json(BUNDLE + "%d.json" % n, level, compact=True)
    for m in range(1, MAPS + 1):
        path = path_file(m)
        if len(path["List"]) < 20:
            sys.exit("point%d has %d points" % (m, len(path["List"])))
        write_json(BUNDLE + "point%d.json" % m, path, compact=True)
    # Every colour, size and direction, so a generated or hand-made level finds its piece.
    for colour in range(1, len(COLOURS) + 1):
        for code in (1, 2, 3):
            for t in range(1, 9):
                write_json(BUNDLE + "piece_%d_%d_%d.json" % (colour, code, t), piece_template(colour, code, t))
    for t in range(1, 9):
        write_json(BUNDLE + "piece_9_1_%d.json" % t, park_template(t))
    write_json(BUNDLE + "piece_10_1_1.json", belt_template())
    write_json(BUNDLE + "TurretLineAnimation.json", flight_template())
    write_json(BUNDLE + "PieceLid.json", lid_template())
    write_json(BUNDLE + "Impact.json", impact_template())
    write_json(BUNDLE + "LoongPanel.json", board_panel())
    placeholder = os.path.join(ASSETS, BUNDLE, "placeholder.json")
    if os.path.exists(placeholder):
        os.remove(placeholder)


if __name__ == "__main__":
    assets()
    pictures()
