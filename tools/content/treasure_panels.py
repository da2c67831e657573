#!/usr/bin/env python3
"""Writes the Treasure ice board, its pack panel, the five wall pictures, the ice tile, the door
effect, the gem effects, the strip card, the walls' configuration, the board's language rows and
its tutorial rows (run from the repository root; the files it writes are committed)."""
import copy
import json

from board_event_panels import node, img, button, on_colour, write, append_language, edit_guide_rows
from dig_panels import label, panel, pick, white_on_buttons

CELL = 83
# Per level: the grid's side and each gem's size (columns, rows); every fixed layout of the
# board keeps these gems inside the grid without overlap (tests/treasure checks it).
LEVELS = [
    (4, [(2, 1), (1, 2), (2, 2), (1, 2)]),
    (5, [(2, 1), (1, 3), (2, 3), (1, 3), (2, 1)]),
    (6, [(2, 1), (2, 3), (2, 2), (2, 3), (2, 1), (2, 1)]),
    (7, [(2, 2), (1, 3), (2, 3), (1, 3), (2, 3), (2, 2), (1, 2)]),
    (8, [(2, 3), (1, 2), (2, 1), (1, 2), (2, 3), (2, 1), (1, 3), (1, 3)]),
]
# Levels 1 and 3 pay the server's prize (Type 4) beside their own goods.
REWARDS = [
    [{"Type": 1, "ItemId": 0, "Count": 20}],
    [{"Type": 4, "ItemId": 0, "Count": 0}, {"Type": 3, "ItemId": 0, "Count": 200}],
    [{"Type": 0, "ItemId": 0, "Count": 50}, {"Type": 2, "ItemId": 119, "Count": 1}],
    [{"Type": 4, "ItemId": 0, "Count": 0}, {"Type": 1, "ItemId": 0, "Count": 50}],
    [{"Type": 1, "ItemId": 0, "Count": 100}, {"Type": 0, "ItemId": 0, "Count": 100}],
]
WALL = [640, 520]
LANGUAGE = {
    401: "Every wall is open! Claim your rewards below.",
    402: "The Treasure event is over.",
    415: "Treasure Hunt",
    9149: "Tap the ice to break it with a hammer!",
    9150: "Break all the ice over a gem to send it to the wall.",
    9151: "Find every gem to open the wall and win its chest!",
}
GUIDES = {49: 9149, 50: 9150, 51: 9151}


def gem_sprite(level, i):
    return "icon/treasure_gem_%d_%d" % (level, i)


def slot_at(i):
    return [-240 + 160 * (i % 4), 170 - 120 * (i // 4)]


def wall(level):
    side, gems = LEVELS[level]
    # The wall shows the board's gem pictures, set from the level's row.
    slots = [node("Gem%d" % i, [40 * x, 40 * y], slot_at(i), [img()], active=False)
             for i, (x, y) in enumerate(gems)]
    clips = {"type": "ClipPlayer", "clips": [
        {"name": "TreasureWallAnimation", "length": 1.0,
         "events": [{"time": 0.5, "function": "PlayAnimationCall"}, {"time": 0.9, "function": "RemoveDoorEffect"}]},
        {"name": "TreasureWallOverAnimation", "length": 1.0, "events": []}]}
    cover = node("mask", WALL, [0, 0], [dict(img("icon/treasure_wall_mask"), color=[1, 1, 1, 1])], active=False)
    return node("TreasureWall%d" % level, WALL, [0, 0], [{"type": "TreasureWall"}, clips], [
        node("Wall", WALL, [0, 0], [img("icon/treasure_wall_%d" % level)]),
        node("Column", [180, 260], [0, -120], [img("icon/treasure_column")]),
        node("Door", [10, 10], [0, -150]),
        node("Gem", WALL, [0, 0], None, slots),
        node("Effect", WALL, [0, 0]), node("Mosaic", WALL, [0, 0]),
        node("Icon", [110, 110], [0, -150], [img("icon/treasure_box_%d" % level)]),
        cover])


def reward_slot(k):
    return node("reward%d" % k, [120, 120], [-340 + 170 * (k - 1), -760], None, [
        node("guang", [150, 150], [0, 0], [img("icon/event_card_glow")], active=False),
        node("icon", [100, 100], [0, 0], [img("icon/treasure_box_%d" % (k - 1))]),
        node("photo", [50, 50], [36, -36], [img("icon/piece_tick")], active=False),
        # The whole slot takes the claim; its mark says so without hiding the box.
        node("btn", [120, 120], [0, 0], [dict(img(None, True), color=[1, 1, 1, 0]), {"type": "Button"}],
             [node("mark", [48, 48], [38, 38], [img("icon/treasure_claim")])], active=False)])


def board():
    top = node("Top", [0, 16], [-285, -660], [img("icon/bar_fill")])
    top["rect"]["pivot"] = [0, 0.5]
    # Its slots and bar sit low; the node itself stays at the centre, where the first tutorial
    # step's finger is measured from.
    bottom = node("bottom", [10, 10], [0, 0], None, [
        # The track's card, behind its bar and chests (the countdown draws its own clock).
        node("img2", [900, 230], [0, -730], [img("icon/treasure_track_bg")]),
        node("ProgressBottom", [570, 16], [0, -660], [img("icon/bar_bg")]), top] +
        [reward_slot(k) for k in range(1, 6)])
    tip = node("CheckerboardTip", [680, 90], [0, 0], None, [
        node("HammerIcon", [80, 80], [-280, 45], [img("icon/hammer_icon")]),
        label("CountText", [100, 50], [-190, 45], 36),
        node("EmptyTip", [36, 36], [-250, 80], [img("icon/red_dot")], active=False),
        button("PackBtn", [220, 80], [240, 45], "icon/btn_green", None, [label("PackText", [200, 50], [0, 0], 28)])])
    grid = node("Checkerboard", [700, 700], [0, -200], None, [
        node("IceBg", [372, 372], [0, 0], [img()]),
        node("GemParent", [10, 10], [0, 0]), node("IceParent", [10, 10], [0, 0])])
    mask = node("Mask", [700, 700], [0, -200], [dict(img("icon/treasure_mask", True), color=[1, 1, 1, 0.85])],
                active=False)
    children = [
        label("TitleText", [700, 80], [0, 880], 48), label("TimeText", [500, 50], [0, 820], 30),
        button("CloseBtn", [90, 90], [480, 880], "icon/btn_close"),
        node("WallParent", WALL, [0, 480]), node("WallTemporary", WALL, [0, 480]),
        node("SixWall", WALL, [0, 480], [img("icon/treasure_six_wall")], active=False),
        grid, tip, mask, label("DescText", [640, 200], [0, -200], 40, active=False), bottom,
        node("EffectParent", [10, 10], [0, 0]), node("HammeraParent", [10, 10], [0, 0]),
        node("PhotoParent", [10, 10], [0, 0]), node("PrefabParent", [10, 10], [0, 0]),
    ]
    return white_on_buttons(panel("TreasurePanel", "TreasurePanel", [1080, 1920], children, "icon/treasure_back_board_bg"))


def pack():
    tree = copy.deepcopy(pick("Garden"))
    tree["name"] = "TreasurePackPanel"
    tree["components"] = [{"type": "TreasurePackPanel"}]
    tree["children"][1]["children"].append(label("BtnDescText", [760, 40], [0, -600], 24))
    # The goods keep to the left of their row and the price to its right, so no price covers a count.
    places = {1: (-250, 380), 2: (-50, 380), 3: (-330, 90), 4: (-120, 90), 5: (90, 90),
              6: (-340, -200), 7: (-180, -200), 8: (-20, -200), 9: (140, -200)}
    for c in tree["children"][1]["children"]:
        name = c["name"]
        if name[:4] in ("icon", "text") and name[4:].isdigit():
            x, y = places[int(name[4:])]
            c["rect"]["pos"] = [x, y if name.startswith("icon") else y - 70]
        elif name in ("Buy1Btn", "Buy2Btn", "Buy3Btn"):
            c["rect"] = {"size": [200, 90], "pos": [300, {"Buy1Btn": 345, "Buy2Btn": 55, "Buy3Btn": -235}[name]]}
            c["children"][0]["rect"]["size"] = [180, 50]
    ribbon = next(c for c in tree["children"][1]["children"] if c["name"] == "Dese1Text")
    ribbon["components"][0].update(on_colour(ribbon["components"][0]))  # on the ribbon's coral
    # The title keeps under the ribbon's pale top band: an ascender reaching into it (the "l")
    # reads as a stray bar.
    title = next(c for c in tree["children"][1]["children"] if c["name"] == "TitleText")
    title["rect"]["pos"] = [0, 566]
    return white_on_buttons(tree)


def ice():
    edge = lambda name, size, pos: node(name, size, pos, [img("icon/treasure_ice_edge")], active=False)
    return node("IceItem", [CELL, CELL], [0, 0], [img("icon/treasure_ice", True), {"type": "Button"}], [
        edge("top", [CELL, 8], [0, 37.5]), edge("bottom", [CELL, 8], [0, -37.5]),
        edge("left", [8, CELL], [-37.5, 0]), edge("right", [8, CELL], [37.5, 0])])


def card():
    return node("TreasureTaskItem", [130, 130], [510, -560],
                [img("icon/treasure_card", True), {"type": "Button"}, {"type": "TreasureTaskItem"}], [
                    node("Icon", [90, 90], [0, 10], [img("icon/hammer_icon")]),
                    label("TimeText", [200, 30], [0, 88], 22),
                    label("CountText", [60, 36], [0, -45], 26),
                    node("Tip", [36, 36], [50, 50], [img("icon/red_dot")], active=False)])


def configs():
    rows = []
    for level, (side, gems) in enumerate(LEVELS):
        rows.append({"Reward": REWARDS[level], "GridCount": side, "Bg": "icon/treasure_ice_bg_%d" % side,
                     "Box": "icon/treasure_box_%d" % level,
                     "List": [{"Effect": "TreasureGemEffect", "Mosaic": "TreasureGemMosaic",
                               "Icon": gem_sprite(level, i), "X": x, "Y": y} for i, (x, y) in enumerate(gems)]})
    with open("assets/configs/TreasureConfigs.json", "w") as f:
        f.write('{"List": [\n')
        f.write(",\n".join(" " + json.dumps(r) for r in rows))
        f.write("\n]}\n")


def guide_rows():
    def edit(step, row):
        row["IsTalk"] = True
        row["LanguageId"] = GUIDES[step]
        row["TalkPosition"] = [0, 300, 0]
        row["IsFinger"] = step == 49
        row["IsButton"] = step != 49  # step 49 ends with the player's first blow
    edit_guide_rows(GUIDES, edit)


def main():
    write("assets/panel/TreasurePanel.json", board())
    write("assets/panel/TreasurePackPanel.json", pack())
    for level in range(len(LEVELS)):
        write("assets/prefab/TreasureWall%d.json" % level, wall(level))
    write("assets/prefab/IceItem.json", ice())
    write("assets/prefab/Door.json", node("Door", [80, 80], [0, 0], [img("icon/treasure_door_glow")]))
    write("assets/prefab/TreasureGemEffect.json", node("TreasureGemEffect", [60, 60], [0, 0], [img("icon/treasure_gem_slot")]))
    write("assets/prefab/TreasureGemMosaic.json", node("TreasureGemMosaic", [90, 90], [0, 0], [img("icon/treasure_gem_shine")]))
    write("assets/prefab/TreasureTaskItem.json", card())
    configs()
    append_language(LANGUAGE)
    guide_rows()


if __name__ == "__main__":
    main()
