#!/usr/bin/env python3
"""Writes the Racing and Sports panels, their strip cards, effects and skeletons, the race's
reward track, the PK orders, the band items' coins, the medal chest, the tutorial rows, the
texts and the pictures they name (run from the repository root; the files it writes are
committed)."""
import csv
import io
import json

from board_event_panels import node, img, text as plain_text, button as plain_button, write, INK, outline_node

OUTLINE = "#3B2A20"


def text(size=32, value="", wrap=False, color=None):
    t = dict(plain_text(size, value), alignment="MiddleCenter")
    if wrap:
        t["wrap"] = True
    if color:
        t["color"] = color
    return t


def button(name, size, pos, sprite, words=None, children=None, active=True):
    """A button whose label is centred on it."""
    kids = list(children or []) + ([node(words, [size[0] - 20, size[1] - 16], [0, 0], [text(30)])] if words else [])
    return plain_button(name, size, pos, sprite, None, kids, active)


def dim():
    return node("black", [1080, 1920], [0, 0], [{"type": "Image", "raycastTarget": True, "color": [0, 0, 0, 0.7]}])


def panel(name, size, children, sprite="icon/panel_bg"):
    close = button("CloseBtn", [90, 90], [size[0] / 2 - 50, size[1] / 2 - 50], "icon/btn_close")
    return node(name, None, None, [{"type": name}], [dim(), node("bg", list(size), [0, 0], [img(sprite, True)], children + [close])])


def label(name, size, pos, font=30, wrap=False, active=True, color=None):
    return node(name, size, pos, [text(font, wrap=wrap, color=color)], active=active)


def reward_slot(name, pos, icon=80):
    return node(name, [icon + 10, icon + 30], pos, None,
                [node("icon", [icon, icon], [0, 10], [img("icon/gold")]), label("text", [icon + 10, 30], [0, -icon / 2 - 6], 24)])


# --- Racing

def racing_panel():
    bubble = node("Item", [110, 110], [0, 0], [img("icon/racing_bubble")], [node("icon", [75, 75], [0, 0], [img()])])
    marker = node("ProgressItem", [64, 64], [0, 0], [img("icon/racing_marker")], [label("text", [60, 50], [0, 0], 36)])
    base = node("Base", [420, 200], [0, 420], [img("icon/racing_podium")], [
        button("btn1", [120, 120], [-110, 40], "icon/racing_box_1"),
        button("btn2", [120, 120], [110, 10], "icon/racing_box_2"),
    ])
    reward = node("Reward", [260, 104], [0, 300], [img(None, True), {"type": "Button"}], [
        node("bg", [260, 104], [0, 0], [img("icon/racing_tip")]),
        reward_slot("item1", [-80, 0]), reward_slot("item2", [0, 0]), reward_slot("item3", [80, 0])], active=False)
    children = [
        node("Road", [760, 1000], [0, -250], [img("icon/racing_road")]),
        label("TitleText", [700, 70], [0, 840], 48), label("TimeText", [500, 40], [0, 780], 28),
        label("DescText", [800, 80], [0, 700], 28, wrap=True),
        node("ProgressContent", [10, 10], [0, 0]), node("LeftContent", [10, 10], [0, 0]), node("RightContent", [10, 10], [0, 0]),
        bubble, marker,
        node("Car1", [150, 190], [-280, -750], [img("icon/racing_car_1")]),
        node("Car2", [150, 190], [280, -750], [img("icon/racing_car_2")]),
        node("HeadIcon", [256, 256], [-380, 620], [img("icon/head_icon_0")]),
        node("AiHeadIcon", [256, 256], [380, 620], [img("icon/head_icon_1")]),
        base, reward,
    ]
    return panel("RacingPanel", [1080, 1920], children, "icon/racing_bg")


def racing_round():
    return panel("RacingRoundPanel", [820, 900], [
        label("TitleText", [640, 70], [0, 411], 44),
        node("Icon", [300, 300], [0, 160], [img("icon/racing_car_1")]),
        label("Desc1Text", [700, 120], [0, -60], 30, wrap=True),
        label("Desc2Text", [700, 60], [0, -180], 28),
        button("Btn", [300, 100], [0, -330], "icon/btn_green", "BtnText"),
    ])


def racing_ranking():
    place = lambda name, pos, head, words: node(name, [220, 300], pos, None, [
        node(head, [256, 256], [0, 80], [img("icon/head_icon_0")]), label(words, [220, 50], [0, -90], 28)])
    return panel("RacingRankingPanel", [820, 960], [
        label("TitleText", [640, 70], [0, 439], 44),
        node("Base", [520, 260], [0, -40], [img("icon/racing_podium")],
             [place("Self", [-128, 60], "HeadIcon", "DescText"), place("Other", [128, 30], "AiHeadIcon", "NameText")]),
        button("Btn", [300, 100], [0, -360], "icon/btn_green", "BtnText"),
    ])


def racing_reward():
    slots = [reward_slot("Items" + str(i), [0, 30], 100) for i in range(3)]
    return panel("RacingRewardPanel", [820, 960], [
        outline_node(label("TitleText", [640, 70], [0, 400], 44)),
        node("Figure", [300, 300], [0, 0], [img("icon/racing_trophy")]),
        node("One", [120, 120], [-250, 120], [img("icon/racing_win")]),
        node("Two", [120, 120], [-250, 120], [img("icon/racing_lose")], active=False),
        node("Items", [600, 140], [0, 0], None, slots),
        label("DescText", [700, 60], [0, -260], 26, wrap=True),
        button("Btn", [300, 100], [0, -360], "icon/btn_green", None, [node("BtnText", [280, 84], [0, 0], [text(30, "Collect")])]),
    ])


def racing_end():
    item = node("Item", [80, 80], [0, 0], None, [node("1", [72, 72], [0, 0], [img("icon/racing_win")]),
                                                 node("2", [72, 72], [0, 0], [img("icon/racing_lose")])])
    view = node("View", [560, 110], [0, -40], [dict(img(None, True), color=[1, 1, 1, 0]), {"type": "RectMask"},
                                               {"type": "ScrollRect", "content": "Content", "vertical": False}],
                [node("Content", [560, 100], [0, 0], [{"type": "HorizontalLayoutGroup", "spacing": 10},
                                                      {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}])])
    return panel("RacingEndPanel", [820, 900], [
        label("TitleText", [640, 70], [0, 411], 44),
        label("Desc1Text", [700, 60], [0, 240], 30),
        label("Desc2Text", [700, 120], [0, 120], 28, wrap=True),
        view, item,
        button("Btn", [300, 100], [0, -330], "icon/btn_green", "BtnText"),
    ])


# The strip's event cards follow the order cards; the code places them.
def racing_card():
    return node("RacingTaskItem", [180, 130], [650, 0], [img("icon/task_bottom_0", True), {"type": "Button"},
                                                           {"type": "RacingTaskItem"}], [
        node("Guang", [190, 140], [0, 0], [img("icon/event_card_glow")], active=False),
        node("ItemIcon", [60, 60], [-45, 8], [img()]),
        node("ItemComplete", [24, 24], [-20, -14], [img("icon/piece_tick")], active=False),
        button("InfoBtn", [28, 28], [-76, 36], "icon/racing_info"),
        node("CoinIcon", [28, 28], [12, 28], [img("icon/gold")]),
        label("CoinText", [60, 28], [50, 28], 22, color=INK),
        label("Progress1", [80, 28], [-45, -46], 22, color=INK), label("Progress2", [80, 28], [45, -46], 22, color=INK),
        label("TimeText", [170, 28], [0, 80], 22, color=INK),
        button("Btn", [96, 40], [40, -8], "icon/btn_green", "BtnText", active=False),
    ])


# --- Sports

PADS = [(66, -398), (-220, -284), (43, -164), (253, -55), (34, 0), (-146, 49), (5, 221)]


def sports_panel():
    marker = node("Item", [100, 100], [0, 0], [img("icon/sports_figure")], [node("head", [256, 256], [0, 30], [img("icon/head_icon_0")])])
    marker["scale"] = [0.6, 0.6, 1]
    pads = [node("item" + str(k + 1), [220, 120], list(p), [img("icon/sports_pad")]) for k, p in enumerate(PADS)]
    levels = []
    for k in range(6):
        x = -300 + 120 * k
        levels += [node("cir" + str(k + 1), [80, 80], [x, 560], [img("icon/sports_icon_2")]),
                   label("desc" + str(k + 1), [80, 40], [x, 560], 28),
                   node("complete" + str(k + 1), [60, 60], [x, 560], [img("icon/piece_tick")], active=False)]
    children = [node("Pond", [1000, 1100], [0, -100], [img("icon/sports_pond")])] + pads + levels + [
        label("TitleText", [700, 70], [0, 840], 48), label("TimeText", [500, 40], [0, 780], 28),
        label("DescText", [800, 80], [0, 690], 26, wrap=True),
        node("ProgressBg", [240, 60], [0, 470], [img("icon/bar_bg")], [label("ProgressText", [220, 50], [0, 0], 30)]),
        node("Items", [10, 10], [0, 0], None, [marker]),
        node("Figures", [10, 10], [0, 0]),
        node("TimeBg", [200, 44], [0, -70], [img("icon/bar_bg")], [label("ItemTimeText", [190, 40], [0, 0], 24)]),
        node("EffectParent", [10, 10], [0, 0]),
        button("Btn", [300, 100], [0, -760], "icon/btn_green", "BtnText"),
    ]
    # The level texts sit over their circles.
    return panel("SportsPanel", [1080, 1920], children, "icon/sports_bg")


def sports_preview():
    def view(name, kids, active=True):
        return node(name, [760, 600], [0, -80], None, kids, active=active)
    return panel("SportsPreviewPanel", [820, 960], [
        outline_node(label("TitleText", [640, 70], [0, 400], 44)),
        node("Icon", [220, 220], [0, 240], [img("icon/sports")]),
        view("Begin", [label("StartTimeText", [500, 40], [0, 170], 28), label("StartDescText", [700, 160], [0, 80], 28, wrap=True),
                       button("Btn", [300, 100], [0, -240], "icon/btn_green", "StartBtnText")]),
        view("Again", [label("AgainTimeText", [500, 40], [0, 170], 28), label("AgainDescText", [700, 160], [0, 80], 28, wrap=True),
                       button("Btn", [300, 100], [0, -240], "icon/btn_green", None, [node("icon", [80, 80], [0, 0], [img("icon/sports_again")])])],
             active=False),
        view("End", [label("EndDesc1Text", [700, 60], [0, 160], 30), label("EndDesc2Text", [700, 160], [0, 40], 28, wrap=True),
                     button("Btn", [300, 100], [0, -240], "icon/btn_green", "EndBtnText")], active=False),
    ])


def sports_balance():
    figure = node("StartItem", [100, 100], [0, 0], [img("icon/sports_figure")],
                  [node("frame", [120, 120], [0, 30], [img("icon/sports_frame")]), node("head", [256, 256], [0, 30], [img("icon/head_icon_0")])])
    figure["scale"] = [0.6, 0.6, 1]
    return panel("SportsBalancePanel", [820, 1000], [
        label("TitleText", [640, 70], [0, 457], 44), label("TimeText", [500, 40], [0, 320], 28),
        node("Begin", [760, 560], [0, 40], None, [label("StartDescText", [700, 120], [0, -220], 28, wrap=True),
                                                  node("StartContent", [500, 300], [0, 0], [img("icon/sports_pad")], [figure])]),
        node("Reward", [760, 560], [0, 40], None, [
            label("RewardDesc1Text", [700, 60], [0, 220], 32),
            # The count under its picture, not on its corner; the line below in ink on the light card.
            node("RewardIcon", [128, 128], [0, 90], [img("icon/item_143")]), label("RewardCountText", [120, 40], [0, 2], 30, color=INK),
            label("RewardDesc2Text", [700, 120], [0, -80], 28, wrap=True, color=INK), label("RewardDesc3Text", [300, 50], [0, -180], 32)],
             active=False),
        label("DescText", [700, 60], [0, -300], 24, wrap=True),
        button("Btn", [300, 100], [0, -400], "icon/btn_green", None, [node("icon", [80, 80], [0, 0], [img("icon/sports_go")])]),
    ])


def badge(name, sprite, pos, active=False):
    return node(name, [70, 26], pos, None, [node("icon", [24, 24], [-20, 0], [img(sprite)]), label("text", [46, 24], [12, 0], 18)],
                active=active)


def double_badge(name, sprite, pos):
    # Pressed while its event doubles, to open the double offer; "tip" marks the doubling.
    b = badge(name, sprite, pos)
    b["components"] = [dict(img(None, True), color=[1, 1, 1, 0]), {"type": "Button", "interactable": False}]
    b["children"].append(node("tip", [30, 20], [30, 16], [img("icon/double_icon")], active=False))
    return b


def sports_card():
    right = node("Right", [120, 50], [-28, 10], None, [
        node(str(i), [50, 50], [-27 + 54 * i, 0], [img(None, True), {"type": "Button"}],
             [node("tick", [22, 22], [16, -16], [img("icon/piece_tick")], active=False)]) for i in range(2)])
    btn = button("Btn", [70, 40], [55, 10], "icon/btn_green", "BtnText",
                 [node("BtnBlack", [70, 40], [0, 0], [dict(img("icon/btn_green"), color=[0, 0, 0, 0.2])])], active=False)
    badges = [badge("TipItem", "icon/gold", [-50, -46], True), badge("SeaItem", "icon/sports_badge", [25, -46]),
              double_badge("HalloweenItem", "icon/sports_badge", [25, -46]), double_badge("ThanksGivingItem", "icon/sports_badge", [25, -46]),
              badge("TreasureItem", "icon/sports_badge", [25, -46]), badge("MonopolyItem", "icon/sieve_icon", [25, -46]),
              badge("DrawItem", "icon/sports_badge", [25, -46]), badge("GardenItem", "icon/sports_badge", [25, -46]),
              badge("SearchItem", "icon/sports_badge", [25, -46]), badge("Shell", "icon/sports_badge", [-50, 80]),
              badge("Shoe", "icon/sports_badge", [25, 80])]
    return node("SportsTaskItem", [180, 130], [840, 0], [img("icon/task_bottom_0", True), {"type": "Button"},
                                                           {"type": "SportsTaskItem"}], [
        node("StartNodes", [180, 130], [0, 0], None, [
            node("Logo", [60, 60], [-52, 0], [img("icon/sports")]),
            label("StartDescText", [116, 56], [30, 10], 22, wrap=True, color=INK),
            label("StartTimeText", [170, 28], [0, 80], 22, color=INK),
            button("StartBtn", [100, 38], [30, -38], "icon/btn_green", None, [label("StartBtnText", [96, 34], [0, 0], 22)])]),
        node("IngNodes", [180, 130], [0, 0], None, [
            label("IngDescText", [60, 28], [-58, 80], 22, color=INK), label("IngTimeText", [110, 28], [30, 80], 22, color=INK),
            node("Icon1", [44, 44], [-55, 10], [img()]), node("Icon2", [44, 44], [-1, 10], [img()]), right, btn], active=False),
    ] + badges)


# --- effects and skeletons

def effect(name, sprite, size):
    return node(name, size, [0, 0], [img(sprite)])


def skeleton(name, animations, attachments=None, skins=None, keys=None):
    """`skins` (name to slot attachments) follow the default one; `keys` (animation to its pose
    keys) move the whole figure."""
    listed = [{"name": "default", "attachments": attachments or {}}]
    listed += [{"name": n, "attachments": a} for n, a in (skins or {}).items()]
    slots = list(attachments or {}) or sorted({slot for a in (skins or {}).values() for slot in a})

    def clip(a, d):
        entry = {"name": a, "duration": d}
        if keys and a in keys:
            entry["keys"] = keys[a]
        return entry
    return {"name": name, "animations": [clip(a, d) for a, d in animations],
            "slots": [{"name": s, "attachment": ""} for s in slots], "skins": listed}


# --- tables and texts

TEXTS = {
    345: "The event is over.",
    666: "Sports Contest",
    667: "100 players, 6 rounds, an hour a round. Finish each round's order in time to stay in!",
    668: "The contest begins! Finish the round's order before the hour is up.",
    669: "You beat |A| players!",
    671: "Thanks for taking part. See you at the next contest!",
    672: "Join the contest!",
    673: "Finish the order of each round within an hour.",
    734: "Racing",
    735: "Hand in the items the road asks for and reach the finish before your rival!",
    736: "A new race is ready. Are you faster this time?",
    737: "Start",
    738: "Hand in the asked item on the order strip to drive one checkpoint on.",
    739: "You won the race!",
    740: "Your rival was faster.",
    741: "Your race results:",
    10437: "Congratulations!",
    143: "Medal Chest",
    9550: "Each round's order shows here. Finish it to move on!",
    9560: "The race asks for its items here. Hand them in to drive on!",
    9701: "Tap Start to join the contest!",
    9901: "Every item is here: complete the round!",
    10901: "A race is about to start. Tap to see the road!",
    11001: "This is your race against a rival.",
    11101: "This is your car. Each item you hand in drives it one checkpoint on.",
    11201: "Every checkpoint asks for an item.",
    11301: "Win to take the first-place box!",
    11401: "Close the road and hand in the items on the order strip.",
}

GUIDES = {97: 9701, 99: 9901, 109: 10901, 110: 11001, 111: 11101, 112: 11201, 113: 11301, 114: 11401}


def csv_line(cells):
    out = io.StringIO()
    csv.writer(out, lineterminator="\n").writerow(cells)
    return out.getvalue()


def edit_lines(path, rows):
    """Sets whole lines by their first cell, appending the new ones; other lines stay as written."""
    lines = open(path).read().splitlines(keepends=True)
    width = len(next(csv.reader([lines[0]])))
    todo = dict(rows)
    for i, line in enumerate(lines):
        key = line.split(",", 1)[0]
        if key in todo:
            lines[i] = csv_line(todo.pop(key)[:width])
    lines += [csv_line(cells[:width]) for cells in todo.values()]
    open(path, "w").write("".join(lines))


def languages():
    path = "assets/tables/LanguageExcelData.csv"
    width = len(open(path).readline().split(","))
    edit_lines(path, {str(row): [str(row), words] + [""] * (width - 2) for row, words in TEXTS.items()})


def guides():
    path = "assets/configs/GuideConfigs.json"
    tree = json.load(open(path))
    for step, row in GUIDES.items():
        g = tree["List"][step]
        g.update(IsTalk=True, LanguageId=row, TalkPosition=[0, 350, 0], IsBlack=True)
        # A lifted control is pressed itself; the road's own steps go on by the overlay's button.
        lifted = step in (97, 99, 109, 114)
        g.update(IsFinger=lifted, IsUp=lifted, IsButton=not lifted)
    rows = ",\n".join(json.dumps(g, separators=(",", ":")) for g in tree["List"])
    open(path, "w").write('{"List": [\n' + rows + "\n]}\n")


BAND_CHAINS = {12: (2, 11), 13: (2, 10), 14: (2, 10), 15: (2, 12), 16: (2, 8), 18: (2, 10)}
MEDAL = "143,4,medalchest1,1,39,icon/item_143,0,,1014|1024|1034|122,,,0,0,-1,4,,1,0,0,0,0,0,,0,,"


def merge_table():
    path = "assets/tables/MergeItemInfoExcelData.csv"
    lines = open(path).read().splitlines()
    header = next(csv.reader([lines[0]]))
    at = {k: header.index(k) for k in ("Level", "MergeType", "TaskCoin")}
    rows = {}
    for line in lines[1:]:
        r = next(csv.reader([line]))
        chain, level = int(r[at["MergeType"]]), int(r[at["Level"]])
        if chain in BAND_CHAINS and level >= BAND_CHAINS[chain][0] and r[at["TaskCoin"]] != str(5 * level):
            r[at["TaskCoin"]] = str(5 * level)
            rows[r[0]] = r
    rows["143"] = next(csv.reader([MEDAL]))
    edit_lines(path, rows)


# Per band: the item levels asked for; two targets of the board's chains, some twice the same.
PK_BANDS = {5: (2, 3), 9: (3, 4), 13: (4, 5), 18: (5, 6), 30: (6, 7)}
PK_CHAINS = [1010, 1020, 1030, 1120]  # clothing, food, drink, hat: item = base + level


def pk_table():
    rows = [["Id", "TargetIds", "MissionStar", "Level", "IslandCoin", "OTank", "Candy"]]
    n = 1
    for band, (low, high) in PK_BANDS.items():
        for k in range(7):
            a = PK_CHAINS[k % 4] + (low if k % 2 == 0 else high)
            b = a if k in (2, 5) else PK_CHAINS[(k + 1) % 4] + low
            star = 10 * (low + high) + 5 * k
            rows.append([str(n), "%d|%d" % (a, b), str(star), str(band), str(2 + k % 3), str(1 + k % 2), str(1 + k % 3)])
            n += 1
    out = io.StringIO()
    csv.writer(out, lineterminator="\n").writerows(rows)
    open("assets/tables/PKTaskItemInfoExcelData.csv", "w").write(out.getvalue())


def racing_configs():
    gold = lambda c: {"Type": 3, "ItemId": 0, "Count": c}
    gems = lambda c: {"Type": 1, "ItemId": 0, "Count": c}
    energy = lambda c: {"Type": 0, "ItemId": 0, "Count": c}
    piece = lambda i: {"Type": 2, "ItemId": i, "Count": 1}
    rows = [([gold(200), energy(20)], [gold(50)]),
            ([gold(300), gems(10), energy(30)], [gold(80), energy(10)]),
            ([gold(400), gems(20), piece(170)], [gold(120), energy(20)]),
            ([gold(500), gems(30), piece(173)], [gold(150), gems(5)])]
    write("assets/configs/RacingConfigs.json",
          {"List": [{"Level": i + 1, "Count": 0, "Normal": lose, "Vip": win} for i, (win, lose) in enumerate(rows)]})


# --- pictures, in the house style: flat shapes, one gradient, the brown outline, a soft shadow

def svg(w, h, shapes, grad):
    top, bottom = grad
    body = "".join(shapes)
    shadow = "".join(s.replace('fill="url(#g0)"', 'fill="#000000"').replace('stroke="%s"' % OUTLINE, 'stroke="#000000"')
                     for s in shapes if 'fill="url(#g0)"' in s)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h)
            + '<defs><linearGradient id="g0" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="%s"/>'
              '<stop offset="1" stop-color="%s"/></linearGradient></defs>' % (top, bottom)
            + '<g transform="translate(3 4)" opacity="0.18">%s</g>' % shadow + body + "</svg>\n")


def rrect(x, y, w, h, r, fill='url(#g0)', sw=4):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (
        x, y, w, h, r, fill, OUTLINE, sw)


def circle(cx, cy, r, fill='url(#g0)', sw=4):
    return '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="%g"/>' % (cx, cy, r, fill, OUTLINE, sw)


def shine(cx, cy, rx, ry):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#FFFFFF" opacity="0.4" transform="rotate(-35 %g %g)"/>' % (cx, cy, rx, ry, cx, cy)


def path(d, fill='url(#g0)', sw=4):
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"/>' % (d, fill, OUTLINE, sw)


def car(body):
    return svg(128, 160, [rrect(24, 20, 80, 120, 28), rrect(36, 40, 56, 36, 12, "#8FD3F4", 3), circle(26, 120, 12, "#4A3426", 3),
                          circle(102, 120, 12, "#4A3426", 3), circle(26, 44, 12, "#4A3426", 3), circle(102, 44, 12, "#4A3426", 3),
                          shine(48, 96, 14, 6)], body)


PICTURES = {
    "icon/racing_bg": lambda: svg(1080, 1920, [rrect(4, 4, 1072, 1912, 32)], ("#8FD3F4", "#6DBE4B")),
    "icon/racing_road": lambda: svg(760, 1000, [path("M140 996L300 4H460L620 996Z"), path("M378 60L382 60L392 940L368 940Z", "#FFF4DC", 2)],
                                   ("#A9A9B3", "#7A7A85")),
    "icon/racing_bubble": lambda: svg(110, 110, [circle(55, 55, 48), shine(38, 34, 14, 6)], ("#FFFFFF", "#8FD3F4")),
    "icon/racing_marker": lambda: svg(64, 64, [circle(32, 32, 28)], ("#FFC93C", "#E09B1A")),
    "icon/racing_podium": lambda: svg(420, 200, [rrect(10, 70, 130, 126, 16), rrect(145, 20, 130, 176, 16), rrect(280, 100, 130, 96, 16)],
                                     ("#F7E6C4", "#B9804A")),
    "icon/racing_box_1": lambda: svg(120, 120, [rrect(14, 40, 92, 70, 14), rrect(8, 28, 104, 24, 10, "#FFC93C"), shine(36, 60, 12, 5)],
                                    ("#F2765D", "#C04D8E")),
    "icon/racing_box_2": lambda: svg(120, 120, [rrect(14, 40, 92, 70, 14), rrect(8, 28, 104, 24, 10, "#A9A9B3"), shine(36, 60, 12, 5)],
                                    ("#9B7FD1", "#3FA7D6")),
    "icon/racing_tip": lambda: svg(260, 104, [rrect(4, 4, 252, 96, 24)], ("#FFF4DC", "#F7E6C4")),
    "icon/racing_car_1": lambda: car(("#F2765D", "#C04D8E")),
    "icon/racing_car_2": lambda: car(("#8FD3F4", "#3FA7D6")),
    "icon/racing_trophy": lambda: svg(256, 256, [path("M70 40H186V110Q186 170 128 170Q70 170 70 110Z"), rrect(98, 168, 60, 40, 10),
                                                rrect(68, 206, 120, 30, 12), shine(96, 80, 18, 8)], ("#FFC93C", "#E09B1A")),
    # The result's figure: the winner's gold cup with its ribbon and sparkles, the runner-up's
    # plain stone cup.
    "icon/racing_result_x1": lambda: svg(256, 256, [path("M70 40H186V110Q186 170 128 170Q70 170 70 110Z"),
                                                   path("M70 56Q34 56 40 92Q46 116 76 118M186 56Q222 56 216 92Q210 116 180 118", "none", 8),
                                                   rrect(98, 168, 60, 40, 10), rrect(68, 206, 120, 30, 12),
                                                   path("M100 108L128 80L156 108L128 136Z", "#F2765D", 4),
                                                   path("M208 22L214 36L228 42L214 48L208 62L202 48L188 42L202 36Z", "#FFFFFF", 3),
                                                   path("M44 150L48 160L58 164L48 168L44 178L40 168L30 164L40 160Z", "#FFFFFF", 3),
                                                   shine(96, 80, 18, 8)], ("#FFC93C", "#E09B1A")),
    "icon/racing_result_x2": lambda: svg(256, 256, [path("M84 70H172V122Q172 166 128 166Q84 166 84 122Z"),
                                                   rrect(104, 164, 48, 40, 10), rrect(78, 202, 100, 30, 12),
                                                   rrect(110, 100, 36, 36, 10, "#9B7FD1", 4), shine(106, 100, 14, 6)],
                                    ("#D7D7DE", "#A9A9B3")),
    "icon/racing_win": lambda: svg(128, 128, [circle(64, 64, 52), path("M40 66L58 84L90 46", "none", 10)], ("#6DBE4B", "#3E8E3A")),
    "icon/racing_lose": lambda: svg(128, 128, [circle(64, 64, 52), path("M44 64H84", "none", 10)], ("#A9A9B3", "#7A7A85")),
    "icon/racing_info": lambda: svg(64, 64, [circle(32, 32, 26), rrect(28, 28, 8, 20, 4, "#FFFFFF", 2), circle(32, 19, 4, "#FFFFFF", 2)],
                                   ("#8FD3F4", "#3FA7D6")),
    "icon/sports_bg": lambda: svg(1080, 1920, [rrect(4, 4, 1072, 1912, 32)], ("#8FD3F4", "#3FA7D6")),
    "icon/sports_pond": lambda: svg(1000, 1100, [path("M120 200Q500 20 880 200Q990 560 860 900Q500 1090 140 900Q10 560 120 200Z")],
                                   ("#8FD3F4", "#3FA7D6")),
    "icon/sports_pad": lambda: svg(220, 120, [path("M20 60Q20 12 110 12Q200 12 200 60Q200 108 110 108Q20 108 20 60Z"), shine(70, 40, 24, 8)],
                                  ("#6DBE4B", "#3E8E3A")),
    "icon/sports_icon_1": lambda: svg(80, 80, [circle(40, 40, 34)], ("#FFC93C", "#E09B1A")),
    "icon/sports_icon_2": lambda: svg(80, 80, [circle(40, 40, 34)], ("#FFF4DC", "#A9A9B3")),
    "icon/sports_figure": lambda: svg(100, 100, [rrect(30, 40, 40, 56, 18)], ("#F2765D", "#C04D8E")),
    "icon/sports_frame": lambda: svg(120, 120, [circle(60, 60, 54, "none", 8)], ("#FFC93C", "#E09B1A")),
    "icon/sports_again": lambda: svg(80, 80, [path("M20 40A20 20 0 1 1 40 60", "none", 8), path("M34 52L42 60L34 68", "none", 6)],
                                    ("#FFFFFF", "#FFFFFF")),
    "icon/sports_go": lambda: svg(80, 80, [path("M24 16L64 40L24 64Z")], ("#FFFFFF", "#FFF4DC")),
    "icon/sports_badge": lambda: svg(64, 64, [circle(32, 32, 26), shine(24, 22, 8, 4)], ("#9B7FD1", "#C04D8E")),
    "icon/sports_water": lambda: svg(200, 200, [path("M100 20Q150 90 150 130A50 50 0 0 1 50 130Q50 90 100 20Z"), shine(80, 110, 12, 6)],
                                    ("#8FD3F4", "#3FA7D6")),
    "icon/sports_splash": lambda: svg(160, 100, [path("M10 90Q40 20 60 70Q80 10 100 70Q120 20 150 90Z")], ("#FFFFFF", "#8FD3F4")),
    "icon/sports_jet": lambda: svg(80, 240, [path("M30 236Q20 120 40 10Q60 120 50 236Z")], ("#FFFFFF", "#8FD3F4")),
    "icon/sports_glow": lambda: svg(128, 128, [circle(64, 64, 50, "url(#g0)", 0)], ("#FFF4DC", "#FFC93C")),
    "icon/item_143": lambda: svg(128, 128, [rrect(18, 40, 92, 70, 16), rrect(12, 30, 104, 24, 10, "#FFC93C"),
                                           circle(64, 74, 18, "#FFC93C"), shine(40, 60, 12, 5)], ("#C04D8E", "#9B7FD1")),
}

# The figures that fall into the water show heads 0..19.
HEAD_COLOURS = ["#C04D8E", "#3FA7D6", "#6DBE4B", "#F2765D", "#9B7FD1", "#FFC93C", "#7A4E2D", "#A9A9B3"]


def heads():
    base = open("assets/icon/head_icon_3.svg").read()
    for k, colour in enumerate(HEAD_COLOURS):
        open("assets/icon/head_icon_%d.svg" % (12 + k), "w").write(base.replace("#6DBE4B", colour).replace("#599C3E", colour))


def main():
    write("assets/panel/RacingPanel.json", racing_panel())
    write("assets/panel/RacingRoundPanel.json", racing_round())
    write("assets/panel/RacingRankingPanel.json", racing_ranking())
    write("assets/panel/RacingRewardPanel.json", racing_reward())
    write("assets/panel/RacingEndPanel.json", racing_end())
    write("assets/prefab/RacingTaskItem.json", racing_card())
    write("assets/panel/SportsPanel.json", sports_panel())
    write("assets/panel/SportsPreviewPanel.json", sports_preview())
    write("assets/panel/SportsBalancePanel.json", sports_balance())
    write("assets/prefab/SportsTaskItem.json", sports_card())
    write("assets/prefab/Sports_Effect_item.json", effect("Sports_Effect_item", "icon/sports_glow", [0.3, 0.3]))
    for k in range(1, 7):
        write("assets/prefab/Sports_Effect_%d.json" % k, effect("Sports_Effect_%d" % k, "icon/sports_water", [200, 200]))
    write("assets/prefab/Sports_Effect_7.json", effect("Sports_Effect_7", "icon/sports_jet", [80, 240]))
    write("assets/prefab/Sports_Effect_fall.json", effect("Sports_Effect_fall", "icon/sports_splash", [160, 100]))
    write("assets/skeleton/RacingCar.json", skeleton("RacingCar", [("stand1", 1.0), ("stand2", 0.5)]))
    write("assets/skeleton/RacingResult.json",
          skeleton("RacingResult", [("stand1", 1.0), ("stand2", 0.8), ("stand3", 1.0)],
                   skins={"x1": {"cup": "icon/racing_result_x1"}, "x2": {"cup": "icon/racing_result_x2"}},
                   keys={"stand1": [{"time": 0}, {"time": 0.5, "y": 6}, {"time": 1.0}],
                         "stand2": [{"time": 0}, {"time": 0.3, "y": 30, "scale": 1.15}, {"time": 0.6, "scale": 0.95},
                                    {"time": 0.8}],
                         "stand3": [{"time": 0}, {"time": 0.25, "rotation": 4}, {"time": 0.75, "rotation": -4},
                                    {"time": 1.0}]}))
    for name, draw in PICTURES.items():
        open("assets/%s.svg" % name, "w").write(draw())
    heads()
    racing_configs()
    merge_table()
    pk_table()
    languages()
    guides()


if __name__ == "__main__":
    main()
