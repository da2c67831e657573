#!/usr/bin/env python3
"""Writes the hidden-object scenes (the story's 6001 and the Find event's 7001 and 7002), the scene's
play panel and its effects, the Find event's level panel and level table, the tutorial hand, the
guide rows 32 to 37 and the texts they name (run from the repository root; the files it writes are
committed)."""
import csv
import io
import json
import math

from board_event_panels import TEXT_OUTLINE, node, img, text, button, write

# Object kinds: (name word, outline points around the object's centre, in world units).
STAR = [[0, 1.2], [0.35, 0.4], [1.2, 0.35], [0.5, -0.2], [0.75, -1.1], [0, -0.55], [-0.75, -1.1], [-0.5, -0.2],
        [-1.2, 0.35], [-0.35, 0.4]]  # concave, ten points
ELL = [[-1, -1], [1, -1], [1, 0.3], [0.3, 0.3], [0.3, 1], [-1, 1]]  # concave, an L holding its centre
BOX = [[-0.9, -0.9], [0.9, -0.9], [0.9, 0.9], [-0.9, 0.9]]
HEX = [[math.cos(a * math.pi / 3) * 1.0, math.sin(a * math.pi / 3) * 1.0] for a in range(6)]
SHAPES = [STAR, ELL, BOX, HEX]

# (language row, words) of every object; the card shows the text when the flag is 1.
OBJECTS = {
    6001: ["umbrella", "lantern", "teapot", "key", "boot", "clock", "kite", "bell"],
    7001: ["apple", "anchor", "book", "candle", "crown", "drum", "feather", "fish", "flower", "guitar", "hat",
           "leaf", "mug", "shell", "spoon"],
    7002: ["acorn", "basket", "bottle", "brush", "cactus", "carrot", "chair", "cherry", "compass", "cup", "glove",
           "hammer", "ladder", "mask", "pear", "scarf"],
}
FOCUS = {6001: [-23.16, -22.03], 7001: [-12, -14], 7002: [-12, -14]}
ROW_BASE = 9400
LANGUAGE = {406: "Find", 407: "Find the hidden objects in the picture to climb the levels and win rewards.",
            9332: "Find the objects on the strip; the bar fills as you go.",
            9333: "Tap the object to find it.",
            9334: "The magnifier points at the next object.",
            9335: "Spread two fingers to zoom in.",
            9336: "Pinch to zoom out and see the whole picture.",
            9337: "Well done! Keep looking."}


def rows():
    """Each object's language row, one per object of every scene, in scene order."""
    out = {}
    for scene_id in sorted(OBJECTS):
        for word in OBJECTS[scene_id]:
            out[(scene_id, word)] = ROW_BASE + 1 + len(out)
    return out


def scene(scene_id):
    items = []
    names = []
    focus = FOCUS[scene_id]
    count = len(OBJECTS[scene_id])
    for i, word in enumerate(OBJECTS[scene_id]):
        column, line = i % 4, i // 4
        x = round(focus[0] - 4.5 + column * 3.0, 2)
        y = round(focus[1] + 6 - line * 3.2, 2)
        flag = "1" if i % 3 == 1 else "0"
        name = "%d_%s_%s" % (rows()[(scene_id, word)], flag, word)
        names.append(name)
        shape = SHAPES[i % len(SHAPES)]
        children = []
        if scene_id == 6001:
            children.append(node("outline", None, None, [{"type": "WorldImage", "sprite": "icon/seek_outline", "size": [3, 3]}],
                                 active=False))
        item = {"name": name, "rect": {"pos": [x, y]},
                "components": [{"type": "WorldImage", "sprite": "icon/seek_" + word, "size": [2.4, 2.4]},
                               {"type": "Collider2D", "shape": 1, "points": shape}]}
        if children:
            item["children"] = children
        items.append(item)
    # The clock's own sprite is the countdown's small clock: its card gets a full-size one.
    change = ({"ChangeIndex": [0, 5], "ChangeSprite": ["icon/seek_umbrella_card", "icon/seek_clock_card"]}
              if scene_id == 6001 else {})
    mgr = dict({"type": "SeekItemMgr", "Shifting": 1, "FocusPosition": focus, "List": names}, **change)
    assert count == len(names)
    return {"name": "Seek%d" % scene_id, "components": [mgr], "children": items}


def seek_panel():
    card = node("Item", [150, 168], [0, -1], None, [
        node("text", [150, 110], [0, 0], [text(28)]),
        node("icon", [120, 100], [0, 6], [img("icon/seek_card_icon")]),
        node("complete", [48, 48], [40, -50], [img("icon/piece_tick")], active=False),
    ], active=False)
    templates = node("templates", [0, 0], [0, 0], None, [
        node("ProgressIconItem", [82, 34], [0, 0], [img("icon/progress_icon_2")], active=False),
        node("ProgressBoardItem", [4, 34], [0, 0], [img("icon/progress_divider")], active=False),
        card,
        node("LineItem", [4, 140], [0, 0], [img("icon/seek_line")], active=False),
    ], active=False)
    # The cards stop short of the magnifier and close buttons at the strip's right end.
    move = node("MoveContent", [750, 168], [0, 0], None,
                [node("LineContent", [750, 168], [0, 0]), node("Content", [750, 168], [0, 0])])
    view = node("View", [750, 168], [-155, -40], [img(None, True), {"type": "RectMask"},
                                                {"type": "ScrollRect", "content": "MoveContent", "vertical": False}],
                [move])
    view["components"][0]["color"] = [1, 1, 1, 0]
    left = lambda n: dict(n, rect=dict(n["rect"], pivot=[0, 0.5]))
    progress = node("progress", [658, 34], [-60, 110], [img("icon/bar_bg")], [
        left(node("ProgressIconContent", [658, 34], [0, 0])),
        node("ProgressBoardContent", [658, 34], [0, 0])])
    # The magnifier is the button's child, so its counts read as on the button, not beside it.
    help_btn = button("help", [130, 130], [304, -89], None, children=[
        node("Icon", [130, 130], [0, 0], [dict(img("icon/seek_magnifier"), raycastTarget=False)]),
        node("FreeTip", [80, 36], [40, 50], [img("icon/seek_free")], [node("FreeText", [80, 32], [0, 0], [text(22, "Free")])]),
        node("SeekBtnText", [80, 36], [40, -50], [text(28)]),
        node("HelpAddTip", [40, 40], [50, 50], [img("icon/seek_add")], active=False),
    ])
    help_btn["components"][0]["color"] = [1, 1, 1, 0]  # a clear tap area
    # A strip without a title: the frame without a ribbon.
    bottom = node("bottom", [1080, 320], [0, -800], [img("icon/panel_plain")], [
        progress,
        view,
        node("img3", [190, 50], [300, 110], [img("icon/bar_bg")]),
        node("img4", [44, 44], [225, 110], [img("icon/seek_clock")]),
        node("TimeText", [160, 44], [320, 110], [text(28)]),
        button("close", [110, 110], [454, -89], "icon/btn_close"),
        help_btn,
        templates,
    ])
    bg = node("bg", [1080, 1920], [0, 0], None, [
        node("EffectParent", [0, 0], [0, 0]),
        node("OtherEffectParent", [0, 0], [0, 0]),
        # The zoom hint stands where the player pinches: it must not catch the fingers.
        node("HandGraphic", [200, 200], [0, 0], [dict(img("icon/guide_finger"), raycastTarget=False)], active=False),
        bottom,
        node("PrefabParent", [0, 0], [0, 0]),
    ])
    return node("SeekPanel", None, None, [{"type": "SeekPanel"}], [bg])


def find_panel():
    icons = [node("icon%d" % (j + 1), [100, 100], [-42 + j * 97, 4], [img("icon/coin")]) for j in range(3)]
    card = node("Item", [640, 160], [0, 0], None, [
        node("bg", [640, 160], [0, 0], [img("icon/task_bottom_0")]),
        node("photo", [120, 120], [-240, 0], [img("icon/find_photo_locked")]),
        node("arrow", [40, 40], [-300, 60], [img("icon/find_arrow")]),
        # The level is the print's caption, in ink on its white rim.
        node("level", [90, 30], [-240, -38], [dict(text(28), alignment="MiddleCenter", color=[0.29, 0.2, 0.15, 1])]),
    ] + icons + [
        node("complete", [70, 70], [250, 0], [img("icon/piece_tick")], active=False),
        button("btn", [150, 64], [250, 0], "icon/btn_green", children=[node("text", [130, 50], [0, 0], [text(28)])],
               active=False),
    ], active=False)
    content = node("Content", [660, 900], [0, 0], [{"type": "VerticalLayoutGroup", "spacing": 10,
                                                     "childAlignment": "UpperCenter"}])
    content["rect"].update(anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1])
    scroll = node("Scroll", [680, 860], [20, -60], [dict(img(None, True), color=[1, 1, 1, 0]), {"type": "RectMask"},
                                                  {"type": "ScrollRect", "content": "Content", "horizontal": False}],
                  [content])
    top = node("Top", [0, 30], [-135, 0], [img("icon/bar_fill")])
    top["rect"]["pivot"] = [0, 0.5]
    fill = node("ContentTop", [28, 0], [0, 423], [img("icon/bar_fill")])
    fill["rect"]["pivot"] = [0.5, 1]
    bg = node("bg", [900, 1500], [0, 0], [img("icon/panel_bg")], [
        # The title on the frame's ribbon, the line under it below the ribbon.
        node("TitleText", [600, 70], [0, 651], [text(48)]),
        node("DescText", [760, 90], [0, 525], [dict(text(26), wrap=True)]),
        node("TimeBg", [300, 50], [0, 462], [img("icon/bar_bg")]),
        node("TimeText", [280, 44], [0, 462], [text(28)]),
        node("LevelText", [80, 60], [-200, 400], [text(40)]),
        node("bar", [270, 30], [40, 400], [img("icon/bar_bg")], [top]),
        node("ProgressText", [200, 40], [40, 400], [text(26)]),
        node("track", [28, 846], [-390, -60], [img("icon/bar_bg")], [fill]),
        scroll,
        card,
        node("OverText", [600, 60], [0, -650], [text(34)], active=False),
        button("Btn", [280, 96], [0, -650], "icon/btn_green", children=[node("BtnText", [240, 70], [0, 0], [text(36)])]),
        button("CloseBtn", [90, 90], [400, 700], "icon/btn_close"),
    ])
    return node("FindPanel", None, None, [{"type": "FindPanel"}],
                [node("black", None, None, [dict(img(None, True), color=[0, 0, 0, 0.7])]), bg])


def effect(name, sprite, size):
    return node(name, size, [0, 0], [img(sprite)])


def level_table():
    # (type, item, count): gold 3, energy 0, magnifier 8, diamond 1.
    rewards = [[[3, 0, 20]], [[3, 0, 40], [0, 0, 10]], [[3, 0, 60], [8, 0, 1]], [[3, 0, 80], [0, 0, 20], [1, 0, 5]],
               [[3, 0, 120], [8, 0, 2], [1, 0, 10]]]
    return {"List": [{"Count": count, "Level": 0, "Items": [{"Type": t, "ItemId": i, "Count": c} for t, i, c in items]}
                     for count, items in zip([2, 3, 3, 3, 3], rewards)]}


def hand():
    return {"name": "SeekHand", "animations": [{"name": "放", "duration": 1.2}, {"name": "缩", "duration": 1.2}],
            "slots": [], "skins": [{"name": "default", "attachments": {}}]}


def language():
    path = "assets/tables/LanguageExcelData.csv"
    body = open(path, encoding="utf-8").read()
    table = list(csv.reader(io.StringIO(body)))
    have = {r[0] for r in table}
    width = len(table[0])
    out = io.StringIO()
    w = csv.writer(out, lineterminator="\n")
    wanted = dict(LANGUAGE)
    for (scene_id, word), key in rows().items():
        wanted[key] = word.capitalize()
    for key, words_ in sorted(wanted.items()):
        if str(key) not in have:
            w.writerow([key, words_] + [""] * (width - 2))
    if not body.endswith("\n"):
        body += "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(body + out.getvalue())


def guide_rows():
    """Rows 32 to 37, one line each, leaving every other line as it stands."""
    path = "assets/configs/GuideConfigs.json"
    lines = open(path).read().split("\n")
    for step in range(32, 38):
        line = lines[step + 1]
        tail = "," if line.endswith(",") else ""
        row = json.loads(line.rstrip(","))
        assert row["Index"] == step
        row["IsTalk"] = True
        row["LanguageId"] = 9300 + step
        row["TalkPosition"] = [0, 300, 0]
        row["IsArrow"] = step in (32, 33, 34)
        row["ArrowAngle"] = [0, 0, 180]
        row["IsButton"] = step in (32, 37)
        lines[step + 1] = json.dumps(row, separators=(",", ":"), ensure_ascii=False) + tail
    with open(path, "w") as f:
        f.write("\n".join(lines))


def main():
    for scene_id in OBJECTS:
        write("assets/seek/%d.json" % scene_id, scene(scene_id))
    write("assets/panel/SeekPanel.json", seek_panel())
    write("assets/panel/FindPanel.json", find_panel())
    write("assets/prefab/SeekTrailingEffect.json", effect("SeekTrailingEffect", "icon/seek_trail", [80, 80]))
    write("assets/prefab/SeekCirEffect.json", effect("SeekCirEffect", "icon/seek_circle", [220, 220]))
    write("assets/prefab/SeekTouchEffect.json", effect("SeekTouchEffect", "icon/seek_touch", [90, 90]))
    write("assets/configs/FindData.json", level_table())
    write("assets/skeleton/SeekHand.json", hand())
    language()
    guide_rows()


if __name__ == "__main__":
    main()
