#!/usr/bin/env python3
"""Writes the milestone events' panels, strip pictures, configuration assets, texts and tutorial
rows: the Seabed dive's map and notice, its bubble and its milestones, the oxygen the orders
give, the Anna ladder and its rows, the level-up pack, and the Baby track with its side panels,
shop, card and babies, whose texts take the rows the tutorial's lines move off (run from the
repository root; the files it writes are committed)."""
import csv
import io
import json

from board_event_panels import TEXT_OUTLINE, node, img, top, write, append_language
from racing_sports_panels import skeleton
from race_panels import text, left, label, button, close_btn, item, notice_panel, GOLD, DIAMOND, ENERGY, NETWORK

W, H = 1080, 1920
PIECE = 2
MAP_HEIGHT = 10400
INK = [0.29, 0.2, 0.15, 1]  # the house's text colour, for words on a pale backdrop


def seabed_panel():
    node_item = node("Item", [170, 170], [0, 0], [img("icon/seabed_node")], [node("icon", [100, 100], [0, 0], [img()])],
                     active=False)
    content = node("Content", [W, MAP_HEIGHT], [0, 0], None,
                   [node("Items", [W, MAP_HEIGHT], [0, 0]), node_item,
                    node("Role", [130, 130], [0, 4677], [img("icon/seabed_diver")])])
    progress = node("Progress", [190, 34], [40, 660], [img("icon/bar_bg")],
                    [left(node("Top", [0, 34], [0, 0], [img("icon/bar_fill")])), label("ProgressText", [190, 30], [0, 0], 24),
                     node("Icon", [75, 75], [-150, 0], [img()])])
    kids = [node("Photo", [W, 4000], [0, 0], [img("icon/seabed_photo")]),
            node("Mountain", [W, MAP_HEIGHT], [0, 0], [img("icon/seabed_mountain")]),
            content, node("Effects", [W, H], [0, 0]),
            node("Header", [W, 330], [0, 795], [img("icon/seabed_header")]),
            label("TitleText", [760, 90], [0, 850], 56), label("TimeText", [500, 50], [0, 770], 32), progress,
            # Clear of the map's nodes, which reach no further out than 240 from the middle.
            button("Btn", [240, 100], [-370, -850], "icon/btn_green", "BtnText"), close_btn(470, 860)]
    return node("SeabedPanel", None, None, [{"type": "SeabedPanel"}],
                [node("black", [W, H], [0, 0], [{"type": "Image", "raycastTarget": True, "color": [0, 0, 0, 0.7]}]),
                 node("bg", [W, H], [0, 0], [img("icon/seabed_bg", True)], kids)])


def seabed_diver():
    """The diver's clips: standing, swimming in a trail of bubbles, and the turn at a node."""
    return skeleton("SeabedDiver", [("Stand", 1.2), ("MoveBubbles", 0.8), ("Move", 0.6)], {"body": "icon/seabed_diver"})


def seabed_bubble():
    return node("SeabedBubble", [90, 90], [0, 0], [img("icon/seabed_bubble")])


# Milestone points, its reward and the small rewards on the way (points, reward); at most as
# many small rewards as the map has places before each milestone (2, 3, 3, 4, 3, 4, 4, 3, 4, 6).
SEABED = [
    (40, item(DIAMOND, 0, 10), [(15, item(GOLD, 0, 30))]),
    (60, item(PIECE, 116, 1), [(20, item(ENERGY, 0, 10)), (20, item(GOLD, 0, 40))]),
    (80, item(DIAMOND, 0, 15), [(25, item(GOLD, 0, 50)), (25, item(ENERGY, 0, 15))]),
    (100, item(PIECE, 110, 1), [(20, item(GOLD, 0, 50)), (20, item(ENERGY, 0, 15)), (20, item(GOLD, 0, 60))]),
    (120, item(NETWORK, 0, 0), [(30, item(ENERGY, 0, 20)), (30, item(GOLD, 0, 80))]),
    (150, item(DIAMOND, 0, 25), [(30, item(GOLD, 0, 80)), (30, item(ENERGY, 0, 20)), (30, item(GOLD, 0, 100))]),
    (180, item(PIECE, 115, 1), [(35, item(ENERGY, 0, 25)), (35, item(GOLD, 0, 100)), (35, item(ENERGY, 0, 25))]),
    (210, item(DIAMOND, 0, 30), [(50, item(GOLD, 0, 120)), (50, item(ENERGY, 0, 30))]),
    (250, item(PIECE, 114, 1), [(50, item(GOLD, 0, 150)), (50, item(ENERGY, 0, 30)), (50, item(GOLD, 0, 150))]),
    (300, item(DIAMOND, 0, 60), [(40, item(GOLD, 0, 150)), (40, item(ENERGY, 0, 30)), (40, item(GOLD, 0, 200)),
                                 (40, item(ENERGY, 0, 40))]),
]


def seabed_configs():
    return {"List": [{"Count": c, "Level": i + 1, "Reward": reward, "List": [{"Count": n, "Reward": r} for n, r in smalls]}
                     for i, (c, reward, smalls) in enumerate(SEABED)]}


def order_oxygen():
    """Each order's oxygen grows with its stars: one for every five, at least one."""
    path = "assets/tables/TaskItemInfoExcelData.csv"
    rows = list(csv.reader(open(path, encoding="utf-8")))
    head = rows[0]
    star, tank = head.index("MissionStar"), head.index("OTank")
    for row in rows[1:]:
        row[tank] = str(max(1, int(row[star]) // 5))
    out = io.StringIO()
    csv.writer(out, lineterminator="\n").writerows(rows)
    with open(path, "w", encoding="utf-8") as f:
        f.write(out.getvalue())


def anna_row():
    level = node("level", [80, 60], [-290, 0], [dict(text(40), outlineColor=TEXT_OUTLINE, outlineWidth=2)])
    claim = button("btn", [150, 70], [260, 0], "icon/btn_green", None, [label("text", [140, 56], [0, 0], 28)], active=False)
    icons = [node("icon%d" % (k + 1), [100, 100], [-42 + 100 * k, 4], [img()]) for k in range(3)]
    return node("Item", [700, 180], [0, 0], None,
                [node("photo", [700, 180], [0, 0], [img("icon/anna_row_2")]),
                 node("bg", [420, 140], [56, 0], [img("icon/anna_row_bg")]),
                 node("arrow", [40, 40], [-230, 0], [img("icon/anna_arrow")]),
                 level] + icons + [node("complete", [70, 70], [260, 0], [img("icon/anna_complete")], active=False), claim])


def anna_panel():
    ladder = 2030
    # The ladder climbs from its first row, so the view opens on the bottom of it.
    content = node("Content", [720, ladder + 300], [0, (ladder + 300 - 1040) / 2], None,
                   [node("ContentBg", [28, ladder], [-330, 0], [img("icon/bar_bg")]),
                    bottom(node("ContentTop", [28, 0], [-330, -ladder / 2], [img("icon/bar_fill")])), anna_row()])
    view = node("View", [760, 1040], [0, -110], [dict(img(None, True), color=[1, 1, 1, 0]), {"type": "RectMask"},
                                                 {"type": "ScrollRect", "content": "Content", "horizontal": False}], [content])
    progress = node("Progress", [190, 30], [60, 465], [img("icon/bar_bg")],
                    [left(node("Top", [0, 30], [-95, 0], [img("icon/bar_fill")])), label("ProgressText", [190, 30], [0, 0], 26)])
    # The title on the frame's ribbon; the description, the time and the level below it.
    kids = [label("TitleText", [540, 80], [0, 777], 52, INK), node("DescText", [760, 70], [0, 595], [text(30, "", INK)]),
            node("TimeBg", [360, 50], [0, 535], [img("icon/bar_bg")], [label("TimeText", [340, 44], [0, 0], 28)]),
            node("LevelIcon", [90, 90], [-150, 465], [img("icon/anna_row_1")]), label("LevelText", [90, 60], [-150, 465], 40),
            progress, view, node("OverText", [600, 80], [0, -700], [text(36)], active=False),
            button("Btn", [320, 100], [0, -700], "icon/btn_green", "BtnText"), close_btn(420, 800)]
    return node("AnnaPanel", None, None, [{"type": "AnnaPanel"}],
                [node("black", [W, H], [0, 0], [{"type": "Image", "raycastTarget": True, "color": [0, 0, 0, 0.7]}]),
                 node("bg", [900, 1700], [0, 0], [img("icon/panel_bg")], kids)])


def anna_pick_panel():
    good = node("Item", [100, 130], [0, 0], None,
                [node("icon", [84, 84], [0, 10], [img()]), label("text", [110, 34], [0, -48], 26)], active=False)
    kids = [node("Bg1", [700, 330], [0, -130], [img("icon/anna_pick_bg_1")]),
            node("Bg2", [700, 330], [0, -130], [img("icon/anna_pick_bg_2")], active=False),
            node("Figure", [260, 260], [0, 190], [img("icon/anna_pick_figure")]),
            label("TitleText", [640, 80], [0, 439], 50), label("TimeText", [400, 46], [0, 340], 28),
            node("Content", [700, 330], [0, -160]), good,
            button("BuyBtn", [300, 100], [0, -380], "icon/btn_green", "BtnText"), close_btn(360, 430)]
    return node("AnnaPickPanel", None, None, [{"type": "AnnaPickPanel"}],
                [node("black", [W, H], [0, 0], [{"type": "Image", "raycastTarget": True, "color": [0, 0, 0, 0.7]}]),
                 node("bg", [800, 960], [0, 0], [img("icon/panel_bg")], kids)])


def bottom(n):
    """Anchors and pivots a node at its bottom middle, so its height grows upward."""
    n["rect"]["pivot"] = [0.5, 0]
    return n


ANNA = [(20, [item(GOLD, 0, 50)]), (30, [item(ENERGY, 0, 20)]), (40, [item(DIAMOND, 0, 10), item(GOLD, 0, 60)]),
        (50, [item(NETWORK, 0, 0)]), (60, [item(GOLD, 0, 120), item(ENERGY, 0, 30)]),
        (80, [item(PIECE, 116, 1), item(DIAMOND, 0, 15)]), (100, [item(GOLD, 0, 200), item(ENERGY, 0, 40), item(DIAMOND, 0, 20)]),
        (120, [item(PIECE, 115, 1), item(DIAMOND, 0, 40)])]


def anna_configs():
    return {"List": [{"Count": c, "Level": i + 1, "Items": items} for i, (c, items) in enumerate(ANNA)]}


def baby_panel():
    # The cell's own image only takes the taps; its picture sits above the price.
    cell = node("Item", [130, 130], [0, 0], [dict(img(None, True), color=[1, 1, 1, 0]), {"type": "Button"}],
                [node("bg", [130, 130], [0, 0], [img("icon/baby_cell")]), node("icon", [90, 90], [0, 14], [img()]),
                 node("self", [60, 60], [45, -45], [img("icon/baby_self")], active=False),
                 node("other", [60, 60], [45, -45], [img("icon/baby_other")], active=False),
                 node("img", [40, 40], [-30, -50], [img("icon/baby_icon")]), label("text", [80, 36], [20, -50], 26, INK)], active=False)
    # Five steps a row: the longest baby's sixteen take four.
    view = node("View", [660, 540], [60, -230], None,
                [dict(node("Content", [660, 540], [0, 0]), components=[{"type": "GridLayoutGroup", "cellSize": [130, 130],
                                                                         "spacing": [2, 2]}]), cell])
    marker = node("ProgressItem", [90, 90], [0, 0], None,
                  [node("icon", [80, 80], [0, 0], [img()]),
                   node("text", [90, 30], [0, -40], [dict(text(22), outlineColor=TEXT_OUTLINE, outlineWidth=2)]),
                   node("complete", [50, 50], [30, 30], [img("icon/baby_self")], active=False)], active=False)
    progress = node("ProgressBg", [30, 680], [-430, 100], [img("icon/bar_bg")],
                    [bottom(node("Progress", [20, 0], [0, -340], [img("icon/bar_fill")])), node("ProgressContent", [90, 680], [0, 0]),
                     marker])
    # The heads take their pictures' own size (256), the names and the call to match below them.
    other = node("Other", [200, 220], [230, -520], None,
                 [node("OtherBg", [200, 220], [0, 0], [img("icon/baby_partner")], active=False),
                  node("Head1", [148, 148], [3, 0], [img("icon/baby_match")]), node("Head2", [148, 148], [0, 148], [img()], active=False),
                  label("OtherNameText", [240, 40], [0, -150], 26)])
    match = node("Match", [W, H], [0, 0], None,
                 [node("black", [800, 420], [0, -590], [{"type": "Image", "color": [0, 0, 0, 0.3]}]),
                  node("mask", [800, 420], [0, -590], [img("icon/baby_partner")]),
                  node("SelfHead", [148, 148], [-230, -520], [img("icon/head_icon_0")]), label("SelfNameText", [240, 40], [-230, -670], 26),
                  other, node("Lock", [90, 90], [0, -520], [img("icon/baby_lock")]),
                  node("MatchDescText", [760, 50], [0, -740], [text(26)]),
                  button("MatchBtn", [260, 90], [0, -855], "icon/btn_green", "MathchBtnText")])
    kids = [label("TitleText", [760, 90], [0, 850], 56, INK), label("TimeText", [500, 50], [0, 780], 32, INK),
            node("Count", [260, 70], [-330, 690], [img("icon/bar_bg")],
                 [node("Icon", [100, 100], [-90, 0], [img("icon/baby_icon")]), label("CountText", [160, 60], [30, 0], 34)]),
            node("RoleParent", [400, 400], [60, 290]), node("EffectParent", [400, 400], [60, 290]), progress, view, match,
            button("HelpBtn", [90, 90], [-440, 860], "icon/btn_help"),
            button("PickBtn", [220, 90], [330, 690], "icon/btn_green", None,
                   [node("Token", [70, 70], [0, 0], [img("icon/baby_icon")]), label("PickText", [210, 40], [0, -60], 24, INK)]),
            # Below the pick button's countdown.
            button("CollectBtn", [220, 90], [330, 550], "icon/btn_green", "CollectText"), close_btn(470, 860)]
    return node("BabyPanel", None, None, [{"type": "BabyPanel"}],
                [node("black", [W, H], [0, 0], [{"type": "Image", "raycastTarget": True, "color": [0, 0, 0, 0.7]}]),
                 node("bg", [W, H], [0, 0], [img("icon/baby_bg", True)], kids)])


def baby_small(name, kids, size=(760, 900), frame="icon/panel_bg"):
    return node(name, None, None, [{"type": name}],
                [node("black", [W, H], [0, 0], [{"type": "Image", "raycastTarget": True, "color": [0, 0, 0, 0.7]}]),
                 node("bg", list(size), [0, 0], [img(frame)], kids + [close_btn(size[0] / 2 - 50, size[1] / 2 - 50)])])


def baby_start():
    return baby_small("BabyStartPanel", [label("TitleText", [640, 80], [0, 391], 52), label("TimeText", [500, 46], [0, 290], 30),
                                          node("Art", [300, 300], [0, 80], [img("icon/baby")]),
                                          node("DescText", [660, 120], [0, -170], [text(30)]),
                                          button("Btn", [300, 100], [0, -340], "icon/btn_green", "BtnText")])


def baby_help():
    # Five lines and no title: a frame without a ribbon.
    return baby_small("BabyHelpPanel", [node("Desc%dText" % (i + 1), [660, 110], [0, 300 - i * 150], [text(28)]) for i in range(5)],
                      frame="icon/panel_plain")


def baby_collect():
    slots = []
    for s in (1, 2):
        x = -150 if s == 1 else 150
        slots += [node("bg%d" % s, [260, 260], [x, 0], [img("icon/baby_cell")]), node("photo%d" % s, [240, 240], [x, 0], [img("icon/baby_photo")]),
                  node("icon%d" % s, [200, 200], [x, 0], [img()]), node("prefab%d" % s, [240, 240], [x, 0], active=False)]
    row = node("Item", [640, 280], [0, 0], None, slots, active=False)
    view = node("View", [660, 600], [0, -90], [dict(img(None, True), color=[1, 1, 1, 0]), {"type": "RectMask"},
                                                {"type": "ScrollRect", "content": "Content", "horizontal": False}],
                [dict(top(node("Content", [640, 600], [0, 0])), components=[{"type": "VerticalLayoutGroup", "spacing": 10}]), row])
    return baby_small("BabyCollectPanel", [label("TitleText", [640, 80], [0, 400], 52), label("TimeText", [500, 46], [0, 330], 30),
                                            node("DescText", [500, 60], [0, 260], [text(28, "", INK)]), node("Photo", [60, 60], [0, 260], [img("icon/baby")]),
                                            view], size=(760, 1000))


def baby_complete():
    return baby_small("BabyCompletePanel", [label("TitleText", [640, 80], [0, 391], 52), label("TimeText", [500, 46], [0, 290], 30),
                                             node("Figure", [300, 300], [0, 60]), node("DescText", [660, 100], [0, -180], [text(30)]),
                                             button("Btn", [300, 100], [0, -340], "icon/btn_green", "BtnText")])


def baby_pick():
    tree = json.load(open("assets/panel/PinballPickPanel.json"))
    tree["name"] = "BabyPickPanel"

    def walk(n):
        for c in n.get("components", []):
            if c.get("type") == "PinballPickPanel":
                c["type"] = "BabyPickPanel"
        for ch in n.get("children", []):
            walk(ch)
    walk(tree)
    return tree


def baby_card():
    return {"name": "BabyTaskItem", "rect": {"size": [130, 130], "pos": [0, 0]},
            "components": [img("icon/baby", True), {"type": "Button"}, {"type": "BabyTaskItem"}],
            "children": [node("Icon", [90, 90], [0, 10], [img("icon/baby_icon")]),
                         node("TimeText", [200, 30], [0, 88], [text(22)]),
                         node("CountRed", [44, 44], [50, 50], [img("icon/red_dot")], [node("CountText", [44, 44], [0, 0], [text(24)])])]}


def flash_light():
    """The light behind the baby when it takes a step."""
    return node("FlashLight", [300, 300], [0, 0], [img("icon/baby_flash_light")])


def baby_configs():
    def section(prices, reward):
        return {"Items": prices, "Reward": reward}
    return {"List": [
        {"List": [section([2, 2, 3], [item(GOLD, 0, 50)]), section([3, 3, 4], [item(ENERGY, 0, 30)]),
                  section([4, 4, 5, 5], [item(DIAMOND, 0, 20), item(GOLD, 0, 80)])]},
        {"List": [section([3, 3, 4], [item(GOLD, 0, 80)]), section([4, 4, 5], [item(ENERGY, 0, 40)]),
                  section([5, 5, 6], [item(PIECE, 116, 1)]), section([6, 6, 7, 8], [item(DIAMOND, 0, 40), item(ENERGY, 0, 50)])]},
        {"List": [section([5, 5, 6, 6], [item(GOLD, 0, 150)]), section([7, 7, 8, 8], [item(PIECE, 115, 1), item(DIAMOND, 0, 60)])]},
    ]}


# The Baby texts take rows 951 to 963; the tutorial lines that had them move to ten times their id.
BABY_LANGUAGE = {
    951: "Baby Care", 952: "Raise a baby step by step with a partner. Tokens come from your producers!",
    953: "Match", 954: "Find a partner to raise the baby with you.", 955: "Album",
    956: "Take the steps in order!", 957: "Producers sometimes give a baby token.",
    958: "Spend tokens to take the next step of the track.", 959: "Your partner takes steps too, for free.",
    960: "Finish a part of the track to win its reward.", 961: "Your baby is all grown up!",
    962: "Every baby you raised:", 963: "Baby Tokens",
}


def tutorial_lines_moved():
    """Whether the tutorial's lines have already left the Baby rows."""
    return '"LanguageId":951,' not in open("assets/configs/GuideConfigs.json").read() and \
        '"LanguageId":9570,' in open("assets/configs/GuideConfigs.json").read()


def move_tutorial_lines():
    path = "assets/configs/GuideConfigs.json"
    lines = open(path).read().split("\n")
    table = "assets/tables/LanguageExcelData.csv"
    rows = list(csv.reader(open(table, encoding="utf-8")))
    texts = {r[0]: r for r in rows}
    moved = {}
    for n, line in enumerate(lines):
        if '"Index"' not in line:
            continue
        tail = "," if line.endswith(",") else ""
        row = json.loads(line.rstrip(","))
        if row["LanguageId"] in BABY_LANGUAGE:
            moved[row["LanguageId"] * 10] = texts[str(row["LanguageId"])][1]
            row["LanguageId"] *= 10
            lines[n] = json.dumps(row, separators=(",", ":")) + tail
    with open(path, "w") as f:
        f.write("\n".join(lines))
    # Only the Baby rows are rewritten; every other line stays as it stands.
    out = []
    for line in open(table, encoding="utf-8").read().split("\n"):
        head = line.split(",", 1)[0]
        if head.isdigit() and int(head) in BABY_LANGUAGE:
            buf = io.StringIO()
            csv.writer(buf, lineterminator="").writerow([head, BABY_LANGUAGE[int(head)]] + [""] * 10)
            line = buf.getvalue()
        out.append(line)
    with open(table, "w", encoding="utf-8") as f:
        f.write("\n".join(out))
    append_language(moved)


LANGUAGE = {
    409: "Anna's Bats", 410: "Merge pieces with a bat to earn bat points and climb the ladder!", 411: "Go merge",
    725: "Level-up Pack", 31126: "Energy Chest", 31131: "Gem Chest",
    366: "Deep Sea Dive", 367: "Hand in orders to fill your oxygen and dive for treasure!",
    428: "You reached the sea floor! Thanks for diving!", 429: "The dive is over. Thanks for diving!",
}
GUIDE_LANGUAGE = 2000  # language row of a tutorial step: this plus the step
GUIDE_TEXTS = {39: "Every order you hand in gives oxygen. Dive down to collect the treasures!",
               40: "Tap here to hand in orders!",
               52: "Merge pieces that carry a bat to earn bat points. Tap to go to the board!",
               54: "A bat! Merge this piece to earn bat points.",
               55: "Bat points climb the bat ladder. Claim its rewards on the ladder's card!",
               160: "A baby needs your care! Tap to start.", 161: "Each step of the track costs tokens.",
               162: "First find a partner to raise the baby with.", 163: "Your partner takes steps on the track too!",
               164: "Tap the first step to take it.", 165: "A new baby! Find a partner for it."}


def guide_rows():
    path = "assets/configs/GuideConfigs.json"
    lines = open(path).read().split("\n")
    for step in GUIDE_TEXTS:
        line = lines[step + 1]
        tail = "," if line.endswith(",") else ""
        row = json.loads(line.rstrip(","))
        assert row["Index"] == step
        row["IsTalk"] = True
        row["LanguageId"] = GUIDE_LANGUAGE + step
        lines[step + 1] = json.dumps(row, separators=(",", ":")) + tail
    with open(path, "w") as f:
        f.write("\n".join(lines))


def language():
    wanted = dict(LANGUAGE)
    for step, words in GUIDE_TEXTS.items():
        wanted[GUIDE_LANGUAGE + step] = words
    append_language(wanted)


def main():
    write("assets/panel/SeabedPanel.json", seabed_panel())
    write("assets/panel/SeabedNoticePanel.json", notice_panel("SeabedNoticePanel", 1, btn=True, title_y=344))
    write("assets/prefab/SeabedBubble.json", seabed_bubble())
    write("assets/skeleton/SeabedDiver.json", seabed_diver())
    write("assets/configs/SeabedConfigs.json", seabed_configs())
    write("assets/panel/AnnaPanel.json", anna_panel())
    write("assets/panel/AnnaPickPanel.json", anna_pick_panel())
    write("assets/configs/AnnaConfigs.json", anna_configs())
    write("assets/panel/BabyPanel.json", baby_panel())
    write("assets/panel/BabyStartPanel.json", baby_start())
    write("assets/panel/BabyHelpPanel.json", baby_help())
    write("assets/panel/BabyCollectPanel.json", baby_collect())
    write("assets/panel/BabyCompletePanel.json", baby_complete())
    write("assets/panel/BabyPickPanel.json", baby_pick())
    write("assets/prefab/BabyTaskItem.json", baby_card())
    write("assets/configs/BabyConfigs.json", baby_configs())
    write("assets/prefab/FlashLight.json", flash_light())
    order_oxygen()
    if not tutorial_lines_moved():
        move_tutorial_lines()
    guide_rows()
    language()


if __name__ == "__main__":
    main()
