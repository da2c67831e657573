#!/usr/bin/env python3
"""Writes the Triple event's content: level files 3 to 89 (0 to 2 are drawn by hand and only
checked), the reward track, and the assets of the map, the board, its tile and the lives,
finish and pack panels. Deterministic: run it again and nothing changes.

Every level it writes (and every hand-made one it finds) passes the same checks the game makes
when it loads a level: each kind a multiple of three times, no two tiles on one cell, one type
per layer, every Index inside its layer's grid.
"""

import json
import os
import random
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
LEVELS = 90
HAND_MADE = 3
KINDS = 12
NONE, RIGHT_BOTTOM = 0, 1

sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
from board_event_panels import INK, TEXT_OUTLINE, readable  # noqa: E402  (the game's one text palette)


def columns(kind):
    return 9 if kind == NONE else 8


def check_level(rows):
    """The fault of a level, or None when it can be played."""
    if not rows:
        return "it has no tiles"
    kinds, types, cells = {}, {}, set()
    for t in rows:
        c = columns(t["ReachesType"])
        if t["ReachesType"] not in (0, 1, 2, 3):
            return "a ReachesType is not 0 to 3"
        if not 0 <= t["Index"] < c * c:
            return "Index %d lies outside its grid" % t["Index"]
        cell = (t["Reaches"], t["Index"])
        if cell in cells:
            return "two tiles share layer %d, index %d" % cell
        cells.add(cell)
        if types.setdefault(t["Reaches"], t["ReachesType"]) != t["ReachesType"]:
            return "layer %d has two types" % t["Reaches"]
        kinds[t["Type"]] = kinds.get(t["Type"], 0) + 1
    for kind, n in sorted(kinds.items()):
        if n % 3:
            return "kind %d appears %d times" % (kind, n)
    return None


def shape(rng, kind, count):
    """`count` cells of a layer, clustered around the centre so the layers pile up."""
    c = columns(kind)
    centre = (c - 1) / 2.0
    cells = sorted(range(c * c), key=lambda i: (abs(i % c - centre) + abs(i // c - centre) + rng.random() * 2.5, i))
    return sorted(cells[:count])


def make_level(n):
    rng = random.Random(1015 * 1000 + n)
    layers = min(2 + n // 15, 6)
    kinds = min(3 + n // 9, KINDS)
    per_layer = [min(9 + n // 6 + rng.randint(0, 4), 30) for _ in range(layers)]
    total = sum(per_layer)
    total -= total % 3
    per_layer[-1] -= sum(per_layer) - total
    deck = []
    while len(deck) < total:
        deck += [1 + (len(deck) // 3) % kinds] * 3
    rng.shuffle(deck)
    rows = []
    for layer, count in enumerate(per_layer):
        kind = NONE if layer % 2 == 0 else RIGHT_BOTTOM
        for index in shape(rng, kind, count):
            rows.append({"Type": deck.pop(), "Reaches": layer, "Index": index, "ReachesType": kind})
    return {"List": rows}


def write_json(path, value, compact=False):
    if path.startswith(("panel/", "prefab/")):
        # Ink on the light cards and pages, white outlined on buttons and coloured ground.
        here = os.getcwd()
        os.chdir(ROOT)
        try:
            readable(value)
        finally:
            os.chdir(here)
    text = json.dumps(value, separators=(",", ":")) if compact else json.dumps(value, indent=1)
    write_text(path, text + "\n")


def write_text(path, text):
    """Writes assets/<path> only when its text changes, so a remake leaves files untouched."""
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    old = open(full).read() if os.path.exists(full) else None
    if old != text:
        with open(full, "w") as out:
            out.write(text)


def levels():
    for n in range(LEVELS):
        path = os.path.join(ASSETS, "Json", "Triple_%d.json" % n)
        if n < HAND_MADE:
            fault = check_level(json.load(open(path))["List"])
        else:
            level = make_level(n)
            fault = check_level(level["List"])
            if not fault:
                write_json("Json/Triple_%d.json" % n, level, compact=True)
        if fault:
            sys.exit("Triple_%d: %s" % (n, fault))


def track():
    rows = []
    for n in range(LEVELS):
        box = n % 5 == 4
        reward = [{"Type": 3, "ItemId": 0, "Count": 50 + 10 * (n // 10)}]
        if box:
            reward += [{"Type": 1, "ItemId": 0, "Count": 5 + n // 15}, {"Type": 0, "ItemId": 0, "Count": 10}]
        rows.append({"Level": n + 1, "IsBox": box, "Reward": reward})
    write_json("configs/TripleConfigs.json", {"List": rows})


# --- node trees

def standing(n):
    """The node's place is its bottom edge: the level marker stands above its disc, off the number."""
    n["rect"]["pivot"] = [0.5, 0]
    return n


def node(name, size=None, pos=None, comps=(), children=(), active=True, scale=None):
    n = {"name": name}
    if not active:
        n["active"] = False
    rect = {}
    if size:
        rect["size"] = list(size)
    if pos:
        rect["pos"] = list(pos)
    if rect:
        n["rect"] = rect
    if scale:
        n["scale"] = list(scale)
    n["components"] = list(comps)
    if children:
        n["children"] = list(children)
    return n


def image(sprite=None, raycast=False, color=None):
    c = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    return c


def text(size=36, value="", outline=False):
    c = {"type": "Text", "text": value, "fontSize": size, "alignment": "MiddleCenter", "raycastTarget": False,
         "richText": True}
    if outline:
        c["outlineWidth"] = 2
    return c


def label(name, size, pos, font=36):
    return node(name, size, pos, [text(font)])


def title(bg_size, font=48):
    """The title on the frame's ribbon: the band spans 512 of the picture's 800 units across and
    its rows 4 to 88 of 700, so it stretches with the frame."""
    w, h = bg_size
    return node("TitleText", (round(w * 0.64), round(h * 84 / 700)), (0, round(h / 2 - h * 46 / 700)),
                [dict(text(font), outlineColor=TEXT_OUTLINE, outlineWidth=2)])


def button(name, size, pos, sprite="icon/btn_green", children=(), active=True):
    return node(name, size, pos, [image(sprite, True), {"type": "Button"}], children, active)


def backdrop():
    return node("black", (1080, 1920), None, [image(None, True, [0, 0, 0, 0.7])])


def panel(name, cls, bg_size, children):
    return node(name, None, None, [{"type": cls}], [backdrop(), node("bg", bg_size, (0, 0), [image("icon/panel_bg")], children)])


def lives(prefix_timer):
    # Below the top bar, which draws over the dialogs.
    return node("top", (1080, 120), (0, 740), [], [
        node("LifeIcon", (70, 70), (-440, 0), [image("icon/triple_life")]),
        node("LifeText", (80, 60), (-380, 0), [dict(text(40), color=[0.29, 0.2, 0.15, 1])]),  # ink on the light page
        node("LifeTimeBg", (170, 50), (-260, 0), [image("icon/bar_bg")], [label(prefix_timer, (170, 50), (0, 0), 28)]),
        node("LifeAdd", (40, 40), (-410, -30), [image("icon/add")]),
        # A clear touch area over the row, not a white box.
        node("LifeBtn", (300, 90), (-330, 0), [image(None, True, [1, 1, 1, 0]), {"type": "Button"}]),
    ])


def triple_panel():
    props = []
    for i, (btn, prefix, sprite) in enumerate([("BackBtn", "Back", "icon/triple_back"), ("PromatBtn", "Tip", "icon/triple_tip"),
                                               ("RefreshBtn", "Refresh", "icon/triple_refresh")]):
        props.append(button(btn, (150, 150), (-220 + 220 * i, 0), "icon/slot_bg", [
            node(prefix + "Icon", (110, 110), (0, 0), [image(sprite)]),
            node(prefix + "Add", (44, 44), (50, 50), [image("icon/add")]),
            node(prefix + "CountObj", (50, 44), (50, 50), [image("icon/red_dot")], [label(prefix + "CountText", (50, 44), (0, 0), 28)]),
        ]))
    choose = [node("ChooseItem%d" % i, (76, 76), (-238 + 80 * i, 0), [{"type": "TripleChooseItem"}],
                   [node("icon", (70, 70), (0, 0), [image("icon/triple_icon_1")])], active=False) for i in range(8)]
    top = lives("TimeText")
    top["children"] += [node("DiamondIcon", (64, 64), (260, 0), [image("icon/diamond")]),
                        label("DiamondText", (140, 60), (360, 0), 40),
                        button("AddDiamondBtn", (60, 60), (460, 0), "icon/add")]
    return node("TriplePanel", (1080, 1920), None, [{"type": "TriplePanel"}], [
        backdrop(),
        node("bg", (1080, 1920), (0, 0), [image("icon/triple_board_bg", True)], [
            top,
            label("PointText", (500, 70), (0, 640), 48),
            button("QuitBtn", (90, 90), (440, 640), "icon/btn_close"),
            node("Grid", (760, 760), (0, 200), [image("icon/triple_grid_bg")]),
            node("EffectParent", (1080, 1920), (0, 0), []),
            node("chooseBg", (620, 110), (0, -420), [image("icon/triple_bar")]),
            node("choose", (600, 100), (0, -420), [], choose),
            node("props", (700, 160), (0, -640), [], props),
        ]),
    ])


def triple_piece():
    # A covered tile's button is locked by the board while its mask shows.
    return node("TriplePiece", (80, 80), None, [image("icon/triple_tile", True), {"type": "Button"}], [
        node("icon", (70, 70), (0, 0), [image("icon/triple_icon_1")]),
        node("mask", (80, 80), (0, 0), [image(None, False, [0.1, 0.08, 0.06, 0.55])], active=False),
    ])


SHEET_VIEW, SHEET_Y, SHEET_RANGE = 1220, -70, 8330
ITEMS_Y = -540 - SHEET_Y + 4680


def map_panel():
    item = node("Item", (120, 120), (73, -4586), [], [
        node("icon", (110, 110), (0, 0), [image("icon/triple_point_2")]),
        node("piece", (60, 60), (0, 0), [image("icon/piece_tick")]),
        node("text", (100, 50), (0, -6), [text(40, "1", True)]),
        button("gift", (70, 70), (60, 50), "icon/triple_gift"),
        standing(node("arrow", (60, 70), (-1, 48), [image("icon/triple_arrow")])),
    ])
    tip = node("Tip", (260, 102), (0, 0), [image("icon/bubble_bg")], [
        button("ViewBtn", (3000, 12000), (0, 0), None),
        node("img", (40, 30), (0, -53), [image("icon/bubble_pointer")], scale=(0.8, 0.8, 0.8)),
        node("TipContent", (240, 90), (0, 0), [], [node("TipItem", (75, 75), (0, 5), [image("icon/coin")])]),
    ], active=False)
    # A scrolled-to level shows at -540 on screen, so the last one, at the lowest scroll, stays
    # below the title. The sheet's pivot sits SHEET_VIEW / 2 above its bottom, which makes the
    # drag's range the code's; its items stand ITEMS_Y above that pivot.
    sheet = SHEET_RANGE + SHEET_VIEW
    content = node("Content", (1080, sheet), (0, -94), [], [node("Items", (1080, 10000), (0, ITEMS_Y - sheet // 2 + SHEET_VIEW // 2), [], [item]), tip])
    content["rect"]["pivot"] = [0.5, round(SHEET_VIEW / 2 / sheet, 6)]
    scroll = {"type": "ScrollRect", "content": "Content", "vertical": True, "horizontal": False}
    return node("TripleMapPanel", (1080, 1920), None, [{"type": "TripleMapPanel"}], [
        backdrop(),
        node("bg", (1080, 1920), (0, 0), [image("icon/triple_map_bg", True)], [
            # The sheet shows between the title and the play button, so levels pass under no text;
            # a drag scrolls it within the range the code scrolls it to (`Content` at 0 down to -8330).
            node("Scroll", (1080, SHEET_VIEW), (0, SHEET_Y), [{"type": "Mask"}, scroll], [content]),
            lives("LifeTimeText"),
            label("TitleText", (600, 80), (0, 640), 56),
            label("TimeText", (400, 50), (0, 580), 32),
            button("QuitBtn", (90, 90), (440, 640), "icon/btn_close"),
            button("Btn", (360, 120), (0, -760), "icon/btn_green", [label("BtnText", (360, 120), (0, 0), 48)]),
        ]),
    ])


def life_panel(name="TripleLifePanel", life_icon="icon/triple_life"):
    return panel(name, "PuzzleLifePanel", (760, 640), [
        title((760, 640)),
        node("icon", (120, 120), (0, 120), [image(life_icon)]),
        label("CountText", (200, 60), (110, 90), 40),
        label("Desc1Text", (640, 50), (0, 20), 30),
        label("Desc2Text", (640, 80), (0, -50), 28),
        label("Desc3Text", (640, 120), (0, 10), 32),
        label("ConsumeText", (640, 50), (0, -70), 28),
        button("BuyBtn", (300, 100), (0, -220), "icon/btn_green", [label("BuyText", (300, 100), (0, 0), 40)]),
        button("GiveupBtn", (260, 100), (-150, -220), "icon/btn_red", [label("GiveupText", (260, 100), (0, 0), 36)]),
        button("ContinueBtn", (260, 100), (150, -220), "icon/btn_green", [label("ContinueText", (260, 100), (0, 0), 36)]),
        button("CloseBtn", (80, 80), (340, 280), "icon/btn_close"),
    ])


def finish_panel(name="TripleFinishPanel"):
    # The end of a level says so at length ("Cannot keep this progress"): a smaller title fits the ribbon.
    return panel(name, "PuzzleFinishPanel", (760, 560), [
        title((760, 560), 34),
        label("DescText", (640, 160), (0, 40), 32),
        button("BlueBtn", (280, 100), (-157, -180), "icon/btn_blue", [label("BlueText", (280, 100), (0, 0), 36)]),
        button("GreenBtn", (280, 100), (157, -180), "icon/btn_green", [label("GreenText", (280, 100), (0, 0), 36)]),
        button("HideBtn", (80, 80), (340, 240), "icon/btn_close"),
    ])


def pack_panel(name="TriplePackPanel", prop_icon="icon/triple_back", life_icon="icon/triple_life"):
    def item(n, x, lives):
        kids = [node("icon", (110, 110), (0, 80), [image(prop_icon)]),
                label("text%d" % (1 if n == 1 else 2 * n - 2), (120, 50), (0, 10), 32)]
        if lives:
            kids += [node("img3", (60, 60), (-30, -50), [image(life_icon)]),
                     label("text%d" % (2 * n - 1), (100, 50), (40, -50), 30)]
        return node("item%d" % n, (220, 360), (x, -40), [image("icon/slot_bg")], kids)
    first = item(1, -240, False)
    first["children"] += [label("FreeText", (200, 40), (0, -60), 28),
                          button("Btn1", (200, 80), (0, -130), "icon/btn_green", [label("Btn1Text", (200, 80), (0, 0), 32)]),
                          button("GrayBtn", (200, 80), (0, -130), "icon/btn_gray", active=False)]
    second, third = item(2, 0, True), item(3, 240, True)
    second["children"].append(button("Btn2", (200, 80), (0, -130), "icon/btn_green", [label("Btn2Text", (200, 80), (0, 0), 32)]))
    third["children"].append(button("Btn3", (200, 80), (0, -130), "icon/btn_green", [label("Btn3Text", (200, 80), (0, 0), 32)]))
    return panel(name, "PuzzlePackPanel", (800, 760), [
        title((800, 760)),
        label("TipText", (680, 50), (0, 260), 30),
        label("DescText", (680, 50), (0, -300), 28),
        node("Role", (160, 200), (-300, 230), [image("portrait/Queen")]),
        first, second, third,
        button("CloseBtn", (80, 80), (360, 340), "icon/btn_close"),
    ])


def assets():
    write_json("panel/TriplePanel.json", triple_panel())
    write_json("panel/TripleMapPanel.json", map_panel())
    write_json("panel/TripleLifePanel.json", life_panel())
    write_json("panel/TripleFinishPanel.json", finish_panel())
    write_json("panel/TriplePackPanel.json", pack_panel())
    write_json("prefab/TriplePiece.json", triple_piece())


if __name__ == "__main__":
    levels()
    track()
    assets()
