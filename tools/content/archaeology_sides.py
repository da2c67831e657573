#!/usr/bin/env python3
"""Writes the dig-down event's side panels (start, rules, pack shop, welfare ladder, milestone
list, end payout), its order-strip card, its texts, its start tutorial row and the shovels its
orders pay (run from the repository root; the files it writes are committed). Pictures come from
tools/art/make_art.py afterwards."""
import copy
import csv

from board_event_panels import node, img, button, on_colour, write
from dig_panels import label, panel, close, pick, start, white_on_buttons
from fortune_panels import language_rows, guide_rows, pick_panel
from pinball_panels import retyped

EVENT = "Archaeology"


def white(label_node):
    """A label on a coloured ground (the ribbon, a badge): white outlined dark, not ink."""
    label_node["components"][0].update(on_colour(label_node["components"][0]))
    return label_node


def renamed(tree, name):
    tree = copy.deepcopy(tree)
    tree["name"] = name
    tree["components"] = [{"type": name}]
    return tree


def start_panel():
    tree = start(EVENT)
    bg = next(c for c in tree["children"] if c["name"] == "bg")
    art = next(c for c in bg["children"] if c["name"] == "Art")
    art["components"] = [img("icon/archaeology")]
    return white_on_buttons(tree)


def pack_panel():
    return white_on_buttons(pick(EVENT, countdown=True))


def welfare_panel():
    tree = renamed(pick_panel(), EVENT + "WelfarePanel")
    bg = next(c for c in tree["children"] if c["name"] == "bg")
    for c in bg["children"]:
        if c["name"] in ("PaidBg", "FreeBg"):
            c["components"] = [img("icon/archaeology_pack_bg")]
        if c["name"] == "TimeText":
            c["rect"]["pos"] = [0, 360]  # on the page under the ribbon, not across its edge
    # Each step a row: its goods from the left, its button at the right inside its own card,
    # not across the gap between the two.
    rows = {"PaidBg": 200, "FreeBg": -90}
    goods_x = [-290, -150, -10]
    for c in bg["children"]:
        name = c["name"]
        if name in rows:
            c["rect"]["pos"] = [0, rows[name]]
        elif name[:4] in ("icon", "text") and name[4:].isdigit():
            k = int(name[4:]) - 1
            y = rows["PaidBg"] if k < 3 else rows["FreeBg"]
            c["rect"]["pos"] = [goods_x[k % 3], y + 25 if name.startswith("icon") else y - 55]
        elif name in ("Btn", "GrayBtn"):
            c["rect"].update(size=[230, 90], pos=[255, rows["PaidBg"]])
        elif name == "Btn2":
            c["rect"].update(size=[230, 90], pos=[255, rows["FreeBg"]])
        elif name == "Lock2":
            c["rect"]["pos"] = [-87, -10]  # on the free step's middle good
    return tree


def milestone_row():
    rewards = [node("item%d" % (k + 1), [110, 110], [-50 + 110 * k, 0], [img()],
                    [label("text", [110, 34], [0, -62], 26)]) for k in range(3)]
    return node("Item", [600, 210], [40, 0], None, [
        node("bg", [600, 210], [0, 0], [img("icon/archaeology_row_bg")]),
        node("photo", [80, 80], [-215, 0], [img("icon/castle_update_2")]),
        white(label("level", [80, 50], [-215, 0], 36)),
        node("complete", [60, 60], [-170, 50], [img("icon/piece_tick")], active=False)] + rewards)


def progress_panel():
    size = [760, 1200]
    bottom = node("Bottom", [42, 555], [-250, 0], [img("icon/bar_bg")], [node("Progress", [28, 0], [0, 0], [img("icon/bar_fill")])])
    bottom["rect"].update({"pivot": [0.5, 1], "anchorMin": [0.5, 1], "anchorMax": [0.5, 1]})
    bottom["children"][0]["rect"].update({"pivot": [0.5, 1], "anchorMin": [0.5, 1], "anchorMax": [0.5, 1]})
    content = node("Content", [624, 650], [0, 0], None, [bottom, node("Items", [624, 650], [0, 0], None, [milestone_row()])])
    bottom["rect"]["pos"] = [-250, 0]
    scroll = node("Scroll", [680, 886], [0, -60], [{"type": "ScrollRect", "vertical": True, "horizontal": False},
                                                   {"type": "Mask"}, dict(img(None, True), color=[1, 1, 1, 0])], [content])
    return panel(EVENT + "ProgressPanel", EVENT + "ProgressPanel", size, [
        label("TitleText", [640, 70], [0, 540], 44), label("DescText", [680, 60], [0, 420], 26), scroll, close(size)])


def reward_panel():
    size = [820, 960]
    row = node("Item", [150, 170], [0, 0], None, [node("icon", [128, 128], [0, 15], [img()]),
                                                 label("text", [150, 36], [0, -68], 28)])
    content = node("Content", [700, 380], [0, 20], [{"type": "GridLayoutGroup", "cellSize": [160, 180], "spacing": [10, 10]}],
                   [row])
    return white_on_buttons(panel(EVENT + "RewardPanel", EVENT + "RewardPanel", size, [
        white(label("TitleText", [640, 70], [0, 400], 44)),  # across the ribbon's sun and coral
        label("DescText", [700, 80], [0, 300], 28), content,
        button("QuitBtn", [300, 100], [0, -360], "icon/btn_green", None, [label("BtnText", [280, 60], [0, 0], 36)]),
        close(size)]))


def card():
    return node(EVENT + "TaskItem", [130, 130], [510, -700], [img("icon/archaeology_card", True), {"type": "Button"},
                                                             {"type": EVENT + "TaskItem"}], [
        node("Icon", [90, 90], [0, 10], [img("icon/shovel_icon")]),
        label("TimeText", [200, 30], [0, 88], 22),
        label("CountText", [60, 36], [0, -45], 26)])


TEXTS = {
    576: "Dig Down",
    577: "Dig through the bricks with shovels and merge what you find!",
    581: "Tap a brick to dig it: each shovel knocks off one layer.",
    582: "Collect gems to reach the milestones and win their rewards.",
    583: "Milestones",
    584: "Shovel packs",
}

# The start pop-up's button, under the finger.
GUIDES = {191: {"IsBlack": True, "IsFinger": True, "IsUp": True}}

# One order per level band without shovels pays one, from the event's level up.
PICKAXE_LEVELS = {"5", "42", "43", "44", "45"}


def order_pickaxes(path="assets/tables/TaskItemInfoExcelData.csv"):
    with open(path, newline="") as f:
        text = f.read()
    rows = list(csv.reader(text.split("\n")))
    header = rows[0]
    level, pickaxe = header.index("Level"), header.index("Pickaxe")
    banded = {r[level] for r in rows[1:] if len(r) > pickaxe and r[pickaxe] != "0"}
    lines = text.split("\n")
    for i, r in enumerate(rows[1:], start=1):
        if len(r) <= pickaxe or r[level] not in PICKAXE_LEVELS or r[level] in banded:
            continue
        banded.add(r[level])
        cells = lines[i].split(",")
        cells[pickaxe] = "1"
        lines[i] = ",".join(cells)
    with open(path, "w", newline="") as f:
        f.write("\n".join(lines))


def main():
    write("assets/panel/%sStartPanel.json" % EVENT, start_panel())
    write("assets/panel/%sInfoPanel.json" % EVENT, retyped("assets/panel/BinggoInfoPanel.json", EVENT + "InfoPanel"))
    write("assets/panel/%sPickPanel.json" % EVENT, pack_panel())
    write("assets/panel/%sWelfarePanel.json" % EVENT, welfare_panel())
    write("assets/panel/%sProgressPanel.json" % EVENT, progress_panel())
    write("assets/panel/%sRewardPanel.json" % EVENT, reward_panel())
    write("assets/prefab/%sTaskItem.json" % EVENT, card())
    language_rows(TEXTS)
    guide_rows(GUIDES)
    order_pickaxes()


if __name__ == "__main__":
    main()
