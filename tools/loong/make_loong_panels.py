#!/usr/bin/env python3
"""Writes the Loong event's start, pick, lives and finish panels into the Loong bundle.

    python3 tools/loong/make_loong_panels.py

They sit on the Loong canvas (914 x 1624 units) over the board. The lives and finish panels are
the level puzzles' shared ones under the Loong names. Deterministic.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "puzzles"))
import make_triple as base  # noqa: E402  (node-tree helpers)

node, image, text, write_json = base.node, base.image, base.text, base.write_json
BUNDLE = "bundles/loong/"
W, H = 914, 1624
HEADER = 300  # the start panel's header band, from the top edge
BUTTON = {"type": "Button"}


def button(name, size, pos, sprite, label=None, font=40):
    # White with the dark outline, so the label reads on every button colour.
    kids = [node(label, size, (0, 0), [dict(text(font), outlineColor=base.TEXT_OUTLINE, outlineWidth=2)])] if label else ()
    return node(name, size, pos, [image(sprite, True), BUTTON], kids)


def black():
    return node("black", (W, H), None, [image(None, True, [0, 0, 0, 0.7])])


def panel(name, cls, bg_size, children, bg_sprite="icon/panel_bg"):
    return node(name, (W, H), None, [{"type": cls}],
                [black(), node("bg", bg_size, (0, 0), [image(bg_sprite, True)], children)])


def start_panel():
    # Node 0 is the template itself; the path is built from it one node a frame.
    item = node("Item", (100, 100), (73, -4586), [], [
        node("icon", (96, 96), (0, 0), [image("icon/loong_point_2")]),
        node("piece", (52, 52), (0, 0), [image("icon/piece_tick")]),
        node("text", (90, 44), (0, -6), [dict(text(34, "1"), outlineWidth=2)]),
        node("gift", (60, 60), (52, 44), [image("icon/triple_gift", True), BUTTON], active=False),
        base.standing(node("arrow", (52, 60), (-1, 48), [image("icon/triple_arrow")])),
    ])
    top = node("top", (W, 110), (0, 640), [], [
        node("LifeIcon", (60, 60), (-372, 0), [image("icon/life")]),
        node("LifeText", (70, 52), (-320, 0), [dict(text(40), color=base.INK)]),
        node("LifeTimeBg", (150, 44), (-215, 0), [image("icon/bar_bg")], [node("LifeTimeText", (150, 44), (0, 0), [text(30)])]),
        node("LifeAdd", (34, 34), (-346, -26), [image("icon/add")]),
        node("LifeBtn", (260, 80), (-280, 0), [image(None, True, [1, 1, 1, 0]), BUTTON]),
    ])
    # The header band holds the title, the lives and the countdown; the path scrolls below it.
    return panel("LoongStartPanel", "LoongStartPanel", (W, H), [
        node("Scroll", (W, H - HEADER), (0, -HEADER // 2), [{"type": "Mask"}], [
            node("Content", (W, 10000), (0, -94), [], [node("NodeParent", (W, 10000), (0, 4380), [], [item])]),
        ]),
        node("Header", (W, HEADER), (0, (H - HEADER) // 2), [image("icon/loong_header")]),
        top,
        node("TitleText", (520, 70), (0, 720), [dict(text(48), color=base.INK)]),
        node("TimeText", (360, 44), (0, 560), [dict(text(32), color=base.INK)]),
        button("QuitBtn", (76, 76), (372, 720), "icon/btn_close"),
        button("Btn", (310, 104), (0, -660), "icon/btn_green", "BtnText", 42),
    ], bg_sprite="icon/triple_map_bg")


# The packs' counts, spaced to stand under the props' pictures 110 units apart.
COUNTS_OF_ONE = "         ".join(["x1"] * 4 + ["x2"])
COUNTS_OF_TEN = "       ".join(["x10"] * 5)


def pick_panel():
    pictures = [node("icon%d" % (k + 1), (64, 64), (-220 + 110 * k, 0), [image("loong/prop_%d" % k)]) for k in range(4)]
    pictures.append(node("icon5", (64, 64), (220, 0), [image("icon/life")]))
    return panel("LoongPickPanel", "LoongPickPanel", (680, 980), [
        node("TitleText", (520, 64), (0, 420), [dict(text(46), outlineWidth=2)]),
        node("Icon", (150, 150), (0, 300), [image("loong/prop_0")]),
        node("Desc1Text", (580, 70), (0, 190), [dict(text(30), color=base.INK)]),
        button("Btn1", (300, 90), (0, 100), "icon/btn_blue", "Btn1Text", 36),
        node("Desc2Text", (560, 50), (0, 100), [dict(text(30), color=base.INK)]),
        node("item1", (600, 110), (0, -40), [image("icon/bar_bg")], pictures),
        # Each count under its picture; the one-time pack and the same goods at their usual price
        # side by side under theirs, the pack of ten alone under its own.
        node("Desc3Text", (600, 44), (0, -120), [dict(text(28, COUNTS_OF_ONE), color=base.INK)]),
        button("Btn2", (260, 90), (-150, -200), "icon/btn_green", "Btn2Text", 36),
        node("Desc4Text", (260, 50), (-150, -200), [dict(text(30), color=base.INK)]),
        button("Btn3", (260, 90), (150, -200), "icon/btn_green", "Btn3Text", 36),
        node("Desc5Text", (600, 44), (0, -290), [dict(text(28, COUNTS_OF_TEN), color=base.INK)]),
        button("Btn4", (300, 90), (0, -380), "icon/btn_green", "Btn4Text", 36),
        button("CloseBtn", (76, 76), (300, 450), "icon/btn_close"),
    ])


def life_panel():
    return panel("LoongLifePanel", "PuzzleLifePanel", (640, 540), [
        node("TitleText", (520, 60), (0, 220), [dict(text(44), outlineWidth=2)]),
        node("icon", (100, 100), (0, 100), [image("icon/life")]),
        node("CountText", (170, 52), (92, 76), [dict(text(36), outlineWidth=2)]),
        node("Desc1Text", (560, 44), (0, 16), [text(28)]),
        node("Desc2Text", (560, 70), (0, -44), [text(28)]),
        node("Desc3Text", (560, 100), (0, 8), [text(30)]),
        node("ConsumeText", (560, 44), (0, -60), [text(28, "-1 <sprite=0>")]),
        button("BuyBtn", (260, 86), (0, -184), "icon/btn_green", "BuyText", 36),
        button("GiveupBtn", (220, 86), (-128, -184), "icon/btn_red", "GiveupText", 34),
        button("ContinueBtn", (220, 86), (128, -184), "icon/btn_green", "ContinueText", 34),
        button("CloseBtn", (68, 68), (288, 236), "icon/btn_close"),
    ])


def finish_panel():
    return panel("LoongFinishPanel", "PuzzleFinishPanel", (640, 480), [
        node("TitleText", (520, 60), (0, 186), [dict(text(44), outlineWidth=2)]),
        node("DescText", (560, 140), (0, 34), [text(30)]),
        button("BlueBtn", (236, 86), (-157, -152), "icon/btn_blue", "BlueText", 34),
        button("GreenBtn", (236, 86), (157, -152), "icon/btn_green", "GreenText", 34),
        button("HideBtn", (68, 68), (288, 204), "icon/btn_close"),
    ])


if __name__ == "__main__":
    for tree in (start_panel(), pick_panel(), life_panel(), finish_panel()):
        write_json(BUNDLE + tree["name"] + ".json", tree)
