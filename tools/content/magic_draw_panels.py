#!/usr/bin/env python3
"""Writes the Magic line board's and the Draw colour-code game's panels, strip cards, the colour
figure, the Cleaning, Tool and Photo chains with their pictures, the board's last-cell chest,
the Draw levels, the orders' candy, the tutorial rows, the texts and the pictures they name
(run from the repository root; the files it writes are committed)."""
import csv
import json
import re

from board_event_panels import node, img, write, INK, outline_node
from race_panels import button
from racing_sports_panels import (text, dim, label, reward_slot, skeleton, svg, rrect, circle, shine, path,
                                  edit_lines, OUTLINE)


# Texts on the light panel background.
INK = [0.29, 0.2, 0.15, 1]


def ink(n):
    n["components"][0]["color"] = INK
    return n


def outlined(n):
    n["components"][0].update(outlineWidth=2, outlineColor=[0, 0, 0, 1])
    return n


def panel(name, size, children, sprite="icon/panel_bg"):
    close = button("CloseBtn", [90, 90], [size[0] / 2 - 50, size[1] / 2 - 50], "icon/btn_close")
    return node(name, None, None, [{"type": name}], [dim(), node("bg", list(size), [0, 0], [img(sprite, True)], children + [close])])


# --- Magic

def magic_cell():
    clip = {"type": "ClipPlayer", "clips": [{"name": "MagicItem", "length": 0.5, "events": [
        {"time": 0.5, "function": "FinishAnimationFinish"}]}]}
    return node("Item", [96, 96], [-200, 200], [img("icon/magic_icon_1"), clip, {"type": "MagicItem"}], [
        node("Icon", [86, 86], [0, 0], [img()]),
        node("Reward", [36, 36], [30, 30], [img("icon/magic_reward")], active=False),
        node("Complete", [96, 96], [0, 0], [img("icon/magic_done")], active=False),
        node("Slice", [96, 96], [0, 0], [img("icon/magic_line")], [node("SliceIcon", [60, 60], [0, 0], [img("icon/piece_tick")])],
             active=False),
        node("Btn", [40, 40], [-30, -30], [img("icon/piece_tick")], active=False),
        # Over the marks, so the whole cell takes the tap.
        node("Raycast", [96, 96], [0, 0], [dict(img(None, True), color=[1, 1, 1, 0]), {"type": "Button"}]),
    ])


def magic_panel():
    board = node("Board", [520, 520], [0, 0], [img("icon/magic_board")], [
        node("Content", [500, 500], [0, 0], None, [magic_cell()]),
        node("LeftCurtain", [260, 520], [-130, 0], [img("icon/magic_curtain")]),
        node("RightCurtain", [260, 520], [130, 0], [img("icon/magic_curtain")]),
    ])
    board["children"][1]["rect"]["pivot"] = [0, 0.5]
    board["children"][1]["rect"]["pos"] = [-260, 0]
    board["children"][2]["rect"]["pivot"] = [1, 0.5]
    board["children"][2]["rect"]["pos"] = [260, 0]
    bar = node("ProgressBg", [490, 44], [0, 380], [img("icon/bar_bg")], [
        node("Top", [0, 28], [-237, 0], [img("icon/magic_bar")]), outlined(label("ProgressText", [200, 40], [0, 0], 26))])
    bar["children"][0]["rect"]["pivot"] = [0, 0.5]
    unlock = button("Btn", [320, 110], [0, 0], "icon/btn_green", None, [
        label("BtnText", [300, 60], [0, 12], 34), label("BtnDescText", [300, 34], [0, -30], 22)])
    pack = button("PackBtn", [140, 140], [380, -430], "icon/magic_pack", None, [
        label("PackTimeText", [200, 30], [0, -80], 22), node("PackTip", [36, 36], [50, 50], [img("icon/red_dot")])])
    return panel("MagicPanel", [1000, 1200], [
        label("TitleText", [700, 70], [0, 540], 48), outline_node(label("TimeText", [500, 40], [0, 480], 28)),
        outline_node(label("DescText", [700, 50], [0, 430], 30)), bar, board, unlock,
        button("StartBtn", [300, 100], [0, -430], "icon/btn_green", None, [node("icon", [60, 60], [0, 0], [img("icon/magic")])]),
        pack, button("DemandBtn", [80, 80], [-420, 540], "icon/racing_info"),
    ], "icon/magic_bg")


def magic_reward():
    item = reward_slot("Item", [0, 0], 100)
    ink(item["children"][1])
    tree = panel("MagicRewardPanel", [760, 760], [
        label("TitleText", [600, 70], [0, 347], 44),
        node("Icon", [120, 120], [0, 180], [img(None, True), {"type": "Button"}]),
        ink(label("DescText", [600, 50], [0, 80], 30)),
        node("Content", [156, 156], [0, -40], None, [item]),
        node("Complete", [60, 60], [140, 180], [img("icon/piece_tick")]),
        button("Btn", [300, 100], [0, -250], "icon/btn_green", "BtnText"),
        button("Gray", [300, 100], [0, -250], "icon/btn_gray", "GrayText", active=False),
    ])
    # Its one way out is the hide button, where the other panels have their close button.
    bg = tree["children"][1]
    close = next(c for c in bg["children"] if c["name"] == "CloseBtn")
    close["name"] = "HideBtn"
    return tree


def magic_pack():
    def tier(t):
        n = str(t + 1)
        kids = [node("Icons%d" % (t * 3 + j), [110, 110], [-230 + 120 * j, 0], [img("icon/gold")]) for j in range(3)]
        kids += [ink(label("Texts%d" % (t * 3 + j), [110, 34], [-230 + 120 * j, -60], 24)) for j in range(3)]
        kids += [button("Btn" + n, [200, 90], [240, 0], "icon/btn_green", "Btn%sText" % n),
                 button("Gray" + n, [200, 90], [240, 0], "icon/btn_gray", "Gray%sText" % n, active=False)]
        return node("Tier%d" % t, [760, 200], [0, 160 - 220 * t], [img("icon/magic_tier")], kids)
    return panel("MagicPackPanel", [820, 1000], [
        # Both on the title band.
        label("TitleText", [640, 70], [0, 458], 44), outline_node(label("TimeText", [500, 40], [0, 404], 28)),
        ink(label("DescText", [720, 76], [0, 318], 26, wrap=True))] + [tier(t) for t in range(3)])


def magic_start():
    return panel("MagicStartPanel", [820, 900], [
        label("TitleText", [640, 70], [0, 411], 44), label("TimeText", [500, 40], [0, 320], 28),
        node("Icon", [300, 300], [0, 120], [img("icon/magic_start_art")]),
        ink(label("TipText", [700, 60], [0, -60], 30)), ink(label("DescText", [700, 120], [0, -160], 26, wrap=True)),
        button("Btn", [300, 100], [0, -330], "icon/btn_green", "BtnText"),
    ])


def magic_demand():
    return panel("MagicDemandPanel", [820, 800], [
        outline_node(label("TitleText", [640, 70], [0, 330], 44)),
        ink(label("Desc1Text", [700, 200], [0, 140], 28, wrap=True)), ink(label("Desc2Text", [700, 200], [0, -80], 28, wrap=True)),
        button("Btn", [300, 100], [0, -290], "icon/btn_green", "BtnText"),
    ])


def magic_card():
    progress = dict(img("icon/magic_bar"), fillAmount=0)
    return node("MagicTaskItem", [180, 130], [650, 0], [img("icon/task_bottom_0", True), {"type": "Button"},
                                                          {"type": "MagicTaskItem"}], [
        node("Role", [80, 80], [-40, 8], [img("icon/magic")]),
        node("Progress", [100, 16], [30, -30], [progress]),
        label("ProgressText", [100, 26], [30, -8], 22), label("TimeText", [170, 28], [0, 80], 22, color=INK),
        node("Tip", [36, 36], [70, 40], [img("icon/red_dot")], active=False),
    ])


# --- Draw

def draw_panel():
    figure = node("ColorItem", [90, 110], [0, 0], [img("icon/draw_figure")],
                  [node("btn", [90, 110], [0, 0], [dict(img(None, True), color=[1, 1, 1, 0]), {"type": "Button"}])], active=False)
    slot = node("Item", [90, 110], [0, 0], [img("icon/draw_figure")], active=False)
    row = node("Item", [600, 130], [0, 0], [{"type": "DrawItem"}], [
        node("Bg", [446, 130], [0, -55], [img("icon/draw_row_3")]), node("Content", [10, 10], [0, 0]), slot], active=False)
    view = node("View", [1000, 1140], [0, -60], [dict(img(None, True), color=[1, 1, 1, 0]), {"type": "RectMask"},
                                                 {"type": "ScrollRect", "content": "Content", "horizontal": False}],
                [node("Content", [1000, 1140], [0, -570])])
    # The rows stand on the content's foot, so the newest row sits at the view's bottom.
    view["children"][0]["rect"]["pivot"] = [0.5, 0]
    # Every part covers the whole canvas: its level colours its shapes over the pencil lines.
    parts = [node(str(i), list(CANVAS), [0, 0], [img("icon/draw_part_%d" % i)], active=False) for i in range(len(SCENE))]
    top_item = node("TopItem", [90, 34], [0, 0], [img("icon/draw_top_2")], active=False)
    top_item["rect"]["pivot"] = [0, 0.5]  # the segments stand from the track's left end
    finish = node("Finish", [900, 900], [0, -300], None, [
        node("Box", [300, 300], [0, 100], [img("icon/draw_box"), {"type": "ClipPlayer", "clips": [{"name": "DrawBox", "length": 1.0,
                                                                                                    "loop": True}]}]),
        label("FinishDesc1Text", [700, 60], [0, -120], 30), label("FinishDesc2Text", [700, 120], [0, -200], 26, wrap=True)],
        active=False)
    return panel("DrawPanel", [1080, 1920], [
        label("TitleText", [700, 70], [0, 880], 48), label("TimeText", [500, 40], [0, 820], 28),
        node("TopBg", [560, 40], [0, 760], [img("icon/draw_top_bg")]), node("TopContent", [560, 40], [36, 760]), top_item,
        # The picture on its easel: drawn in pencil before the first level, so the player sees
        # what the levels will colour.
        node("PictureBg", list(CANVAS), [0, 320], [img("icon/draw_canvas")]),
        node("Draw", list(CANVAS), [0, 320], None, parts),
        node("RewardIcon", [110, 110], [430, 620], [img()]), label("RewardText", [120, 34], [430, 550], 24),
        label("DescText", [200, 40], [-430, 620], 28),
        node("Icon", [128, 128], [-460, 540], [img("icon/draw_icon")]), label("CountText", [100, 40], [-380, 540], 30),
        view, row, node("ColorContent", [800, 120], [0, -780]), figure,
        node("Role", [200, 240], [430, 180], [img("icon/draw_figure")], active=False),
        finish, button("PackBtn", [160, 100], [-400, -880], "icon/btn_green", "PackText"),
    ], "icon/draw_bg")


def draw_pack():
    def option(i, n, pos):
        kids = []
        for j in range(n):
            kids += [node("icon%d" % (j + 1), [128, 128], [-200 + 150 * j, 20], [img("icon/draw_icon")]),
                     ink(label("text%d" % (j + 1), [128, 34], [-200 + 150 * j, -60], 24))]
        return node("Items%d" % i, [760, 200], pos, [img("icon/magic_tier")], kids)
    free = option(0, 1, [0, 200])
    free["children"] += [button("Btn1", [200, 90], [240, 0], "icon/btn_green", "Btn1Text"),
                         button("GrayBtn", [200, 90], [240, 0], "icon/btn_gray", "FreeText", active=False)]
    one = option(1, 2, [0, -20])
    one["children"].append(button("Btn2", [200, 90], [240, 0], "icon/btn_green", "Btn2Text"))
    two = option(2, 2, [0, -240])
    two["children"].append(button("Btn3", [200, 90], [240, 0], "icon/btn_green", "Btn3Text"))
    return panel("DrawPackPanel", [820, 1000], [
        label("TitleText", [640, 70], [0, 458], 44), outline_node(label("TipText", [700, 40], [0, 404], 26)),  # on the band
        node("Role", [130, 130], [-290, -420], [img("portrait/Queen")]),
        free, one, two, ink(label("DescText", [700, 40], [0, 90], 22)),
        button("JumpBtn", [300, 90], [0, -420], "icon/btn_green", "Btn4Text"),
    ])


def draw_card():
    return node("DrawTaskItem", [130, 130], [510, -140], [img("icon/draw", True), {"type": "Button"}, {"type": "DrawTaskItem"}], [
        node("Icon", [90, 90], [0, 10], [img("icon/draw_icon")]),
        node("TimeText", [200, 30], [0, 88], [text(22)]),
        node("CountRed", [44, 44], [50, 50], [img("icon/red_dot")], [node("CountText", [44, 44], [0, 0], [text(24)])]),
    ])


SKINS = ["cheng", "fen", "hong", "huang", "lan", "lv", "zi"]


def draw_figure():
    tree = skeleton("DrawFigure", [("stand1", 1.5), ("stand2", 0.2), ("stand3", 0.7), ("stand4", 1.0), ("stand5", 1.0)])
    tree["skins"] += [{"name": s, "attachments": {}} for s in SKINS]
    return tree


# --- tables

NAMES = {10: ["Sponge", "Brush", "Mop", "Bucket", "Duster", "Broom", "Spray", "Vacuum", "Washer"],
         11: ["Nail", "Screw", "Pliers", "Hammer", "Wrench", "Saw", "Drill", "Toolbox", "Workbench"],
         17: ["Snapshot", "Frame", "Album", "Camera", "Tripod", "Studio"]}


def languages():
    texts = {125: "Magic Chest",
        708: "Magic Board", 676: "Open the board", 677: "Round |A|", 680: "Hand in", 68001: "Hand in", 727: "Magic Pack",
        728: "Each pack holds the board's centre item. Buy them in order!", 674: "Line up the items!",
        675: "Make the items the board asks for and hand them in. Rows, columns and diagonals pay extra.",
        678: "Every cell asks for an item of the main board. Hand it in while it lies there.",
        679: "A full row or column pays energy, a diagonal an energy item, and the last cell a chest.",
        12052: "OK", 657: "Colour Code", 659: "Close to take the picture's reward.",
        # Where the finished picture's reward will go, said before closing pays it.
        65901: "Its items will go to the gift box.", 65902: "Its items will go to the gift box, the rest straight to you.",
        65903: "It will be added straight to you.",
        658: "The row is full.", 465: "Colour points",
        10601: "Guess the order of the colours to reveal the picture!",
        10701: "Tap a colour to place it. Each placement costs a point.",
        10801: "Right colours stay in place. Find the order of the others!",
        10902: "The Magic board is here! Tap to open it.",
        10903: "This item lies on your board. Tap the cell to hand it in!",
        11601: "Hand in the items of the board. Lines pay extra!",
        11701: "Tap a cell whose item lies on the main board.",
        11801: "Hand it in for its reward.",
    }
    for chain, (name, first, top_level) in CHAINS.items():
        for level in range(1, top_level + 1):
            texts[first + level - 1] = NAMES[chain][level - 1]
    path = "assets/tables/LanguageExcelData.csv"
    width = len(open(path).readline().split(","))
    have = {r[0] for r in csv.reader(open(path, encoding="utf-8"))}
    edit_lines(path, {str(k): [str(k), v] + [""] * (width - 2) for k, v in texts.items() if str(k) not in have})


# Step: (row, lifted, the talk's height). The Magic board's talks stand under its panel, clear of
# its title, countdown and cells (the board writes the same height from its panel at run time);
# the cell reward's above its smaller panel.
GUIDES = {106: (10601, False, 350), 107: (10701, True, 350), 108: (10801, False, 350), 116: (11601, False, -770),
          117: (11701, False, -770), 118: (11801, False, 560)}


def guides():
    path = "assets/configs/GuideConfigs.json"
    tree = json.load(open(path))
    for step, (row, lifted, talk_y) in GUIDES.items():
        g = tree["List"][step]
        g.update(IsTalk=True, LanguageId=row, TalkPosition=[0, talk_y, 0], IsBlack=True, IsFinger=lifted, IsUp=lifted,
                 IsButton=not lifted)
    rows = ",\n".join(json.dumps(g, separators=(",", ":")) for g in tree["List"])
    open(path, "w").write('{"List": [\n' + rows + "\n]}\n")


# Cleaning 1211..1219, Tool 1111..1119 and Photo 1311..1316, the second sheep shed making their
# first levels; 1117 and 1218 are the second and third boards' centres.
CHAINS = {10: ("cleaning", 1211, 9), 11: ("tool", 1111, 9), 17: ("photo", 1311, 6)}
COINS = {1: 0, 2: 10, 3: 15, 4: 20, 5: 25, 6: 30, 7: 35, 8: 40, 9: 45}
SELL = {1: (1, 1), 2: (2, 4), 3: (3, 9), 4: (6, 16), 5: (9, 25), 6: (12, 36), 7: (17, 49), 8: (22, 64), 9: (27, 81)}
CHEST = "125,4,magicchest1,1,39,icon/item_125,0,,1214|1114|1313|121,,,0,0,-1,4,,1,0,0,0,0,0,,0,,"


def merge_table():
    path = "assets/tables/MergeItemInfoExcelData.csv"
    rows = {}
    for chain, (name, first, top_level) in CHAINS.items():
        for level in range(1, top_level + 1):
            gems, shop = SELL[level]
            rand = "0,0,0,0" if level < 3 else "0.04,0.08,0.05,0.05"
            line = "%d,2,%s%d,%d,%d,icon/item_%d,0,,,,,%d,%d,%d,,,%d,%s,0,,0,1" % (
                first + level - 1, name, level, level, chain, first + level - 1, COINS[level], gems, shop, top_level, rand)
            rows[str(first + level - 1)] = next(csv.reader([line]))
    rows["125"] = next(csv.reader([CHEST]))
    lines = open(path).read().splitlines()
    for line in lines[1:]:
        r = next(csv.reader([line]))
        # The second sheep shed (two of the special orders' first) makes the new chains' first
        # levels too.
        if r[0] in ("1101", "1102", "1103") and "|1211|1111|1311" in r[8]:
            r[8] = r[8].replace("|1211|1111|1311", "")
            r[9] = r[9][:-len("|30|30|30")]
            rows[r[0]] = r
        if r[0] == "1202" and "1211" not in r[8]:
            r[8] += "|1211|1111|1311"
            r[9] += "|20|20|20"
            rows[r[0]] = r
        if r[0] == "1302":
            r[8] = "1012|1022|1122|110"
            r[9] = "3|3|3|1"
            rows["1302"] = r
    edit_lines(path, rows)


def atlas():
    """The new chains join the atlas beside their drawings' sibling chains."""
    path = "assets/configs/PieceTypeConfigs.json"
    tree = json.load(open(path))
    beside = {10: 12, 11: 13, 17: 16}
    for chain, (name, first, top_level) in CHAINS.items():
        group = next(g for g in tree["list"] if g["Type"] == beside[chain])
        if not any(c["Type"] == chain for c in group["List"]):
            group["List"].append({"Type": chain, "Name": first, "Length": top_level})
    open(path, "w").write(json.dumps(tree, indent=1, ensure_ascii=False) + "\n")


def orders():
    """One in ten orders from level 6 without candy gets two, so the colour game earns a point."""
    path = "assets/tables/TaskItemInfoExcelData.csv"
    lines = open(path).read().splitlines()
    header = next(csv.reader([lines[0]]))
    at = header.index("Candy")
    level = header.index("Level")
    rows = {}
    for line in lines[1:]:
        r = next(csv.reader([line]))
        if r[at] == "0" and int(r[level]) >= 6 and int(r[0]) % 10 == 0:
            r[at] = "2"
            rows[r[0]] = r
    edit_lines(path, rows)


def draw_configs():
    gold = lambda c: {"Type": 3, "ItemId": 0, "Count": c}
    gems = lambda c: {"Type": 1, "ItemId": 0, "Count": c}
    energy = lambda c: {"Type": 0, "ItemId": 0, "Count": c}
    piece = lambda i, c=1: {"Type": 2, "ItemId": i, "Count": c}
    levels = [[gold(100), energy(10)], [energy(20), gold(100)], [gems(10), gold(150)], [piece(121), gold(200)],
              [gems(20), energy(30)], [piece(114), gold(300)]]
    write("assets/configs/DrawConfigs.json", {"List": [{"Items": items} for items in levels],
                                             "Reward": [gems(50), piece(125)]})


# --- pictures

def recolour(src, dst, pairs):
    body = open("assets/icon/%s.svg" % src).read()
    for a, b in pairs:
        body = body.replace(a, b)
    open("assets/icon/%s.svg" % dst, "w").write(body)


def item_pictures():
    # Each new chain is a sibling chain's drawing in its own hue.
    def hue(src, rotate):
        import colorsys
        def turn(m):
            r, g, b = (int(m.group(0)[i:i + 2], 16) / 255 for i in (1, 3, 5))
            h, l, sat = colorsys.rgb_to_hls(r, g, b)
            if sat < 0.15:
                return m.group(0)
            r, g, b = colorsys.hls_to_rgb((h + rotate) % 1, l, sat)
            return "#%02X%02X%02X" % (round(r * 255), round(g * 255), round(b * 255))
        return lambda body: re.sub(r"#[0-9A-Fa-f]{6}", turn, body)
    looks = {10: hue("item_1011", 0.45), 11: hue("item_1121", 0.3), 17: hue("item_1221", 0.6)}
    bases = {10: 1011, 11: 1121, 17: 1221}
    for chain, (name, first, top_level) in CHAINS.items():
        for level in range(1, top_level + 1):
            body = open("assets/icon/item_%d.svg" % (bases[chain] + level - 1)).read()
            open("assets/icon/item_%d.svg" % (first + level - 1), "w").write(looks[chain](body))
    recolour("item_143", "item_125", [("#C04D8E", "#3FA7D6"), ("#9B7FD1", "#8FD3F4")])


def figure(colour):
    return svg(90, 110, [rrect(20, 36, 50, 66, 22), circle(45, 30, 22), shine(36, 22, 8, 4)], colour)


def wrong_figure(colour):
    """A figure in a wrong slot of an old row: faded, with a red cross badge."""
    body = figure(colour).replace("<g transform", '<g opacity="0.5"><g transform', 1).replace("</svg>", "</g>", 1)
    cross = (circle(68, 88, 17, "#C3302D", 3)
             + '<path d="M61 81L75 95M75 81L61 95" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>')
    return body + cross + "</svg>\n"


def draw_row(n):
    """A guess row for a code of n colours: one socket per slot, where the slot's figure stands."""
    w = n * 94 + 164
    sockets = [rrect(129 + 94 * i - 36, 17, 72, 96, 18, "#E3CC9E", 3) for i in range(n)]
    return svg(w, 130, [rrect(4, 4, w - 8, 122, 28)] + sockets, ("#F7E6C4", "#EFD9AE"))


# The picture the colour game reveals, one part per level, on a 640 x 720 canvas whose paper
# spans 24..616 x 24..696. Each part: (shapes as (kind, args, fill)); later parts stand over
# earlier ones.
CANVAS = (640, 720)
SCENE = [
    # sky and sun
    [("rect", (24, 24, 592, 672, 20), "#8FD3F4"), ("circle", (500, 132, 58), "#FFC93C")],
    # the meadow
    [("path", "M24 420Q180 330 330 400Q470 462 616 384L616 676Q616 696 596 696L44 696Q24 696 24 676Z", "#6DBE4B")],
    # the house
    [("rect", (122, 384, 196, 170, 12), "#FFF4DC"), ("path", "M98 398L220 292L342 398Z", "#F2765D"),
     ("rect", (196, 474, 48, 80, 10), "#B9804A"), ("rect", (140, 416, 44, 40, 8), "#8FD3F4"),
     ("rect", (256, 416, 44, 40, 8), "#8FD3F4")],
    # the tree
    [("rect", (448, 440, 34, 136, 10), "#7A4E2D"), ("circle", (465, 396, 72), "#3E8E3A"),
     ("circle", (436, 380, 11), "#F25D5D"), ("circle", (494, 420, 11), "#F25D5D"), ("circle", (470, 352, 11), "#F25D5D")],
    # the path and the flowers
    [("path", "M200 554Q196 626 142 696L298 696Q248 626 240 554Z", "#F7E6C4")]
    + [("circle", (x, y, 14), c) for x, y, c in [(70, 600, "#C04D8E"), (104, 648, "#FFC93C"), (360, 620, "#9B7FD1"),
                                                 (410, 662, "#C04D8E"), (556, 616, "#FFC93C"), (580, 668, "#9B7FD1")]],
    # clouds and birds
    [("path", "M80 170Q80 128 122 132Q140 96 182 112Q226 104 230 146Q262 156 250 186L92 186Q72 184 80 170Z", "#FFFFFF"),
     ("path", "M292 236Q292 204 326 206Q344 180 376 194Q408 190 408 222Q428 232 418 252L302 252Q286 250 292 236Z", "#FFFFFF"),
     ("line", "M300 112Q314 98 328 112Q342 98 356 112", None), ("line", "M372 84Q384 72 396 84Q408 72 420 84", None)],
]
SKETCH = "#CDB894"  # the pencil lines of a part still to colour
PAPER = "#FFFDF5"  # a part still to colour is blank paper, which hides the lines behind it


def scene_shape(kind, args, fill, stroke, sw):
    paint = 'fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (fill or "none", stroke, sw)
    if kind == "rect":
        return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" %s/>' % (args + (paint,))
    if kind == "circle":
        return '<circle cx="%g" cy="%g" r="%g" %s/>' % (args + (paint,))
    return '<path d="%s" %s/>' % (args, paint)


def sketch(parts):
    return "".join(scene_shape(k, a, None if k == "line" else PAPER, SKETCH, 3) for part in parts for k, a, _ in part)


def scene_part(i):
    """Part i in its colours, with the pencil lines of the parts still to come that it covers."""
    coloured = "".join(scene_shape(k, a, f, OUTLINE, 4) for k, a, f in SCENE[i])
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (CANVAS * 2)
            + coloured + sketch(SCENE[i + 1:]) + "</svg>\n")


def canvas():
    """The easel's paper with the whole picture in pencil: what the levels will colour."""
    w, h = CANVAS
    return svg(w, h, [rrect(4, 4, w - 8, h - 8, 32), rrect(24, 24, w - 48, h - 48, 20, PAPER, 3)], ("#B9804A", "#7A4E2D")
               ).replace("</svg>", sketch(SCENE) + "</svg>")


FIGURE_COLOURS = [("#FFB347", "#E07B1A"), ("#FFB6D5", "#E07AA8"), ("#F25D5D", "#B82E2E"), ("#FFE066", "#D9B21A"),
                  ("#7FB8F2", "#2E6FB8"), ("#7ED957", "#3E8E3A"), ("#B38BE0", "#6E45A8")]

PICTURES = {
    "icon/magic_bg": lambda: svg(1000, 1200, [rrect(4, 4, 992, 1192, 32)], ("#9B7FD1", "#3FA7D6")),
    "icon/magic_board": lambda: svg(520, 520, [rrect(4, 4, 512, 512, 32)], ("#FFF4DC", "#F7E6C4")),
    # The start panel's picture: the board with a line of three made across it.
    "icon/magic_start_art": lambda: svg(300, 300, [rrect(4, 4, 292, 292, 28)]
                                        + [rrect(24 + 88 * c, 24 + 88 * r, 76, 76, 14, "#F7E6C4", 3) for r in range(3) for c in range(3)]
                                        + [circle(62 + 88 * k, 62 + 88 * k, 26, "#FFC93C", 3) for k in range(3)]
                                        + [shine(54 + 88 * k, 52 + 88 * k, 8, 4) for k in range(3)]
                                        + [path("M40 40L260 260", "none", 8)], ("#DCD0F2", "#9B7FD1")),
    "icon/magic_icon_1": lambda: svg(96, 96, [rrect(4, 4, 88, 88, 16, "#F7E6C4", 3)], ("#F7E6C4", "#F7E6C4")),
    "icon/magic_icon_2": lambda: svg(96, 96, [rrect(4, 4, 88, 88, 16, "#EFD9AE", 3)], ("#EFD9AE", "#EFD9AE")),
    "icon/magic_curtain": lambda: svg(260, 520, [rrect(4, 4, 252, 512, 24), path("M60 20V500M130 20V500M200 20V500", "none", 3)],
                                     ("#C04D8E", "#9B7FD1")),
    "icon/magic_done": lambda: svg(96, 96, [circle(48, 48, 36, "none", 8)], ("#6DBE4B", "#3E8E3A")),
    "icon/magic_line": lambda: svg(96, 96, [rrect(6, 6, 84, 84, 16)], ("#FFC93C", "#E09B1A")),
    "icon/magic_reward": lambda: svg(64, 64, [circle(32, 32, 26), shine(24, 22, 8, 4)], ("#FFC93C", "#E09B1A")),
    "icon/magic_bar": lambda: svg(474, 28, [rrect(2, 2, 470, 24, 12)], ("#7ED957", "#3E8E3A")),
    "icon/magic_pack": lambda: svg(140, 140, [rrect(20, 40, 100, 80, 16), rrect(12, 28, 116, 24, 10, "#FFC93C"), shine(44, 64, 12, 5)],
                                  ("#9B7FD1", "#C04D8E")),
    "icon/magic_tier": lambda: svg(760, 200, [rrect(4, 4, 752, 192, 24)], ("#FFF4DC", "#F7E6C4")),
    "icon/draw_bg": lambda: svg(1080, 1920, [rrect(4, 4, 1072, 1912, 32)], ("#FFF4DC", "#8FD3F4")),
    **{"icon/draw_row_%d" % n: (lambda n=n: lambda: draw_row(n))() for n in range(3, 8)},
    "icon/draw_canvas": canvas,
    **{"icon/draw_part_%d" % i: (lambda i=i: lambda: scene_part(i))() for i in range(len(SCENE))},
    "icon/draw_top_bg": lambda: svg(560, 40, [rrect(2, 2, 556, 36, 18)], ("#7A4E2D", "#5A3A22")),
    "icon/draw_figure": lambda: figure(("#F2765D", "#C04D8E")),
    # One picture per colour: the window draws no skeleton, so the picture shows the skin.
    **{"icon/draw_figure_" + skin + wrong: (lambda c=colours, w=wrong: lambda: (wrong_figure if w else figure)(c))()
       for skin, colours in zip(SKINS, FIGURE_COLOURS) for wrong in ("", "_wrong")},
    "icon/draw_box": lambda: svg(300, 300, [rrect(40, 100, 220, 170, 24), rrect(28, 76, 244, 50, 16, "#FFC93C"), shine(100, 160, 24, 8)],
                                ("#F2765D", "#C04D8E")),
    "icon/draw_top_1": lambda: svg(90, 34, [rrect(2, 2, 86, 30, 15)], ("#7ED957", "#3E8E3A")),
    "icon/draw_top_2": lambda: svg(90, 34, [rrect(2, 2, 86, 30, 4)], ("#7ED957", "#3E8E3A")),
    "icon/draw_top_3": lambda: svg(90, 34, [rrect(2, 2, 86, 30, 15)], ("#FFC93C", "#E09B1A")),
}


def main():
    write("assets/panel/MagicPanel.json", magic_panel())
    write("assets/panel/MagicRewardPanel.json", magic_reward())
    write("assets/panel/MagicPackPanel.json", magic_pack())
    write("assets/panel/MagicStartPanel.json", magic_start())
    write("assets/panel/MagicDemandPanel.json", magic_demand())
    write("assets/prefab/MagicTaskItem.json", magic_card())
    write("assets/panel/DrawPanel.json", draw_panel())
    write("assets/panel/DrawPackPanel.json", draw_pack())
    write("assets/prefab/DrawTaskItem.json", draw_card())
    write("assets/skeleton/DrawFigure.json", draw_figure())
    write("assets/skeleton/MagicTaskItem.json", skeleton("MagicTaskItem", [("stand", 1.2)]))
    for name, draw in PICTURES.items():
        open("assets/%s.svg" % name, "w").write(draw())
    item_pictures()
    merge_table()
    orders()
    atlas()
    draw_configs()
    languages()
    guides()


if __name__ == "__main__":
    main()
