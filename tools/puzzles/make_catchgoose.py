#!/usr/bin/env python3
"""Writes the CatchGoose event's content: the 45 item templates with their colliders and
sprites, the pile's world object (an upside-down box with its own view), the reward track and
the five panels. Deterministic: run it again and nothing changes.
"""

import copy
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "art"))

from make_triple import ASSETS, backdrop, button, finish_panel, image, label, life_panel, node, panel, text, write_json  # noqa: E402
import ui  # noqa: E402

TYPES = 45
ITEM = 0.12  # an item's size across, in the pile's units
# The box is drawn ten times larger in the world than its own units: bodies of a metre or so rest
# calmly where bodies of a few centimetres jitter and never sleep.
SCALE = 10
PROPS = [("Delete", "icon/catchgoose_delete"), ("Tips", "icon/catchgoose_tips"),
         ("Refresh", "icon/catchgoose_refresh"), ("Pause", "icon/catchgoose_pause")]
LIFE = "icon/catchgoose_life"
from make_triple import INK, TEXT_OUTLINE as OUTLINE  # noqa: E402


def body(n):
    """The collider of item n: mostly boxes and balls, whose contacts are cheap, with a capsule and
    a hull in every nine."""
    kind = {4: 2, 8: 3}.get(n % 9, n % 2)
    if kind == 0:
        return {"type": "Body3D", "shape": "box", "size": [ITEM * 0.9, ITEM * 0.9, ITEM * 0.9], "mass": 1, "friction": 0.6}
    if kind == 1:
        return {"type": "Body3D", "shape": "sphere", "radius": ITEM / 2, "mass": 1, "friction": 0.6}
    if kind == 2:
        return {"type": "Body3D", "shape": "capsule", "radius": ITEM * 0.35, "height": ITEM * 0.4, "mass": 1, "friction": 0.6}
    r = ITEM / 2
    points = [[r, 0, 0], [-r, 0, 0], [0, r, 0], [0, -r, 0], [0, 0, r], [0, 0, -r]]
    return {"type": "Body3D", "shape": "hull", "points": points, "mass": 1, "friction": 0.6}


def item_template(n):
    return node("Prop_%d" % n, None, None, [
        body(n), {"type": "CatchGooseProp"},
        {"type": "WorldImage", "sprite": "propIcon/prop_icon_%d" % n, "size": [ITEM * 1.1, ITEM * 1.1]},
    ])


def wall(name, pos, size):
    n = node(name, None, None, [{"type": "Body3D", "shape": "box", "size": size, "mass": 0, "friction": 0.6}])
    n["rect"] = {"pos": pos[:2], "z": pos[2]}
    n["layer"] = 2  # stops items, never takes a tap

    return n


def world():
    """The pile's box, built upside down so that a pull of +9.81 on y lays items on its floor,
    below the town; its own view turns with it, so the pile reads the right way up."""
    view = node("view", None, None, [{"type": "Camera", "orthographicSize": 0.8 * SCALE, "depth": 1}])
    view["rect"] = {"pos": [0, 0.25], "z": -5}
    root = node("catchGoose", None, None, [], [
        node("propParent", None, None, []),
        wall("floor", (0, -0.05, 0), [1.0, 0.1, 0.6]),
        wall("left", (-0.45, 0.9, 0), [0.1, 1.8, 0.6]),
        wall("right", (0.45, 0.9, 0), [0.1, 1.8, 0.6]),
        wall("front", (0, 0.9, -0.3), [1.0, 1.8, 0.1]),
        wall("rear", (0, 0.9, 0.3), [1.0, 1.8, 0.1]),
        view,
    ])
    root["rect"] = {"pos": [0, -500], "z": 0}
    root["rotation"] = [0, 0, 180]
    root["scale"] = [SCALE, SCALE, SCALE]
    return root


def track():
    rows = []
    for n in range(10):
        items = [{"Type": 3, "ItemId": 0, "Count": 100 + 50 * (n // 4)}, {"Type": 1, "ItemId": 0, "Count": 1 + n // 4}]
        if n in (4, 9):
            items.append({"Type": 0, "ItemId": 0, "Count": 20})
        rows.append({"Count": 1, "Level": n + 1, "Items": items})
    write_json("configs/CatchGooseConfigs.json", {"List": rows})


def lives(timer):
    return node("top", (1080, 120), (0, 0), [], [
        node("LifeIcon", (110, 110), (-440, 0), [image(LIFE)], scale=(0.62, 0.62, 0.62)),
        label("LifeText", (80, 60), (-380, 0), 40),
        node("LifeTimeBg", (170, 50), (-260, 0), [image("icon/bar_bg")], [label(timer, (170, 50), (0, 0), 28)]),
        node("LifeAdd", (40, 40), (-410, -30), [image("icon/add")]),
        node("LifeBtn", (300, 90), (-330, 0), [image(None, True, [1, 1, 1, 0]), {"type": "Button"}]),
    ])


def marker(name, x, last):
    kids = [node("bottom", (240, 44), (40, 0), [image("icon/bar_bg")]),
            node("progressTop", (200, 30), (40, 0), [image("icon/bar_fill")]),
            node("progress", (200, 40), (40, 0), [dict(text(26), outlineColor=OUTLINE, outlineWidth=2)]),  # on the bar's track and fill
            node("icon", (80, 80), (-100, 0), [image("icon/castle_update_1")]),
            node("level", (80, 60), (-100, 0), [dict(text(34, "1", True), outlineColor=OUTLINE)])]
    if last:
        kids += [node("spot%d" % i, (20, 20), (-10 + 40 * i, 0), [image("icon/catchgoose_spot")]) for i in (1, 2, 3)]
    return node(name, (320, 90), (x, 0), [], kids)


def round_panel():
    props = []
    for i, (prop, sprite) in enumerate(PROPS):
        props.append(button(prop + "Btn", (160, 160), (-330 + 220 * i, 0), "icon/slot_bg", [
            node(prop + "Icon", (120, 120), (0, 0), [image(sprite)]),
            node(prop + "Add", (44, 44), (55, 55), [image("icon/add")]),
            node(prop + "Count", (50, 44), (55, 55), [image("icon/red_dot")], [label(prop + "CountText", (50, 44), (0, 0), 28)]),
        ]))
    choose = [node("ChooseItem%d" % i, (90, 90), (-295 + 95 * i, -3), [{"type": "CatchGooseChooseItem"}],
                   [node("icon", (80, 80), (0, 0), [image("propIcon/prop_icon_1")])], active=False) for i in range(10)]
    top = lives("LifeTimeText")
    top["rect"]["pos"] = [0, 860]
    timer = node("TimeText", (260, 80), (0, 0), [dict(text(56), color=INK)])
    top["children"] += [timer, button("QuitBtn", (90, 90), (460, 0), "icon/btn_close")]
    delay_parent = node("DelayParent", (360, 106), (-200, 0),
                        [{"type": "HorizontalLayoutGroup", "spacing": 5}])
    delay_parent["rect"]["pivot"] = [0, 0.5]
    delay_item = node("DelayItem", (100, 100), (0, 0), [image("propIcon/prop_icon_1", True), {"type": "Button"}], active=False)
    # The panel covers no part of the pile with a raycast target, so taps between its parts reach
    # the items through the world's view. The strip of counters above the pile and the bar below
    # it take their own presses, which would reach the town.
    # Its backdrop is clear, so the pile shows through.
    return node("CatchGoosePanel", (1080, 1920), None, [{"type": "CatchGoosePanel"}], [
        node("black", (1080, 1920), None, [image(None, False, [0, 0, 0, 0])]),
        node("bg", (1080, 1920), (0, 0), [], [
            node("Warn", (1080, 1920), (0, 0), [image(None, False, [0.9, 0.1, 0.1, 0.5])], active=False),
            # The counters' own strip: the pile pours in from under it.
            node("TopStrip", (1080, 320), (0, 800), [image("icon/panel_plain", True)]),
            top,
            node("Items", (1080, 100), (0, 750), [], [marker("Item0", -220, False), marker("Item1", 220, True)]),
            node("DescText", (700, 50), (0, 680), [dict(text(32), color=INK)]),
            node("img4", (760, 130), (0, -300), [image("icon/triple_bar")], active=False),
            node("view", (720, 110), (0, -300), [{"type": "RectMask"}], [delay_parent], active=False),
            delay_item,
            node("chooseBg", (720, 120), (0, -440), [image("icon/triple_bar", True)]),
            node("choose", (700, 110), (0, -440), [], choose),
            node("props", (900, 170), (0, -680), [], props),
            node("EffectParent", (1080, 1920), (0, 0), []),
            node("PrefabParent", (1080, 1920), (0, 0), []),
        ]),
    ])


def start_panel():
    point = node("PointItem", (90, 90), (-200, -16), [], [
        node("icon1", (80, 80), (0, 0), [image("icon/catchgoose_point_1")], [node("text", (80, 60), (0, 0), [text(32, "1", True)])]),
        node("icon2", (80, 80), (0, 0), [image("icon/catchgoose_point_2")], [node("text", (80, 60), (0, 0), [text(32, "1", True)])]),
    ])
    reward_slots = [node("item%d" % (j + 1), (80, 80), (0, 0), [], [
        node("icon", (80, 80), (0, 0), [image("icon/coin")]), label("text", (80, 30), (0, -35), 24)]) for j in range(4)]
    pop = node("Reward", (200, 104), (0, 0), [image(None, True, [1, 1, 1, 0]), {"type": "Button"}],
               [node("bg", (180, 104), (0, 0), [image("icon/bubble_bg")])] + reward_slots, active=False)
    top = lives("LifeTimeText")
    top["rect"]["pos"] = [0, 420]
    top["rect"]["size"] = [900, 100]
    return panel("CatchGooseStartPanel", "CatchGooseStartPanel", (900, 1300), [
        # Both on the frame's ribbon.
        node("TitleText", (700, 80), (0, 580), [dict(text(52), outlineColor=OUTLINE, outlineWidth=2)]),
        node("TimeText", (500, 50), (0, 510), [dict(text(30), outlineColor=OUTLINE, outlineWidth=2)]),
        top,
        node("RewardContent", (700, 300), (0, -40), [], [
            node("RewardItem", (250, 250), (-240, 352), [image("icon/catchgoose_box", True), {"type": "Button"}],
                 scale=(0.4, 0.4, 0.4))]),
        node("PointContent", (600, 240), (0, -100), [], [point]),
        label("DescText", (760, 90), (0, -360), 30),
        button("StartBtn", (360, 120), (0, -500), "icon/btn_green", [label("BtnText", (360, 120), (0, 0), 48)]),
        pop,
        button("CloseBtn", (80, 80), (410, 610), "icon/btn_close"),
    ])


def pick_panel():
    # Each good shows how many the pack holds, in ink on the card under its picture.
    def good(name, pos, sprite):
        return node(name, (80, 80), pos, [image(sprite)], [node("count", (90, 36), (0, -62), [dict(text(28), color=INK)])])

    # Wide cards drawn for their shape (the square slot stretched smeared its rim); the frame is tall
    # enough that the picture clears the ribbon and the description the first card.
    def pack(n, y, buy):
        kids = [good("icon", (-300, 20), LIFE)]
        kids += [good("photo%d" % (i + 1), (-200 + 100 * i, 20), s) for i, (_, s) in enumerate(PROPS)]
        kids.append(button(buy + "Btn", (200, 80), (255, 0), "icon/btn_green", [label(buy + "Text", (200, 80), (0, 0), 32)]))
        return node("Item%d" % n, (760, 180), (0, y), [image("icon/fortune_pack_bg")], kids)
    video = node("Item0", (760, 180), (0, 212), [image("icon/fortune_pack_bg")], [
        node("icon", (100, 100), (-250, 0), [image("icon/catchgoose_video")]),
        button("VideoBtn", (220, 80), (250, 0), "icon/btn_blue", [label("VideoText", (220, 80), (0, 0), 32)]),
        node("Gray", (220, 80), (250, 0), [image("icon/btn_gray")], [label("GrayText", (220, 80), (0, 0), 32)], active=False),
    ])
    return panel("CatchGoosePickPanel", "CatchGoosePickPanel", (820, 1300), [
        label("TitleText", (700, 70), (0, 594), 48),
        node("Icon", (100, 100), (0, 428), [image(PROPS[0][1])]),
        label("Desc1Text", (700, 76), (0, 340), 30),
        video, pack(1, 22, "Buy1"), pack(2, -181, "Buy2"), pack(3, -387, "Buy3"),
        label("Desc2Text", (600, 40), (0, -530), 28),
        button("CloseBtn", (80, 80), (370, 610), "icon/btn_close"),
    ])


def renamed(tree, name, old_sprite=None, new_sprite=None):
    tree = copy.deepcopy(tree)
    tree["name"] = name

    def walk(n):
        for c in n.get("components", []):
            if old_sprite and c.get("sprite") == old_sprite:
                c["sprite"] = new_sprite
        for child in n.get("children", []):
            walk(child)
    walk(tree)
    return tree


def write_svg(sprite, drawing, size):
    path = os.path.join(ASSETS, sprite + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    svg = ui.svg_for(drawing, size)
    old = open(path).read() if os.path.exists(path) else None
    if old != svg:
        with open(path, "w") as out:
            out.write(svg)


def sprites():
    """The item pictures, which only world objects and the code name."""
    for n in range(1, TYPES + 1):
        write_svg("propIcon/prop_icon_%d" % n, "catchgoose_item_%d" % n, (90, 90))



def main():
    for n in range(1, TYPES + 1):
        write_json("prop/Prop_%d.json" % n, item_template(n))
    write_json("prefab/catchGoose.json", world())
    track()
    write_json("panel/CatchGoosePanel.json", round_panel())
    write_json("panel/CatchGooseStartPanel.json", start_panel())
    write_json("panel/CatchGoosePickPanel.json", pick_panel())
    write_json("panel/CatchGooseLifePanel.json", renamed(life_panel(), "CatchGooseLifePanel", "icon/triple_life", LIFE))
    write_json("panel/CatchGooseFinishPanel.json", renamed(finish_panel(), "CatchGooseFinishPanel"))
    sprites()


if __name__ == "__main__":
    main()
