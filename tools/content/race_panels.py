#!/usr/bin/env python3
"""Writes the Sailboat and Sand races, the Bailey track, their notice and end panels, the strip
card, the boat's effect, the three configuration assets, their texts and their tutorial rows
(run from the repository root; the files it writes are committed)."""
import json

from board_event_panels import node, img, text as plain_text, write, append_language, TEXT_OUTLINE
from racing_sports_panels import skeleton

INK = [0.29, 0.2, 0.15, 1]  # the outline that keeps a white label readable on any button

W, H = 1080, 1920
LANES = 5


def text(size=32, value="", colour=None):
    t = dict(plain_text(size, value), alignment="MiddleCenter")
    if colour:
        t["color"] = colour
    return t


def left(n):
    """Anchors and pivots a node at its parent's left middle, so its width grows to the right."""
    n["rect"]["anchorMin"] = [0, 0.5]
    n["rect"]["anchorMax"] = [0, 0.5]
    n["rect"]["pivot"] = [0, 0.5]
    return n


def label(name, size, pos, fs=32, colour=None):
    return node(name, size, pos, [text(fs, "", colour)])


def button(name, size, pos, sprite, label=None, children=None, active=True):
    kids = list(children or [])
    if label:
        kids.append(node(label, [size[0] - 20, size[1] - 16], [0, 0], [dict(text(34), outlineColor=TEXT_OUTLINE, outlineWidth=2)]))
    return node(name, size, pos, [img(sprite, True), {"type": "Button"}], kids, active)


def close_btn(x, y):
    return button("CloseBtn", [90, 90], [x, y], "icon/btn_close")


def bubble():
    slots = [node("item%d" % (i + 1), [80, 80], [(i - 1) * 80, 0], None,
                  [node("icon", [80, 80], [0, 6], [img()]), label("text", [80, 30], [0, -30], 24)])
             for i in range(3)]
    return node("Reward", [260, 104], [0, 0], [img(None, True), {"type": "Button"}],
                [node("bg", [260, 104], [0, 0], [img("icon/race_bubble")]),
                 node("arrow", [30, 20], [0, -55], [img("icon/race_bubble_arrow")])] + slots, active=False)


def sailboat_lane(i):
    y = 300 - i * 150
    return node("UserList%d" % i, [180, 110], [-412, y], [img("icon/sailboat_boat"), {"type": "SailboatItem"}],
                [node("Effect", [10, 10], [-70, -40]),
                 node("Head", [70, 70], [-10, 58], [img("icon/head_icon_0")]),
                 node("Frame", [80, 80], [-10, 58], [img("icon/frame_icon_0")]),
                 node("TextBg", [96, 40], [70, -30], [img("icon/sailboat_count_1")],
                      [label("Text", [90, 36], [0, 0], 26)])])


def sailboat_panel():
    lanes = [node("Lane%d" % i, [W - 120, 120], [0, 300 - i * 150], [img("icon/sailboat_lane")]) for i in range(LANES)]
    track = node("Track", [W, 800], [0, -120], None,
                 lanes + [node("Line", [14, 780], [330, 0], [img("icon/sailboat_line")])]
                 + [sailboat_lane(i) for i in range(LANES)])
    marks = [button("RankList%d" % i, [110, 110], [x, 430], "icon/sailboat_icon_%d" % (i + 1))
             for i, x in enumerate((0, 220, -220))]
    begin = node("Begin", [800, 200], [0, 0], [img("icon/panel_bg")],
                 [node("StartDescText", [760, 160], [0, 0], [text(32)])], active=False)
    kids = [label("TitleText", [760, 90], [0, 820], 56), label("TimeText", [500, 50], [0, 745], 32),
            node("DescText", [900, 90], [0, 655], [text(32)]),
            node("ProgressIcon", [60, 60], [-60, 555], [img("icon/gold")]), label("TargetText", [200, 60], [40, 555], 44),
            role("Jacob", [140, 210], [-410, 520]),
            track, begin] + marks + [bubble(),
            button("StartBtn", [340, 110], [0, -700], "icon/btn_green", "BtnText"), close_btn(470, 860)]
    return node("SailboatPanel", None, None, [{"type": "SailboatPanel"}],
                [node("black", [W, H], [0, 0], [{"type": "Image", "raycastTarget": True, "color": [0, 0, 0, 0.7]}]),
                 node("bg", [W, H], [0, 0], [img("icon/sailboat_bg", True)], kids)])


SAND_INK = [0.35, 0.2, 0.08, 1]


def sand_lane(i):
    return node("UserList%d" % i, [110, 150], [i * 150 - 300, -600], [img("icon/sand_role"), {"type": "SandItem"}],
                [node("Head", [90, 90], [0, 0], None,
                      [node("Photo", [90, 90], [0, 0], [img("icon/sand_photo_1")]),
                       node("HeadIcon", [70, 70], [0, 0], [img("icon/head_icon_0")]),
                       node("Mask", [80, 80], [0, 0], [img("icon/sand_icon_1")]),
                       label("Count1Text", [110, 34], [0, -62], 28, SAND_INK),
                       node("Count2Text", [110, 34], [0, -62], [dict(text(28), outlineColor=TEXT_OUTLINE, outlineWidth=2)])])])


def sand_panel():
    # A lane runs from under its climber's start, the head and its count inside, to past the top.
    columns = [node("Column%d" % i, [130, 930], [i * 150 - 300, -235], [img("icon/sand_column")]) for i in range(LANES)]
    track = node("Track", [W, 900], [0, 40], None, columns + [sand_lane(i) for i in range(LANES)])
    marks = [button("RewardBtn%d" % i, [110, 110], [x, 420], "icon/sailboat_icon_%d" % (i + 1))
             for i, x in enumerate((0, -150, 150))]
    begin = node("Begin", [800, 200], [0, 0], [img("icon/panel_bg")],
                 [node("StartText", [760, 160], [0, 0], [text(32)])], active=False)
    kids = [label("TitleText", [760, 90], [0, 830], 56, SAND_INK), label("TimeText", [500, 50], [0, 755], 32, SAND_INK),
            node("DescText", [900, 90], [0, 670], [text(30, "", SAND_INK)]), label("CountText", [300, 60], [0, 580], 44, SAND_INK),
            track, begin] + marks + [bubble(), button("Btn", [340, 110], [0, -840], "icon/btn_green", "BtnText"),
                                     close_btn(470, 860)]
    return node("SandPanel", None, None, [{"type": "SandPanel"}],
                [node("black", [W, H], [0, 0], [{"type": "Image", "raycastTarget": True, "color": [0, 0, 0, 0.7]}]),
                 node("bg", [W, H], [0, 0], [img("icon/sand_bg", True)], kids)])


def bailey_panel():
    segment = left(node("Item", [100, 26], [0, 0], [img("icon/bailey_icon_4")], active=False))
    mark = node("BoardItem", [8, 44], [0, 0], [img("icon/bailey_mark")], active=False)
    # Each reward a row of its picture and its amount; the panel sizes the card to its rows.
    reward = node("RewardItem", [100, 152], [0, 0], [img("icon/bailey_reward_bg_3")],
                  [node("img%d" % (k + 1), [42, 42], [-22, 46 - k * 46], [img()]) for k in range(3)] +
                  [label("count%d" % (k + 1), [50, 34], [24, 46 - k * 46], 24, INK) for k in range(3)], active=False)
    track = node("Track", [630, 26], [0, -80], [img("icon/bailey_track")],
                 [node("Content", [630, 26], [0, 0]), segment, node("BoardContent", [630, 26], [0, 0]), mark,
                  node("RewardContent", [630, 26], [0, 0]), reward])
    progress = node("Progress", [490, 56], [30, 60], [img("icon/bar_bg")],
                    [left(node("Top", [0, 56], [0, 0], [img("icon/bar_fill")])),
                     label("ProgressText", [300, 50], [0, 0], 32),
                     node("ProgressIcon", [70, 70], [-290, 0], [img("icon/gold")])])
    icons = [node("img%d" % (4 + k), [90, 90], [110 - k * 110, 180], [img()]) for k in range(3)]
    icons += [label("count%d" % (4 + k), [110, 34], [110 - k * 110, 116], 28, INK) for k in range(3)]
    end = node("End", [600, 100], [0, -400], None, [node("EndText", [600, 90], [0, 0], [text(38)])], active=False)  # above the frame's edge
    kids = [label("TitleText", [700, 80], [0, 440], 52), label("TimeText", [500, 46], [0, 345], 30),  # below the ribbon
            node("DescText", [780, 100], [0, 285], [text(30)]), role("Bailey", [130, 195], [335, 185])] + icons + [
            progress, track, end, button("Btn", [320, 100], [0, -430], "icon/btn_green", "BtnText"),
            close_btn(400, 450)]
    return node("BaileyPanel", None, None, [{"type": "BaileyPanel"}],
                [node("black", [W, H], [0, 0], [{"type": "Image", "raycastTarget": True, "color": [0, 0, 0, 0.7]}]),
                 node("bg", [900, 1000], [0, 0], [img("icon/panel_bg")], kids)])


def notice_panel(name, descs, btn=False, who=None, title_y=330):
    # title_y 344 puts the title on the ribbon's yellow, clear of its coral.
    kids = [label("TitleText", [640, 80], [0, title_y], 52), label("TimeText", [500, 50], [0, 220], 32)]
    if who:
        kids.append(role(who, [140, 210], [-270, -225]))
    for i in range(descs):
        kids.append(node("Desc%dText" % (i + 1), [680, 90], [0, 110 - i * 110], [text(30)]))
    if btn:
        kids.append(button("Btn", [300, 100], [0, -280], "icon/btn_green", "BtnText"))
    kids.append(close_btn(330, 330))
    return node(name, None, None, [{"type": "RaceNoticePanel"}],
                [node("black", [W, H], [0, 0], [{"type": "Image", "raycastTarget": True, "color": [0, 0, 0, 0.7]}]),
                 node("bg", [760, 760], [0, 0], [img("icon/panel_bg")], kids)])


def role(who, size, pos, active=True):
    """A character's figure: its town picture until the panel dresses it in the current skin."""
    return node("Role", size, pos, [img("town/role/%s_0" % who)], active=active)


# The Sand climber's clips: a breath while it stands, a scramble while it climbs.
SAND_ROLE_KEYS = {"stand1": [{"time": 0}, {"time": 0.5, "y": 3, "scale": 1.02}, {"time": 1.0}],
                  "stand2": [{"time": 0}, {"time": 0.1, "y": 8, "rotation": 6}, {"time": 0.2},
                             {"time": 0.3, "y": 8, "rotation": -6}, {"time": 0.4}]}


def end_panel(name):
    item = node("Item", [110, 110], [0, 0], [img("icon/race_place_bg")],
                [node("icon", [96, 96], [0, 0], [img("icon/sailboat_icon_1")])], active=False)
    kids = [label("TitleText", [640, 80], [0, 411], 52),
            node("Desc1Text", [680, 70], [0, 280], [text(30)]),  # clear of the ribbon above it
            node("Scroll", [560, 420], [0, 20], None, [node("Content", [550, 306], [0, 0]), item]),
            node("Desc2Text", [680, 70], [0, -270], [text(28)]),
            node("Desc3Text", [680, 70], [0, -350], [text(28)]),
            close_btn(330, 420)]
    return node(name, None, None, [{"type": "RaceEndPanel"}],
                [node("black", [W, H], [0, 0], [{"type": "Image", "raycastTarget": True, "color": [0, 0, 0, 0.7]}]),
                 node("bg", [760, 900], [0, 0], [img("icon/panel_bg")], kids)])


def task_item():
    bar = node("Bar", [164, 34], [0, -20], [img("icon/bar_bg")],
               [left(node("Top", [0, 34], [0, 0], [img("icon/bar_fill")])), label("ProgressText", [164, 30], [0, 0], 22)])
    marks = [node("RankList%d" % i, [44, 44], [-62, 30], [img("icon/sailboat_icon_%d" % (i + 1))], active=False)
             for i in range(5)]
    rewards = node("btn", [150, 50], [10, 34], None,
                   [node("img%d" % k, [50, 50], [(6 - k) * 52, 0], [img()], active=False) for k in (7, 6, 5)])
    claim = button("Btn", [120, 50], [0, -66], "icon/btn_green", None,
                   [label("BtnText", [110, 40], [0, 0], 24),
                    node("BtnBlack", [120, 50], [0, 0], [{"type": "Image", "color": [0, 0, 0, 0.2]}])], active=False)
    return node("RaceTaskItem", [200, 240], [0, 0], [img("icon/race_card", True), {"type": "Button"},
                                                           {"type": "RaceTaskItem"}],
                [node("Guang", [200, 240], [0, 0], [img("icon/race_glow")], active=False),
                 # The bar's icon stands in front of its left end, not half under it.
                 label("TimeText", [200, 30], [0, 80], 22), bar, node("ProgressIcon", [40, 40], [-80, -20], [img("icon/gold")]),
                 rewards] + marks
                + [role("Jacob", [52, 78], [-72, -78], active=False), claim])


def boat_effect():
    return node("BoatEffect", [60, 30], [0, 0], [img("icon/sailboat_wake")])


def item(type_, item_id, count):
    return {"Type": type_, "ItemId": item_id, "Count": count}


GOLD, DIAMOND, ENERGY, NETWORK = 3, 1, 0, 4


def sailboat_configs():
    rows = []
    for level, target in enumerate((100, 150, 220, 300, 400, 520), 1):
        rows.append({"Count": target, "Level": level,
                     "One": [item(GOLD, 0, 40 + 20 * level), item(DIAMOND, 0, 5 + level)],
                     "Two": [item(GOLD, 0, 30 + 10 * level)],
                     "Three": [item(ENERGY, 0, 10 + 5 * level)]})
    return {"List": rows}


def sand_configs():
    rows = []
    for level, target in enumerate((120, 200, 300), 1):
        rows.append({"Count": target, "Level": level,
                     "One": [item(GOLD, 0, 50 * level), item(ENERGY, 0, 20)],
                     "Two": [item(GOLD, 0, 30 * level)],
                     "Three": [item(ENERGY, 0, 10 * level)]})
    return {"List": rows}


def bailey_configs():
    steps = [(100, [item(GOLD, 0, 30)]), (100, [item(ENERGY, 0, 20)]), (150, [item(DIAMOND, 0, 5)]),
             (200, [item(GOLD, 0, 80), item(ENERGY, 0, 30)]), (250, [item(NETWORK, 0, 0)]),
             (300, [item(DIAMOND, 0, 20), item(GOLD, 0, 150)])]
    return {"List": [{"Count": c, "Level": 0, "Items": items} for c, items in steps]}


LANGUAGE = {
    333: "Collect |A| coins before your rivals to win!", 334: "Sailboat Race",
    335: "Race four sailors to the finish line!", 341: "Climb to the top before your rivals!",
    343: "Thanks for racing!", 345: "Your places in every race:",
    357: "Bailey's Treasure", 358: "Every coin you collect fills Bailey's bar.",
    359: "Bailey hides a treasure at every step!", 361: "Collect coins to fill the bar!",
    362: "Every step brings a reward!", 363: "Keep collecting coins, Bailey is waiting!",
    769: "Sand Race", 770: "Climb the dunes against four rivals!", 771: "Reach |A| to win the race!",
}
GUIDE_LANGUAGE = 2000  # language row of a race's tutorial step: this plus the step
GUIDE_TEXTS = {
    25: "Welcome to the sailboat race!", 26: "Tap Start to take a look.",
    27: "Coins from orders and coin pieces move your boat.", 28: "Five boats race; first to the line wins.",
    29: "The first three places win these rewards.", 30: "Tap to go and collect coins!",
    31: "A new race has begun! Win it again.",
    119: "Welcome to the sand race!", 120: "Coins you collect make you climb.",
    121: "Five climbers race to the top.", 122: "The first three win these rewards.",
    123: "Tap to go and collect coins!",
}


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
        row["IsBlack"] = step in (28, 29, 31, 121, 122)
        lines[step + 1] = json.dumps(row, separators=(",", ":")) + tail
    with open(path, "w") as f:
        f.write("\n".join(lines))


def language():
    wanted = dict(LANGUAGE)
    for step, words in GUIDE_TEXTS.items():
        wanted[GUIDE_LANGUAGE + step] = words
    append_language(wanted)


def main():
    write("assets/panel/SailboatPanel.json", sailboat_panel())
    write("assets/panel/SandPanel.json", sand_panel())
    write("assets/panel/BaileyPanel.json", bailey_panel())
    write("assets/panel/SailboatNoticePanel.json", notice_panel("SailboatNoticePanel", 3, who="Jacob", title_y=344))
    write("assets/panel/SandNoticePanel.json", notice_panel("SandNoticePanel", 2, title_y=344))
    write("assets/panel/BaileyNoticePanel.json", notice_panel("BaileyNoticePanel", 2, btn=True, who="Bailey"))
    write("assets/panel/SailboatEndPanel.json", end_panel("SailboatEndPanel"))
    write("assets/panel/SandEndPanel.json", end_panel("SandEndPanel"))
    write("assets/prefab/RaceTaskItem.json", task_item())
    write("assets/prefab/BoatEffect.json", boat_effect())
    write("assets/skeleton/SandRole.json", skeleton("SandRole", [("stand1", 1.0), ("stand2", 0.4)], keys=SAND_ROLE_KEYS))
    write("assets/configs/SailboatConfigs.json", sailboat_configs())
    write("assets/configs/SandConfigs.json", sand_configs())
    write("assets/configs/BaileyConfigs.json", bailey_configs())
    guide_rows()
    language()


if __name__ == "__main__":
    main()
