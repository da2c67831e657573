#!/usr/bin/env python3
"""Writes the content of the two spot events: the chapter, difference and goods tables, the
pictures of both bundles (SVG in the house style of docs/art.md, under assets/different/ and
assets/seek/) with each bundle's picture index and goods layouts, the play, map, lives, pack and
revive panels, the effect prefabs, their language rows and tutorial steps. Deterministic: run it
again and nothing changes.

Every level it writes passes the checks the panels rely on: 3 to 7 differences inside the picture,
none holding the centre in the first three levels, every good inside its picture and 4 to 9 goods.
"""

import csv
import io
import json
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_triple as t  # noqa: E402  the shared node, label and button helpers

ROOT = t.ROOT
ASSETS = t.ASSETS
OUTLINE = "#3B2A20"
PALETTE = ["#F2765D", "#FFC93C", "#6DBE4B", "#3FA7D6", "#C04D8E", "#9B7FD1", "#B9804A", "#8FD3F4"]
CHAPTERS = [(39101, 5), (39102, 4)]
PICTURE = 614
SEEK_LEVELS = [(714, 538, 4), (1428, 1076, 6), (714, 538, 5), (600, 452, 7), (714, 538, 8), (1428, 1076, 9)]
GOODS = ["cup", "star", "key", "ball", "leaf", "bell", "heart", "drop", "moon"]

ROWS = {
    54: "Done",
    467: "No free pack left for now",
    468: "Special packs",
    519: "Win the chapter before to open this one.",
    520: "Locked",
    522: "Watch",
    523: "Time is up! Watch a video for 60 more seconds?",
    39101: "Sunny Kitchen",
    39102: "Harbour Market",
    39103: "Spot the difference",
    39104: "Find the goods",
    39105: "Two pictures, a few differences: tap each one before the time runs out.",
    39106: "Tap the level to play it. A miss costs ten seconds!",
    39107: "The goods on the lower picture are missing above: find them all.",
}


def reward(level):
    kinds = [{"Type": 3, "ItemId": 0, "Count": 100 + 20 * level}, {"Type": 1, "ItemId": 0, "Count": 5},
             {"Type": 0, "ItemId": 0, "Count": 20}, {"Type": 2, "ItemId": 119, "Count": 1}]
    return [kinds[level % 4]]


def chapters():
    out, n = [], 0
    for c, (row, count) in enumerate(CHAPTERS):
        items = []
        for i in range(count):
            items.append({"Index": i, "LanguangeId": row, "Reward": reward(n)})
            n += 1
        out.append({"Index": c, "LanguangeId": row, "Items": items})
    return {"List": out}


def level_objects(n):
    """The objects of picture n: (kind, x, y, w, h, colour), local units, y up, centre origin."""
    rng = random.Random(1016 * 100 + n)
    objects = []
    for gy in range(4):
        for gx in range(4):
            w, h = rng.randrange(60, 100), rng.randrange(60, 100)
            x = -230 + gx * 153 + rng.randrange(-12, 13)
            y = 230 - gy * 153 + rng.randrange(-12, 13)
            objects.append([rng.choice(["circle", "box", "drop"]), x, y, w, h, rng.choice(PALETTE)])
    count = 3 + n % 5 if n < 7 else 3 + (n * 3) % 5
    picks = rng.sample(range(len(objects)), count)
    return objects, picks, rng


def differences(n):
    objects, picks, _ = level_objects(n)
    areas = []
    for i in picks:
        _, x, y, w, h, _ = objects[i]
        areas.append({"Position": {"x": x, "y": y}, "Rect": {"x": w + 20, "y": h + 20}})
    for a in areas:
        p, r = a["Position"], a["Rect"]
        assert -307 <= p["x"] - r["x"] / 2 and p["x"] + r["x"] / 2 <= 307, a
        if n < 3:
            assert not (abs(p["x"]) <= r["x"] / 2 and abs(p["y"]) <= r["y"] / 2), "an area holds the centre"
    assert 3 <= len(areas) <= 7
    return {"Items": areas}


def shape(kind, x, y, w, h, colour, width, height):
    cx, cy = width / 2 + x, height / 2 - y
    style = 'fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"' % (colour, OUTLINE)
    shadow = 'fill="#000000" fill-opacity="0.18"'
    if kind == "circle":
        r = min(w, h) / 2
        return ('<circle cx="%.0f" cy="%.0f" r="%.0f" %s/>' % (cx + 3, cy + 4, r, shadow) +
                '<circle cx="%.0f" cy="%.0f" r="%.0f" %s/>' % (cx, cy, r, style) +
                '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#FFFFFF" fill-opacity="0.35"/>' % (cx - r / 3, cy - r / 3, r / 4))
    if kind == "box":
        return ('<rect x="%.0f" y="%.0f" width="%d" height="%d" rx="14" %s/>' % (cx - w / 2 + 3, cy - h / 2 + 4, w, h, shadow) +
                '<rect x="%.0f" y="%.0f" width="%d" height="%d" rx="14" %s/>' % (cx - w / 2, cy - h / 2, w, h, style) +
                '<rect x="%.0f" y="%.0f" width="%d" height="%d" rx="6" fill="#FFFFFF" fill-opacity="0.3"/>'
                % (cx - w / 2 + 8, cy - h / 2 + 8, w / 3, h / 5))
    d = "M%.0f %.0f C%.0f %.0f %.0f %.0f %.0f %.0f C%.0f %.0f %.0f %.0f %.0f %.0f Z" % (
        cx, cy - h / 2, cx + w / 2, cy, cx + w / 2, cy + h / 2, cx, cy + h / 2, cx - w / 2, cy + h / 2, cx - w / 2, cy,
        cx, cy - h / 2)
    return '<path d="%s" %s/>' % (d, style)


def scene(objects, width, height, ground):
    body = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (width, height, width, height),
            '<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#FFF4DC"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient></defs>' % ground,
            '<rect x="2" y="2" width="%d" height="%d" rx="32" fill="url(#g)" stroke="%s" stroke-width="4"/>' % (width - 4, height - 4, OUTLINE)]
    body += [shape(*o, width, height) for o in objects]
    body.append("</svg>")
    return "\n".join(body) + "\n"


def different_pictures():
    index = {}
    total = sum(c for _, c in CHAPTERS)
    for n in range(total):
        objects, picks, rng = level_objects(n)
        second = [list(o) for o in objects]
        for k, i in enumerate(picks):
            o = second[i]
            if k % 3 == 0:
                o[5] = PALETTE[(PALETTE.index(o[5]) + 3) % len(PALETTE)]
            elif k % 3 == 1:
                o[0] = {"circle": "box", "box": "drop", "drop": "circle"}[o[0]]
            else:
                o[3], o[4] = int(o[3] * 0.6), int(o[4] * 0.6)
        for k, objs in ((1, objects), (2, second)):
            name = "3_%d_%d" % (n + 1, k)
            t.write_text("different/%s.svg" % name, scene(objs, PICTURE, PICTURE, "#F7E6C4"))
            index[name] = "different/" + name
    t.write_json("bundles/different/pictures.json", index)


def good_svg(kind, colour):
    s = 64
    return scene([["circle" if kind in ("ball", "moon", "bell") else "box" if kind in ("cup", "key") else "drop",
                   0, 0, 44, 44, colour]], s, s, colour).replace('rx="32"', 'rx="20"')


def seek_levels():
    index, rows = {}, []
    for n, (w, h, count) in enumerate(SEEK_LEVELS, start=1):
        rng = random.Random(1018 * 100 + n)
        background = []
        for _ in range(10):
            background.append([rng.choice(["circle", "box"]), rng.randrange(-w // 2 + 80, w // 2 - 80),
                               rng.randrange(-h // 2 + 80, h // 2 - 80), rng.randrange(70, 140), rng.randrange(70, 140),
                               rng.choice(PALETTE[4:])])
        t.write_text("seek/%d.svg" % n, scene(background, w, h, "#EFD9AE"))
        index[str(n)] = "seek/%d" % n
        layout = []
        cols = 3
        for g in range(count):
            gx, gy = g % cols, g // cols
            x = int(-w / 2 + (gx + 0.5) * w / cols) + rng.randrange(-20, 21)
            y = int(h / 2 - (gy + 0.5) * h / 3) + rng.randrange(-20, 21)
            assert abs(x) < w / 2 - 32 and abs(y) < h / 2 - 32
            layout.append(t.node(str(g), (64, 64), (x, y)))
            name = "%d_%d" % (n, g + 1)
            t.write_text("seek/%s.svg" % name, good_svg(GOODS[g % len(GOODS)], PALETTE[g % 4]))
            index[name] = "seek/" + name
        t.write_json("bundles/seek/%d.json" % n, t.node(str(n), (w, h), None, [], layout))
        rows.append({"Count": count, "Level": n, "Items": reward(n + 1)})
    t.write_json("bundles/seek/pictures.json", index)
    assert all(4 <= r["Count"] <= 9 for r in rows)
    return {"List": rows}


# --- panels

INK = [0.29, 0.2, 0.15, 1]
CLEAR = [1, 1, 1, 0]


def ink(name, size, pos, font=36):
    """A label in ink, for the light cards and backgrounds of these panels."""
    return t.node(name, size, pos, [dict(t.text(font), color=INK)])


def touch(name, size, pos):
    """An invisible touch target."""
    return t.node(name, size, pos, [t.image(None, True, CLEAR), {"type": "Button"}])

def life_bar(prefix):
    return t.node("top", (1080, 120), (0, 740), [], [
        t.node("LifeIcon", (70, 70), (-440, 0), [t.image("icon/different_life")], scale=(0.62, 0.62, 0.62)),
        ink("LifeText", (80, 60), (-380, 0), 40),
        t.node("LifeTimeBg", (170, 50), (-260, 0), [t.image("icon/bar_bg")], [t.label(prefix, (170, 50), (0, 0), 28)]),
        t.node("LifeAdd", (40, 40), (-410, -30), [t.image("icon/add")]),
        touch("LifeBtn", (300, 90), (-330, 0)),
    ])


def picture(k, y, size):
    return t.node("Pic%d" % k, size, (0, y), [t.image("icon/different_frame"), {"type": "RectMask"}], [
        t.node("Icon%d" % k, size, (0, 0), [t.image(None, True)], [
            t.node("Parent", size, (0, 0), []),
            t.node("Right", size, (0, 0), []),
            t.node("Error", size, (0, 0), []),
            t.node("Tip", (10, 10), (0, 0), []),
        ]),
    ])


def play_panel(name, upper, lower, size):
    top = life_bar("TimeText")
    top["children"] += [ink("PointText", (300, 60), (0, 0), 44),
                        t.node("Clock", (60, 60), (190, 0), [t.image("icon/different_clock")]),
                        ink("DownTimeText", (160, 60), (290, 0), 44),
                        t.button("QuitBtn", (90, 90), (440, 0), "icon/btn_close")]
    items = t.node("Item", (100, 34), (0, 0), [t.image("icon/progress_icon_2")], active=False)
    bottom = t.node("bottom", (1080, 200), (0, -830), [], [
        t.node("progress", (520, 50), (-150, 0), [t.image("icon/bar_bg")], [
            t.node("IconContent", (502, 34), (0, 0), [], [items]),
            t.node("BoardContent", (502, 34), (0, 0), []),
            t.node("BoardItem", (6, 34), (0, 0), [t.image("icon/progress_divider")], active=False),
        ]),
        t.button("help", (150, 150), (330, 0), "icon/slot_bg", [
            t.node("HelpIcon", (140, 140), (0, 0), [t.image("icon/different_help")], scale=(0.5, 0.5, 0.5)),
            ink("HelpText", (90, 50), (40, -45), 34),  # on the light slot
            t.node("HelpAdd", (44, 44), (50, 50), [t.image("icon/add")]),
        ]),
    ])
    return t.node(name, (1080, 1920), None, [{"type": "DifferentPanel"}], [
        t.backdrop(),
        t.node("bg", (1080, 1920), (0, 0), [t.image("icon/different_board_bg", True)], [
            top,
            t.node("Frame", (size[0], 1300), (0, -40), [], [picture(1, upper, size), picture(2, lower, size)]),
            t.node("OtherEffectParent", (1080, 1920), (0, 0), []),
            t.node("EffectParent", (1080, 1920), (0, 0), []),
            t.node("TextParent", (1080, 1920), (0, 0), []),
            t.node("RightItem", (80, 80), (0, 0), [t.image("icon/different_right")], active=False),
            bottom,
        ]),
        t.node("Warn", (1080, 1920), (0, 0), [t.image("icon/different_warn")], active=False),
    ])


def map_panel(name):
    # A wide card drawn for its shape: the square slot stretched to a row smeared its rim.
    row = t.node("Item", (1000, 280), (0, 0), [t.image("icon/fortune_pack_bg")], [
        t.node("Icon", (348, 264), (-300, 0), [t.image(None)], active=False),
        ink("PointText", (200, 70), (0, 80), 48),
        ink("Desc2Text", (300, 50), (0, 10), 30),
        t.node("RewardIcon", (50, 50), (230, 60), [t.image("icon/coin")]),
        ink("RewradCountText", (100, 40), (300, 60), 30),
        t.button("RewardBtn", (200, 80), (260, -60), "icon/btn_green", [t.label("RewardBtnText", (200, 80), (0, 0), 32)]),
        t.node("RewardComplete", (70, 70), (260, -60), [t.image("icon/piece_tick")]),
        t.node("Complete", (200, 60), (0, -60), [], [ink("CompleteText", (200, 60), (0, 0), 34)]),
        touch("Btn", (560, 270), (-160, 0)),
        # A locked row greyed lightly enough that its ink still reads through, in the card's shape.
        t.node("Mask", (1000, 280), (0, 0), [t.image("icon/fortune_pack_bg", False, [0.1, 0.08, 0.06, 0.2])]),
    ], active=False)
    return t.node(name, (1080, 1920), None, [{"type": "DifferentMapPanel"}], [
        t.backdrop(),
        t.node("bg", (1080, 1920), (0, 0), [t.image("icon/different_map_bg", True)], [
            t.node("Subsection", (1080, 1500), (0, -120), [{"type": "Mask"}], [
                t.node("Content", (1080, 1500), (0, 750), []),
                row,
            ]),
            life_bar("TimeText"),
            ink("TitleText", (600, 80), (0, 640), 56),
            t.button("CloseBtn", (90, 90), (440, 640), "icon/btn_close"),
        ]),
    ])


def prefab(name, size, sprite):
    return t.node(name, size, None, [t.image(sprite)])


def language():
    """Rewrites only this content's rows of the language table, line by line, and adds the new ones."""
    path = os.path.join(ASSETS, "tables", "LanguageExcelData.csv")
    with open(path, newline="") as f:
        lines = f.read().split("\n")
    width = len(lines[0].split(",")) - 2

    def line(rid):
        out = io.StringIO()
        csv.writer(out, lineterminator="").writerow([str(rid), ROWS[rid]] + [""] * width)
        return out.getvalue()

    seen = set()
    for i, text in enumerate(lines):
        head = text.split(",", 1)[0]
        if head.isdigit() and int(head) in ROWS:
            lines[i] = line(int(head))
            seen.add(int(head))
    while lines and lines[-1] == "":
        lines.pop()
    lines += [line(rid) for rid in sorted(set(ROWS) - seen)]
    t.write_text("tables/LanguageExcelData.csv", "\n".join(lines) + "\n")


def guides():
    path = os.path.join(ASSETS, "configs", "GuideConfigs.json")
    with open(path) as f:
        original = f.read()
    data = json.loads(original)
    steps = {66: (39105, False), 67: (39106, True), 68: (0, True), 85: (39107, True), 86: (0, True)}
    for step, (row, finger) in steps.items():
        g = data["List"][step]
        g["IsTalk"] = row != 0
        g["LanguageId"] = row
        g["TalkPosition"] = [0, -500, 0] if row else [0, 0, 0]
        g["IsFinger"] = finger
    # The asset keeps one step a line.
    text = '{"List": [\n' + ",\n".join(json.dumps(g, separators=(",", ":")) for g in data["List"]) + "\n]}\n"
    t.write_text("configs/GuideConfigs.json", text)


def svg(width, height, body, view=None):
    vw, vh = view or (width, height)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (width, height, vw, vh) +
            body + "\n</svg>\n")


def stroke(extra=""):
    return 'stroke="%s" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"%s' % (OUTLINE, extra)


def icons():
    """The pictures of the play panel, in the 128 grid unless they fill a frame."""
    shadow = 'fill="#000000" fill-opacity="0.18"'
    pictures = {
        "different_life": svg(70, 70, '<path d="M67 112 C20 80 12 58 22 40 C32 22 56 24 64 42 C72 24 96 22 106 40 C116 58 108 80 61 112 Z" '
                              'fill="#F2765D" %s/><circle cx="42" cy="46" r="8" fill="#FFFFFF" fill-opacity="0.5"/>' % stroke(), (128, 128)),
        "different_help": svg(140, 140, '<circle cx="57" cy="59" r="36" %s/><circle cx="54" cy="55" r="36" fill="#8FD3F4" %s/>'
                              '<path d="M80 82 L110 112" %s stroke-width="14"/><path d="M80 82 L110 112" stroke="#B9804A" stroke-width="8" '
                              'stroke-linecap="round"/><circle cx="42" cy="43" r="10" fill="#FFFFFF" fill-opacity="0.6"/>'
                              % (shadow, stroke(), 'stroke="%s"' % OUTLINE), (128, 128)),
        "different_clock": svg(60, 60, '<circle cx="64" cy="66" r="48" fill="#FFF4DC" %s/><path d="M64 66 L64 38 M64 66 L84 76" '
                               'fill="none" %s/>' % (stroke(), stroke()), (128, 128)),
        "different_right": svg(80, 80, '<rect x="8" y="8" width="112" height="112" rx="56" fill="none" stroke="#3E8E3A" stroke-width="10"/>'
                               '<rect x="8" y="8" width="112" height="112" rx="56" fill="none" stroke="#6DBE4B" stroke-width="5"/>', (128, 128)),
        "different_wrong": svg(120, 120, '<path d="M36 36 L92 92 M92 36 L36 92" stroke="%s" stroke-width="22" stroke-linecap="round"/>'
                               '<path d="M36 36 L92 92 M92 36 L36 92" stroke="#E53935" stroke-width="14" stroke-linecap="round"/>'
                               % OUTLINE, (128, 128)),
        "different_circle": svg(140, 140, '<circle cx="64" cy="64" r="54" fill="#FFC93C" fill-opacity="0.25" stroke="#FFC93C" '
                                'stroke-width="8"/><circle cx="64" cy="64" r="58" fill="none" %s/>' % stroke(), (128, 128)),
        "different_trail": svg(80, 80, '<path d="M64 14 L76 52 L114 64 L76 76 L64 114 L52 76 L14 64 L52 52 Z" fill="#FFC93C" %s/>'
                               % stroke(), (128, 128)),
        "different_touch": svg(120, 120, '<circle cx="64" cy="64" r="40" fill="none" stroke="#FFF4DC" stroke-width="10"/>'
                               '<circle cx="64" cy="64" r="52" fill="none" stroke="#FFC93C" stroke-width="4"/>', (128, 128)),
        "different_frame": svg(614, 614, '<rect x="3" y="3" width="608" height="608" rx="32" fill="#F7E6C4" %s/>' % stroke()),
        "different_warn": svg(1080, 1920, '<rect x="20" y="20" width="1040" height="1880" rx="60" fill="none" stroke="#E53935" '
                              'stroke-width="40" stroke-opacity="0.6"/>'),
    }
    for name, colour in (("different_board_bg", "#8FD3F4"), ("different_map_bg", "#6DBE4B")):
        pictures[name] = svg(1080, 1920, '<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" '
                             'stop-color="#FFF4DC"/><stop offset="1" stop-color="%s"/></linearGradient></defs>'
                             '<rect width="1080" height="1920" fill="url(#g)"/>' % colour)
    for name, text in pictures.items():
        t.write_text("icon/%s.svg" % name, text)


def main():
    t.write_json("configs/DifferentConfig.json", chapters())
    t.write_json("configs/DifferentEventConfig.json", {"List": [differences(n) for n in range(sum(c for _, c in CHAPTERS))]})
    different_pictures()
    t.write_json("configs/SeekGoodsData.json", seek_levels())
    for stale in ("bundles/different/placeholder.json", "bundles/seek/placeholder.json"):
        if os.path.exists(os.path.join(ASSETS, stale)):
            os.remove(os.path.join(ASSETS, stale))
    t.write_json("panel/DifferentPanel.json", play_panel("DifferentPanel", 326, -308, (614, 614)))
    t.write_json("panel/SeekGoodsPanel.json", play_panel("SeekGoodsPanel", 242, -310, (714, 538)))
    t.write_json("panel/DifferentMapPanel.json", map_panel("DifferentMapPanel"))
    t.write_json("panel/SeekGoodsMapPanel.json", map_panel("SeekGoodsMapPanel"))
    t.write_json("panel/DifferentLifePanel.json", t.life_panel("DifferentLifePanel", "icon/different_life"))
    t.write_json("panel/SeekGoodsLifePanel.json", t.life_panel("SeekGoodsLifePanel", "icon/different_life"))
    t.write_json("panel/DifferentPackPanel.json", t.pack_panel("DifferentPackPanel", "icon/different_help", "icon/different_life"))
    t.write_json("panel/DifferentRevivePanel.json", t.finish_panel("DifferentRevivePanel"))
    t.write_json("prefab/DifferentTrailingEffect.json", prefab("DifferentTrailingEffect", (80, 80), "icon/different_trail"))
    t.write_json("prefab/DifferentCirEffect.json", prefab("DifferentCirEffect", (140, 140), "icon/different_circle"))
    t.write_json("prefab/DifferentResult.json", prefab("DifferentResult", (120, 120), "icon/different_wrong"))
    t.write_json("prefab/SeekTouchEffect.json", prefab("SeekTouchEffect", (120, 120), "icon/different_touch"))
    icons()
    language()
    guides()


if __name__ == "__main__":
    main()
