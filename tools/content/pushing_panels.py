#!/usr/bin/env python3
"""Writes the Pushing card duel's board and level ladder, its card, and its language and
tutorial rows (run from the repository root; the files it writes are committed). Pictures
come from tools/art/make_art.py afterwards."""

from board_event_panels import node, img, button, write, top, TEXT_OUTLINE
from fortune_panels import language_rows, guide_rows
from pinball_panels import text, colour

SCREEN = [1080, 1920]
ROWS = 20
ROW_HEIGHT = 130


INK = [0.29, 0.2, 0.15, 1]  # texts on the cream boxes


def side(prefix, pos):
    return node(prefix, [420, 130], pos, [img("icon/panel_frame")], [
        node(prefix + "Head", [100, 100], [-140, 0], [img("icon/head_icon_0")]),
        node(prefix + "NameText", [260, 44], [60, 22], [dict(text(30), color=INK)]),
        node(prefix + "DescText", [260, 36], [60, -26], [dict(text(24), color=INK)]),
    ])


def panel():
    hand = node("Hand", [120, 140], [0, 0], [img("icon/push_hand")], active=False)
    # Small enough to sit between the grids and to leave the screen whole when it slides away
    # (to 100 past the left edge).
    turntable = node("Turntable", [180, 180], [0, -10], None, [node("TurntableIcon", [170, 170], [0, 0], [img("icon/push_turntable")])],
                     active=False)
    arrow = node("Arrow", [80, 80], [-45, -80], [img("icon/guide_arrow")], active=False)
    return {"name": "PushingPanel", "components": [{"type": "PushingPanel"}], "children": [
        node("black", SCREEN, [0, 0], [dict(colour(0, 0, 0, 0.7), raycastTarget=True)]),
        node("bg", SCREEN, [0, 0], [img("icon/push_bg", True)], [
            node("DescText", [500, 60], [0, 860], [text(40)]),
            side("One", [-240, -760]),
            side("Two", [240, 620]),
            node("OneContent", [10, 10], [0, 0]),
            node("TwoContent", [10, 10], [0, 0]),
            turntable,
            node("PushParent", [10, 10], [0, 0]),
            node("GapParent", [10, 10], [0, 0]),
            arrow,
            hand,
            button("CloseBtn", [90, 90], [460, 860], "icon/btn_close"),
        ]),
    ]}


def card():
    return {"name": "PushItem", "rect": {"size": [80, 92]},
            "components": [img("icon/push_card", True), {"type": "Button"}, {"type": "PushItem"}],
            "children": [
                node("Icon", [70, 80], [0, 0], [img("icon/push_icon_0")]),
                node("mask", [80, 92], [0, 0], [img("icon/push_mask")]),
            ]}


def ladder():
    row = top(node("Item", [780, ROW_HEIGHT - 10], [0, -5], [img("icon/push_row_2")], [
        node("img", [780, ROW_HEIGHT - 10], [0, 0], [img("icon/push_row_2")]),
        node("photo1", [90, 90], [-320, 0], [img("icon/push_photo")]),
        node("photo2", [60, 60], [-230, 0], [img("icon/push_photo")]),
        # The row's state tints these; the outline keeps the pale tints readable on the light rows.
        node("desc", [200, 44], [-60, 0], [dict(text(30), color=INK, outlineColor=TEXT_OUTLINE, outlineWidth=2)]),
        node("point", [80, 44], [60, 0], [dict(text(34), color=INK, outlineColor=TEXT_OUTLINE, outlineWidth=2)]),
        node("complete", [60, 60], [290, 0], [img("icon/piece_tick")]),
        node("lock", [60, 60], [290, 0], [img("icon/lock")]),
        button("btn", [170, 76], [280, 0], "icon/btn_green", children=[node("text", [170, 76], [0, 0], [text(30)])]),
    ]))
    content = top(node("Content", [800, ROWS * ROW_HEIGHT], [0, 0], None, [row]))
    scroll = node("Scroll", [820, 900], [0, -30], [dict(colour(1, 1, 1, 0), raycastTarget=True), {"type": "RectMask"},
                                                  {"type": "ScrollRect", "content": "Content", "horizontal": False}], [content])
    pictures = node("List", [10, 10], [0, 0], None, [node("List%d" % k, [780, ROW_HEIGHT - 10], [0, 0], [img("icon/push_row_%d" % (k + 1))])
                                                     for k in range(3)], active=False)
    return {"name": "PushingPointPanel", "components": [{"type": "PushingPointPanel"}], "children": [
        node("black", SCREEN, [0, 0], [dict(colour(0, 0, 0, 0.7), raycastTarget=True)]),
        node("bg", [900, 1200], [0, 0], [img("icon/panel_bg")], [
            node("DescText", [800, 60], [0, 520], [dict(text(30), wrap=True, color=INK)]),  # on the sun ribbon
            scroll,
            pictures,
            button("CloseBtn", [90, 90], [400, 550], "icon/btn_close"),
        ]),
    ]}


TEXTS = {
    31703: "Every duel won. Well done!",
    504: "Opponent",
    505: "You",
    506: "Player",
    508: "Win a duel to open the next level.",
    510: "Reach level |A| to play this duel.",
    31700: "Tap one of your columns to push the card in!",
    31701: "Fill each column with one kind of your own cards to win.",
    31702: "Now the opponent pushes a card.",
}

# The tutorial: the first push, after it, and before the robot's first move.
GUIDES = {
    170: {"IsTalk": True, "TalkPosition": [0, 300, 0], "LanguageId": 31700, "IsBlack": True, "IsFinger": True,
          "FingerPosition": [-45, -180, 0]},
    171: {"IsTalk": True, "TalkPosition": [0, 300, 0], "LanguageId": 31701, "IsBlack": True, "IsButton": True},
    172: {"IsTalk": True, "TalkPosition": [0, -300, 0], "LanguageId": 31702, "IsBlack": True, "IsButton": True},
}


def main():
    write("assets/panel/PushingPanel.json", panel())
    write("assets/panel/PushingPointPanel.json", ladder())
    write("assets/prefab/PushItem.json", card())
    language_rows(TEXTS)
    guide_rows(GUIDES)


if __name__ == "__main__":
    main()
