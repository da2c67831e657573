#!/usr/bin/env python3
"""Writes the Fortune grid shooter's board, side panels, cell, line, decoration and strip card,
its level configuration, its language and tutorial rows (run from the repository root; the
files it writes are committed). Pictures come from tools/art/make_art.py afterwards."""
import csv
import io
import json

from board_event_panels import DIAMOND_PRICE, INK, node, img, button, write, outlined
from pinball_panels import text, colour, retyped, banded_texts

CELL = 120
FRUITS = 7  # five fruits, the line piece and the all-clear piece


def filled(sprite):
    return {"type": "Image", "sprite": sprite, "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0}


def bar(name, y, fill, label):
    b = node(name, [440, 44], [0, y], [img("icon/bar_bg")], [
        node(fill, [420, 26], [0, 0], [filled("icon/bar_fill")]),
        node(label, [300, 36], [0, 0], [text(26)]),
    ])
    return b


SIDE = 68     # the marker's arrow tabs: centre from the marker's, and size; they straddle its
SIDE_SIZE = 68  # rim and end short of the captions centred on the neighbouring pieces


def side(name, pos, arrow_rot):
    arrow = node("arrow", [40, 40], [0, 0], [img("icon/fortune_arrow")])
    arrow["rotation"] = [0, 0, arrow_rot]
    return node(name, [SIDE_SIZE, SIDE_SIZE], pos, [img("icon/fortune_side", True), {"type": "Button"}], [arrow])


def board():
    sides = [side("top", [0, SIDE], 0), side("left", [-SIDE, 0], 90), side("bottom", [0, -SIDE], 180),
             side("right", [SIDE, 0], 270)]
    repairs = [node("repair%d" % (i + 1), [30, 30], p, [img("icon/fortune_repair")])
               for i, p in enumerate([[-62, 62], [62, 62], [-62, -62], [62, -62]])]
    choose = node("Choose", [CELL, CELL], [0, 0], [img("icon/fortune_choose")],
                  sides + repairs + [node("arrow", [60, 60], [0, 66], [img("icon/fortune_arrow")], active=False)])
    # Centred on the screen: the tutorial's hole is placed at the marker's board position.
    return node("Board", [640, 640], [0, 0], [img("icon/fortune_board")], [
        node("PieceParent", [600, 600], [0, 0]),
        node("LineParent", [600, 600], [0, 0]),
        node("TripleParent", [600, 600], [0, 0]),
        node("EffectParent", [600, 600], [0, 0]),
        node("DiffuseParent", [600, 600], [0, 0]),
        choose,
        node("PopParent", [600, 600], [0, 0]),
    ])


def role():
    """The shooter beside the board: "a1" loops at rest, "a2" while a shot runs; it hops from its feet."""
    clips = {"type": "ClipPlayer", "clips": [{"name": "a1", "length": 1.6, "loop": True},
                                             {"name": "a2", "length": 0.36, "loop": True}]}
    n = node("Role", [200, 240], [-330, -740], [img("icon/fortune_role"), clips])
    n["rect"]["pivot"] = [0.5, 0]
    return n


def panel():
    rewards = []
    for k in range(1, 4):
        rewards.append(node("item%d" % k, [75, 75], [-40 + 110 * (k - 1), 470], [img()]))
        rewards.append(node("text%d" % k, [100, 30], [-40 + 110 * (k - 1), 425], [text(24)]))
    bg = [
        node("TitleText", [600, 70], [0, 820], [text(52)]),
        node("TimeText", [500, 44], [0, 760], [text(30)]),
        bar("ProgressBg", 600, "Progress", "ProgressText"),
        bar("RewardProgressBg", 540, "RewardProgress", "RewardProgressText"),
        # "Levels" labels the bar of levels done, left of it.
        node("RewardDescText", [180, 40], [-320, 540], [text(28)]),
        *rewards,
        button("CountBg", [200, 70], [-290, 680], "icon/counter_bg", children=[
            node("Icon", [60, 60], [-55, 0], [img("icon/fortune_icon")]),
            node("CountText", [110, 50], [30, 0], [text(34)]),
        ]),
        node("BallParent", [600, 200], [0, 0]),
        role(),
        board(),
        node("DescText", [900, 120], [0, -400], [dict(text(28), wrap=True)]),
        button("PickBtn", [200, 90], [320, -620], "icon/board_btn", children=[
            node("PickIcon", [70, 70], [0, 0], [img("icon/fortune_icon")]),  # the button's face: it holds no label
            node("PickTimeText", [260, 30], [0, -65], [text(24)])]),
        button("InfoBtn", [90, 90], [-460, 860], "icon/info_tip"),
        button("reward", [110, 110], [-460, 740], "icon/task_chest"),
        button("CloseBtn", [90, 90], [460, 860], "icon/btn_close"),
        # White outlined: the points rise from the board's light cells over the dark page to the bar.
        node("PopText", [160, 56], [0, 0], [outlined(text(44, "+5"))], active=False),
    ]
    return {"name": "FortunePanel", "components": [{"type": "FortunePanel"}], "children": [
        node("black", [1080, 1920], [0, 0], [dict(colour(0, 0, 0, 0.7), raycastTarget=True)]),
        node("bg", [1080, 1920], [0, 0], [img("icon/fortune_bg", True)], bg),
        node("IconParent", [1080, 1920], [0, 0]),
    ]}


def cell():
    return {"name": "FortuneItem", "rect": {"size": [116, 116]},
            "components": [img("icon/fortune_icon_1"), {"type": "FortuneItem"}],
            "children": [
                node("Icon", [90, 90], [0, 4], [img("icon/fortune_fruit_1")]),
                # Across the star's middle, where the marker's arrow tabs on a neighbouring cell
                # never reach; white outlined, so it reads on the star's gold and red alike.
                node("DescText", [110, 36], [0, 4], [outlined(text(28))], active=False),
                node("Mask", [116, 116], [0, 0], [img("icon/fortune_mask")], active=False),
            ]}


def line():
    n = {"name": "FortuneLine", "rect": {"size": [42, 100], "pivot": [0.5, 0]},
         "components": [{"type": "Image", "raycastTarget": False, "sprite": "icon/fortune_line"}]}
    return n


def start_panel():
    end = node("EndObj", [700, 300], [0, -60], None, [
        node("EndDesc1Text", [680, 60], [0, -170], [text(30)]),
        node("EndDesc2Text", [680, 60], [0, -10], [text(28)]),
        node("Icon", [90, 90], [-70, -90], [img("icon/energy")]),
        node("EndCountText", [200, 60], [40, -90], [text(40)]),
    ], active=False)
    return {"name": "FortuneStartPanel", "components": [{"type": "FortuneStartPanel"}], "children": [
        node("black", [1080, 1920], [0, 0], [dict(colour(0, 0, 0, 0.7), raycastTarget=True)]),
        node("bg", [820, 960], [0, 0], [img("icon/panel_bg")], [
            node("TitleText", [640, 70], [0, 400], [outlined(text(44))]),
            node("icon", [260, 260], [0, 200], [img("icon/fortune_icon")]),
            node("DescText", [700, 120], [0, 40], [dict(text(30), wrap=True)]),
            node("Desc2Text", [700, 80], [0, -200], [dict(text(26), wrap=True)]),
            end,
            # Both buttons inside the frame's inner line, the main one clear of the line above it.
            button("Btn", [300, 90], [0, -320], "icon/board_btn", children=[node("BtnText", [300, 90], [0, 0], [text(36)])]),
            button("HideBtn", [200, 60], [0, -408], "icon/btn_gray", children=[node("HideText", [200, 60], [0, 0], [text(28, "")])]),
            button("CloseBtn", [90, 90], [360, 420], "icon/btn_close"),
        ]),
    ]}


def pick_panel():
    goods = []
    for k in range(1, 7):
        x = -220 + 220 * ((k - 1) % 3)
        y = 280 if k <= 3 else -80
        goods.append(node("icon%d" % k, [128, 128], [x, y], [img()]))
        goods.append(node("text%d" % k, [160, 36], [x, y - 80], [text(28)]))
    return {"name": "FortunePickPanel", "components": [{"type": "FortunePickPanel"}], "children": [
        node("black", [1080, 1920], [0, 0], [dict(colour(0, 0, 0, 0.7), raycastTarget=True)]),
        node("bg", [860, 1040], [0, 0], [img("icon/panel_bg")], [
            node("TitleText", [640, 70], [0, 468], [text(44)]),  # both on the title band
            node("TimeText", [500, 40], [0, 414], [outlined(text(28))]),
            # The paid pack stands above its buy button, the free one (with the lock at its place) below.
            node("PaidBg", [780, 260], [0, 250], [img("icon/fortune_pack_bg")]),
            node("FreeBg", [780, 260], [0, -110], [img("icon/fortune_pack_bg")]),
            *goods,
            node("Lock2", [90, 90], [63, -29], [img("icon/lock")]),
            button("Btn", [260, 90], [0, 75], "icon/btn_green", children=[node("Btn1Text", [260, 90], [0, 0], [text(34)])]),
            button("GrayBtn", [260, 90], [0, 75], "icon/btn_gray", children=[node("Gray1Text", [260, 90], [0, 0], [text(34)])],
                   active=False),
            button("Btn2", [260, 90], [0, -300], "icon/btn_blue", children=[node("Btn2Text", [260, 90], [0, 0], [text(34)])]),
            node("DescText", [760, 60], [0, -400], [dict(text(26), wrap=True)]),
            button("CloseBtn", [90, 90], [380, 470], "icon/btn_close"),
        ]),
    ]}


ROW_PITCH = 220   # the level list's rows, centre to centre
ROW_SIZE = [660, 210]
ROW_X = 45        # the rows stand right of the track
TRACK_X = -360


def reward_panel():
    """The level list: the rows at their pitch with the track beside them, both in the scrolled
    content, so the bar's fill stands level with the rows it has reached as the list scrolls."""
    tree = retyped("assets/panel/BinggoRewardPanel.json", "FortuneRewardPanel")
    bg = next(c for c in tree["children"] if c["name"] == "bg")
    for n in bg["children"]:
        if n["name"] == "TitleText":  # ink on the band's gold, the line under it on its red stripe
            n["rect"] = {"size": [700, 60], "pos": [0, 640]}
            n["components"][0] = dict(text(44), color=INK)
        elif n["name"] == "Desc1Text":
            n["rect"] = {"size": [800, 50], "pos": [0, 560]}
    scroll = next(c for c in bg["children"] if c["name"] == "Scroll")
    # The code centres the row after the reached one in this view and sizes the list to its rows.
    scroll["rect"] = {"size": [780, 886], "pos": [0, 60]}
    old = next(c for c in scroll["children"] if c["name"] == "Content")
    row = next(c for c in old["children"] if c["name"] == "Item")
    row["rect"] = {"size": ROW_SIZE, "pos": [ROW_X, 0]}
    w = ROW_SIZE[0]
    for child in row["children"]:
        name, rect = child["name"], child["rect"]
        if name == "img1":
            rect["size"] = ROW_SIZE
            child["components"][0]["sprite"] = "icon/fortune_row_bg"
        elif name == "level":
            rect["pos"] = [-w / 2 + 60, 0]
        elif name[:4] in ("icon", "text"):
            k = int(name[4:])
            rect["pos"] = [-110 + 150 * (k - 1), 22 if name.startswith("icon") else -46]
        elif name == "right":
            rect["pos"] = [w / 2 - 50, 0]
    track = node("Bottom", [42, 995], [TRACK_X, 0], [img("icon/fortune_track")], [
        node("Progress", [28, 0], [0, 0], [img("icon/fortune_track_fill")])])
    track["rect"].update({"pivot": [0.5, 1], "anchorMin": [0.5, 1], "anchorMax": [0.5, 1]})
    track["children"][0]["rect"].update({"pivot": [0.5, 1], "anchorMin": [0.5, 1], "anchorMax": [0.5, 1]})
    items = node("Items", [780, 1090], [0, 0], None, [row])
    scroll["children"] = [node("Content", [780, 1090], [0, 0], None, [track, items])]
    return banded_texts(tree)


def info_panel():
    """The table game's rules panel, its title in ink on the band's gold."""
    tree = retyped("assets/panel/BinggoInfoPanel.json", "FortuneInfoPanel")
    bg = next(c for c in tree["children"] if c["name"] == "bg")
    title = next(c for c in bg["children"] if c["name"] == "TitleText")
    title["components"][0] = dict(text(44), color=INK)
    return tree


def shortage_panel():
    return {"name": "FortuneInsufficientPanel", "components": [{"type": "FortuneInsufficientPanel"}], "children": [
        node("black", [1080, 1920], [0, 0], [dict(colour(0, 0, 0, 0.7), raycastTarget=True)]),
        node("bg", [780, 760], [0, 0], [img("icon/panel_bg")], [
            node("TitleText", [640, 70], [0, 310], [outlined(text(44))]),
            node("Icon", [160, 160], [0, 130], [img("icon/fortune_icon")]),
            node("Count", [120, 50], [150, 90], [text(36, "x5")]),
            node("DescText", [680, 120], [0, -30], [dict(text(28), wrap=True)]),
            button("BuyBtn", [260, 90], [-150, -230], "icon/btn_green", children=[node("BtnText", [260, 90], [0, 0], [text(32), DIAMOND_PRICE])]),
            button("JumpBtn", [260, 90], [150, -230], "icon/btn_blue", children=[node("BlueBtnText", [260, 90], [0, 0], [text(32)])]),
            button("CloseBtn", [90, 90], [340, 330], "icon/btn_close"),
        ]),
    ]}


def box_panel():
    return {"name": "FortuneBoxPanel", "components": [{"type": "FortuneBoxPanel"}], "children": [
        node("black", [1080, 1920], [0, 0], [dict(colour(0, 0, 0, 0.8), raycastTarget=True)]),
        node("bg", [900, 1100], [0, 0], None, [
            node("LightParent", [600, 600], [0, 60]),
            node("Spine", [560, 420], [0, 60], [img("icon/fortune_box_ribbon"),
                                                {"type": "ClipPlayer", "clips": [{"name": "stand", "length": 0.8}]}]),
            node("TitleText", [700, 80], [0, 420], [text(52)]),
            button("HideBtn", [300, 300], [0, 60], "icon/fortune_box"),
            node("Desc1Text", [760, 80], [0, -180], [dict(text(30), wrap=True)]),
            node("Desc2Text", [760, 60], [0, -260], [dict(text(26), wrap=True)]),
        ]),
    ]}


def card():
    return {"name": "FortuneTaskItem", "rect": {"size": [130, 130], "pos": [510, -140]},
            "components": [img("icon/fortune", True), {"type": "Button"}, {"type": "FortuneTaskItem"}],
            "children": [
                node("Icon", [90, 90], [0, 10], [img("icon/fortune_icon")]),
                node("TimeText", [200, 30], [0, 88], [text(22)]),
                node("CountRed", [44, 44], [50, 50], [img("icon/red_dot")], [node("CountText", [44, 44], [0, 0], [text(24)])]),
            ]}


def configs():
    def item(t, count, item_id=0):
        return {"Type": t, "ItemId": item_id, "Count": count}
    ENERGY, DIAMOND, GOLD, FORTUNE = 0, 1, 3, 31
    levels = [
        (50, [item(GOLD, 100)]),
        (100, [item(ENERGY, 20), item(GOLD, 150)]),
        (150, [item(DIAMOND, 10), item(ENERGY, 30)]),
        (200, [item(GOLD, 300), item(FORTUNE, 2), item(ENERGY, 40)]),
        (300, [item(DIAMOND, 30), item(GOLD, 500), item(ENERGY, 60)]),
    ]
    return {"List": [{"Count": c, "Level": i + 1, "Items": items} for i, (c, items) in enumerate(levels)],
            "Reward": [item(DIAMOND, 50), item(ENERGY, 100), item(GOLD, 800), item(FORTUNE, 5)]}


TEXTS = {
    146: "Special pack",
    491: "Level rewards",  # the table's list too
    580: "Complete orders on the board to earn shots.",
    783: "Buy the pack to unlock the free gift.",
    3054: "Fortune",
    3055: "Fire the marker across the board to hit fruits and fill the levels!",
    3056: "Every level is done! Open the box for your final reward.",
    3057: "Tap an arrow: the marker runs along the line and lands on a cell",
    3058: " fruits give points, arrows hit their line and the star hits every fruit.",  # the board joins it to 3057 after a comma
    3059: "Fill each level to win its reward",
    3060: "Out of shots",
    3061: "Get 5 shots now, or complete orders on the board to earn more.",
    3062: "You completed every level. Well done!",
    3063: "Time is up! Your shots left turn into energy.",
    3064: "Every 20 shots left give 1 energy",
    3065: "All",
    10962: "Each level's reward is added as soon as the level is full.",  # the rules' last line
    10437: "Congratulations!",  # shared with the races
    30980: "Fire the marker from here: tap an arrow to choose its way.",
    30981: "Each board is new after a shot. Keep an eye on the level bar!",
    30982: "The rewards of every level are in this list.",
}


def language_rows(texts=None, path="assets/tables/LanguageExcelData.csv"):
    """Sets an event's rows (this one's by default), leaving every other line as it stands."""
    texts = TEXTS if texts is None else texts
    with open(path, newline="") as f:
        lines = f.read().split("\n")
    width = len(next(csv.reader([lines[0]])))
    at = {line.split(",", 1)[0]: i for i, line in enumerate(lines) if line}
    for row_id, english in texts.items():
        out = io.StringIO()
        csv.writer(out, lineterminator="").writerow([str(row_id), english] + [""] * (width - 2))
        if str(row_id) in at:
            lines[at[str(row_id)]] = out.getvalue()
        else:
            lines.insert(len(lines) - 1 if lines[-1] == "" else len(lines), out.getvalue())
    with open(path, "w", newline="") as f:
        f.write("\n".join(lines))


# The tutorial: the start pop-up's button, the marker, the refill and the reward list's button.
# The finger taps the control each step lifts: the start pop-up's button, the reward list's.
GUIDES = {
    198: {"IsBlack": True, "IsFinger": True, "IsUp": True, "FingerPosition": [0, -320, 0]},
    # No overlay button: its press does nothing at this step, and it would take the tap meant for
    # the arrows in the hole (the shot itself ends the step).
    199: {"IsTalk": True, "TalkPosition": [0, 150, 0], "LanguageId": 30980, "IsBlack": True, "IsButton": False},
    200: {"IsTalk": True, "TalkPosition": [0, 150, 0], "LanguageId": 30981, "IsBlack": True, "IsButton": True},
    201: {"IsTalk": True, "TalkPosition": [0, -150, 0], "LanguageId": 30982, "IsBlack": True, "IsFinger": True, "IsUp": True,
          "FingerPosition": [-460, 740, 0]},
}


def guide_rows(guides=None, path="assets/configs/GuideConfigs.json"):
    guides = GUIDES if guides is None else guides
    with open(path) as f:
        lines = f.read().split("\n")
    for i, line in enumerate(lines):
        if not line.startswith("{\"Interval\""):
            continue
        row = json.loads(line.rstrip(","))
        if row["Index"] in guides:
            row.update(guides[row["Index"]])
            lines[i] = json.dumps(row, separators=(",", ":")) + ("," if line.endswith(",") else "")
    with open(path, "w") as f:
        f.write("\n".join(lines))


def main():
    write("assets/panel/FortunePanel.json", panel())
    write("assets/panel/FortuneStartPanel.json", start_panel())
    write("assets/panel/FortunePickPanel.json", pick_panel())
    write("assets/panel/FortuneRewardPanel.json", reward_panel())
    write("assets/panel/FortuneInfoPanel.json", info_panel())
    write("assets/panel/FortuneInsufficientPanel.json", shortage_panel())
    write("assets/panel/FortuneBoxPanel.json", box_panel())
    write("assets/prefab/FortuneItem.json", cell())
    write("assets/prefab/FortuneLine.json", line())
    write("assets/prefab/Diffuse.json", {"name": "Diffuse", "rect": {"size": [160, 160]},
                                         "components": [{"type": "Image", "raycastTarget": False, "sprite": "icon/effect_diffuse"}]})
    write("assets/prefab/ColorfulBall.json", {"name": "ColorfulBall", "rect": {"size": [600, 200]},
                                              "components": [{"type": "Image", "raycastTarget": False, "sprite": "icon/fortune_balls"}]})
    write("assets/prefab/FortuneTaskItem.json", card())
    write("assets/configs/FortuneConfigs.json", configs())
    language_rows()
    guide_rows()


if __name__ == "__main__":
    main()
