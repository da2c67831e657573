#!/usr/bin/env python3
"""Writes the Dress event's content (run from the repository root; the files it writes are
committed): the house map, the play panel, the pick and revive panels, the board card, the box's
skeleton, the five houses' configuration, the house bundle (houses "House1" to "House5" with
their slots, prerequisites, masks and slot art) and the event's texts."""
import csv
import io
import json
import os

from board_event_panels import node, img, text as plain_text, button, write

HOUSES = [(10, 8), (12, 12), (15, 16), (18, 20), (20, 24)]  # entry cost, slots
REWARDS = [
    [{"Type": 3, "ItemId": 0, "Count": 300}],
    [{"Type": 1, "ItemId": 0, "Count": 20}, {"Type": 0, "ItemId": 0, "Count": 30}],
    [{"Type": 2, "ItemId": 119, "Count": 1}, {"Type": 3, "ItemId": 0, "Count": 500}],
    [{"Type": 1, "ItemId": 0, "Count": 40}, {"Type": 0, "ItemId": 0, "Count": 50}],
    [{"Type": 2, "ItemId": 119, "Count": 2}, {"Type": 1, "ItemId": 0, "Count": 80}, {"Type": 3, "ItemId": 0, "Count": 1000}],
]
GOODS = ["chair", "table", "lamp", "plant", "bed", "frame", "rug", "window", "sofa", "shelf", "clock", "vase"]
HOUSE_SIZE = [1000, 1300]
SLOT = 150
TEXTS = {
    3127: "Dream Homes",
    3128: "Hand in orders for house keys, then furnish each house before the clock runs out!",
    3130: "Tip", 3131: "Puts one good in its place at once.",
    3132: "More Time", 3133: "Adds 45 seconds to the clock.",
    3134: "Help", 3135: "Circles a place where a floating good fits now.",
    3136: "Out of Time!", 3137: "Keep furnishing with 60 more seconds?", 3138: "20",
    3139: "House Keys", 3140: "Keys open the next house to furnish.",
    3141: "Nothing fits yet!",
}


# The clock stands on the light floor of the room, not on a bar.
INK = [0.23, 0.16, 0.125, 1]


def text(size=32, value="", wrap=False):
    t = dict(plain_text(size, value), alignment="MiddleCenter", richText=True)
    if wrap:
        t["wrap"] = True
    return t


def inked(t):
    return dict(t, color=INK)


def colour(r, g, b, a=1.0, ray=False):
    return {"type": "Image", "raycastTarget": ray, "color": [r, g, b, a]}


def dim(a=0.7):
    return node("black", [1080, 1920], [0, 0], [colour(0, 0, 0, a, True)])


def left(n):
    n["rect"]["pivot"] = [0, 0.5]
    return n


# --- the house bundle

def parents(house, slot):
    """The slots this one waits for: slot 3 waits for 4 in every house, slot 9 for 7 and 8."""
    if slot == 3:
        return [4]
    if slot == 9 and house >= 2:
        return [7, 8]
    return []


def masks(house, slot, slots):
    """Slot 5 shows a shadow under slot 6 once 6 stands; from the third house slot 11 under 12."""
    if slot == 5:
        return [6]
    if slot == 11 and house >= 3 and slots >= 12:
        return [12]
    return []


def slot_pos(i, slots):
    cols = 4
    rows = (slots + cols - 1) // cols
    r, c = divmod(i, cols)
    top = (rows - 1) * 190 / 2
    return [round(-345 + 230 * c), round(top - 190 * r + 40)]


def house(h, slots):
    children = []
    for i in range(slots):
        s = i + 1
        kind = GOODS[(i + h) % len(GOODS)]
        kids = []
        if parents(h, s):
            kids.append(node("parent", [SLOT, SLOT], [0, 0], None, [node(str(p)) for p in parents(h, s)]))
        if masks(h, s, slots):
            kids.append(node("mask", [SLOT, SLOT], [0, 0], None,
                             [node(str(m), [SLOT, 30], [0, -70], [colour(0.23, 0.16, 0.13, 0.3)], active=False)
                              for m in masks(h, s, slots)]))
        children.append(node(str(s), [SLOT, SLOT], slot_pos(i, slots), [img("dress/good_" + kind)], kids or None))
    return node("House%d" % h, HOUSE_SIZE, [0, 0], [img("dress/room_%d" % h)], children)


def art_slots(slots):
    return [s for s in range(1, slots + 1) if s in (1, 2) or s % 5 == 0]


def art(h, s):
    kind = GOODS[(s - 1 + h) % len(GOODS)]
    return node("%d_%d" % (h, s), [SLOT, SLOT], [0, 0], [img("dress/art_" + kind)])


# --- panels

def prop(name, sprite, x):
    return button(name + "Btn", [130, 130], [x, -770], "icon/board_btn", children=[
        node(name + "Icon", [90, 90], [0, 0], [img(sprite)]),
        node(name + "Add", [44, 44], [46, 46], [img("icon/add")]),
        node(name + "CountObj", [44, 44], [46, 46], [img("icon/red_dot")], [node(name + "CountText", [44, 44], [0, 0], [text(24)])]),
    ])


def play_panel():
    progress = node("Progress", [320, 40], [0, 790], [img("icon/bar_bg")], [
        left(node("Rect", [0, 30], [-150, 0], [img("icon/bar_fill")])),
        node("ProgressText", [300, 36], [0, 0], [text(26)]),
    ])
    bottom = node("Bottom", [1080, 300], [0, 0], None, [
        node("Btn", [200, 200], [0, -740], None, [
            node("Box", [200, 200], [0, 0], [img("icon/dress_box")]),
            node("Lanunch", [10, 10], [0, 40]),
            node("BoxRaycast", [200, 200], [0, 0], [colour(1, 1, 1, 0, True), {"type": "Button"}]),
        ]),
        prop("Tip", "icon/dress_tip", -420),
        prop("Time", "icon/dress_time", -260),
        prop("Help", "icon/dress_help", 260),
    ])
    view = node("NodeParent", [1080, 1920], [0, 0], None, [
        node("HouseParent", [1080, 1920], [0, 40]),
        node("TripleParent", [1080, 1920], [0, 40]),
        node("CirItem", [184, 184], [0, 0], [img("icon/dress_circle")], active=False),
    ])
    scale = button("ScaleBtn", [130, 130], [420, -770], "icon/board_btn", children=[
        node("Amplify", [90, 90], [0, 0], [img("icon/dress_zoom_in")]),
        node("Reduce", [90, 90], [0, 0], [img("icon/dress_zoom_out")], active=False),
    ])
    return {"name": "DressPanel", "components": [{"type": "DressPanel"}], "children": [
        node("black", [1080, 1920], [0, 0], [colour(0.97, 0.9, 0.77, 1, True)]),
        node("bg", [1080, 1920], [0, 0], None, [
            view,
            node("GoodsParent", [1080, 1920], [0, 0]),
            node("Red", [1080, 1920], [0, 0], [colour(0.9, 0.22, 0.21, 0.35)], active=False),
            node("Top", [1080, 200], [0, 0], None, [node("TimeText", [400, 50], [0, 860], [dict(text(36), color=INK)]), progress]),
            bottom,
            scale,
            button("QuitBtn", [90, 90], [-460, 860], "icon/btn_close"),
            node("TextParent", [1080, 1920], [0, 0]),
            node("PrefabParent", [1080, 1920], [0, 0]),
        ]),
    ]}


def map_item(i):
    return button("ItemList%d" % i, [260, 260], [0, 450 - 330 * i], "icon/task_bottom_0", children=[
        node("icon1", [260, 260], [0, 0], [img("icon/dress_house_%d" % (i + 1))]),
        node("icon2", [260, 260], [0, 0], [img("icon/dress_house_0")]),
        node("mask", [260, 260], [0, 0], [colour(0, 0, 0, 0.45)], [node("lock", [90, 90], [0, 0], [img("icon/dress_lock")])]),
        node("box", [110, 110], [0, -45], [img("icon/dress_box")]),
    ])


def map_panel():
    return {"name": "DressMapPanel", "components": [{"type": "DressMapPanel"}], "children": [
        dim(0.8),
        node("bg", [1000, 1800], [0, 0], [img("icon/panel_bg")], [
            # Dark ink on the ribbon and the page: the title on its sun band, the clock and the
            # line under it on the paper below the ribbon.
            node("TitleText", [700, 70], [0, 800], [inked(text(46))]),
            node("TimeText", [500, 40], [0, 648], [inked(text(28))]),
            node("DescText", [860, 80], [0, 588], [inked(text(26, wrap=True))]),
            node("Icon", [90, 90], [-240, 500], [img("icon/dress_token")]),
            node("ProgressBg", [360, 40], [20, 500], [img("icon/bar_bg")]),
            node("Progress", [360, 40], [20, 500], [{"type": "Image", "sprite": "icon/bar_fill", "imageType": "Filled",
                                                      "fillMethod": "Horizontal", "fillAmount": 0}]),
            # The count's colours are the game's (yellow, then white): outlined in ink, it reads on
            # the bar's green fill and its dark track alike.
            node("ProgressText", [360, 40], [20, 500], [dict(text(28), outlineColor=INK, outlineWidth=2)]),
            node("View", [900, 1000], [0, -80], [{"type": "RectMask"}, {"type": "ScrollRect", "content": "Content", "horizontal": False}],
                 [node("Content", [900, 1800], [0, 0], None, [map_item(i) for i in range(5)])]),
            button("JumpBtn", [340, 100], [0, -800], "icon/btn_green", children=[node("BtnText", [320, 90], [0, 0], [inked(text(34))])]),
            button("CloseBtn", [90, 90], [450, 850], "icon/btn_close"),
        ]),
        node("PrefabParent", [1080, 1920], [0, 0]),
    ]}


def pick_panel():
    # The bought bundle: one of each prop and 20 tokens, each count under its picture, the row
    # between the video button and the two price buttons that sell it.
    goods = [(1, "icon/dress_tip"), (2, "icon/dress_time"), (3, "icon/dress_help"), (5, "icon/dress_token")]
    pictures = [node("icon%d" % k, [110, 110], [-225 + 150 * i, 30], [img(s)]) for i, (k, s) in enumerate(goods)]
    counts = [node("Count%d" % k, [140, 44], [-225 + 150 * i, -180], [inked(text(26, "+1"))]) for i, (k, _) in enumerate(goods[:3])]
    return {"name": "DressPickPanel", "components": [{"type": "DressPickPanel"}], "children": [
        dim(),
        node("bg", [860, 960], [0, 0], [img("icon/panel_bg")], [
            node("TitleText", [700, 60], [0, 420], [text(44)]),
            node("Icon", [160, 160], [0, 245], [img("icon/dress_tip")]),
            node("Desc1Text", [760, 70], [0, 135], [text(28, wrap=True)]),
            button("Btn1", [300, 100], [0, 25], "icon/btn_green", children=[node("Btn1Text", [280, 90], [0, 0], [text(32)])]),
            node("Desc2Text", [600, 50], [0, 25], [text(26)]),
            node("item1", [760, 160], [0, -125], None, pictures),
            *counts,
            node("Desc3Text", [140, 44], [225, -180], [inked(text(26, "+20"))]),
            button("Btn2", [300, 100], [-170, -320], "icon/board_btn", children=[node("Btn2Text", [280, 90], [0, 0], [text(32)])]),
            node("Desc4Text", [300, 50], [-170, -320], [text(24)]),
            button("Btn3", [300, 100], [170, -320], "icon/board_btn", children=[node("Btn3Text", [280, 90], [0, 0], [text(32)])]),
            button("CloseBtn", [90, 90], [390, 440], "icon/btn_close"),
        ]),
    ]}


def revive_panel():
    return {"name": "DressRevivePanel", "components": [{"type": "DressRevivePanel"}], "children": [
        dim(),
        node("bg", [800, 900], [0, 0], [img("icon/panel_bg")], [
            node("TitleText", [700, 60], [0, 411], [text(44)]),
            node("icon", [200, 200], [0, 200], [img("icon/dress_time")]),
            node("DescText", [700, 100], [0, 30], [text(30, wrap=True)]),
            button("VideoBtn", [300, 100], [-170, -200], "icon/btn_green",
                   children=[node("VideoBtnText", [280, 90], [0, 0], [text(32)])]),
            button("DiamondBtn", [300, 100], [170, -200], "icon/board_btn", children=[
                node("DiamondIcon", [60, 60], [-90, 0], [img("icon/diamond")]),
                node("DiamondBtnText", [180, 90], [30, 0], [text(32)])]),
            button("QuitBtn", [90, 90], [350, 400], "icon/btn_close"),
        ]),
    ]}


def card():
    return {"name": "DressTaskItem", "rect": {"size": [130, 130], "pos": [900, -140]},
            "components": [img("icon/dress_house_1", True), {"type": "Button"}, {"type": "DressTaskItem"}],
            "children": [
                node("TimeText", [200, 30], [0, 88], [text(22)]),
                node("Icon", [110, 20], [0, -50], [{"type": "Image", "sprite": "icon/bar_fill", "imageType": "Filled",
                                                    "fillMethod": "Horizontal", "fillAmount": 0}]),
                node("DescText", [130, 30], [0, -50], [text(22)]),
                node("Red", [30, 30], [52, 52], [img("icon/red_dot")], active=False),
            ]}


# The box's clips: it pops up, sways while it waits, jumps as it lets a good go, and flies off
# empty.
BOX_KEYS = {
    "stand1": [{"time": 0, "scale": 0.2, "alpha": 0}, {"time": 0.45, "scale": 1.12}, {"time": 0.7}],
    "stand2": [{"time": 0}, {"time": 0.25, "rotation": 6}, {"time": 0.75, "rotation": -6}, {"time": 1.0}],
    "stand3": [{"time": 0}, {"time": 0.15, "scale": 1.15, "y": 14}, {"time": 0.45}],
    "stand4": [{"time": 0}, {"time": 0.8, "y": 90, "scale": 0.6, "alpha": 0}],
}


def skeleton():
    return {"name": "DressBox", "animations": [{"name": "stand%d" % k, "duration": d, "keys": BOX_KEYS["stand%d" % k]}
                                               for k, d in ((1, 0.7), (2, 1.0), (3, 0.45), (4, 0.8))],
            "slots": [{"name": "box", "attachment": "icon/dress_box"}],
            "skins": [{"name": "default", "attachments": {"box": "icon/dress_box"}}]}


def configs():
    return {"List": [{"Index": i, "Count": cost, "Reward": REWARDS[i]} for i, (cost, _) in enumerate(HOUSES)]}


def texts():
    """Appends the rows it lacks as text, so the table's other rows keep their exact form."""
    path = "assets/tables/LanguageExcelData.csv"
    with open(path, newline="") as f:
        table = f.read()
    rows = list(csv.reader(io.StringIO(table)))
    width = len(rows[0])
    have = {r[0] for r in rows if r}
    out = io.StringIO()
    csv.writer(out, lineterminator="\n").writerows(
        [[str(k), v] + [""] * (width - 2) for k, v in sorted(TEXTS.items()) if str(k) not in have])
    with open(path, "a", newline="") as f:
        f.write(out.getvalue())


def guide_rows():
    """The map's first house and the box are lifted above a dim frame; the ways between a good
    and its slot are a finger and an arrow over the play, which goes on under them."""
    path = "assets/configs/GuideConfigs.json"
    lines = open(path).read().split("\n")
    for step in range(245, 250):
        line = lines[step + 1]
        tail = "," if line.endswith(",") else ""
        row = json.loads(line.rstrip(","))
        assert row["Index"] == step
        way = step in (247, 249)
        row["IsBlack"] = not way
        row["IsUp"] = not way
        row["IsFinger"] = True
        row["IsArrow"] = way
        lines[step + 1] = json.dumps(row, separators=(",", ":")) + tail
    with open(path, "w") as f:
        f.write("\n".join(lines))


def main():
    write("assets/panel/DressPanel.json", play_panel())
    write("assets/panel/DressMapPanel.json", map_panel())
    write("assets/panel/DressPickPanel.json", pick_panel())
    write("assets/panel/DressRevivePanel.json", revive_panel())
    write("assets/prefab/DressTaskItem.json", card())
    write("assets/skeleton/DressBox.json", skeleton())
    write("assets/configs/DressConfigs.json", configs())
    bundle = "assets/bundles/dress/"
    if os.path.exists(bundle + "placeholder.json"):
        os.remove(bundle + "placeholder.json")
    for h, (_, slots) in enumerate(HOUSES, 1):
        write(bundle + "House%d.json" % h, house(h, slots))
        for s in art_slots(slots):
            write(bundle + "%d_%d.json" % (h, s), art(h, s))
    texts()
    guide_rows()


if __name__ == "__main__":
    main()
