#!/usr/bin/env python3
"""Writes the card album's season content (run from the repository root; the files it writes are
committed): the pass rows, the ten panels of the wish, the seek, the season's notices, the card
store, the pass and the offers, their effects and pictures, and their texts."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from album_content import INK, dim, stars, text  # noqa: E402
from board_event_panels import TEXT_OUTLINE, append_language, button, img, node, top, write  # noqa: E402
from castle_panels import track_row  # noqa: E402

TEXTS = {
    636: "Fill it up", 682: "A new season of cards is here! Collect them before it ends.",
    689: "Album Pass", 690: "Card Store", 691: "Last chance for the season's cards!",
    692: "Pick up to three missing cards", 694: "The season ends soon", 693: "Rare",
    698: "|A| is over", 699: "Cards collected: |A|", 700: "Albums completed: |A|",
    701: "Spare copies turned to stars: |A|", 706: "Card order", 707: "The card order is running out of time.",
    788: "Trade three spare copies for a wish", 790: "Wish meter: |A|/100", 791: "Wish",
    792: "Choose your wish", 793: "Season", 794: "Wish for it", 795: "Tap a copy to offer it",
    796: "Spare copies", 798: "Choose the card you wish for first", 799: "A card for your album",
    800: "Your wish came true!", 801: "Offer three spare copies of your cards.",
    802: "Pick the card you wish for among those you miss.", 803: "Each wish fills the meter a little.",
    804: "A full meter makes the wish come true.",
}

# Pass rows: draws needed on top of the row before, free and VIP rewards (kind, item, count).
PASS_COUNTS = [1, 1, 2, 2, 2, 3, 2, 3, 3, 2, 3, 3, 2, 3, 3, 3, 2, 3, 3, 3]


def pass_rows():
    rows = []
    for i, count in enumerate(PASS_COUNTS):
        normal = [{"Type": 3, "ItemId": 0, "Count": 100 + 50 * i}]
        if i % 4 == 3:
            normal.append({"Type": 1, "ItemId": 0, "Count": 5 + i})
        vip = [{"Type": 1, "ItemId": 0, "Count": 10 + 2 * i}]
        if i % 3 == 2:
            vip.append({"Type": 0, "ItemId": 0, "Count": 20 + 5 * i})
        if i % 5 == 4:
            vip.append({"Type": 3, "ItemId": 0, "Count": 300 + 100 * i})
        rows.append({"Level": i + 1, "Count": count, "Normal": normal, "Vip": vip})
    return {"List": rows}


def panel(name, children, size=(900, 1200), close=True, frame="icon/panel_bg"):
    w, h = size
    kids = list(children)
    if close:
        kids.append(button("CloseBtn", [90, 90], [w / 2 - 50, h / 2 - 50], "icon/btn_close"))
    return {"name": name, "components": [{"type": name}],
            "children": [dim(0.8), node("bg", [w, h], [0, 0], [img(frame, True)], kids)]}


def label(name, size, pos, font=32, wrap=False, active=True, color=INK):
    return node(name, size, pos, [text(font, wrap=wrap, color=color)], active=active)


def caption(name, size, pos, font=32):
    """A button's own text: white on the button's colour."""
    return label(name, size, pos, font, color=None)


def banner(size, pos, font=46, name="TitleText"):
    """A text on the frame's ribbon: white, outlined, as on every coloured ground."""
    n = caption(name, size, pos, font)
    n["components"][0].update(outlineColor=TEXT_OUTLINE, outlineWidth=2)
    return n


def green(name, pos, caption_name, size=(300, 100), active=True, sprite="icon/btn_green"):
    return button(name, list(size), pos, sprite, None, [caption(caption_name, [size[0] - 20, size[1] - 20], [0, 0], 32)],
                  active=active)


def reward_cell(name="Item"):
    return node(name, [150, 170], [0, 0], None, [
        node("icon", [128, 128], [0, 16], [img("icon/gold")]),
        label("text", [150, 40], [0, -66], 28)])


def card_cell(name, size, icon, star_y, star_gap, extra=None, active=False):
    kids = [node("icon", [icon, icon], [0, 30], [img("icon/illustrated_info_3")])] + stars(star_y, star_gap, 30) + [
        label("desc", [size[0] - 6, 48], [0, -size[1] / 2 + 50], 22, wrap=True),
        label("code", [size[0] - 10, 26], [0, -size[1] / 2 + 14], 22)]
    kids += extra or []
    return node(name, list(size), [0, 0], [img("icon/illustrated_cell", True), {"type": "Button"}], kids, active=active)


def grid(name, size, pos, cell, spacing=12):
    content = top(node("Content", [size[0], 10], [0, 0], [
        {"type": "GridLayoutGroup", "cellSize": cell, "spacing": [spacing, spacing], "childAlignment": "UpperCenter"},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]))
    return node(name, list(size), pos, [{"type": "ScrollRect", "content": "Content", "horizontal": False},
                                        {"type": "RectMask"}], [content])


def start_panel():
    begin = node("Begin", [860, 900], [0, 40], None, [
        node("Icon", [600, 400], [0, 150], [img("icon/illustrated_photo_1")]),
        label("StartDescText", [760, 160], [0, -200], 32, wrap=True)])
    content = node("Content", [820, 190], [0, -250], [{"type": "HorizontalLayoutGroup", "spacing": 14,
                                                       "childAlignment": "MiddleCenter"}], [reward_cell()])
    end = node("End", [860, 900], [0, 40], None, [
        label("EndDesc1Text", [800, 60], [0, 300], 36),
        label("EndDesc2Text", [800, 50], [0, 200], 30),
        label("EndDesc3Text", [800, 50], [0, 130], 30),
        label("EndDesc4Text", [800, 50], [0, 60], 30),
        content], active=False)
    return panel("IllustratedStartPanel", [
        banner([700, 70], [0, 520], 46), begin, end,
        green("HideBtn", [0, -480], "BtnText")], size=(900, 1160))


def pass_panel():
    row = track_row()
    row["rect"] = {"size": [568, 200], "pos": [0, -100]}
    for c in row["children"]:
        if c["name"] == "LevelText":
            c["components"][0]["color"] = INK
    content = top(node("Content", [568, 4050], [0, 371], None, [
        top(node("MiddleBottom", [34, 3900], [0, 0], [img("icon/bar_bg")])),
        top(node("MiddleTop", [20, 0], [0, 0], [img("icon/bar_fill")])),
        top(node("Items", [568, 10], [0, 0], None, [row]))]))
    content["rect"]["anchorMin"] = content["rect"]["anchorMax"] = [0.5, 0.5]
    view = node("View", [640, 742], [0, -150], [dict(img(None, True), color=[1, 1, 1, 0]), {"type": "RectMask"},
                                               {"type": "ScrollRect", "content": "Content", "horizontal": False}],
                [content])
    bar = node("Progress", [420, 60], [-40, 420], [img("icon/bar_bg")], [
        dict(node("Top", [0, 30], [-200, 0], [img("icon/bar_fill")]), rect={"size": [0, 30], "pos": [-200, 0], "pivot": [0, 0.5]}),
        caption("ProgressText", [200, 40], [0, 0], 28),
        label("LevelText", [80, 50], [-260, 0], 36)])
    return panel("IllustratedPassPanel", [
        banner([700, 70], [0, 690], 46),
        banner([500, 40], [0, 625], 28, "TimeText"),
        label("Desc1Text", [360, 44], [-200, 540], 28),
        label("Desc2Text", [420, 70], [200, 540], 24, wrap=True),
        bar,
        button("VipBtn", [220, 90], [320, 420], "icon/btn_red", None, [caption("BtnText", [200, 70], [0, 0], 32)]),
        view,
        node("effect", [200, 200], [320, 420]),
    ], size=(900, 1500))


def store_panel():
    extra = [node("img2", [60, 60], [70, 110], [img("icon/illustrated_glow")], active=False),
             label("desc2", [120, 30], [-60, 110], 22, active=False)]
    item = node("Item", [200, 270], [0, 0], [img("icon/illustrated_cell", True), {"type": "Button"}], [
        node("icon", [148, 148], [0, 40], [img("icon/illustrated_info_3")])] + stars(-42, 32, 30) + [
        label("desc1", [190, 34], [0, -80], 24), label("code", [190, 30], [0, -114], 22)] + extra, active=False)
    marks = [node("Choose%d" % k, [210, 280], [0, 0], [img("icon/fortune_choose")], active=False) for k in range(3)]
    return panel("IllustratedStorePanel", [
        banner([700, 70], [0, 690], 46),
        banner([500, 40], [0, 625], 28, "TimeText"),
        label("RoleText", [760, 50], [0, 525], 28),
        label("Desc1Text", [760, 44], [0, 475], 28),
        grid("View", [840, 900], [0, 0], [200, 270]),
        item,
        label("Desc2Text", [760, 44], [0, -520], 28),
        green("Btn", [0, -620], "BtnText", active=False),
    ] + marks, size=(900, 1500))


def wish_panel():
    photos = []
    for k in range(3):
        photo = node("ChoosePhoto%d" % k, [180, 240], [0, 0], [img("icon/illustrated_cell")], [
            node("icon", [160, 160], [0, 20], [img("icon/illustrated_info_3")])] + stars(-48, 36, 30) + [
            label("desc", [170, 34], [0, -90], 24),
            button("reduce", [56, 56], [80, 110], "icon/btn_close")], active=False)
        photos.append(node("item%d" % (k + 1), [190, 250], [-240 + 240 * k, -230],
                           [img("icon/illustrated_slot", True), {"type": "Button"}], [photo]))  # a plus until a copy fills it
    marks = [node("ChooseTransform%d" % k, [140, 190], [0, 0], [img("icon/fortune_choose")],
                  [node("icon", [50, 50], [50, 70], [img("icon/piece_tick")])], active=False) for k in range(3)]
    cell = card_cell("Item", [190, 250], 124, -34, 32,
                     [node("Empty4Raycast", [190, 250], [0, 0], [dict(img(None, True), color=[1, 1, 1, 0])])])
    chooser = node("Choose", [860, 700], [0, -150], [img("icon/panel_bg", True)], [
        grid("View", [820, 540], [0, -20], [190, 250]),
        cell,
        button("HideChooseBtn", [80, 80], [380, 300], "icon/btn_close")], active=False)
    ball = node("WishBall", [300, 300], [0, 250], [img("icon/illustrated_ball")], [
        node("Photo", [180, 240], [-2, 50], [img("icon/illustrated_info_1")], active=False),
        node("EmptyPhoto", [120, 120], [0, 40], [img("icon/illustrated_wish")])])
    return panel("IllustratedWishPanel", [
        banner([700, 70], [0, 660], 46),
        node("FirePrefab", [10, 10], [0, 200]),
        node("EffectParent", [10, 10], [0, 0]),
        ball,
        button("WishBtn", [300, 84], [0, 40], "icon/btn_blue", None, [caption("Text", [280, 70], [0, 0], 26)]),
        button("InfoBtn", [80, 80], [-370, 560], "icon/btn_help"),
        label("Desc1Text", [760, 50], [0, -40], 30),
        label("Desc2Text", [760, 44], [0, -90], 28),
    ] + photos + [
        green("Btn", [0, -560], "BtnText", active=False),
        green("Gray", [0, -560], "GrayText", sprite="icon/btn_gray"),
        chooser,
        label("Desc3Text", [700, 50], [0, 150], 32, active=False),
        label("Desc4Text", [700, 44], [0, -460], 26, active=False),
    ] + marks, size=(900, 1440))


def get_wish_panel():
    item = node("Item", [600, 760], [0, 60], [img("icon/illustrated_card_frame")], [
        node("ItemIcon", [390, 390], [0, 90], [img("icon/illustrated_info_3")]),
        label("ItemDesc1Text", [520, 70], [0, -170], 48),
        label("ItemDesc2Text", [300, 50], [0, -230], 34),
        node("Star", [300, 80], [0, 0], None, stars(-110, 84, 70))], active=False)
    return {"name": "IllustratedGetWishPanel", "components": [{"type": "IllustratedGetWishPanel"}], "children": [
        dim(0.85), node("bg", [1080, 1500], [0, 0], None, [
            caption("TitleText", [900, 80], [0, 620], 50),
            caption("DescText", [900, 50], [0, 540], 32),
            node("Guang", [700, 700], [0, 60], None, active=False),
            item,
            green("Btn", [0, -560], "BtnText", active=False)])]}


def wish_help_panel():
    return panel("IllustratedWishHelpPanel", [
        label("DescText%d" % k, [700, 100], [0, 330 - 150 * k], 30, wrap=True) for k in range(1, 5)] + [
        green("Btn", [0, -380], "BtnText")], size=(800, 960), frame="icon/panel_plain")  # no title: a frame without a ribbon


def seek_panel():
    def tab(name, x, first, second):
        return node(name, [300, 100], [x, 460], [img("icon/illustrated_btn_1", True), {"type": "Button"}], [  # below the ribbon
            caption(first, [280, 60], [0, 0], 34), caption(second, [280, 60], [0, 0], 30)])
    return panel("IllustratedSeekPanel", [
        banner([700, 70], [0, 608], 46),
        tab("Season", -170, "Btn1Text1", "Btn1Text2"), tab("Permanent", 170, "Btn2Text1", "Btn2Text2"),
        grid("View", [820, 860], [0, -40], [190, 250]),
        card_cell("Item", [190, 250], 124, -34, 32),
        node("ChooseTransfrom", [160, 220], [0, 0], [img("icon/fortune_choose")], active=False),
        green("Btn", [0, -580], "BtnText", active=False),
        green("Gray", [0, -580], "GrayText", sprite="icon/btn_gray"),
    ], size=(900, 1400))


def surprise_panel():
    icons = [node("Icon%d" % k, [150, 150], [-220 + 220 * k, 60], [img(s)])
             for k, s in enumerate(["icon/item_173", "icon/item_170", "icon/energy"])]
    return panel("IllustratedSurprisePanel", [banner([600, 70], [0, 330], 46)] + icons + [
        label("EnergyText", [150, 40], [220, -40], 28),
        green("BuyBtn", [0, -280], "BtnText")], size=(800, 800))


def video_panel():
    return panel("IllustratedVideoPanel", [
        banner([600, 70], [0, 330], 46),
        node("Icon1", [150, 150], [-180, 80], [img("icon/item_170")]),
        node("Icon2", [150, 150], [180, 80], [img("icon/item_173")]),
        green("VideoBtn", [-180, -120], "Btn1Text", size=(240, 90)),
        green("GrayVideo", [-180, -120], "GrayVideoText", size=(240, 90), active=False, sprite="icon/btn_gray"),
        button("DiamondBtn", [240, 90], [180, -120], "icon/btn_green", None, [
            node("icon", [50, 50], [-60, 0], [img("icon/diamond")]), caption("Text", [120, 60], [30, 0], 32)]),
        button("GrayDiamond", [240, 90], [180, -120], "icon/btn_gray", None, [
            node("icon", [50, 50], [-60, 0], [img("icon/diamond")]), caption("Text", [120, 60], [30, 0], 32)],
            active=False),
    ], size=(800, 800))


def task_panel():
    return panel("IllustratedTaskPanel", [
        banner([600, 70], [0, 278], 46),
        label("DescText", [660, 120], [0, 80], 32, wrap=True),
        green("HideBtn", [-170, -180], "Btn1Text", size=(280, 100), sprite="icon/btn_gray"),
        green("AddBtn", [170, -180], "Btn2Text", size=(280, 100)),
    ], size=(800, 640))


def effect(name, sprite, size):
    return {"name": name, "rect": {"size": size}, "components": [{"type": "Image", "sprite": sprite}]}


# Slim, so that the two flames standing close beside the ball keep apart.
FIRE = ('<svg xmlns="http://www.w3.org/2000/svg" width="40" height="100" viewBox="0 0 40 100">'
        '<path d="M22 96 C10 96 5 86 6 74 C7 60 16 50 18 32 C19 20 16 12 14 6 C28 16 36 32 36 48 '
        'C36 54 35 58 34 60 C37 58 38 54 38 52 C40 60 40 72 38 80 C36 90 30 96 22 96 Z" fill="#000" opacity="0.18"/>'
        '<path d="M20 92 C8 92 3 82 4 70 C5 56 14 46 16 28 C17 16 14 8 12 4 C26 14 34 30 34 46 '
        'C34 52 33 56 32 58 C35 56 36 52 36 50 C38 58 38 70 36 76 C34 86 28 92 20 92 Z" fill="#F2765D" '
        'stroke="#3B2A20" stroke-width="3" stroke-linejoin="round"/>'
        '<path d="M20 86 C13 86 10 80 11 74 C12 66 17 62 19 52 C25 58 28 66 27 74 C27 80 24 86 20 86 Z" '
        'fill="#FFC93C"/></svg>\n')

BALL = ('<svg xmlns="http://www.w3.org/2000/svg" width="300" height="300" viewBox="0 0 128 128">'
        '<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#C9B8F0"/>'
        '<stop offset="1" stop-color="#6A4FA8"/></linearGradient></defs>'
        '<ellipse cx="67" cy="118" rx="34" ry="7" fill="#000" opacity="0.18"/>'
        '<circle cx="64" cy="58" r="46" fill="url(#g)" stroke="#3B2A20" stroke-width="4"/>'
        '<ellipse cx="46" cy="38" rx="16" ry="9" fill="#FFFFFF" opacity="0.45" transform="rotate(-35 46 38)"/>'
        '<path d="M36 100 h56 a8 8 0 0 1 8 8 v6 a6 6 0 0 1 -6 6 h-60 a6 6 0 0 1 -6 -6 v-6 a8 8 0 0 1 8 -8 Z" '
        'fill="#B9804A" stroke="#3B2A20" stroke-width="4" stroke-linejoin="round"/></svg>\n')


def main():
    write("assets/configs/IllustratedPassData.json", pass_rows())
    for name, tree in [("IllustratedStartPanel", start_panel()), ("IllustratedPassPanel", pass_panel()),
                       ("IllustratedStorePanel", store_panel()), ("IllustratedWishPanel", wish_panel()),
                       ("IllustratedGetWishPanel", get_wish_panel()), ("IllustratedWishHelpPanel", wish_help_panel()),
                       ("IllustratedSeekPanel", seek_panel()), ("IllustratedSurprisePanel", surprise_panel()),
                       ("IllustratedVideoPanel", video_panel()), ("IllustratedTaskPanel", task_panel())]:
        write("assets/panel/%s.json" % name, tree)
    write("assets/prefab/Fire.json", effect("Fire", "icon/illustrated_fire", [36, 90]))
    write("assets/prefab/IllustratedDelay.json", effect("IllustratedDelay", "icon/effect_shine", [300, 300]))
    write("assets/prefab/IllustratedLottery.json", effect("IllustratedLottery", "icon/effect_amplify", [400, 400]))
    write("assets/prefab/IllustratedGuang.json", effect("IllustratedGuang", "icon/illustrated_glow", [700, 700]))
    for name, svg in [("illustrated_fire", FIRE), ("illustrated_ball", BALL)]:
        with open("assets/icon/%s.svg" % name, "w") as f:
            f.write(svg)
    append_language(TEXTS)


if __name__ == "__main__":
    main()
