#!/usr/bin/env python3
"""Writes the game's board, HUD and panel pictures and the merge items into assets/ as SVG.

    python3 tools/art/make_art.py [--list]

Names come from the merge item table's Icon column, the panels' and prefabs' "sprite" fields,
the configs, and the sprite names the code spells out (NAMED_IN_CODE). The native size of each
picture is the size its node has in the layouts, so SetNativeSize keeps the layouts' sizes;
names only the code sets get the size of where the code shows them. Deterministic: the same
tree gives the same files. Characters, portraits and the town's pictures are drawn elsewhere
(LEFT_TO_TOWN); --list prints every name with its owner.
"""

import collections
import csv
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import chains  # noqa: E402
import ui  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
SCREEN = (1080, 1920)

# Sprite names the code builds or spells out, with the size of the node that shows them.
NAMED_IN_CODE = {
    "icon/exp": (70, 70), "icon/diamond": (70, 70), "icon/badge_icon": (70, 40),
    "icon/double_icon_1": (40, 40), "icon/double_icon_2": (40, 40),
    "icon/task_icon_2": (230, 270), "icon/task_icon_3": (230, 270), "icon/task_icon_4": (230, 270),
    "icon/boost_on": (240, 80), "icon/boost_off": (240, 80),
    "icon/guide_talk_2": (560, 220), "icon/guide_talk_3": (560, 220),
    "icon/mission_pro_middle": (536, 34),
    "icon/dinosaur_bg1": (540, 840), "icon/dinosaur_bg2": (640, 840), "icon/dinosaur_bg3": (640, 840),
    "icon/fish_piece_1": (100, 100), "icon/fish_piece_2": (100, 100), "icon/fish_piece_3": (100, 100),
    "icon/board_tile_0": (98, 98), "icon/board_tile_1": (98, 98),
    "icon/exchange_item_bg_gray": (180, 228),
    "icon/castle_icon": (100, 100), "icon/fruit_icon": (100, 100), "icon/magnifier_icon": (100, 100),
    "icon/snowball_icon": (100, 100), "icon/sieve_icon": (100, 100), "icon/hammer_icon": (100, 100),
    "icon/star_icon": (100, 100), "icon/thanksGiving_icon": (100, 100), "icon/darts_icon": (100, 100),
    "icon/halloween_icon": (100, 100),
    "icon/scissors_icon": (100, 100), "icon/ball_icon": (100, 100), "icon/baby_icon": (100, 100),
    "icon/pinball_icon": (100, 100), "icon/alice_icon": (100, 100), "icon/alice_energy_icon": (100, 100),
    "icon/fortune_icon": (100, 100), "icon/wizard_icon": (100, 100), "icon/easter_icon": (100, 100),
    "icon/scythe_icon": (100, 100), "icon/shovel_icon": (100, 100),
    "icon/binggo_icon_1": (96, 96), "icon/binggo_icon_2": (96, 96),
    "icon/btn_pause": (84, 84),  # the Loong board's pause button, in its bundle's layout
}
for i in range(2, 7):  # the Pinball bumpers' star sprites at the full combo
    NAMED_IN_CODE["icon/pinball_star_%d" % i] = (72, 72)
NAMED_IN_CODE["icon/pinball_arrow_2"] = (48, 48)  # the lit arrow marker
for look in range(1, 4):  # the dig-down board's bricks: three looks, one to three tiers
    for tiers in range(1, 4):
        NAMED_IN_CODE["icon/archaeology_%d_%d" % (look, tiers)] = (100, 100)
for i in range(1, 6):  # the races' places, first to fifth
    NAMED_IN_CODE["icon/sailboat_icon_%d" % i] = (96, 96)
for i in range(1, 7):  # the Bailey bar's segments: in progress (1 to 3) and claimed (4 to 6)
    NAMED_IN_CODE["icon/bailey_icon_%d" % i] = (100, 26)
for rows in range(1, 4):  # the Bailey reward cards, one a count of reward rows, 46 a row
    NAMED_IN_CODE["icon/bailey_reward_bg_%d" % rows] = (100, 46 * rows + 14)
for n in ("sailboat_count_1", "sailboat_count_2"):
    NAMED_IN_CODE["icon/" + n] = (96, 40)
for n in ("sand_icon_1", "sand_icon_2"):
    NAMED_IN_CODE["icon/" + n] = (80, 80)
for n in ("sand_photo_1", "sand_photo_2"):
    NAMED_IN_CODE["icon/" + n] = (90, 90)
for i in range(1, 8):  # the grid shooter's pieces: five fruits, the line and the all-clear
    NAMED_IN_CODE["icon/fortune_fruit_%d" % i] = (90, 90)
for i in range(1, 4):  # its cells: far, in the marker's line, fired from
    NAMED_IN_CODE["icon/fortune_icon_%d" % i] = (116, 116)
# The dig boards' animals and ghosts, each at its block of 80-unit tiles (columns x rows).
for i, (cols, rows) in enumerate([(1, 2), (1, 2), (1, 3), (2, 2), (2, 2), (2, 2), (2, 3), (2, 3), (3, 3), (3, 3)], 1):
    NAMED_IN_CODE["icon/animal_icon_%d" % i] = (80 * cols, 80 * rows)
    NAMED_IN_CODE["icon/ghost_icon_%d" % i] = (80 * cols, 80 * rows)
for i in range(1, 4):  # the first three skin slots of a town item
    NAMED_IN_CODE["icon/skin_icon_%d" % i] = (180, 230)
for i in range(1, 13):  # the Triple tiles' kinds, at the tile's size
    NAMED_IN_CODE["icon/triple_icon_%d" % i] = (70, 70)
for i in range(1, 5):  # the board events' ranking medals, places 1 to 3 and the rest
    NAMED_IN_CODE["icon/thanksGiving_rank_%d" % i] = (90, 90)
for code in (6, 7):  # the limited pack's backgrounds, one a look, at its panel's size
    NAMED_IN_CODE["icon/limited_bg_%d" % code] = (800, 1000)
NAMED_IN_CODE["icon/store_tool_bg"] = (200, 270)  # the event shop's cell of a tool
NAMED_IN_CODE["icon/loong_header"] = (914, 300)  # the Loong map's header band, named by its bundle
# Pictures the code swaps into a node that shows another: they take that node's size.
NAMED_IN_CODE["icon/language_item_chosen"] = (260, 100)
for end in (1, 3):  # the found bar's first and last pieces, sized as its middle ones
    NAMED_IN_CODE["icon/progress_icon_%d" % end] = (100, 34)
for code in (6, 7):  # the limited pack's shop backdrop and its time plate, one a look
    NAMED_IN_CODE["icon/limited_shop_%d" % code] = (1000, 560)
    NAMED_IN_CODE["icon/limited_time_%d" % code] = (360, 60)
# The card album: tabs, cell backs, stars, season pictures and the stand-in of a card picture.
for i in (1, 2):
    NAMED_IN_CODE["icon/illustrated_btn_%d" % i] = (300, 100)
for i in (1, 2, 3):
    NAMED_IN_CODE["icon/illustrated_info_%d" % i] = (210, 290)
    NAMED_IN_CODE["icon/illustrated_icon_%d" % i] = (360, 200)
    NAMED_IN_CODE["icon/illustrated_season_%d" % i] = (140, 140)
    NAMED_IN_CODE["icon/illustrated_photo_%d" % i] = (860, 300)
for i in (0, 1):
    NAMED_IN_CODE["icon/illustrated_star_%d" % i] = (36, 36)
for i in range(5):  # one wipe per board type
    NAMED_IN_CODE["icon/transition_icon_%d" % i] = SCREEN
for i in (2, 3, 4, 6, 7):  # the Fishing list's frames, by rarity and uncaught
    NAMED_IN_CODE["icon/blindbox_icon_%d" % i] = (130, 130)
for i in range(1, 5):  # the Blindbox boxes by colour, and the guarantee box
    NAMED_IN_CODE["icon/blindbox_box_%d" % i] = (300, 300)
for i in range(1, 5):  # the Fishing rarity badges
    NAMED_IN_CODE["icon/fish_level_%d" % i] = (60, 60)
for i in range(0, 4):  # the Fishing first board's box covers
    NAMED_IN_CODE["icon/fish_piece_%d" % i] = (100, 100)
for side in range(4, 9):  # the Treasure board's ice backgrounds: 83 a cell and a 20 rim
    NAMED_IN_CODE["icon/treasure_ice_bg_%d" % side] = (83 * side + 40, 83 * side + 40)
for level, sizes in enumerate([[(2, 1), (1, 2), (2, 2), (1, 2)], [(2, 1), (1, 3), (2, 3), (1, 3), (2, 1)],
                               [(2, 1), (2, 3), (2, 2), (2, 3), (2, 1), (2, 1)],
                               [(2, 2), (1, 3), (2, 3), (1, 3), (2, 3), (2, 2), (1, 2)],
                               [(2, 3), (1, 2), (2, 1), (1, 2), (2, 3), (2, 1), (1, 3), (1, 3)]]):
    for i, (x, y) in enumerate(sizes):  # the Treasure gems, as many cells as they cover
        NAMED_IN_CODE["icon/treasure_gem_%d_%d" % (level, i)] = (83 * x - 6, 83 * y - 6)

for i in range(1, 4):  # the Balloon wall's balloons and their strings
    NAMED_IN_CODE["icon/balloon_icon_%d" % i] = (110, 140)
    NAMED_IN_CODE["icon/balloon_pole_%d" % i] = (20, 90)
for i in range(0, 17):  # the Pushing cards: the blank, the player's eight and the robot's eight
    NAMED_IN_CODE["icon/push_icon_%d" % i] = (70, 80)

# Characters and the town: another set of drawings owns these.
LEFT_TO_TOWN = re.compile(r"^portrait/|^icon/(dialogue_(?!frame_)|guide_role_|head_icon_|role_|camera_icon_|frame_icon_|\d+_\d+$)")

# The Screw board's screws, boxes, holes and plates: tools/puzzles/make_screw.py draws these.
LEFT_TO_SCREW = re.compile(r"^nail/")

# The spot events' own pictures: tools/puzzles/make_spot.py draws these.
LEFT_TO_SPOT = re.compile(r"^icon/different_")

# Pictures other tools write (their names appear in the layouts too): the Racing and Sports, Magic
# and Draw content tools, the Dress and Loong art, the album seasons' fire and ball, the CatchGoose
# props, the town's figures; and the Peak's and the Challenge's pictures, drawn by hand.
LEFT_ELSEWHERE = re.compile(r"^icon/(racing_|sports_|magic_|draw_(?!icon$)|dress_(?!icon$)|loong_explosion_|loong_turret_glow$|"
                            r"illustrated_(fire|ball)$|peak_1_|peak_podium$|peak_store$|challenge_row_)|^propIcon/|^town/")

ITEM_SIZE = (100, 100)  # a board cell: pieces show their icon at up to 100 units
# The Cake, Jigsaw, Farm and Dinosaur boards' strips show their chain at half its native size, 70
# apart: at 140 the items stand nearly edge to edge there and read as what they are. Pieces fit
# their cells whatever the size.
STRIP_ITEM_SIZE = {"cake": (140, 140), "crop": (140, 140), "farmcrop": (140, 140), "dino": (140, 140)}


def layout_sizes():
    """Sprite -> the size its nodes have in the panels and prefabs (the most common one)."""
    seen = collections.defaultdict(collections.Counter)

    def walk(node, parent_size):
        size = node.get("rect", {}).get("size") or [0, 0]
        size = [s if s > 0 else p for s, p in zip(size, parent_size)]
        for comp in node.get("components", []):
            sprite = comp.get("sprite")
            if comp.get("type") == "Image" and sprite:
                seen[sprite][tuple(size)] += 1
        for child in node.get("children", []):
            walk(child, size)

    for folder in ("panel", "prefab"):
        for name in sorted(os.listdir(os.path.join(ASSETS, folder))):
            if name.endswith(".json"):
                with open(os.path.join(ASSETS, folder, name)) as f:
                    walk(json.load(f), list(SCREEN))
    return {s: max(sorted(c), key=lambda k: c[k]) for s, c in seen.items()}


def config_names():
    names = set()
    for folder in ("configs", "plot", "seek"):
        for name in sorted(os.listdir(os.path.join(ASSETS, folder))):
            if name.endswith(".json"):
                with open(os.path.join(ASSETS, folder, name)) as f:
                    names.update(re.findall(r'"(icon/[A-Za-z0-9_]+)"', f.read()))
    return names


def code_names():
    names = set()
    for base, _, files in os.walk(os.path.join(ROOT, "src")):
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                with open(os.path.join(base, name)) as f:
                    code = re.sub(r"^\s*//[^\n]*", "", f.read(), flags=re.M)  # an example in a comment names no picture
                # a literal handed to a node lookup is a path through the tree ("icon" is a child's name)
                code = re.sub(r'(Find|GetChildByPath)\([^;"]*"icon/[^"]*"', "", code)
                names.update(re.findall(r'"(icon/[A-Za-z0-9_]*[A-Za-z0-9])"', code))
    return {n for n in names if not n.endswith("_")}


def merge_rows():
    with open(os.path.join(ASSETS, "tables", "MergeItemInfoExcelData.csv"), newline="") as f:
        return list(csv.DictReader(f))


def collect():
    """Every sprite name -> (native size, kind)."""
    sizes = layout_sizes()
    names = {}
    for sprite, size in sizes.items():
        names[sprite] = size
    for sprite, size in NAMED_IN_CODE.items():
        names.setdefault(sprite, size)
    for sprite in sorted(config_names() | code_names()):
        if sprite in names:
            continue
        family = re.sub(r"_\d+$", "", sprite)
        names[sprite] = sizes.get(family) or sizes.get(family + "_0") or ITEM_SIZE
    return names


def kept_size(path, size):
    """A picture already in the tree keeps its native size: the layouts and the code were laid
    out against it, and a later layout elsewhere must not resize it under them."""
    if os.path.exists(path):
        with open(path) as f:
            m = re.search(r'<svg[^>]* width="([0-9.]+)" height="([0-9.]+)"', f.read(300))
        if m:
            return tuple(float(v) for v in m.groups())
    return size


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    old = None
    if os.path.exists(path):
        with open(path) as f:
            old = f.read()
    if old != text:
        with open(path, "w") as f:
            f.write(text)


def main():
    rows = merge_rows()
    by_chain = collections.defaultdict(list)
    for row in rows:
        by_chain[(row["MergeType"], chains.chain_of(row["ItemName_Cn"]))].append(row)
    items = {}
    left = set()
    for (_, chain), members in sorted(by_chain.items()):
        if chain not in chains.TEMPLATES:
            left.update(row["Icon"] for row in members)
            # Chains recoloured from a sibling's drawings by their own content tool.
            print("no template for the chain '%s': its %d pictures are left as they are" % (chain, len(members)), file=sys.stderr)
            continue
        top = max(int(r["MaxLevel"] or 1) for r in members)
        props = chain == "props"
        for i, row in enumerate(sorted(members, key=lambda r: int(r["Id"]))):
            size = STRIP_ITEM_SIZE.get(chain, ITEM_SIZE)
            items[row["Icon"]] = chains.item_svg(row, top, size, prop_index=i if props else None)

    names = collect()
    listing = "--list" in sys.argv
    drawn = town = 0
    for sprite in sorted(set(names) | set(items)):
        owner = ("item" if sprite in items else "town" if LEFT_TO_TOWN.match(sprite)
                 else "screw" if LEFT_TO_SCREW.match(sprite) else "spot" if LEFT_TO_SPOT.match(sprite)
                 else "other" if LEFT_ELSEWHERE.match(sprite) else "ui")
        if listing:
            print(owner, sprite, "%dx%d" % tuple(names.get(sprite, ITEM_SIZE)))
        if owner in ("screw", "spot", "other") or sprite in left:
            continue
        if owner == "town":
            town += 1
            continue
        path = os.path.join(ASSETS, sprite + ".svg")
        text = items.get(sprite) or ui.svg_for(sprite[len("icon/"):], kept_size(path, names[sprite]))
        write(path, text)
        drawn += 1
    print("wrote %d pictures (%d merge items); %d names left to the town's drawings" % (drawn, len(items), town), file=sys.stderr)


if __name__ == "__main__":
    main()
