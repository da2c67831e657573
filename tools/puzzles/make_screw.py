#!/usr/bin/env python3
"""Writes the Screw event's content: level files 1 to 69 ("screw/screw_0" is drawn by hand and
only checked), the 70-row reward table, the plate templates, the screw, flight and hit-effect
templates, the four panel assets and the screw, box, hole and plate pictures. Deterministic.

Every level passes the checks the game and the content test make: each colour 0 to 9 appears a
multiple of three times, every plate names a template that exists, at most 12 layers.
"""

import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_triple as base  # noqa: E402  (the node-tree helpers and the shared panel layouts)

node, image, text, label, button, backdrop = base.node, base.image, base.text, base.label, base.button, base.backdrop
write_json = base.write_json
ASSETS = base.ASSETS
LEVELS = 70
COLOURS = 10
MAX_LAYERS = 12

# Plate templates: (width, height) of the template's own rectangle and its collider.
PLATES = {
    0: ("bar", (300, 70)),
    1: ("square", (200, 200)),
    2: ("round", (200, 200)),
    3: ("wedge", (240, 210)),
}
# The screw colours, in the house palette.
NAIL_COLOURS = ["#F2765D", "#3FA7D6", "#FFC93C", "#6DBE4B", "#9B7FD1", "#C04D8E", "#8FD3F4", "#B9804A",
                "#3E8E3A", "#A9A9B3"]
PLATE_TINTS = [(0.98, 0.86, 0.62), (0.72, 0.86, 0.95), (0.80, 0.92, 0.70), (0.95, 0.78, 0.72), (0.86, 0.80, 0.95)]


def check_level(level):
    """The fault of a level, or None when it can be played."""
    layers = level.get("List", [])
    if not layers or len(layers) > MAX_LAYERS:
        return "it has %d layers" % len(layers)
    counts = {}
    for layer in layers:
        for plate in layer["List"]:
            if plate.get("Type", 0) not in PLATES:
                return "plate template %s does not exist" % plate.get("Type")
            for nail in plate.get("Items", []):
                c = nail.get("Type", 0)
                if not 0 <= c < COLOURS:
                    return "a screw has colour %d" % c
                counts[c] = counts.get(c, 0) + 1
    if not counts:
        return "it has no screw"
    for c, n in sorted(counts.items()):
        if n % 3:
            return "colour %d appears %d times" % (c, n)
    return None


def vec(x, y, z=0):
    return {"x": round(x, 1), "y": round(y, 1), "z": round(z, 1)}


def nail_spots(kind, w, h, n):
    """Where n screws sit on a plate of this kind, inside its outline."""
    if kind == 0:
        xs = [-w / 2 + 35 + i * (w - 70) / max(1, n - 1) for i in range(n)] if n > 1 else [0]
        return [(x, 0) for x in xs]
    if kind == 2:
        r = min(w, h) / 2 - 35
        return [(0, 0)] if n == 1 else [(r * math.cos(2 * math.pi * i / n), r * math.sin(2 * math.pi * i / n)) for i in range(n)]
    if kind == 3:
        spots = [(-w / 2 + 45, -h / 2 + 35), (w / 2 - 45, -h / 2 + 35), (0, h / 2 - 55)]
        return spots[:n]
    spots = [(-w / 2 + 35, h / 2 - 35), (w / 2 - 35, -h / 2 + 35), (w / 2 - 35, h / 2 - 35), (-w / 2 + 35, -h / 2 + 35)]
    return spots[:n]


def make_level(n):
    rng = random.Random(3571 + n)
    layers = min(3 + n // 8, 9)
    colours = min(3 + n // 12, 8)
    plates = []
    for layer in range(layers):
        for _ in range(1 + (rng.random() < 0.5 + n / 200.0)):
            kind = rng.choice(list(PLATES))
            w, h = PLATES[kind][1]
            scale = rng.uniform(0.85, 1.2)
            plates.append({"layer": layer, "kind": kind, "size": (round(w * scale), round(h * scale)),
                           "spots": 2 if kind == 0 else rng.choice([2, 3]) if kind == 3 else rng.choice([1, 2, 3])})
    room = {0: 3, 1: 4, 2: 3, 3: 3}
    total = sum(p["spots"] for p in plates)
    while total % 3:  # whole boxes: one more screw on a plate with room
        p = next(p for p in plates if p["spots"] < room[p["kind"]])
        p["spots"] += 1
        total += 1
    bag = []
    for i in range(total // 3):
        bag += [i % colours] * 3
    rng.shuffle(bag)
    out = [{"List": []} for _ in range(layers)]
    for p in plates:
        w, h = p["size"]
        spots = nail_spots(p["kind"], w, h, p["spots"])
        items = [{"Type": bag.pop(), "Angle": vec(0, 0, 0), "Position": vec(x, y)} for x, y in spots]
        tint = PLATE_TINTS[rng.randrange(len(PLATE_TINTS))]
        out[p["layer"]]["List"].append({
            "Type": p["kind"], "Reaches": p["layer"], "Position": vec(rng.uniform(-260, 260), rng.uniform(-300, 200)),
            "Color": {"r": tint[0], "g": tint[1], "b": tint[2], "a": 1}, "Size": vec(w, h),
            "Angle": vec(0, 0, rng.choice([0, 0, 15, -15, 30, -30, 45])), "Items": items})
    return {"List": out}


def levels():
    for n in range(LEVELS):
        path = "screw/screw_%d.json" % n
        if n == 0:
            level = json.load(open(os.path.join(ASSETS, path)))
        else:
            level = make_level(n)
        fault = check_level(level)
        if fault:
            sys.exit("screw_%d: %s" % (n, fault))
        if n:
            write_json(path, level, compact=True)


def rewards():
    rows = []
    for n in range(LEVELS):
        reward = [{"Type": 3, "ItemId": 0, "Count": 40 + 10 * (n // 10)}]
        if n % 5 == 4:
            reward += [{"Type": 1, "ItemId": 0, "Count": 5 + n // 15}]
        rows.append({"Level": n + 1, "IsBox": False, "Reward": reward})
    write_json("configs/ScrewConfigs.json", {"List": rows})


# --- templates

def plate_template(t):
    name, (w, h) = PLATES[t]
    if t == 2:
        collider = {"type": "Collider2D", "shape": 2, "radius": w / 2}
    elif t == 3:
        collider = {"type": "Collider2D", "shape": 1, "points": [[-w / 2, -h / 2], [w / 2, -h / 2], [0, h / 2]]}
    else:
        collider = {"type": "Collider2D", "shape": 0, "size": [w, h]}
    return node("ScrewPiece_%d" % t, (w, h), None, [
        image("nail/plate_%s" % name, False), collider,
        {"type": "Rigidbody2D", "bodyType": 0, "angularDamping": 0.6, "linearDamping": 0.1},
        {"type": "HingeJoint2D"}, {"type": "ScrewPiece"}])


def nail_template():
    return node("ScrewNail", (46, 46), None, [image("nail/nail_1_1", True), {"type": "Button"},
                                               {"type": "Collider2D", "shape": 2, "radius": 23}, {"type": "ScrewNail"}])


def mask_template():
    return node("ScrewMask", (46, 46), None, [], [
        node("icon1", (18, 44), (0, -18), [image("nail/nail_1_4")]),
        node("icon2", (46, 46), (0, 0), [image("nail/nail_1_1")]),
    ])


def effect_template():
    return node("ScrewEffect", (160, 160), None, [image("nail/effect")])


def path_node(i):
    last = i == 3
    kids = [node("bottom", (140, 40), (0, -60), [image("icon/bar_bg")]),
            node("progressTop", (188 if last else 108, 30), (0, -60), [image("icon/bar_fill")]),
            node("spot1", (16, 16), (70, -60), [image("nail/spot")])]
    if last:
        kids += [node("spot2", (16, 16), (90, -60), [image("nail/spot")]), node("spot3", (16, 16), (110, -60), [image("nail/spot")])]
    kids += [node("icon", (80, 80), (0, 0), [image("icon/castle_update_2")]),
             node("level", (80, 50), (0, 0), [dict(text(36, "0", True), outlineColor=base.TEXT_OUTLINE)]),
             node("progress", (100, 40), (0, -100), [text(28, "0%")])]
    return node("item%d" % i, (160, 160), (-330 + 220 * i, 0), [], kids)


def screw_panel():
    props = []
    for i, (btn, prefix) in enumerate([("HoleBtn", "Hole"), ("HammerBtn", "Hammer"), ("BoxBtn", "Box")]):
        props.append(button(btn, (150, 150), (-220 + 220 * i, 0), "icon/slot_bg", [
            node(prefix + "Icon", (110, 110), (0, 0), [image("nail/prop_%s" % prefix.lower())]),
            node(prefix + "Add", (44, 44), (50, 50), [image("icon/add")]),
            node(prefix + "CountObj", (50, 44), (50, 50), [image("icon/red_dot")],
                 [label(prefix + "CountText", (50, 44), (0, 0), 28)]),
        ]))
    boxes = [node("box%d" % i, (160, 110), (180 * i - 90, 632), [image("nail/nail_1_3")],
                  [node("slot%d" % s, (46, 46), (-44 + 44 * s, 4), [image("nail/nail_1_1")], active=False) for s in range(3)],
                  active=False) for i in range(4)]
    holes = [node("hole%d" % i, (56, 56), (70 * i - 140, 0), [image("nail/nail_0_1")], active=i < 5) for i in range(7)]
    top = base.lives("LifeTimeText")
    top["rect"]["pos"] = [0, 530]  # under the HUD's bar and the boxes' row
    for child in top["children"]:
        if child["name"] == "LifeBtn":  # a click area only
            child["components"][0]["color"] = [1, 1, 1, 0]
    return node("ScrewPanel", (1080, 1920), None, [{"type": "ScrewPanel"}], [
        backdrop(),
        node("bg", (1080, 1920), (0, 0), [image("nail/board_bg", True)], [
            node("BoxItems", (1080, 1920), (0, 0), [], boxes),
            top,
            button("QuitBtn", (90, 90), (440, 530), "icon/btn_close"),
            node("Items", (1000, 160), (0, 400), [], [path_node(i) for i in range(4)]),
            node("LayerParent", (1080, 1000), (0, -40), []),
            node("HoleItems", (560, 80), (0, -560), [image("nail/hole_bar")], holes),
            node("props", (700, 160), (0, -740), [], props),
            label("DescText", (700, 60), (0, -640), 34),
            node("PrefabParent", (1080, 1920), (0, 0), []),
            node("EffectParent", (1080, 1920), (0, 0), []),
            node("Hammer", (140, 140), (0, 0), [image("nail/hammer")], active=False),
        ]),
    ])


def assets():
    for t in PLATES:
        write_json("screwPrefab/ScrewPiece_%d.json" % t, plate_template(t))
    write_json("prefab/ScrewNail.json", nail_template())
    write_json("prefab/ScrewMask.json", mask_template())
    write_json("prefab/ScrewEffect.json", effect_template())
    write_json("panel/ScrewPanel.json", screw_panel())
    write_json("panel/ScrewLifePanel.json", base.life_panel("ScrewLifePanel"))
    write_json("panel/ScrewFinishPanel.json", base.finish_panel("ScrewFinishPanel"))
    write_json("panel/ScrewPackPanel.json", base.pack_panel("ScrewPackPanel", "nail/prop_hole"))


# --- pictures (the house style: outline #3B2A20, a soft gradient, a highlight, a drop shadow)

OUTLINE = "#3B2A20"


def svg(w, h, body, grid=(128, 128)):
    gw, gh = grid
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (w, h, gw, gh, body))


def shade(hexc, t):
    c = [int(hexc[i:i + 2], 16) for i in (1, 3, 5)]
    c = [max(0, min(255, int(v + (255 - v) * t))) if t > 0 else max(0, int(v * (1 + t))) for v in c]
    return "#%02X%02X%02X" % tuple(c)


def gradient(colour):
    return ('<defs><linearGradient id="g0" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient></defs>' % (shade(colour, 0.25), shade(colour, -0.2)))


def shadowed(shape):
    return ('<g transform="translate(3 4)" opacity="0.18">%s</g>\n%s'
            % (shape.replace('fill="url(#g0)"', 'fill="#000000"').replace('stroke="%s"' % OUTLINE, 'stroke="#000000"'), shape))


def head(colour):
    shape = ('<circle fill="url(#g0)" stroke="%s" stroke-width="6" cx="64" cy="64" r="52"/>'
             '<path d="M40 64H88M64 40V88" stroke="%s" stroke-width="10" stroke-linecap="round" fill="none"/>'
             % (OUTLINE, OUTLINE))
    return gradient(colour) + shadowed(shape) + '<ellipse cx="44" cy="40" rx="16" ry="6" fill="#FFFFFF" opacity="0.4" transform="rotate(-35 44 40)"/>'


def box(colour):
    shape = ('<rect fill="url(#g0)" stroke="%s" stroke-width="5" x="6" y="14" width="148" height="86" rx="20"/>'
             % OUTLINE)
    holes = "".join('<circle cx="%d" cy="60" r="18" fill="%s" opacity="0.5"/>' % (36 + 44 * i, shade(colour, -0.5)) for i in range(3))
    return gradient(colour) + shadowed(shape) + holes


def shank(colour):
    shape = ('<rect fill="url(#g0)" stroke="%s" stroke-width="4" x="20" y="4" width="24" height="112" rx="10"/>'
             '<path d="M20 40L44 30M20 64L44 54M20 88L44 78" stroke="%s" stroke-width="4" fill="none"/>'
             % (OUTLINE, OUTLINE))
    return gradient(colour) + shape


def plate(kind, w, h):
    if kind == "round":
        shape = '<circle fill="url(#g0)" stroke="%s" stroke-width="6" cx="%g" cy="%g" r="%g"/>' % (OUTLINE, w / 2, h / 2, w / 2 - 6)
    elif kind == "wedge":
        shape = ('<path fill="url(#g0)" stroke="%s" stroke-width="6" stroke-linejoin="round" d="M8 %g L%g %g L%g 8 Z"/>'
                 % (OUTLINE, h - 8, w - 8, h - 8, w / 2))
    else:
        shape = ('<rect fill="url(#g0)" stroke="%s" stroke-width="6" x="6" y="6" width="%g" height="%g" rx="%g"/>'
                 % (OUTLINE, w - 12, h - 12, min(w, h) / 4))
    return gradient("#FFFFFF") + shadowed(shape)


def pictures():
    out = {}
    for c, colour in enumerate(NAIL_COLOURS):
        out["nail_%d_1" % (c + 1)] = svg(46, 46, head(colour))
        out["nail_%d_3" % (c + 1)] = svg(160, 110, box(colour), (160, 110))
        out["nail_%d_4" % (c + 1)] = svg(18, 44, shank(colour), (64, 120))
    out["nail_0_1"] = svg(56, 56, '<circle cx="64" cy="64" r="50" fill="#7A4E2D" stroke="%s" stroke-width="6"/>'
                                  '<circle cx="64" cy="70" r="34" fill="#3B2A20" opacity="0.6"/>' % OUTLINE)
    out["nail_0_2"] = svg(40, 40, '<circle cx="64" cy="64" r="46" fill="#3B2A20" opacity="0.55"/>')
    for kind, (w, h) in ((v[0], v[1]) for v in PLATES.values()):
        out["plate_%s" % kind] = svg(w, h, plate(kind, w, h), (w, h))
    out["prop_hole"] = svg(110, 110, gradient("#7A4E2D") + shadowed(
        '<circle fill="url(#g0)" stroke="%s" stroke-width="6" cx="64" cy="64" r="48"/>' % OUTLINE)
        + '<circle cx="64" cy="64" r="22" fill="#3B2A20"/><path d="M96 20V44M84 32H108" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>')
    out["prop_box"] = svg(110, 110, box("#FFC93C").replace('x="6" y="14" width="148" height="86"', 'x="6" y="30" width="116" height="70"')
                          + '<path d="M100 8V32M88 20H112" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>')
    out["prop_hammer"] = svg(110, 110, gradient("#A9A9B3") + shadowed(
        '<rect fill="#B9804A" stroke="%s" stroke-width="5" x="56" y="40" width="16" height="80" rx="6"/>'
        '<rect fill="url(#g0)" stroke="%s" stroke-width="6" x="20" y="12" width="88" height="38" rx="12"/>' % (OUTLINE, OUTLINE)))
    out["hammer"] = out["prop_hammer"].replace('width="110" height="110"', 'width="140" height="140"')
    out["effect"] = svg(160, 160, "".join(
        '<path d="M64 64L%g %g" stroke="#FFC93C" stroke-width="8" stroke-linecap="round"/>'
        % (64 + 56 * math.cos(a * math.pi / 4), 64 + 56 * math.sin(a * math.pi / 4)) for a in range(8))
        + '<circle cx="64" cy="64" r="20" fill="#FFF4DC" stroke="%s" stroke-width="4"/>' % OUTLINE)
    out["spot"] = svg(16, 16, '<circle cx="64" cy="64" r="44" fill="#F7E6C4" stroke="%s" stroke-width="12"/>' % OUTLINE)
    out["hole_bar"] = svg(560, 80, '<rect x="4" y="4" width="552" height="72" rx="36" fill="#B9804A" stroke="%s" stroke-width="4"/>'
                          % OUTLINE, (560, 80))
    out["board_bg"] = svg(1080, 1920, '<defs><linearGradient id="b" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8FD3F4"/>'
                          '<stop offset="1" stop-color="#F7E6C4"/></linearGradient></defs><rect width="1080" height="1920" fill="url(#b)"/>',
                          (1080, 1920))
    for name, body in out.items():
        base.write_text(os.path.join("nail", name + ".svg"), body)


if __name__ == "__main__":
    levels()
    rewards()
    assets()
    pictures()
