#!/usr/bin/env python3
"""Writes the Pinball table, its side panels, the strip card and the lighting prefabs (run from
the repository root; the files it writes are committed). The table's shapes are tuned so that a
launch ends in a pocket or, too weak to leave the lane, back on "wall4"."""
import copy
import json
import math

from board_event_panels import node, img, text as plain_text, button, write, outlined, INK

STATIC, DYNAMIC = 0, 2
BOX, CIRCLE = 0, 2

BALL_RADIUS = 22
# Pocket edges from the left wall to the lane's inner wall; pockets 1..7 lie between them.
POCKET_EDGES = [-354, -261, -176, -91, -7, 77, 163, 270]
POCKET_MULS = [1, 2, 5, 10, 5, 2, 1]
BUMPERS = [(-176, 148), (67, 148), (-302, 6), (-50, 6), (201, 6), (-176, -132), (74, -132)]
BAFFLES = [("baffleLeft1", -327, -222, -30), ("baffleLeft2", -327, -390, -30),
           ("baffleRight1", 222, -222, 30), ("baffleRight2", 222, -390, 30)]
PINS = ([(x, 220) for x in (-280, -190, -100, -10, 80, 170)] + [(x, 75) for x in (-240, -115, 10, 135)]
        + [(x, -60) for x in (-240, -115, 10, 135)] + [(x, -270) for x in (-176, -50, 74)])


def text(size=32, value=""):
    return dict(plain_text(size, value), alignment="MiddleCenter")


def colour(r, g, b, a=1.0):
    return {"type": "Image", "raycastTarget": False, "color": [r, g, b, a]}


def body(kind=STATIC, **extra):
    c = {"type": "Rigidbody2D", "bodyType": kind}
    c.update(extra)
    return c


def box(w, h, **extra):
    c = {"type": "Collider2D", "shape": BOX, "size": [w, h]}
    c.update(extra)
    return c


def circle(r, **extra):
    c = {"type": "Collider2D", "shape": CIRCLE, "radius": r}
    c.update(extra)
    return c


def solid(name, w, h, x, y, rot=0, look=None, bounce=0.2, children=None):
    n = node(name, [w, h], [x, y], [look or colour(0.45, 0.27, 0.55), body(), box(w, h, bounciness=bounce)], children)
    if rot:
        n["rotation"] = [0, 0, rot]
    return n


def table():
    walls = [
        solid("wallLeft", 16, 1140, -362, -10),
        solid("wallRight", 16, 1140, 352, -10),
        solid("wallTop", 740, 20, 0, 440),
        solid("wallInner", 10, 890, 275, -115),
        solid("cornerRight", 110, 16, 320, 395, rot=-45, bounce=0.4),
        solid("cornerLeft", 110, 16, -325, 395, rot=45, bounce=0.4),
        solid("floor", 740, 20, 0, -575),
        # Below the ball's rest: a launch too weak to leave the lane falls back onto it.
        solid("wall4", 64, 20, 312, -262, look=colour(0.85, 0.35, 0.35)),
    ]
    pins = [node("cir%d" % (i + 1), [16, 16], [x, y], [img("icon/pinball_pin"), body(), circle(8, bounciness=0.5)])
            for i, (x, y) in enumerate(PINS)]
    pockets = []
    for i in range(7):
        left, right = POCKET_EDGES[i], POCKET_EDGES[i + 1]
        w = right - left
        pockets.append(node(str(i + 1), [w, 20], [(left + right) / 2, -555],
                            [colour(1.0, 0.78, 0.3), body(), box(w, 20)],
                            [node("label", [w, 40], [0, 40], [text(28, "x%d" % POCKET_MULS[i])])]))
    dividers = [solid("div%d" % i, 8, 70, x, -510, look=colour(0.45, 0.27, 0.55)) for i, x in enumerate(POCKET_EDGES[1:-1], 1)]
    obstacles = []
    for name, x, y, rot in BAFFLES:
        n = node(name, [80, 14], [x, y], [img("icon/pinball_baffle"), body(), box(80, 14, bounciness=0.6)])
        n["rotation"] = [0, 0, rot]
        obstacles.append(n)
    for i, (x, y) in enumerate(BUMPERS, 1):
        obstacles.append(node("bouncinessCir%d" % i, [72, 72], [x, y],
                              [img("icon/pinball_star_1"), body(), circle(36, bounciness=0.9)],
                              [node("progress", [84, 84], [0, 0],
                                    [{"type": "Image", "sprite": "icon/pinball_ring", "imageType": "Filled",
                                      "fillMethod": "Radial360", "fillAmount": 0}]),
                               node("text", [60, 40], [0, 0], [text(30, "1")])]))
    arrows = [node("arrow%d" % (i + 1), [48, 48], [x, 300],
                   [img("icon/pinball_arrow_1"), body(), circle(24, isTrigger=True), {"type": "PinballStar"}])
              for i, x in enumerate((-250, -50, 150))]
    ball = node("ball", [2 * BALL_RADIUS, 2 * BALL_RADIUS], [309, -220],
                [img("icon/pinball_ball"), body(STATIC, density=7.4, gravityScale=1),
                 circle(BALL_RADIUS, bounciness=0.3, friction=0.1), {"type": "PinballBall"}])
    gate = node("Wall", [10, 100], [275, 380], [colour(0.45, 0.27, 0.55, 0.6), body(), box(10, 100, isTrigger=True),
                                               {"type": "PinballWall"}])
    spring = [
        node("SpringOutside", [112, 298], [308, -587], [img("icon/pinball_spring_outside")]),
        node("SpringUpper", [104, 295], [308, -587], [img("icon/pinball_spring")]),
    ]
    for s in spring:
        s["rect"]["pivot"] = [0.5, 0]
    knob = node("Btn", [90, 60], [308, -292], [img("icon/pinball_knob", True), {"type": "PinballItem"}])
    belt = node("AccelerationBelt", [60, 510], [309, 60], None,
                [node("0", [40, 70], [0, 0], [img("icon/pinball_stripe")]), node("1", [40, 70], [0, -255], [img("icon/pinball_stripe")])])
    bets = lambda size: [node(b, [120, 60], [0, 0], [text(size, "x" + b)], active=(b == "1")) for b in ("1", "2", "5", "10")]
    progress = node("ProgressBg", [440, 44], [0, 590], [img("icon/bar_bg")], [
        node("Progress", [0, 23], [-200, 0], [img("icon/bar_fill")]),
        node("ProgressText", [300, 36], [0, 0], [text(26)]),
        node("StarIcon", [60, 60], [-235, 0], [img("icon/pinball_star_1")]),
    ])
    progress["children"][0]["rect"]["pivot"] = [0, 0.5]
    bg_children = [
        node("table", [760, 1240], [0, -70], [img("icon/pinball_table")]),
        node("TitleText", [600, 60], [0, 760], [text(48)]),
        node("TimeText", [500, 44], [0, 700], [text(30)]),
        progress,
        node("CountBg", [200, 70], [-290, 510], [img("icon/counter_bg")], [
            node("Icon", [60, 60], [-55, 0], [img("icon/pinball_icon")]),
            node("CountText", [110, 50], [30, 0], [text(34)]),
        ]),
        node("MulIcon", [40, 40], [-36, 480], [img("icon/pinball_star_1")]),
        node("MulText", [100, 36], [0, 480], [text(30, "x0")]),
        button("Multiple", [150, 80], [270, 510], "icon/board_btn", children=bets(34) + [node("MultipleText", [150, 30], [0, 52], [text(22)])]),
        button("PickBtn", [160, 80], [330, -700], "icon/board_btn", children=[
            node("PickIcon", [60, 60], [-40, 0], [img("icon/pinball_icon")]),
            node("PickTimeText", [260, 30], [0, -60], [text(24)])]),
        button("InfoBtn", [90, 90], [-460, 860], "icon/info_tip"),
        button("RewardBtn", [110, 110], [-460, 740], "icon/task_chest"),
        button("CloseBtn", [90, 90], [460, 860], "icon/btn_close"),
        node("walls", [760, 1240], [0, 0], None, walls + pins + pockets + dividers),
        node("obstacle", [760, 1240], [0, 0], None, obstacles),
        node("Arrow", [760, 100], [0, 0], None, arrows),
        belt, gate, *spring, knob, ball,
        node("ParticleParent", [760, 1240], [0, 0]),
        node("FullParent", [760, 1240], [0, 0]),
        node("EffectParent", [760, 1240], [0, 0]),
        node("AnimationText", [200, 80], [0, 450], [text(64, "x1")], active=False),
        node("MultipleAnimation", [420, 160], [0, 20], [img("icon/pinball_banner")], bets(80), active=False),
        node("PrefabParent", [1080, 1920], [0, 0]),
    ]
    return {"name": "PinballPanel", "components": [{"type": "PinballPanel"}], "children": [
        node("black", [1080, 1920], [0, 0], [dict(colour(0, 0, 0, 0.7), raycastTarget=True)]),
        node("bg", [1080, 1920], [0, 0], [img("icon/pinball_bg", True)], bg_children),
    ]}


def start_panel():
    end = node("EndObj", [700, 300], [0, -60], None, [
        # Below the panel's own line ("the season is over"), which keeps its place in both modes.
        node("EndDesc1Text", [680, 80], [0, 10], [text(30)]),
        node("Icon", [90, 90], [-70, -90], [img("icon/energy")]),
        node("EndCountText", [200, 60], [40, -90], [text(40)]),
        node("EndDesc2Text", [680, 60], [0, -180], [text(26)]),
    ], active=False)
    return {"name": "PinballStartPanel", "components": [{"type": "PinballStartPanel"}], "children": [
        node("black", [1080, 1920], [0, 0], [dict(colour(0, 0, 0, 0.7), raycastTarget=True)]),
        node("bg", [820, 960], [0, 0], [img("icon/panel_bg")], [
            node("TitleText", [640, 70], [0, 400], [outlined(text(44))]),
            node("icon", [260, 260], [0, 200], [img("icon/pinball_icon")]),
            node("DescText", [700, 120], [0, 20], [dict(text(30), wrap=True)]),
            end,
            button("Btn", [300, 100], [0, -360], "icon/board_btn", children=[node("BtnText", [300, 100], [0, 0], [text(36)])]),
            button("HideBtn", [90, 90], [360, 420], "icon/btn_close"),
        ]),
    ]}


def card():
    return {"name": "PinballTaskItem", "rect": {"size": [130, 130], "pos": [510, -140]},
            "components": [img("icon/pinball", True), {"type": "Button"}, {"type": "PinballTaskItem"}],
            "children": [
                node("Icon", [90, 90], [0, 10], [img("icon/pinball_icon")]),
                node("TimeText", [200, 30], [0, 88], [text(22)]),
                node("CountRed", [44, 44], [50, 50], [img("icon/red_dot")], [node("CountText", [44, 44], [0, 0], [text(24)])]),
            ]}


def retyped(path, kind, sprites=None, icon_size=None):
    """Another game's side panel in the same shape, under this game's component."""
    with open(path) as f:
        tree = json.load(f)
    tree["name"] = kind

    def walk(n):
        for c in n.get("components", []):
            if c.get("type", "").startswith("Binggo"):
                c["type"] = kind
            if sprites and c.get("sprite") in sprites:
                c["sprite"] = sprites[c["sprite"]]
        if icon_size and n.get("name", "").startswith("icon") and n["name"][4:].isdigit():
            n["rect"]["size"] = icon_size
        for ch in n.get("children", []):
            walk(ch)
    walk(tree)
    return tree


def banded_texts(tree, desc_rect=None):
    """A retyped reward list or pack panel: the line under the title is white outlined on the
    band's red stripe, and the rows' numbers, coloured by the code, are outlined to read on the rows."""
    def walk(n, in_row):
        name = n.get("name", "")
        comps = n.get("components", [])
        if name in ("Desc1Text", "TimeText") and not in_row and comps:
            n["components"][0] = outlined(comps[0])
            if desc_rect and name == "Desc1Text":
                n["rect"] = dict(desc_rect)
        if in_row and (name == "level" or name[:4] == "text" and name[4:].isdigit()) and comps:
            n["components"][0] = outlined(comps[0], comps[0].get("color", INK))
        for ch in n.get("children", []):
            walk(ch, in_row or name == "Item")
    walk(tree, False)
    return tree


def below_band(tree):
    """A reward list whose line is longer than the band is wide: the line goes in ink on the page
    under the band, and the list gives it room."""
    banded_texts(tree)
    bg = next(c for c in tree["children"] if c["name"] == "bg")
    for n in bg["children"]:
        if n["name"] == "TitleText":
            n["rect"] = dict(n["rect"], pos=[0, 640])
            n["components"][0] = dict(text(44), color=INK)
        elif n["name"] == "Desc1Text":
            n["rect"] = {"size": [760, 70], "pos": [0, 500]}
            n["components"][0] = dict(text(28), color=INK)
        elif n["name"] == "Scroll":
            n["rect"] = dict(n["rect"], size=[780, 810], pos=[0, 30])  # all five rows, none cut
    return tree


def effect(name, sprite, size, alpha=1.0):
    return {"name": name, "rect": {"size": size},
            "components": [{"type": "Image", "raycastTarget": False, "sprite": sprite, "color": [1, 1, 1, alpha]}]}


def main():
    write("assets/panel/PinballPanel.json", table())
    write("assets/panel/PinballStartPanel.json", start_panel())
    write("assets/panel/PinballPickPanel.json", banded_texts(retyped("assets/panel/BinggoPickPanel.json", "PinballPickPanel", icon_size=[110, 110])))
    write("assets/panel/PinballRewardPanel.json", below_band(retyped("assets/panel/BinggoRewardPanel.json", "PinballRewardPanel")))
    write("assets/panel/PinballInfoPanel.json", retyped("assets/panel/BinggoInfoPanel.json", "PinballInfoPanel"))
    write("assets/prefab/PinballTaskItem.json", card())
    for name, sprite, size, alpha in [
        ("PinballTrailEffect", "icon/pinball_trail", [70, 70], 0.8),
        ("PinballHorseRaceLampEffect", "icon/pinball_lamp", [760, 1240], 0.6),
        ("PinballGoalEffect", "icon/pinball_goal", [140, 140], 1.0),
        ("PinballSpotlightEffect", "icon/pinball_spotlight", [360, 360], 0.5),
        ("PinballLoopSpotlightEffect", "icon/pinball_spotlight", [360, 360], 0.3),
        ("PinballFullEffect", "icon/pinball_full", [110, 110], 1.0),
    ]:
        write("assets/prefab/%s.json" % name, effect(name, sprite, size, alpha))


if __name__ == "__main__":
    main()
