#!/usr/bin/env python3
"""Writes the pass events' pass panels (one layout copied per event, with its row template),
their pick panels, the Treasuremap pack panel and the two star effects (run from the repository
root; the files it writes are committed)."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from board_event_panels import button, img, node, on_colour, shell, top, write  # noqa: E402
from board_event_panels import text as left_text  # noqa: E402


def text(size=32):
    return dict(left_text(size), alignment="MiddleCenter")

# Event, go button, follows the HUD's timer, bar width.
PASS = [("Cake", "StartBtn", False, 344), ("Dinosaur", "StartBtn", False, 360), ("Jigsaw", "StartBtn", False, 344),
        ("Farm", "StartBtn", False, 344), ("Fishing", "CollectBtn", True, 360), ("Maze", "CollectBtn", False, 360),
        ("Treasuremap", "CollectBtn", True, 358)]
ROW = 194
INK = [0.29, 0.2, 0.15, 1]  # texts on the light page and cells
VIEW = 1920 - 788  # the list's height on the reference canvas
FREE_X, TRACK_X, VIP_X, SUPER_X = -235, -98, 40, 249


def cell(k, x, width, lock):
    # The reward pictures overlap by design: every count draws over all of them, white outlined
    # dark so it reads on any picture as on the light cell.
    kids = [node("Icon%d%d" % (k, j), [90, 90], [72 * j, 12], [img()]) for j in range(3)]
    kids += [node("Text%d%d" % (k, j), [70, 30], [72 * j, -24], [on_colour(text(22))])
             for j in range(3)]
    # Under the counts, not over them.
    kids.append(button("Btn%d" % k, [130, 44], [0, -65], "icon/btn_green", None,
                       [node("Btn%dText" % k, [120, 40], [0, 0], [text(24)])], active=False))
    kids.append(node("Complete%d" % k, [48, 48], [width / 2 - 30, 60], [img("icon/piece_tick")], active=False))
    if lock:
        kids.append(node("Lock%d" % k, [48, 48], [width / 2 - 30, 60], [img("icon/lock")]))
    return node("Bg%d" % k, [width, 180], [x, 0], [img("icon/reward_cell")], kids)


def pass_row(ev):
    fill = node("ProgressTop", [20, 0], [TRACK_X, 0], [img("icon/bar_fill")])
    top(fill)
    track = node("Track", [20, ROW], [TRACK_X, 0], [img("icon/bar_bg")])
    label = node("LevelText", [80, 50], [0, 0], [on_colour(text(34))])
    return node("Item", [700, ROW], [0, -ROW / 2], [{"type": ev + "PassItem"}, {
        "type": "ClipPlayer", "clips": [{"name": "TreasuremapPassItemInit", "length": 0.1, "loop": False},
                                         {"name": "TreasuremapPassItem", "length": 0.5, "loop": False}]}], [
        track, fill,
        node("bottom", [34, 40], [TRACK_X, -ROW / 2], [img("icon/bar_bg")]),
        cell(1, FREE_X, 150, False),
        node("Icon", [90, 90], [TRACK_X, 0], [img("icon/castle_update_2")], [label]),
        cell(2, VIP_X, 200, True),
        cell(3, SUPER_X, 200, True),
        node("EffectParent", [700, ROW], [0, 0]),
    ])


def pass_panel(ev, go, timer, bar):
    items = top(node("Items", [700, 0], [0, 0], None, [pass_row(ev)]))
    progress = node("progress", [700, 0], [0, 0], None, [node("img4", [34, 40], [TRACK_X, 0], [img("icon/bar_bg")])])
    top(progress)
    content = node("Content", [700, ROW * 12 + 10], [0, VIEW / 2], None, [progress, items])
    content["rect"]["pivot"] = [0.5, 1]
    bar_fill = node("ProgressTop", [0, 30], [-bar / 2, 0], [img("icon/bar_fill")])
    bar_fill["rect"]["pivot"] = [0, 0.5]
    kids = [
        # The VIP badge (placed at 120, 610 in its effect) heads its column beside the column's name,
        # clear of the price button.
        dict(node("effect1", [100, 100], [VIP_X - 164, 196]), scale=[0.6, 0.6, 1]),
        dict(node("effect2", [100, 100], [SUPER_X - 164, 196]), scale=[0.6, 0.6, 1]),
        node("TitleText", [600, 60], [0, 800], [dict(text(44), color=INK)]),  # on the sun ribbon
        node("Desc1Text", [760, 40], [0, 705], [on_colour(text(26))]),  # on the coral under the title
        node("Progress", [bar + 20, 44], [30, 615], [img("icon/bar_bg")], [
            bar_fill, node("ProgressText", [200, 36], [0, 0], [text(26)]),
            node("LevelText", [70, 50], [-bar / 2 - 60, 0], [dict(text(34), color=INK)])]),
        node("Desc2Text", [200, 40], [VIP_X, 562], [dict(text(26), color=INK)]),
        node("Desc3Text", [200, 40], [SUPER_X, 562], [dict(text(26), color=INK)]),
        button("Buy1Btn", [190, 70], [VIP_X, 505], "icon/btn_red", None, [node("VipText", [170, 56], [0, 0], [text(30)])]),
        button("Buy2Btn", [190, 70], [SUPER_X, 505], "icon/btn_red", None, [node("SuperText", [170, 56], [0, 0], [text(30)])]),
        node("Scroll", [740, VIEW], [0, -100], [dict(img(None, True), color=[1, 1, 1, 0]), {"type": "RectMask"},
                                                {"type": "ScrollRect", "horizontal": False}], [content]),
        button(go, [300, 90], [0, -760], "icon/btn_green", None, [node("BtnText", [280, 70], [0, 0], [text(34)])]),
    ]
    if timer:
        kids.insert(3, node("TimeText", [400, 40], [0, 755], [on_colour(text(28))]))
    return shell(ev + "PassPanel", ev + "PassPanel", kids, (900, 1760))


# Event, description nodes, price text of pack 4, icons per pack (fixed goods, or the configuration's).
PICK = [("Cake", ("Desc1Text", "Desc2Text"), "Btn4Text", "CakeConfigs"),
        ("Dinosaur", ("Desc1Text", "Desc2Text"), "Btn4Text", "DinosaurConfigs"),
        ("Jigsaw", ("Desc1Text", "BtnDescText"), "Btn4Text", "JigsawConfigs"),
        ("Farm", ("DescText", "BtnDescText"), "Btn4Text", "FarmPassData"),
        ("Fishing", ("Dese1Text", "Desc2Text"), "BtnText", [2, 3, 4]),
        ("Maze", ("DescText", "BtnDescText"), "Btn4Text", [2, 3, 4])]


def pack_sizes(source):
    if isinstance(source, list):
        return source
    rows = json.load(open("assets/configs/%s.json" % source))["Pick"]
    return [len(r["Items"]) for r in rows[:3]]


def goods_band(first, count, y, buy, price, shown=None):
    """`count` places for goods; those past `shown` (the goods a pack has) stay hidden."""
    kids = []
    for i in range(count):
        x = -300 + 150 * i
        on = shown is None or i < shown
        kids.append(node("icon%d" % (first + i), [128, 128], [x, y], [img()], active=on))
        kids.append(node("text%d" % (first + i), [100, 36], [x + 40, y - 55], [text(26)], active=on))
    kids.append(button(buy, [200, 80], [290, y], "icon/btn_green", None, [node(price, [180, 60], [0, 0], [text(30)])]))
    kids.append(node("band%d" % first, [820, 180], [0, y], [img("icon/reward_cell")]))
    return kids


def bands_first(kids):
    """The bands' backgrounds go under their icons."""
    return sorted(kids, key=lambda n: 0 if n["name"].startswith("band") else 1)


def pick_panel(ev, descs, last_price, source):
    sizes = pack_sizes(source)
    kids = [node("TitleText", [700, 70], [0, 590], [text(44)]),
            node("TimeText", [400, 40], [0, 535], [on_colour(text(28))]),
            node(descs[0], [760, 50], [0, 450], [text(28)])]  # on the page, under the ribbon
    first = 1
    for k, size in enumerate(sizes):
        kids += goods_band(first, size, 320 - 230 * k, "Buy%dBtn" % (k + 1), "Btn%dText" % (k + 1))
        first += size
    kids += [node(descs[1], [760, 50], [0, -370], [text(28)]),
             button("Buy4Btn", [320, 90], [0, -470], "icon/btn_red", None, [node(last_price, [300, 70], [0, 0], [text(32)])])]
    return shell(ev + "PickPanel", ev + "PickPanel", bands_first(kids), (880, 1300))


def treasuremap_pack_panel():
    kids = [node("TitleText", [700, 70], [0, 430], [text(44)]),
            node("TimeText", [400, 40], [0, 340], [text(28)]),  # on the page, under the ribbon
            node("DescText", [760, 50], [0, 290], [text(28)])]
    store = json.load(open("assets/configs/TreasuremapConfigs.json"))["Store"]
    for p in range(2):
        kids += goods_band(3 * p + 1, 3, 150 - 260 * p, "Buy%dBtn" % (p + 1), "Btn%dText" % (p + 1), len(store[p]["List"]))
    return shell("TreasuremapPackPanel", "TreasuremapPackPanel", bands_first(kids), (880, 1000))


def star(name, size):
    return node(name, [size, size], [0, 0], [img("icon/star")])


def main():
    for ev, go, timer, bar in PASS:
        write("assets/panel/%sPassPanel.json" % ev, pass_panel(ev, go, timer, bar))
    for ev, descs, last_price, source in PICK:
        write("assets/panel/%sPickPanel.json" % ev, pick_panel(ev, descs, last_price, source))
    write("assets/panel/TreasuremapPackPanel.json", treasuremap_pack_panel())
    write("assets/prefab/StarBig.json", star("StarBig", 70))
    write("assets/prefab/StarSmall.json", star("StarSmall", 40))


if __name__ == "__main__":
    main()
