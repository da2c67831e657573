#!/usr/bin/env python3
"""Writes the Challenge track and the Peak race: their panels, effects, configuration assets,
the top bar's and the board's parts of them, the dev server's Peak rivals, their texts and
tutorial rows (run from the repository root; the files it writes are committed)."""
import json
import random

from board_event_panels import node, img, write, append_language, top, TEXT_OUTLINE, outline_node
from race_panels import text, label, button, close_btn
from racing_sports_panels import skeleton

W, H = 1080, 1920
INK = [0.29, 0.2, 0.15, 1]


def write2(path, tree):
    """The shared panels keep their own layout (two spaces)."""
    with open(path, "w") as f:
        f.write(json.dumps(tree, indent=2) + "\n")


def find(n, path):
    for name in path.split("/"):
        n = next(c for c in n.get("children", []) if c["name"] == name)
    return n


def put(parent, child):
    """Adds or replaces the child of that name."""
    kids = parent.setdefault("children", [])
    for i, c in enumerate(kids):
        if c["name"] == child["name"]:
            kids[i] = child
            return
    kids.append(child)


def good(kind, item, count):
    return {"Type": kind, "ItemId": item, "Count": count}


def entry(item):
    return {"Items": [item]}


# --- Challenge

LEVELS = [
    (3, [300, 800, 1500, 2500, 4000], [(2, 120, 1), (2, 110, 1), (2, 120, 1), (2, 111, 1), (2, 121, 1)]),
    (9, [600, 1600, 3000, 5000, 8000], [(2, 121, 1), (2, 111, 1), (2, 121, 1), (2, 112, 1), (2, 122, 1)]),
    (13, [1000, 2500, 5000, 8000, 12000], [(2, 122, 1), (2, 112, 1), (2, 122, 1), (2, 112, 2), (2, 122, 2)]),
]


def challenge_configs():
    rows = []
    for i, (price, targets, rewards) in enumerate(LEVELS):
        rows.append({"Index": i, "PriceId": price,
                     "Target": [entry(good(3, 0, t)) for t in targets],
                     "Reward": [entry(good(*r)) for r in rewards]})
    return {"List": rows}


def challenge_row():
    kids = [node("Bg", [760, 150], [0, 0], [img("icon/challenge_row_0")]),
            node("RewardIcon", [128, 128], [-300, 0], [img()]),
            label("CountText", [120, 36], [-260, -50], 26, INK),
            node("ProgressBottom", [390, 30], [10, -30], [img("icon/bar_bg")]),
            top(node("Progress", [390, 30], [-185, -30], [img("icon/bar_fill")])),
            node("Icon", [40, 40], [-210, -30], [img("icon/gold")]),
            label("DescText", [420, 44], [10, 30], 28, INK),
            label("ProgressText", [390, 30], [10, -30], 24),
            node("Complete", [90, 90], [283, 0], [img("icon/piece_tick")]),
            node("Mask", [760, 150], [0, 0], [{"type": "Image", "color": [0, 0, 0, 0.25]}]),
            button("Btn", [180, 80], [283, 0], "icon/btn_green", "BtnText"),
            node("Lock", [80, 80], [283, 55], [img("icon/lock")])]
    # The bar grows from its left end.
    bar = kids[4]
    bar["rect"]["anchorMin"] = [0.5, 0.5]
    bar["rect"]["anchorMax"] = [0.5, 0.5]
    bar["rect"]["pivot"] = [0, 0.5]
    return node("Item", [760, 150], [0, 0], [{"type": "ChallengeItem"}], kids, active=False)


def challenge_panel():
    scroll = node("Scroll", [780, 820], [0, -10], [{"type": "ScrollRect", "content": "Content", "horizontal": False, "vertical": True},
                                                   {"type": "Mask"}],
                  [node("Content", [780, 0], [0, 0], [{"type": "VerticalLayoutGroup", "spacing": 12}])])
    scroll["children"][0]["rect"].update({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1]})
    # The light shines behind the offer's button: over the title it washed out the title and time.
    kids = [node("EffectParent", [10, 10], [0, -520]),
            label("TitleText", [700, 80], [0, 620], 52, INK),
            # On the ribbon's coral: white, outlined.
            outline_node(label("TimeText", [500, 44], [0, 555], 30)),
            label("Desc1Text", [700, 50], [0, 495], 30, INK),
            label("Desc2Text", [760, 70], [0, 440], 28, INK),
            scroll, challenge_row(),
            button("Btn", [300, 100], [0, -520], "icon/btn_green", "BtnText"),
            # Closes, or after the end collects: a tick says both without a row of its own.
            button("HideBtn", [240, 80], [0, -630], "icon/btn_blue", None, [node("icon", [64, 64], [0, 0], [img("icon/piece_tick")])]),
            close_btn(390, 640)]
    return node("ChallengePanel", None, None, [{"type": "ChallengePanel"}],
                [node("black", [W, H], [0, 0], [{"type": "Image", "raycastTarget": True, "color": [0, 0, 0, 0.7]}]),
                 node("bg", [860, 1400], [0, 0], [img("icon/panel_bg", True)], kids)])


# --- Peak

BANDS = [(1, 1, [good(1, 0, 300), good(2, 122, 2), good(2, 112, 2)]),
         (2, 2, [good(1, 0, 200), good(2, 122, 1), good(2, 112, 1)]),
         (3, 3, [good(1, 0, 150), good(2, 121, 1), good(2, 111, 1)]),
         (4, 10, [good(1, 0, 100), good(2, 121, 1)]),
         (11, 50, [good(1, 0, 50), good(2, 120, 1)]),
         (51, 150, [good(1, 0, 20)])]


def peak_configs():
    return {"List": [{"MaxRanking": hi, "MinRanking": lo, "Reward": r} for lo, hi, r in BANDS]}


def level_badge(pos, size=(44, 34), font=28):
    # A merge item's level over the pip its picture carries, whose digit is a few pixels high at a
    # slot's size: ink on the cream badge at the picture's bottom right, shown for a chain's items only.
    quiet = {"raycastTarget": False}
    number = node("text", list(size), [0, 0], [dict(text(font, "", INK), **quiet)])
    return node("level", list(size), list(pos), [dict(img("icon/level_badge"), **quiet)], [number], active=False)


def ribbon_y(height):
    """A title's height on the frame's ribbon: the middle of its yellow, above the coral."""
    return round(height * (0.5 - 30 / 700))


def slot(name, size, pos, on_colour=False):
    # The slot is scaled to fit its reward; its count is not (the panel undoes the scale), so every
    # count reads the same size under its icon, covering neither its own icon nor the next slot's;
    # ink on the light rows, white outlined on the podium's blue.
    high = 40 if on_colour else 34
    count = label("text", [size * 1.6, high], [0, -size / 2 - high / 2], 36 if on_colour else 30, None if on_colour else INK)
    # The badge is placed on the item picture's own 100 units, which the slot is scaled from to as
    # little as 64: its number stays 12 pixels high there.
    badge = level_badge([30, -30], (56, 46), 38)
    return node(name, [size, size], pos, [img()], [outline_node(count) if on_colour else count, badge])


def person(name, pos, head="head/icon"):
    return [node("head", [96, 96], pos, None,
                 [node(head.split("/")[1], [90, 90], [0, 0], [img("icon/head_icon_0")]),
                  node("frame", [96, 96], [0, 0], [img("icon/frame_icon_0")])]),
            label(name, [220, 36], [pos[0], pos[1] - 70], 26, INK)]


def podium(name, x, y, fit):
    # The name and the points sit on the podium's blue: white, outlined.
    kids = [outline_node(n) if n["name"] == "name" else n for n in person("name", [0, 80])]
    kids += [outline_node(label("count", [200, 34], [0, -28], 26))]
    kids += [slot("icon%d" % (n + 1), fit, [(n - 1) * fit, -85], on_colour=True) for n in range(3)]
    return node(name, [260, 360], [x, y], [img("icon/peak_podium")], kids)


def peak_row():
    kids = [node("bg", [820, 110], [0, 0], [img("icon/challenge_row_0")]),
            label("RankingText", [80, 50], [-360, 0], 34, INK),
            node("Head", [80, 80], [-270, 0], [img("icon/head_icon_0")]),
            node("Frame", [86, 86], [-270, 0], [img("icon/frame_icon_0")]),
            label("NameText", [220, 40], [-110, 14], 28, INK),
            label("CountText", [200, 34], [-110, -24], 24, INK)]
    kids += [slot("Icon%d" % k, 64, [150 + k * 80, 14]) for k in range(3)]
    return top(node("Row", [820, 110], [0, 0], None, kids))


def peak_panel():
    view = node("View", [840, 640], [0, -230], [{"type": "Mask"}],
                [top(node("Content", [840, 0], [0, 0], None, [peak_row()]))])
    own = node("Item", [840, 120], [0, -620], [img("icon/challenge_row_0")],
               [label("rank", [80, 50], [-360, 0], 34, INK),
                node("head", [86, 86], [-270, 0], None,
                     [node("avater", [80, 80], [0, 0], [img("icon/head_icon_0")]),
                      node("frame", [86, 86], [0, 0], [img("icon/frame_icon_0")])]),
                label("name", [220, 40], [-110, 14], 28, INK), label("count", [200, 34], [-110, -24], 24, INK)]
               + [slot("icon%d" % (k + 1), 64, [150 + k * 80, 14]) for k in range(3)])
    kids = [label("TitleText", [700, 80], [0, ribbon_y(H)], 52, INK), label("TimeText", [500, 44], [0, 690], 30, INK),
            podium("One", 0, 470, 84), podium("Two", -290, 420, 75), podium("Three", 290, 420, 75),
            view, own,
            button("btn", [300, 100], [0, -760], "icon/btn_green", "BtnText"),
            # Its caption in ink under the bag, on the page: over the bag it hid the picture.
            button("store", [140, 140], [79 - W / 2, H / 2 - 90], "icon/peak_store", None,
                   [label("StoreText", [160, 40], [0, -86], 28, INK)]),
            close_btn(470, 860)]
    return node("PeakPanel", None, None, [{"type": "PeakPanel"}],
                [node("black", [W, H], [0, 0], [{"type": "Image", "raycastTarget": True, "color": [0, 0, 0, 0.7]}]),
                 node("bg", [W, H], [0, 0], [img("icon/panel_bg", True)], kids)])


def small(name, comp, texts, size):
    # The figure stands below the title's ribbon, the texts below her, the button under the last
    # of them: the frame's height is what its texts need.
    kids = [node("Role", [220, 220], [0, size[1] / 2 - 235], [img("portrait/Queen")])]
    kids.append(label("TitleText", [700, 70], [0, ribbon_y(size[1])], 46, INK))
    for i, t in enumerate(texts):
        kids.append(node(t, [700, 110], [0, size[1] / 2 - 420 - i * 120], [text(30, "", INK)]))
    kids += [button("Btn", [300, 100], [0, -size[1] / 2 + 90], "icon/btn_green", "BtnText"),
             close_btn(size[0] / 2 - 50, size[1] / 2 - 50)]
    return node(name, None, None, [{"type": comp}],
                [node("black", [W, H], [0, 0], [{"type": "Image", "raycastTarget": True, "color": [0, 0, 0, 0.7]}]),
                 node("bg", list(size), [0, 0], [img("icon/panel_bg", True)], kids)])


def peak_store():
    kids = [label("TitleText", [700, 70], [0, ribbon_y(1000)], 46, INK),
            # The purse under the ribbon, clear of its coral.
            node("Coin", [60, 60], [-120, 320], [img("icon/gold")]), label("CoinText", [200, 44], [0, 320], 32, INK),
            # The medal rests at a quarter of its size (the flight lands on it): the node is sized so
            # that the quarter reads as the Peak's picture.
            node("Medal", [480, 480], [0, 180], [img("icon/peak")]),
            label("RankingText", [80, 50], [-330, -20], 34, INK),
            node("Head", [80, 80], [-240, -20], [img("icon/head_icon_0")]),
            node("Frame", [86, 86], [-240, -20], [img("icon/frame_icon_0")]),
            label("NameText", [220, 40], [-80, -6], 28, INK), label("CountText", [200, 34], [-80, -44], 24, INK)]
    kids += [slot("Icon%d" % k, 64, [150 + k * 80, -20]) for k in range(3)]
    kids += [label("TipText", [700, 90], [0, -160], 28, INK),
             # The badge and the label side by side, centred on the button together.
             button("btn", [300, 110], [0, -330], "icon/btn_green", None,
                    [node("Gift", [70, 70], [-45, 0], [img("icon/peak")]),
                     node("BtnText", [180, 94], [40, 0], [dict(text(34), outlineColor=TEXT_OUTLINE, outlineWidth=2)])]),
             node("EffectParent", [10, 10], [0, 180]),
             node("MedalParent", [10, 10], [0, 0]),
             close_btn(350, 440)]
    return node("PeakStorePanel", None, None, [{"type": "PeakStorePanel"}],
                [node("black", [W, H], [0, 0], [{"type": "Image", "raycastTarget": True, "color": [0, 0, 0, 0.7]}]),
                 node("bg", [800, 1000], [0, 0], [img("icon/panel_bg", True)], kids)])


def peak_reward():
    item = node("Item", [150, 170], [0, 0], None,
                [node("icon", [128, 128], [0, 16], [img()]), label("text", [150, 36], [0, -66], 28, INK)], active=False)
    content = node("Content", [760, 180], [0, -180], [{"type": "HorizontalLayoutGroup", "spacing": 16}])
    kids = [node("Scene", [840, 1200], [0, 0], [img("icon/peak_reward_scene")]),
            # The light stays within the scene's band, clear of the title and the place text.
            node("Aperture", [360, 360], [0, 250], [img("icon/light_guang")]),
            dict(node("Light", [10, 10], [0, 250]), scale=[0.6, 0.6, 1]),
            node("Trophy", [220, 220], [0, 250], [img("icon/peak_1_0")]),
            node("Decoration1", [90, 90], [-200, 250], [img("icon/peak_1_1")]),
            node("Decoration2", [90, 90], [200, 250], [img("icon/peak_1_1")]),
            label("TitleText", [700, 80], [0, ribbon_y(1200)], 52, INK),
            label("DescText", [700, 60], [0, 40], 32, INK),
            content, item,
            button("CloseBtn", [300, 100], [0, -400], "icon/btn_green",
                   children=[node("Mark", [64, 64], [0, 0], [img("icon/ok_mark")])])]
    return node("PeakRewardPanel", None, None, [{"type": "PeakRewardPanel"}],
                [node("black", [W, H], [0, 0], [{"type": "Image", "raycastTarget": True, "color": [0, 0, 0, 0.7]}]),
                 node("bg", [840, 1200], [0, 0], [img("icon/panel_bg", True)], kids)])


def effect(name, size):
    return node(name, [size, size], [0, 0], [{"type": "Image", "sprite": "icon/light_guang", "raycastTarget": False}])


# --- Shared assets

def patch_hud():
    path = "assets/panel/Interface.json"
    tree = json.load(open(path))
    left = find(tree, "Left")
    challenge = find(left, "ChallengeBtn")
    put(challenge, node("ChallengeTip", [40, 40], [42, 42], [img("icon/red_dot")],
                        [node("ChallengeCountText", [40, 36], [0, 0],
                              [{"type": "Text", "text": "", "fontSize": 22, "alignment": "MiddleCenter", "raycastTarget": False}])],
                        active=False))
    peak = find(left, "PeakBtn")
    for name, pos in (("PeakTimeText", [0, -55]), ("PeakCountText", [0, 30]), ("PeakRankText", [40, 42])):
        put(peak, node(name, [150, 36], pos,
                       [{"type": "Text", "text": "", "fontSize": 24, "alignment": "MiddleCenter", "raycastTarget": False}]))
    write2(path, tree)


def patch_board():
    path = "assets/panel/CheckerboardPanel.json"
    tree = json.load(open(path))
    widget = find(tree, "bg/Challenge")
    widget["components"] = [{"type": "Image", "sprite": "icon/challenge", "raycastTarget": True}, {"type": "Button"},
                            {"type": "ChallengeTaskItem"}]
    write2(path, tree)
    path = "assets/prefab/TaskStrip.json"
    raw = open(path).read()
    strip = json.loads(raw)
    content = find(strip, "ContentSize")
    put(content, node("PeakBtn", [130, 130], [510, -140], [img("icon/peak", True), {"type": "Button"}, {"type": "PeakStripBtn"}],
                      active=False))
    with open(path, "w") as f:
        f.write(json.dumps(strip, indent=2))


RIVALS = ["Ash", "Birch", "Cedar", "Dahlia", "Elm", "Fern", "Ginger", "Hazel", "Iris", "Juniper", "Kale", "Laurel",
          "Maple", "Nettle", "Olive", "Poppy", "Quince", "Rowan", "Sage", "Tansy", "Umber", "Violet", "Willow", "Yarrow"]


def peak_rivals():
    rng = random.Random(73)
    heads = [h["Index"] for h in json.load(open("assets/configs/HeadFrameConfigs.json"))["Head"]]
    frames = [f["Index"] for f in json.load(open("assets/configs/HeadFrameConfigs.json"))["Frame"]]
    rows = []
    for i in range(200):
        name = (RIVALS[i % len(RIVALS)] + str(i // len(RIVALS) + 1))[:12]
        points = max(0, int(6000 * (1 - i / 199.0) ** 2))
        rows.append({"userid": str(930000 + i), "nickname": name, "stage": str(30 + i % 20),
                     "json_userid": rng.choice(heads), "json_frame_id": rng.choice(frames), "integral": points})
    path = "tools/devserver/fixtures/rankings.json"
    tree = json.load(open(path))
    tree.setdefault("teams", {})["0"] = rows
    parts = []
    for key in tree:
        if isinstance(tree[key], list):
            body = ",\n".join("    " + json.dumps(r) for r in tree[key])
            parts.append('  "%s": [\n%s\n  ]' % (key, body))
        else:
            groups = []
            for team, team_rows in tree[key].items():
                body = ",\n".join("      " + json.dumps(r) for r in team_rows)
                groups.append('    "%s": [\n%s\n    ]' % (team, body))
            parts.append('  "%s": {\n%s\n  }' % (key, ",\n".join(groups)))
    with open(path, "w") as f:
        f.write("{\n" + ",\n".join(parts) + "\n}\n")


# Step: its text and where its finger points (none for the welcome, which points at nothing):
# the ranking's start button, its store button, the store's buy button, as the layouts place them.
GUIDES = {87: (621, None), 88: (622, [0, -760, 0]), 91: (623, [79 - W // 2, H // 2 - 90, 0]), 92: (624, [0, -330, 0])}


def guide_rows():
    """The file keeps one row a line."""
    path = "assets/configs/GuideConfigs.json"
    lines = open(path).read().split("\n")
    for step, (language, finger) in GUIDES.items():
        line = lines[step + 1]
        tail = "," if line.endswith(",") else ""
        row = json.loads(line.rstrip(","))
        assert row["Index"] == step
        row.update({"IsTalk": True, "LanguageId": language, "TalkPosition": [0, -500, 0], "IsFinger": finger is not None,
                    "FingerPosition": finger or [0, 0, 0]})
        lines[step + 1] = json.dumps(row, separators=(",", ":")) + tail
    with open(path, "w") as f:
        f.write("\n".join(lines))


LANGUAGE = {
    924: "Challenge",
    925: "Total reward: |A|",
    926: "Unlock the Challenge to claim every reward you reach.",
    927: "Earn coins to reach the next reward!",
    928: "Every reward is yours. Well done!",
    552: "Not enough coins.",
    612: "Peak Race",
    613: "Every order pays Peak points instead of coins.",
    614: "Climb the ranking against players from everywhere.",
    615: "The race ends with the next story update; the best places win the most.",
    616: "Buy 20 Peak points with coins.",
    617: "You finished in place |A|!",
    618: "Store",
    619: "Peak Store",
    620: "The Peak Race",
    621: "Welcome to the Peak race! Here is the ranking.",
    622: "Tap here and fill orders to climb.",
    623: "Need a boost? The store sells Peak points.",
    624: "Your first purchase is free. Try it!",
}


def main():
    write("assets/configs/ChallengeConfigs.json", challenge_configs())
    write("assets/configs/PeakConfigs.json", peak_configs())
    for p in (challenge_panel(), peak_panel(),
              small("PeakStartPanel", "PeakStartPanel", ["DescText"], (800, 840)),
              small("PeakNoticePanel", "PeakNoticePanel", ["Desc1Text", "Desc2Text", "Desc3Text", "Desc4Text"], (800, 1080)),
              peak_store(), peak_reward()):
        write("assets/panel/%s.json" % p["name"], p)
    write("assets/prefab/HalloweenEffect.json", effect("HalloweenEffect", 4))
    write("assets/prefab/PeakStoreEffect.json", effect("PeakStoreEffect", 120))
    write("assets/skeleton/PeakReward.json", skeleton("PeakReward", [("stand", 1.5)], attachments={"scene": "icon/peak_reward_scene"}))
    patch_hud()
    patch_board()
    peak_rivals()
    guide_rows()
    append_language(LANGUAGE)


if __name__ == "__main__":
    main()
