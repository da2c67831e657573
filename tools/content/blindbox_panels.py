#!/usr/bin/env python3
"""Writes the Blindbox prize draws' main panel, side panels and notice, the box and ribbon
prefabs, the box skeleton, the prize rows, and the ChristmasTree panel, strip card and tree
rows, with both events' language and tutorial rows (run from the repository root; the files
it writes are committed). Pictures come from tools/art/make_art.py afterwards."""
import json

from board_event_panels import node, img, button, write, outline_node
from fortune_panels import language_rows, guide_rows, TEXTS as FORTUNE_TEXTS, GUIDES as FORTUNE_GUIDES
from pinball_panels import text, colour
from race_panels import notice_panel, label, close_btn, left, W, H

INK = [0.29, 0.2, 0.15, 1]  # text on the light rows and the tree garden

GOLD, DIAMOND, PIECE, ENERGY, NETWORK = 3, 1, 2, 0, 4
GREEN, YELLOW, COLORFUL = 0, 1, 2


def item(t, count, item_id=0):
    return {"Type": t, "ItemId": item_id, "Count": count}


def black(alpha=0.7):
    return node("black", [W, H], [0, 0], [dict(colour(0, 0, 0, alpha), raycastTarget=True)])


def prize_card(name, size, pos, picture, icon, active=True, kids=None):
    return node(name, size, pos, [img(picture)], [
        node("icon", [icon, icon], [0, 10], [img()]),
        node("text", [size[0], 36], [0, -size[1] / 2 + 24], [dict(text(26), color=INK)]),
    ] + (kids or []), active)


def box_slot():
    return node("Item", [120, 120], [-258, 96], None, [
        node("light", [150, 150], [0, 0], [img("icon/blindbox_light")], active=False),
        node("icon", [300, 300], [0, 0], [img("icon/blindbox_box_1")]),
    ])


def blindbox_panel():
    strip = node("RewardContent", [840, 150], [0, 470], None,
                 [prize_card("Reward%d" % j, [130, 130], [-350 + 140 * j, 0], "icon/blindbox_icon_2", 90) for j in range(6)])
    for j, slot in enumerate(strip["children"]):
        slot["children"].insert(0, node("photo", [130, 130], [0, 0], [img("icon/blindbox_icon_2")]))
    bg = [
        node("TitleLight", [700, 120], [0, 830], [img("icon/blindbox_title_light")]),
        label("TitleText", [640, 80], [0, 830], 52, INK),
        label("TimeText", [500, 44], [0, 760], 30, INK),
        node("Progress", [572, 14], [0, 660], [img("icon/bar_bg")], [
            left(node("ProgressTop", [0, 14], [0, 0], [img("icon/bar_fill")])),
            label("ProgressText", [300, 36], [0, 34], 26, INK),
        ]),
        button("CheckBtn", [110, 110], [360, 660], "icon/blindbox_box_4", children=[]),
        # Drawn over the button it pictures; the press is the button's.
        node("BlindboxPhoto", [110, 110], [360, 660], [dict(img("icon/blindbox_box_4"), raycastTarget=False)]),
        label("Desc2Text", [400, 40], [0, 570], 28, INK),
        strip,
        node("BlindboxLight", [760, 560], [0, -5], [img("icon/blindbox_box_light")]),
        node("PurpleLight", [760, 560], [0, -5], [img("icon/blindbox_purple_light")], active=False),
        node("TipContent", [700, 300], [0, 0], None, [node("TipItem", [120, 30], [-258, -45], [img("icon/blindbox_tip")])]),
        node("Content", [700, 400], [0, 0], None, [box_slot()]),
        node("PrefabParent", [W, H], [0, 0]),
        node("Desc1Text", [900, 80], [0, -360], [dict(text(28), wrap=True, color=INK)]),
        node("SingleArrow", [60, 60], [-220, -470], [img("icon/blindbox_arrow")]),
        node("ConsecuitiveArrow", [60, 60], [220, -470], [img("icon/blindbox_arrow")]),
        button("SingleBtn", [300, 110], [-220, -560], "icon/btn_green", children=[
            label("SingleBtnText", [280, 60], [0, 12], 32),
            node("price", [200, 40], [0, -30], [text(26, "<sprite=1> 20")])]),
        button("ConsecutiveBtn", [300, 110], [220, -560], "icon/btn_blue", children=[
            label("ConsecutiveBtnText", [280, 60], [0, 12], 32),
            node("price", [200, 40], [0, -30], [text(26, "<sprite=1> 180")])]),
        button("MoreBtn", [260, 80], [-300, -700], "icon/btn_gray", children=[label("MoreBtnText", [240, 64], [0, 0], 30)]),
        button("QuestionBtn", [90, 90], [-460, 860], "icon/info_tip"),
        close_btn(460, 860),
    ]
    consecutive = node("LotteryPanelConsecutive", [900, 600], [0, 80], None, [
        node("Card%d" % k, [160, 200], [-340 + 170 * (k % 5), 150 if k < 5 else -110], None, [
            node("box", [160, 160], [0, 0]),
            node("photo", [150, 190], [0, 0], None, [
                node("bg", [150, 190], [0, 0], [img("icon/blindbox_icon_2")]),
                node("icon", [105, 105], [0, 10], [img()]),
                node("text", [150, 36], [0, -70], [text(24)]),
            ], active=False),
        ]) for k in range(10)])
    lottery = node("LotteryPanel", [W, H], [0, 0], None, [
        black(0.8),
        node("LotteryPanelSingle", [600, 700], [0, 80], None, [
            node("prefab", [400, 400], [0, 0]),
            prize_card("item", [300, 360], [0, 0], "icon/blindbox_icon_2", 170),
        ]),
        consecutive,
        node("LotteryPanelBanner", [700, 140], [0, 560], [img("icon/blindbox_banner")],
             [label("LotteryPanelBannerText", [600, 80], [0, 10], 48)], active=False),
        button("LotteryPanelBtn", [300, 100], [0, -560], "icon/btn_green", "LotteryPanelBtnText", active=False),
        node("LotteryPanelPrefab", [W, H], [0, 0]),
    ], active=False)
    return {"name": "BlindboxPanel", "components": [{"type": "BlindboxPanel"}], "children": [
        black(),
        node("bg", [W, H], [0, 0], [img("icon/blindbox_bg", True)], bg),
        lottery,
    ]}


def list_panel(name, desc):
    row = node("Item", [760, 150], [0, 0], [img("icon/blindbox_list_row")], [
        node("photo", [130, 130], [-290, 0], [img("icon/blindbox_icon_2")]),
        node("icon", [110, 110], [-290, 0], [img()]),
        node("text", [200, 40], [0, 0], [dict(text(30), color=INK)]),
        node("tip", [70, 70], [300, 0], [img("icon/piece_tick")], active=False),
    ])
    content = node("Content", [760, 760], [0, 380], [{"type": "VerticalLayoutGroup", "spacing": 10, "childAlignment": "UpperCenter"},
                                                   {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], [row])
    content["rect"].update({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "pos": [0, 0]})
    kids = [label("TitleText", [640, 70], [0, 560], 48), outline_node(label("TimeText", [500, 40], [0, 500], 28))]
    if desc:
        kids.append(node("DescText", [760, 80], [0, 430], [dict(text(28), wrap=True)]))
    kids += [
        node("Scroll", [780, 760], [0, -20], [{"type": "ScrollRect", "content": "Content", "horizontal": False},
                                               {"type": "RectMask"}], [content]),
        button("Btn", [280, 90], [0, -520], "icon/btn_green", "BtnText"),
        button("QuestionBtn", [80, 80], [-360, 560], "icon/info_tip"),
        close_btn(380, 560),
    ]
    return {"name": name, "components": [{"type": name}], "children": [
        black(), node("bg", [860, 1240], [0, 0], [img("icon/panel_bg")], kids)]}


def question_panel():
    content = node("Content", [600, 974], [0, 0], None, [
        node("ItemText", [600, 974], [0, 0], [dict(text(28), wrap=True, alignment="UpperLeft")]),
        node("ItemTmp", [600, 974], [0, 0], [dict(text(28), wrap=True, alignment="UpperLeft")], active=False),
    ])
    return {"name": "BlindboxQuestionPanel", "components": [{"type": "BlindboxQuestionPanel"}], "children": [
        black(), node("bg", [760, 1240], [0, 0], [img("icon/panel_bg")], [
            label("TitleText", [600, 70], [0, 560], 48), outline_node(label("TimeText", [500, 40], [0, 500], 28)),
            node("Scroll", [640, 974], [0, -40], [{"type": "ScrollRect", "content": "Content", "horizontal": False},
                                                   {"type": "RectMask"}], [content]),
            close_btn(330, 560)])]}


def box_prefab():
    return {"name": "BlindboxBox", "rect": {"size": [300, 300]},
            "components": [{"type": "Image", "raycastTarget": False, "sprite": "icon/blindbox_box_1"}]}


def ribbon_prefab():
    return {"name": "ColoredRibbon", "rect": {"size": [600, 600]},
            "components": [{"type": "Image", "raycastTarget": False, "sprite": "icon/blindbox_ribbon"}]}


def box_skeleton():
    anims = []
    for d in range(1, 5):
        anims.append({"name": "stand%d-1" % d, "duration": 0.5})
        anims.append({"name": "stand%d-2" % d, "duration": 1.0})
    return {"name": "BlindboxBox", "animations": anims,
            "slots": [{"name": "box", "attachment": "icon/blindbox_box_1"}],
            "skins": [{"name": "default", "attachments": {"box": "icon/blindbox_box_1"}}]}


def prize(code, reward, loop=False, guarantee=False, only=False):
    return {"IsLoop": loop, "IsGuarantee": guarantee, "IsOnly": only, "Code": code, "Item": reward}


def blindbox_configs():
    """Seven rows; the pictures are the list frames by rarity (7 plain to 2 rarest)."""
    rows = [
        ("40", [GREEN], [prize("7_1", item(GOLD, 50), loop=True), prize("7_2", item(ENERGY, 10), loop=True)]),
        ("25", [GREEN, YELLOW], [prize("6_1", item(GOLD, 120), loop=True), prize("6_2", item(PIECE, 1, 121), loop=True),
                                 prize("6_3", item(ENERGY, 40))]),
        ("15", [YELLOW], [prize("4_1", item(DIAMOND, 10), loop=True), prize("4_2", item(PIECE, 1, 102)),
                          prize("4_3", item(GOLD, 500), only=True)]),
        ("10", [YELLOW, COLORFUL], [prize("3_1", item(DIAMOND, 30)), prize("3_2", item(ENERGY, 100), only=True)]),
        ("6", [COLORFUL], [prize("2_1", item(DIAMOND, 80)), prize("2_2", item(PIECE, 1, 115), only=True)]),
        ("4", [GREEN, YELLOW, COLORFUL], [prize("7_3", item(GOLD, 20), loop=True)]),
        ("0", [COLORFUL], [prize("2_3", item(DIAMOND, 200), guarantee=True), prize("3_3", item(GOLD, 2000), guarantee=True),
                           prize("4_4", item(ENERGY, 300), guarantee=True)]),
    ]
    return {"List": [{"Level": i + 1, "Random": w, "Type": types, "Reward": rewards}
                     for i, (w, types, rewards) in enumerate(rows)]}


def tree_picture(r, milestones):
    kids = [node("trunk", [360, 520], [0, 0], [img("icon/christmas_tree_%d" % (r + 1))])]
    # The spots zig-zag up the green of the tree as it is drawn at its stage: the picture grows
    # about the foot of its trunk (y -196 here); on the grown tree they run from y -100 to 100,
    # under its star.
    k = [0.72, 0.86, 1.0][r]
    for i in range(milestones):
        up = -100 + 200 * i / max(1, milestones - 1)
        half = 188 * (200 - up) / 332
        x = round((-1 if i % 2 == 0 else 1) * 0.55 * half * k, 1)
        y = round(-196 + (up + 196) * k, 1)
        kids.append(node("Conceal%d" % i, [60, 60], [x, y], [img("icon/christmas_tree_conceal")]))
        kids.append(node("Display%d" % i, [70, 70], [x, y], [img("icon/christmas_tree_ball_%d" % (i % 3 + 1))], active=False))
    return node("Tree%d" % r, [400, 560], [-170, 140], [{"type": "ChristmasTree"}], kids, active=r == 0)


def tree_card():
    icons = [node("icon%d" % (k + 1), [50, 50], [-50 + 50 * k, 3], [img()]) for k in range(3)]
    return node("Item", [220, 100], [0, -396], [img("icon/christmas_tree_card")], icons + [
        node("complete", [90, 90], [80, 30], [img("icon/piece_tick")], active=False)])


def christmas_tree_panel():
    # The next milestone's rewards stand at the bar's right end, the bar moved left to make room.
    bar = node("Progress", [506, 34], [-80, -330], [img("icon/bar_bg")], [
        left(node("Top", [0, 34], [0, 0], [img("icon/bar_fill")])),
        label("ProgressText", [300, 30], [0, 0], 24),
    ] + [node("Icon%d" % j, [100, 100], [313 + 100 * j, 0], [img()], active=False) for j in range(3)])
    bg = [
        label("TitleText", [640, 80], [0, 830], 52, INK),
        label("TimeText", [500, 44], [0, 760], 30, INK),
        node("DescText", [900, 80], [0, 680], [dict(text(28), wrap=True, color=INK)]),
        node("Role", [260, 260], [-360, -560], [img("portrait/Queen")]),
    ] + [tree_picture(r, n) for r, n in enumerate((3, 5, 7))] + [
        # The caption stands under the tree's foot, which every stage of the tree shares.
        label("BtnText", [400, 50], [-170, -110], 34, INK),
        # The cards drawn a fifth larger, so their rewards read; the column still clears the bar
        # below and the description above on the tallest tree.
        dict(node("Content", [240, 900], [300, 250], None, [tree_card()]), scale=[1.2, 1.2, 1]),
        bar,
        button("PlayBtn", [300, 100], [0, -640], "icon/btn_green", children=[node("icon", [80, 80], [0, 0], [img("icon/play")])]),
        button("NextBtn", [300, 100], [0, -520], "icon/btn_blue", children=[
            label("NextBtnText", [280, 80], [0, 0], 34), label("NextDescText", [600, 50], [0, 80], 28)], active=False),
        close_btn(460, 860),
    ]
    pop = node("Pop", [W, H], [0, 0], None, [
        black(0.7),
        node("bg", [760, 560], [0, 0], [img("icon/panel_bg")], [
            label("PopTipText", [640, 80], [0, 190], 48),
            node("PopDescText", [660, 160], [0, 40], [dict(text(30), wrap=True)]),
            label("PopContinueText", [660, 50], [0, -200], 26),
        ]),
        node("PopBtn", [W, H], [0, 0], [dict(colour(0, 0, 0, 0), raycastTarget=True), {"type": "Button"}]),
    ], active=False)
    return {"name": "ChristmasTreePanel", "components": [{"type": "ChristmasTreePanel"}], "children": [
        black(), node("bg", [W, H], [0, 0], [img("icon/christmas_tree_bg", True)], bg), pop]}


def christmas_tree_card():
    bar = node("Bar", [164, 34], [0, -20], [img("icon/bar_bg")],
               [left(node("Top", [0, 30], [0, 0], [img("icon/bar_fill")])), label("ProgressText", [164, 30], [0, 0], 22)])
    rewards = node("btn", [150, 50], [10, 34], None,
                   [node("img%d" % k, [50, 50], [(5 - k) * 52, 0], [img()], active=False) for k in (6, 5, 4)])
    claim = button("Btn", [120, 50], [0, -66], "icon/btn_green", None,
                   [label("BtnText", [110, 40], [0, 0], 24),
                    node("BtnBlack", [120, 50], [0, 0], [{"type": "Image", "color": [0, 0, 0, 0.2]}])], active=False)
    return node("ChristmasTreeTaskItem", [200, 240], [0, 0], [img("icon/christmas_tree_strip", True), {"type": "Button"},
                                                             {"type": "ChristmasTreeTaskItem"}],
                [node("Guang", [200, 240], [0, 0], [img("icon/race_glow")], active=False),
                 # The tree stands in front of the bar's left end, not under it.
                 label("TimeText", [200, 30], [0, 80], 22), bar, node("Icon", [60, 60], [-80, -20], [img("icon/item_148")]),
                 rewards, claim])


def tree_configs():
    trees = [
        [(10, [item(GOLD, 100)]), (15, [item(ENERGY, 20)]), (20, [item(NETWORK, 1), item(DIAMOND, 10)])],
        [(15, [item(GOLD, 150)]), (20, [item(ENERGY, 30), item(GOLD, 100)]), (25, [item(DIAMOND, 15)]),
         (30, [item(PIECE, 1, 121)]), (40, [item(NETWORK, 1), item(GOLD, 300), item(DIAMOND, 20)])],
        [(20, [item(GOLD, 200)]), (25, [item(ENERGY, 40)]), (30, [item(DIAMOND, 20)]), (35, [item(PIECE, 1, 102)]),
         (40, [item(GOLD, 400), item(ENERGY, 40)]), (50, [item(DIAMOND, 30)]),
         (60, [item(NETWORK, 1), item(GOLD, 800), item(DIAMOND, 50)])],
    ]
    return {"List": [{"Index": r, "Reward": [{"Count": c, "Items": items} for c, items in tree]} for r, tree in enumerate(trees)]}


TEXTS = {
    591: "Mystery Boxes",
    592: "Tap a draw: the light runs over the boxes and stops on your prize!",
    593: "All prizes",
    594: "Draw 1",
    595: "Draw 10",
    596: "Guaranteed prizes",
    597: "Every 180 boxes drawn bring one of these prizes you have not won yet.",
    598: "All prizes",
    599: "Rules",
    30987: "Every guaranteed prize is won!",
    600: ("1. A draw costs 20 diamonds; ten draws cost 180 and win every box. "
          "2. Yellow boxes can be won after 10 boxes drawn, colorful ones after 30. "
          "3. Every 180 boxes drawn bring one guaranteed prize you have not won yet. "
          "4. A prize that can be won once leaves the boxes when it is won. "
          "5. After every draw the boxes are filled again."),
    441: "All trees decorated!",
    442: "Time is up!",
    443: "Christmas Tree",
    444: "Merge on the board to find tree coins and decorate the trees.",
    445: "Tree |A|",
    446: "Tree decorated!",
    448: "A new tree is waiting for its decorations.",
    30983: "A new event! Tap here to open the mystery boxes.",
    30984: "Draw one box or ten: the prizes still to win are shown above.",
    30985: "The Christmas tree is here! Tap to see its decorations.",
    30986: "Tap the coins that merges drop on the board to decorate the tree.",
}

# Row 601 is the album camera's toast, so the meter's text once every guarantee is won has its
# own row; 447 "Completed" is shared as it stands.
GUIDES = {
    82: {"IsBlack": True, "IsFinger": True, "IsUp": True, "IsTalk": True, "LanguageId": 30983, "IsButton": False},
    83: {"IsTalk": True, "TalkPosition": [0, -300, 0], "LanguageId": 30984, "IsBlack": True, "IsButton": True},
    61: {"IsBlack": True, "IsFinger": True, "IsUp": True, "IsTalk": True, "LanguageId": 30985, "IsButton": False},
    62: {"IsTalk": True, "TalkPosition": [0, -300, 0], "LanguageId": 30986, "IsBlack": True, "IsButton": True},
}


def coin_value(path="assets/tables/MergeItemInfoExcelData.csv", value=5):
    """Item 148's worth in coins, so that its trees fill in a few dozen drops."""
    with open(path, newline="") as f:
        lines = f.read().split("\n")
    head = lines[0].split(",")
    at = head.index("ShopCoin")
    for i, line in enumerate(lines):
        cells = line.split(",")
        if cells and cells[0] == "148":
            cells[at] = str(value)
            lines[i] = ",".join(cells)
    with open(path, "w", newline="") as f:
        f.write("\n".join(lines))


def main():
    write("assets/panel/BlindboxPanel.json", blindbox_panel())
    write("assets/panel/BlindboxCheckPanel.json", list_panel("BlindboxCheckPanel", True))
    write("assets/panel/BlindboxRewardPanel.json", list_panel("BlindboxRewardPanel", False))
    write("assets/panel/BlindboxQuestionPanel.json", question_panel())
    notice = notice_panel("BlindboxNoticePanel", 2)
    # Its long title sits on the middle of the title band.
    next(n for n in notice["children"][1]["children"] if n["name"] == "TitleText")["rect"]["pos"] = [0, 344]
    write("assets/panel/BlindboxNoticePanel.json", notice)
    write("assets/prefab/BlindboxBox.json", box_prefab())
    write("assets/prefab/ColoredRibbon.json", ribbon_prefab())
    write("assets/skeleton/BlindboxBox.json", box_skeleton())
    write("assets/configs/BlindboxConfigs.json", blindbox_configs())
    write("assets/panel/ChristmasTreePanel.json", christmas_tree_panel())
    write("assets/prefab/ChristmasTreeTaskItem.json", christmas_tree_card())
    write("assets/configs/ChristmasTreeConfigs.json", tree_configs())
    coin_value()
    FORTUNE_TEXTS.clear()
    FORTUNE_TEXTS.update(TEXTS)
    language_rows()
    FORTUNE_GUIDES.clear()
    FORTUNE_GUIDES.update(GUIDES)
    guide_rows()


if __name__ == "__main__":
    main()
