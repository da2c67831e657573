#!/usr/bin/env python3
"""Writes the milestone events' panels, strip pictures, configuration assets, texts and tutorial
rows: the Seabed dive's map and notice, its bubble and its milestones, and the oxygen the orders
give (run from the repository root; the files it writes are committed)."""
import csv
import io
import json

from board_event_panels import node, img, write, append_language
from race_panels import text, left, label, button, close_btn, item, notice_panel, GOLD, DIAMOND, ENERGY, NETWORK

W, H = 1080, 1920
PIECE = 2
MAP_HEIGHT = 10400


def seabed_panel():
    node_item = node("Item", [170, 170], [0, 0], [img("icon/seabed_node")], [node("icon", [100, 100], [0, 0], [img()])],
                     active=False)
    content = node("Content", [W, MAP_HEIGHT], [0, 0], None,
                   [node("Items", [W, MAP_HEIGHT], [0, 0]), node_item,
                    node("Role", [130, 130], [0, 4677], [img("icon/seabed_diver")])])
    progress = node("Progress", [190, 34], [40, 660], [img("icon/bar_bg")],
                    [left(node("Top", [0, 34], [0, 0], [img("icon/bar_fill")])), label("ProgressText", [190, 30], [0, 0], 24),
                     node("Icon", [75, 75], [-150, 0], [img()])])
    kids = [node("Photo", [W, 4000], [0, 0], [img("icon/seabed_photo")]),
            node("Mountain", [W, MAP_HEIGHT], [0, 0], [img("icon/seabed_mountain")]),
            content, node("Effects", [W, H], [0, 0]),
            node("Header", [W, 330], [0, 795], [img("icon/seabed_header")]),
            label("TitleText", [760, 90], [0, 850], 56), label("TimeText", [500, 50], [0, 770], 32), progress,
            button("Btn", [340, 110], [0, -820], "icon/btn_green", "BtnText"), close_btn(470, 860)]
    return node("SeabedPanel", None, None, [{"type": "SeabedPanel"}],
                [node("black", [W, H], [0, 0], [{"type": "Image", "raycastTarget": True, "color": [0, 0, 0, 0.7]}]),
                 node("bg", [W, H], [0, 0], [img("icon/seabed_bg", True)], kids)])


def seabed_bubble():
    return node("SeabedBubble", [90, 90], [0, 0], [img("icon/seabed_bubble")])


# Milestone points, its reward and the small rewards on the way (points, reward); at most as
# many small rewards as the map has places before each milestone (2, 3, 3, 4, 3, 4, 4, 3, 4, 6).
SEABED = [
    (40, item(DIAMOND, 0, 10), [(15, item(GOLD, 0, 30))]),
    (60, item(PIECE, 116, 1), [(20, item(ENERGY, 0, 10)), (20, item(GOLD, 0, 40))]),
    (80, item(DIAMOND, 0, 15), [(25, item(GOLD, 0, 50)), (25, item(ENERGY, 0, 15))]),
    (100, item(PIECE, 110, 1), [(20, item(GOLD, 0, 50)), (20, item(ENERGY, 0, 15)), (20, item(GOLD, 0, 60))]),
    (120, item(NETWORK, 0, 0), [(30, item(ENERGY, 0, 20)), (30, item(GOLD, 0, 80))]),
    (150, item(DIAMOND, 0, 25), [(30, item(GOLD, 0, 80)), (30, item(ENERGY, 0, 20)), (30, item(GOLD, 0, 100))]),
    (180, item(PIECE, 115, 1), [(35, item(ENERGY, 0, 25)), (35, item(GOLD, 0, 100)), (35, item(ENERGY, 0, 25))]),
    (210, item(DIAMOND, 0, 30), [(50, item(GOLD, 0, 120)), (50, item(ENERGY, 0, 30))]),
    (250, item(PIECE, 114, 1), [(50, item(GOLD, 0, 150)), (50, item(ENERGY, 0, 30)), (50, item(GOLD, 0, 150))]),
    (300, item(DIAMOND, 0, 60), [(40, item(GOLD, 0, 150)), (40, item(ENERGY, 0, 30)), (40, item(GOLD, 0, 200)),
                                 (40, item(ENERGY, 0, 40))]),
]


def seabed_configs():
    return {"List": [{"Count": c, "Level": i + 1, "Reward": reward, "List": [{"Count": n, "Reward": r} for n, r in smalls]}
                     for i, (c, reward, smalls) in enumerate(SEABED)]}


def order_oxygen():
    """Each order's oxygen grows with its stars: one for every five, at least one."""
    path = "assets/tables/TaskItemInfoExcelData.csv"
    rows = list(csv.reader(open(path, encoding="utf-8")))
    head = rows[0]
    star, tank = head.index("MissionStar"), head.index("OTank")
    for row in rows[1:]:
        row[tank] = str(max(1, int(row[star]) // 5))
    out = io.StringIO()
    csv.writer(out, lineterminator="\n").writerows(rows)
    with open(path, "w", encoding="utf-8") as f:
        f.write(out.getvalue())


LANGUAGE = {
    366: "Deep Sea Dive", 367: "Hand in orders to fill your oxygen and dive for treasure!",
    428: "You reached the sea floor! Thanks for diving!", 429: "The dive is over. Thanks for diving!",
}
GUIDE_LANGUAGE = 2000  # language row of a tutorial step: this plus the step
GUIDE_TEXTS = {39: "Every order you hand in gives oxygen. Dive down to collect the treasures!",
               40: "Tap here to hand in orders!"}


def guide_rows():
    path = "assets/configs/GuideConfigs.json"
    lines = open(path).read().split("\n")
    for step in GUIDE_TEXTS:
        line = lines[step + 1]
        tail = "," if line.endswith(",") else ""
        row = json.loads(line.rstrip(","))
        assert row["Index"] == step
        row["IsTalk"] = True
        row["LanguageId"] = GUIDE_LANGUAGE + step
        lines[step + 1] = json.dumps(row, separators=(",", ":")) + tail
    with open(path, "w") as f:
        f.write("\n".join(lines))


def language():
    wanted = dict(LANGUAGE)
    for step, words in GUIDE_TEXTS.items():
        wanted[GUIDE_LANGUAGE + step] = words
    append_language(wanted)


def main():
    write("assets/panel/SeabedPanel.json", seabed_panel())
    write("assets/panel/SeabedNoticePanel.json", notice_panel("SeabedNoticePanel", 1, btn=True))
    write("assets/prefab/SeabedBubble.json", seabed_bubble())
    write("assets/configs/SeabedConfigs.json", seabed_configs())
    order_oxygen()
    guide_rows()
    language()


if __name__ == "__main__":
    main()
