#!/usr/bin/env python3
"""Writes the board events' pick, gift, ranking and shop panels, their gift rows and rank bands,
the dev server's team rows of the three rankings and the board guides' rows 178 to 223 (run from
the repository root; the files it writes are committed)."""
import csv
import io
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from board_event_panels import DIAMOND_PRICE, EVENTS, append_language, button, img, node, on_colour, shell, text, top, write  # noqa: E402
from board_event_panels import readable as shared_readable  # noqa: E402

INK = [0.29, 0.2, 0.15, 1]  # text on the cream rows
COIN = {"Alice": 29, "Wizard": 32, "Easter": 33}
PIECES = {"Alice": (1910, 1920), "Wizard": (100001, 100015), "Easter": (100088, 100089)}
RANK_IDS = {"Alice": 10046, "Wizard": 10049, "Easter": 10050}


def good(kind, count, item=0):
    return {"Type": kind, "ItemId": item, "Count": count}


def pick(ev):
    kids = [node("TitleText", [700, 70], [0, 540], [text(44)]),
            node("TimeText", [400, 40], [0, 480], [on_colour(text(28))]),
            node("Desc1Text", [700, 50], [0, 420], [text(30)]),
            node("BtnDescText", [700, 50], [0, -330], [text(28)])]
    for k in range(9):
        x, y = (k % 3) * 220 - 220, 250 - (k // 3) * 200
        kids.append(node("icon%d" % (k + 1), [128, 128], [x, y], [img()]))
        kids.append(node("text%d" % (k + 1), [120, 40], [x + 40, y - 60], [text(28)]))
    for n in range(4):
        kids.append(button("Buy%dBtn" % (n + 1), [180, 90], [n * 200 - 300, -430], "icon/btn_green", None,
                           [node("Btn%dText" % (n + 1), [160, 70], [0, 0], [text(30)])]))
    return readable(shell(ev + "PickPanel", ev + "PickPanel", kids, (860, 1200)))


def gift_row():
    slots = [node("item%d" % (s + 1), [160, 160], [-190 + 190 * s, 45], None,
                  [node("icon", [128, 128], [0, 0], [img()]), node("text", [100, 36], [40, -55], [dict(text(28), color=INK)])])
             for s in range(3)]
    # Hung from the list's top edge, but with its pivot at its centre: the slots stand around it.
    row = node("Item", [760, 280], [0, -150], [img("icon/store_item_bg")], slots + [
        node("desc", [140, 90], [-300, 90], [dict(text(28), color=INK)]),
        button("btn", [220, 80], [0, -95], "icon/btn_green", None, [node("text", [200, 60], [0, 0], [text(30)])])])
    row["rect"]["anchorMin"] = [0.5, 1]
    row["rect"]["anchorMax"] = [0.5, 1]
    return row


def gift(ev):
    return readable(shell(ev + "GiftPanel", ev + "GiftPanel", [
        node("TitleText", [700, 70], [0, 560], [text(44)]),
        node("TimeText", [400, 40], [0, 500], [on_colour(text(28))]),
        node("Scroll", [800, 940], [0, -40], [dict(img(None, True), color=[1, 1, 1, 0]), {"type": "Mask"}, {"type": "ScrollRect", "horizontal": False}],
             [top(node("Content", [780, 900], [0, 0], None, [gift_row()]))]),
    ], (860, 1240)))


def rank_row(name):
    slots = [node("item%d" % (j + 1), [64, 64], [150 + 80 * j, 0], [img()], [node("text", [60, 30], [20, -25], [text(22)])])
             for j in range(3)]
    return node(name, [820, 120], [0, -60], [img("icon/rank_item_bg")], [
        node("Icon", [90, 90], [-350, 0], [img("icon/thanksGiving_rank_4")]),
        node("RankText", [80, 50], [-350, 0], [text(32)]),
        node("NameText", [260, 50], [-160, 0], [text(30)]),
        node("CountText", [120, 50], [40, 0], [text(30)]),
        node("Items", [260, 80], [0, 0], None, slots)])


def centred(tree):
    """The ranking's texts centred in their rects, the title on its banner and the label on its button."""
    for c in tree.get("components", []):
        if c.get("type") == "Text":
            c.setdefault("alignment", "MiddleCenter")
    for child in tree.get("children", []):
        centred(child)
    return tree


def readable(tree):
    """Centred texts, in ink on the cream page and cards, white outlined in ink on a button."""
    return shared_readable(centred(tree))


def rank(ev):
    # The podium: first in the middle and raised, second on the left, third on the right.
    podium = [node("Desc%dText" % (k + 1), [220, 40], [[0, -260, 260][k], 430 - (0 if k == 0 else 40)], [text(28)])
              for k in range(3)]
    own = rank_row("self")
    own["rect"]["pos"] = [0, -420]
    own["components"] = [img("icon/rank_item_self")]
    return centred(shell(ev + "RankPanel", ev + "RankPanel", [
        node("TitleText", [700, 70], [0, 590], [text(44)]),
        node("TimeText", [400, 40], [0, 530], [on_colour(text(28))]),
        *podium,
        node("View", [840, 700], [0, 20], [img(None, True), {"type": "Mask"}, {"type": "ScrollRect", "horizontal": False}],
             [top(node("Content", [0, 0], [0, 0], None, [rank_row(ev + "RankItem")]))]),
        own,
        node("Nodes", [800, 600], [0, 40], None, [
            node("NodesDescText", [700, 120], [0, 150], [dict(text(30), color=INK)]),
            node("NodesNameText", [400, 50], [0, 0], [dict(text(34), color=INK)]),
            node("NodesCountText", [200, 50], [0, -80], [dict(text(34), color=INK)])], active=False),
        button("StartBtn", [280, 90], [0, -560], "icon/btn_green", None, [node("BtnText", [260, 70], [0, 0], [text(32)])]),
    ], (900, 1300)))


def store(ev):
    cell = node("Item", [200, 270], [-220, 290], [img("icon/store_item_bg")], [
        node("icon", [128, 128], [0, 30], [img()]),
        node("text", [180, 36], [0, 115], [text(24)]),
        node("desc", [120, 30], [-50, 80], [text(22)]),
        node("tip", [180, 70], [0, -90], [img("icon/btn_gray")], [node("text", [160, 50], [0, 0], [text(26)])], active=False),
        button("btn", [180, 70], [0, -90], "icon/btn_green", None, [node("text", [160, 50], [0, 0], [text(26), DIAMOND_PRICE])])])
    return readable(shell(ev + "StorePanel", ev + "StorePanel", [
        node("TitleText", [700, 70], [0, 620], [text(44)]),
        node("DescText", [700, 50], [0, 560], [on_colour(text(28))]),
        node("TimeText", [300, 40], [0, 510], [text(28)]),
        node("Content", [700, 900], [0, 20], None, [cell]),
        button("DiamondBtn", [260, 90], [-150, -540], "icon/btn_green", None, [node("BtnText", [200, 70], [0, 0], [text(30)])]),
        button("VideoBtn", [260, 90], [150, -540], "icon/btn_jump", None, [node("FreeText", [200, 70], [0, 0], [text(30)])],
               active=False),
    ], (860, 1400)))


def gift_rows(ev):
    a, b = PIECES[ev]
    return {"List": [
        {"Name": 0, "Count": 50, "PriceId": 3, "List": [good(2, 2, a)]},
        {"Name": 0, "Count": 60, "PriceId": 10, "List": [good(COIN[ev], 300), good(2, 3, b)]},
        {"Name": 0, "Count": 70, "PriceId": 14, "List": [good(1, 200), good(0, 100), good(2, 2, b)]},
    ]}


def rank_bands():
    return {"List": [
        {"MaxRanking": 3, "MinRanking": 1, "Reward": [good(1, 100), good(2, 1, 119)]},
        {"MaxRanking": 10, "MinRanking": 4, "Reward": [good(1, 50), good(3, 200)]},
        {"MaxRanking": 50, "MinRanking": 11, "Reward": [good(3, 100)]},
    ]}


def team_rows(ev):
    names = ["Ash", "Birch", "Cedar", "Elm", "Fir", "Holly", "Ivy", "Larch", "Oak", "Pine"]
    base = {"Alice": 910000, "Wizard": 920000, "Easter": 930000}[ev]
    return [{"userid": str(base + k), "nickname": names[k % 10] + str(k // 10 + 1), "stage": str(30 - k // 3),
             "json_userid": k % 5, "json_frame_id": k % 4, "integral": 2400 - k * 40} for k in range(60)]


# Texts and switches of the board guides; the positions are written by the boards, the button
# switches and characters stay as the table has them.
GUIDE_TEXTS = {
    # The start: the HUD button, the exchange track, its preview and its start button.
    178: "Alice's event has begun! Tap here to join in.", 179: "Earn coins on Alice's board and trade them here.",
    180: "Peek at the town decorations you can win!", 181: "Now tap Start to play on Alice's board!",
    202: "The Wizard's event has begun! Tap here to join in.", 203: "Earn coins on the Wizard's board and trade them here.",
    204: "Peek at the town decorations you can win!", 205: "Now tap Start to play on the Wizard's board!",
    212: "The Easter event has begun! Tap here to join in.", 213: "Earn coins on the Easter board and trade them here.",
    214: "Peek at the town decorations you can win!", 215: "Now tap Start to play on the Easter board!",
    182: "Fill these orders to earn coins!", 183: "Climb your team's ranking with the coins of your orders!",
    184: "Spend event energy on producers to get pieces.", 185: "Merge the pieces to reach what the orders ask for.",
    186: "Tap the teapot to make pieces.", 187: "This is a special piece!", 188: "Its details show here.",
    189: "Another special piece!", 190: "Read what it does here.",
    206: "Fill these orders to earn coins!", 207: "Climb your team's ranking with the coins of your orders!",
    208: "Spend event energy on producers to get pieces.", 209: "Merge the pieces to reach what the orders ask for.",
    210: "Drag the brick onto its twin.", 211: "This tool works on the board for you.",
    216: "Fill these orders to earn coins!", 218: "Spend event energy on producers to get pieces.",
    219: "Merge the pieces to reach what the orders ask for.", 220: "Drag the lamb to merge it.",
    221: "Well done! Keep merging.", 222: "This hat makes lambs.", 223: "A bigger hat makes more.",
}
GUIDE_LANGUAGE = 2182  # language row of step 182; each step adds its distance
HOLE_STEPS = {179, 182, 183, 186, 187, 188, 189, 190, 203, 206, 207, 210, 211, 213, 216, 220}
FINGER_STEPS = {178, 180, 181, 186, 202, 204, 205, 210, 212, 214, 215, 220}
# Steps that raise the control they point at over a dim of the whole screen (so no hole's dim
# lies over it twice): the HUD button, the preview, the start.
UP_STEPS = {178, 180, 181, 202, 204, 205, 212, 214, 215}


def guide_rows():
    path = "assets/configs/GuideConfigs.json"
    lines = open(path).read().split("\n")
    for step in GUIDE_TEXTS:
        # One row a line after the opening line; rows are edited in place, keeping the layout.
        line = lines[step + 1]
        tail = "," if line.endswith(",") else ""
        row = json.loads(line.rstrip(","))
        assert row["Index"] == step
        row["IsTalk"] = True
        row["LanguageId"] = GUIDE_LANGUAGE + step - 182
        row["IsBlack"] = step in HOLE_STEPS
        row["IsFinger"] = step in FINGER_STEPS
        row["IsFingerAnimation"] = step in FINGER_STEPS
        row["IsUp"] = step in UP_STEPS
        lines[step + 1] = json.dumps(row, separators=(",", ":")) + tail
    with open(path, "w") as f:
        f.write("\n".join(lines))


LANGUAGE = {561: "Alice's Packs", 560: "Alice's Gifts", 983: "Wizard's Packs", 982: "Wizard's Gifts",
            996: "Easter Packs", 995: "Easter Gifts", 808: "Team Ranking", 842: "Earn 50 points to join a team!",
            984: "Fresh wizard goods every day", 997: "Fresh Easter goods every day"}


def language():
    wanted = dict(LANGUAGE)
    for step, words in GUIDE_TEXTS.items():
        wanted[GUIDE_LANGUAGE + step - 182] = words
    append_language(wanted)


def team_fixture():
    path = "tools/devserver/fixtures/rankings.json"
    tree = json.load(open(path))
    tree["teams"] = {str(RANK_IDS[ev]): team_rows(ev) for ev in EVENTS}
    # The fixture's own layout: one row a line.
    parts = []
    for key in tree:
        if isinstance(tree[key], list):
            rows = ",\n".join("    " + json.dumps(r) for r in tree[key])
            parts.append('  "%s": [\n%s\n  ]' % (key, rows))
        else:
            groups = []
            for team, rows in tree[key].items():
                body = ",\n".join("      " + json.dumps(r) for r in rows)
                groups.append('    "%s": [\n%s\n    ]' % (team, body))
            parts.append('  "%s": {\n%s\n  }' % (key, ",\n".join(groups)))
    with open(path, "w") as f:
        f.write("{\n" + ",\n".join(parts) + "\n}\n")


def main():
    for ev in EVENTS:
        for p in (pick(ev), gift(ev), rank(ev)):
            write("assets/panel/%s.json" % p["name"], p)
        write("assets/configs/%sGiftConfigs.json" % ev, gift_rows(ev))
        write("assets/configs/%sRankConfigs.json" % ev, rank_bands())
    for ev in ("Wizard", "Easter"):
        p = store(ev)
        write("assets/panel/%s.json" % p["name"], p)
    guide_rows()
    language()
    team_fixture()


if __name__ == "__main__":
    main()
