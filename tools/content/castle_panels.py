#!/usr/bin/env python3
"""Writes the task track's panels, board cards, strip buttons and effects for Castle, the Fruit
copies, the task pool and the reward track, and the track's texts and guide rows (run from the
repository root; the files it writes are committed). The track's rows are the season pass's row,
copied from its panel so the two stay alike."""
import copy
import csv
import io
import json

from board_event_panels import node, img, text as plain_text, button, top, write, edit_guide_rows, outlined

EVENTS = {"Castle": {"title": 399, "extra": 226, "accent": [0.36, 0.45, 0.86, 1]},
          "Fruit": {"title": 425, "extra": 176, "accent": [0.86, 0.38, 0.45, 1]}}


# Dark enough to read on the light star badges that carry the level numbers.
INK = [0.23, 0.16, 0.125, 1]


def text(size=32, value="", wrap=False):
    t = dict(plain_text(size, value), alignment="MiddleCenter")
    if wrap:
        t["wrap"] = True
    return t


def dim(a=0.7):
    return node("black", [1080, 1920], [0, 0], [{"type": "Image", "raycastTarget": True, "color": [0, 0, 0, a]}])


def left(n):
    n["rect"]["pivot"] = [0, 0.5]
    return n


def task_row(ev, name="TaskItem"):
    """One step as a card; the code places its icon at the card's top."""
    bar = node("Bar", [112, 28], [0, -40], [img("icon/bar_bg")], [left(node("Top", [0, 28], [-56, 0], [img("icon/bar_fill")]))])
    return node(name, [200, 250], [0, 0], [img("icon/task_bottom_0"), {"type": ev + "TaskItem"}], [
        node("Icon", [90, 90], [0, 77], [img("icon/gold")]),
        # Two lines fit between the icon and the bar.
        node("DescText", [190, 56], [0, 12], [dict(text(22, wrap=True), color=INK)]),
        bar,
        node("ProgressText", [150, 28], [0, -40], [text(22)]),
        node("RewardText", [110, 32], [0, -76], [dict(text(24), color=INK)]),
        node("Tip", [36, 36], [76, 100], [img("icon/vip_icon_2")], active=False),
        node("Complete", [56, 56], [0, -105], [img("icon/piece_tick")], active=False),
        node("TimeBg", [170, 30], [0, -106], [img("icon/bar_bg")], [node("TimeText", [170, 28], [0, 0], [text(22)])]),
    ])


def done_row(ev):
    return node("CompleteCastleTaskItem", [200, 250], [0, 0], [img("icon/task_bottom_0"), {"type": ev + "TaskItem"}],
                [node("TimeText", [180, 200], [0, 0], [text(24, wrap=True)])], active=False)


def grid(name, children):
    return top(node(name, [660, 10], [0, 0], [{"type": "GridLayoutGroup", "cellSize": [200, 250], "spacing": [16, 12],
                                              "constraint": "FixedColumnCount", "constraintCount": 3,
                                              "childAlignment": "UpperCenter"},
                                             {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], children))


def track_row():
    with open("assets/panel/FeierPassPanel.json") as f:
        tree = json.load(f)

    def find(n):
        if n.get("name") == "Item":
            return n
        for c in n.get("children", []):
            found = find(c)
            if found:
                return found
    row = copy.deepcopy(find(tree))
    row["rect"] = {"size": [640, 200], "pos": [0, -300]}
    for c in row["children"]:
        if c["name"] == "Flower":
            c["components"][0]["sprite"] = "icon/castle_update_2"
            c["rect"] = {"size": [100, 100], "pos": [0, 10]}
        if c["name"] == "LevelText":
            c["rect"] = {"size": [80, 44], "pos": [0, 10]}
            c["components"][0]["color"] = INK
        if c["name"] == "Normal":
            c["rect"]["pos"] = [-190, 0]
        if c["name"] == "Vip":
            c["rect"]["pos"] = [190, 0]
    row["children"].append(node("effect", [240, 180], [190, 0]))
    return row


def main_panel(ev, cfg):
    view = node("View", [680, 868], [0, 70], [dict(img(None, True), color=[1, 1, 1, 0]), {"type": "RectMask"},
                                              {"type": "ScrollRect", "content": "Content", "horizontal": False}],
                [top(node("Content", [660, 3226], [0, 0], None, [
                    top(node("ProgressBottom", [34, 2800], [0, -300], [img("icon/bar_bg")])),
                    top(node("ProgressTop", [20, 0], [0, -300], [img("icon/bar_fill")])),
                    top(node("Items", [660, 10], [0, 0], None, [track_row()])),
                ]))])
    badge = node("Badge", [1000, 120], [0, 640], None, [
        node("LevelBg", [100, 100], [-400, 0], [img("icon/castle_update_2")]),
        node("LevelText", [80, 50], [-400, 0], [dict(text(36), color=INK)]),
        node("ShowProgressBg", [546, 28], [0, -10], [img("icon/bar_bg")],
             [left(node("ShowProgressTop", [0, 28], [-273, 0], [img("icon/bar_fill")]))]),
        node("ProgressText", [300, 36], [0, 30], [dict(text(26), color=INK)]),
        node("Icon", [80, 80], [370, 0], [img("icon/%s_icon" % ev.lower())]),
    ])
    tasks = node("Tasks", [680, 500], [0, -665], [dict(img(None, True), color=[1, 1, 1, 0]), {"type": "RectMask"},
                                                 {"type": "ScrollRect", "content": "TaskContent", "horizontal": False}], [
        grid("TaskContent", [task_row(ev), task_row(ev, "ReguiarItem"), done_row(ev)]),
    ])
    bg = node("bg", [1080, 1920], [0, 0], [img("icon/panel_bg", True)], [
        node("TitleText", [700, 70], [0, 840], [dict(text(48), color=INK)]),
        node("TimeText", [500, 40], [0, 780], [dict(text(28), color=INK)]),
        badge,
        node("Desc1Text", [560, 70], [-150, 540], [dict(text(26, wrap=True), color=INK)]),
        node("Desc3Text", [560, 70], [-150, 540], [dict(text(26, wrap=True), color=INK)], active=False),
        # The button's glow shines from behind it, so its label stays on the green.
        node("effect", [200, 200], [330, 540]),
        button("VipBtn", [220, 90], [330, 540], "icon/btn_green", children=[
            node("VipBg", [60, 60], [-75, 0], [img("icon/vip_icon_1")]),
            node("BtnText", [150, 70], [25, 0], [outlined(text(28))])]),
        view, node("Desc2Text", [600, 40], [0, -392], [dict(text(28), color=INK)]), tasks,
        button("CloseBtn", [90, 90], [470, 860], "icon/btn_close"),
    ])
    return {"name": ev + "Panel", "components": [{"type": ev + "Panel"}], "children": [dim(), bg]}


def shell(name, children, size=(820, 1000)):
    w, h = size
    return {"name": name, "components": [{"type": name}], "children": [
        dim(), node("bg", [w, h], [0, 0], [img("icon/panel_bg")],
                    children + [button("CloseBtn", [90, 90], [w / 2 - 50, h / 2 - 50], "icon/btn_close")])]}


def rows_view(ev, h=520, y=0):
    return node("View", [700, h], [0, y], [dict(img(None, True), color=[1, 1, 1, 0]), {"type": "RectMask"},
                                           {"type": "ScrollRect", "content": "Content", "horizontal": False}],
                [grid("Content", [task_row(ev, "Item")])])


def complete_panel(ev):
    return shell(ev + "CompletePanel", [
        node("TitleText", [640, 70], [0, 430], [text(44)]),
        node("Desc1Text", [700, 50], [0, 360], [text(28, wrap=True)]),
        rows_view(ev, 520, 30),
        node("Desc2Text", [700, 50], [0, -290], [text(26, wrap=True)]),
        button("Btn", [300, 100], [0, -400], "icon/btn_green", children=[node("BtnText", [280, 80], [0, 0], [text(34)])]),
    ])


def refresh_panel(ev):
    return shell(ev + "RefreshPanel", [
        node("TitleText", [640, 70], [0, 430], [text(44)]),
        node("Desc1Text", [700, 50], [0, 360], [text(28, wrap=True)]),
        rows_view(ev, 520, 30),
        node("Desc2Text", [700, 50], [0, -290], [text(26, wrap=True)]),
        button("Btn", [300, 100], [0, -400], "icon/btn_green", children=[node("BtnText", [280, 80], [0, 0], [text(34)])]),
    ])


def start_panel(ev):
    return shell(ev + "StartPanel", [
        node("TitleText", [640, 70], [0, 400], [text(44)]),
        node("TimeText", [500, 40], [0, 330], [text(28)]),
        node("icon", [260, 260], [0, 130], [img("icon/%s_icon" % ev.lower())]),
        node("DescText", [700, 160], [0, -100], [text(30, wrap=True)]),
        button("Btn", [300, 100], [0, -360], "icon/btn_green", children=[node("BtnText", [280, 80], [0, 0], [text(36)])]),
    ], (820, 960))


def success_panel(ev):
    # The light rays shine from behind every text, the title's too.
    return shell(ev + "SuccessPanel", [
        node("Prefab", [300, 300], [0, 140]),
        node("TitleText", [640, 70], [0, 380], [text(44)]),
        node("Icon", [160, 160], [0, 140], [img("icon/%s_icon" % ev.lower())]),
        node("Desc1Text", [700, 50], [0, -60], [text(30, wrap=True)]),
        node("Desc2Text", [700, 50], [0, -130], [text(26, wrap=True)]),
        node("Desc3Text", [700, 50], [0, -200], [text(24, wrap=True)]),
    ], (820, 900))


def reward_panel(ev):
    card = node("Item", [150, 180], [0, 0], [img("icon/reward_cell")], [
        node("icon", [128, 128], [0, 15], [img()]),
        node("text", [150, 36], [0, -70], [text(26)])])
    grid = top(node("Content", [700, 10], [0, 0], [{"type": "GridLayoutGroup", "cellSize": [150, 180], "spacing": [20, 20],
                                                  "constraint": "FixedColumnCount", "constraintCount": 4,
                                                  "childAlignment": "UpperCenter"},
                                                 {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], [card]))
    d = lambda n, y: node(n, [700, 50], [0, y], [text(26, wrap=True)])
    vip = node("Vip", [800, 860], [0, -40], None, [
        d("VipDesc1Text", 300), d("VipDesc2Text", 240), d("VipDesc3Text", 150), d("VipDesc4Text", -40),
        d("VipDesc5Text", -110), d("VipDesc6Text", -170),
        button("Buy1Btn", [260, 90], [0, 60], "icon/btn_green", children=[node("VipBtn1Text", [240, 70], [0, 0], [text(32)])]),
        button("Buy2Btn", [260, 90], [0, -280], "icon/btn_green", children=[node("VipBtn2Text", [240, 70], [0, 0], [text(32)])]),
    ])
    view = node("View", [800, 860], [0, -40], None, [
        node("RewardDescText", [700, 60], [0, 350], [text(28, wrap=True)]),
        node("Scroll", [720, 520], [0, 40], [dict(img(None, True), color=[1, 1, 1, 0]), {"type": "RectMask"},
                                             {"type": "ScrollRect", "content": "Content", "horizontal": False}], [grid]),
        button("ViewCollectBtn", [280, 90], [0, -320], "icon/btn_green", children=[node("RewardBtnText", [260, 70], [0, 0], [text(32)])]),
        button("ViewBuyBtn", [280, 90], [0, -320], "icon/btn_green", children=[node("ViewBuyBtnText", [260, 70], [0, 0], [text(32)])]),
    ], active=False)
    confirm = node("Confirm", [1080, 1920], [0, 0], [{"type": "Image", "raycastTarget": True, "color": [0, 0, 0, 0.6]}], [
        node("ConfirmBg", [700, 520], [0, 0], [img("icon/panel_bg")], [
            node("ConfirmTitleText", [600, 60], [0, 190], [text(40)]),
            node("ConfirmDescText", [620, 160], [0, 40], [text(28, wrap=True)]),
            button("GiveUpBtn", [240, 90], [-140, -170], "icon/btn_green", children=[node("ConfirmBtn1Text", [220, 70], [0, 0], [text(30)])]),
            button("CloseConfirmBtn", [240, 90], [140, -170], "icon/btn_green", children=[node("ConfirmBtn2Text", [220, 70], [0, 0], [text(30)])]),
        ])], active=False)
    tree = shell(ev + "RewardPanel", [node("TitleText", [640, 70], [0, 440], [text(44)]), vip, view], (860, 1040))
    tree["children"].append(confirm)
    return tree


def board_card(ev, merge):
    kids = [node("Icon", [80, 80], [0, 25], [img("icon/castle_task_2" if merge else "icon/gold")]),
            node("ProgressText", [150, 34], [0, -35], [text(26)]),
            node("CompleteTip", [50, 50], [0, -35], [img("icon/piece_tick")], active=False)]
    return {"name": ev + ("MergeItem" if merge else "OtherItem"), "rect": {"size": [160, 130], "pos": [0, 0]},
            "components": [img("icon/task_bottom_0"), {"type": ev + "CheckboarderItem"}], "children": kids}


STRIP_X = {"Castle": 640, "Fruit": 770}


def strip_btn(ev):
    return {"name": ev + "Btn", "rect": {"size": [130, 130], "pos": [STRIP_X[ev], -140]},
            "components": [img("icon/%s_icon" % ev.lower(), True), {"type": "Button"}, {"type": ev + "Btn"}],
            "children": [
                node("CastleBtnText", [200, 30], [0, 72], [text(22)]),
                node("btn", [130, 130], [0, 0], None, [
                    node("img4", [44, 44], [50, 50], [img("icon/red_dot")], [node("CastleBtnCountText", [44, 44], [0, 0], [text(24)])])]),
            ]}


def effect(name, sprite, size, alpha=1.0):
    return {"name": name, "rect": {"size": size},
            "components": [{"type": "Image", "raycastTarget": False, "sprite": sprite, "color": [1, 1, 1, alpha]}]}


def pool():
    rows = [(36, [3, 6, 10]), (36, [2, 5, 8]), (21, [300, 900, 2000]), (21, [200, 600, 1500]),
            (22, [10, 30, 60]), (22, [5, 20, 50]), (23, [50, 150, 300]), (23, [40, 120, 250]), (37, [100])]
    return {"List": [{"Type": t, "List": l} for t, l in rows]}


def track():
    counts = [100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320, 350, 380, 400]
    free = [(3, 0, 200), (1, 0, 5), (0, 0, 10), (3, 0, 400), (1, 0, 5), (0, 0, 20), (3, 0, 600), (1, 0, 10),
            (0, 0, 30), (3, 0, 800), (1, 0, 15), (0, 0, 40), (3, 0, 1000), (1, 0, 20), (0, 0, 50)]
    rows = []
    for i, c in enumerate(counts):
        t, item, n = free[i]
        normal = [{"Type": t, "ItemId": item, "Count": n}]
        vip = [{"Type": 1, "ItemId": 0, "Count": 10 + 5 * i}]
        if i % 3 == 2:
            vip.append({"Type": 3, "ItemId": 0, "Count": 300 + 100 * i})
        rows.append({"Level": i + 1, "Count": c, "Normal": normal, "Vip": vip})
    return {"List": rows}


def write_config(path, tree):
    with open(path, "w") as f:
        f.write('{"List": [\n')
        f.write(",\n".join(" " + json.dumps(r) for r in tree["List"]))
        f.write("\n]}\n")


LANGUAGE = {
    399: "Castle Quest", 425: "Fruit Fair", 311: "Finish daily tasks on the board to earn points and climb the reward track!",
    312: "Finish |A| orders", 313: "Merge 100 times", 316: "Earn |A| coins", 317: "Spend |A| diamonds",
    318: "Spend |A| energy", 319: "Today's new tasks are here!", 320: "Finished steps turn into track points.",
    321: "Well done! These steps are finished:", 322: "Their points fly to the track.", 324: "New tasks in",
    325: "You reached the end of the track!", 720: "VIP rewards on every row", 721: "Task points x1.5 from now on",
    722: "VIP: every task point counts x1.5", 724: "Thank you! VIP is unlocked.", 730: "VIP rewards you reached",
    731: "Unlock VIP to collect these as well.", 732: "Give up the VIP rewards and collect only the free ones?",
    733: "Give up", 89: "Purchase complete",
    9123: "Finish tasks to earn points; points climb this track of rewards.",
    9124: "Unlock VIP for a second reward on every row.",
    9138: "Finish tasks to earn points; points climb this track of rewards.",
    9156: "A new event has started! Tap to see it.",
}
GUIDES = {23: 9123, 24: 9124, 38: 9138, 56: 9156}


def language():
    """Appends the rows the table lacks as one block, leaving every other line as it stands."""
    path = "assets/tables/LanguageExcelData.csv"
    text = open(path, encoding="utf-8").read()
    rows = list(csv.reader(io.StringIO(text)))
    have = {r[0] for r in rows}
    width = len(rows[0])
    out = io.StringIO()
    w = csv.writer(out, lineterminator="\n")
    for key, words in LANGUAGE.items():
        if str(key) not in have:
            w.writerow([key, words] + [""] * (width - 2))
    if not text.endswith("\n"):
        text += "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text + out.getvalue())


def guide_rows():
    def edit(step, row):
        row["IsTalk"] = True
        row["LanguageId"] = GUIDES[step]
        row["TalkPosition"] = [0, -300, 0] if step in (23, 38) else [0, 300, 0]
        row["IsFinger"] = step in (24, 56)
        row["IsUp"] = step in (24, 56)
    edit_guide_rows(GUIDES, edit)


def main():
    for ev, cfg in EVENTS.items():
        main_tree = main_panel(ev, cfg)
        write("assets/panel/%sPanel.json" % ev, main_tree)
        write("assets/panel/%sCompletePanel.json" % ev, complete_panel(ev))
        write("assets/panel/%sRefreshPanel.json" % ev, refresh_panel(ev))
        write("assets/panel/%sStartPanel.json" % ev, start_panel(ev))
        write("assets/panel/%sSuccessPanel.json" % ev, success_panel(ev))
        write("assets/panel/%sRewardPanel.json" % ev, reward_panel(ev))
        write("assets/prefab/%sMergeItem.json" % ev, board_card(ev, True))
        write("assets/prefab/%sOtherItem.json" % ev, board_card(ev, False))
        write("assets/prefab/%sBtn.json" % ev, strip_btn(ev))
    write("assets/prefab/CherryBlossom.json", effect("CherryBlossom", "icon/cherry_blossom", [1080, 1920], 0.35))
    write("assets/prefab/VipGoods.json", effect("VipGoods", "icon/vip_goods", [240, 180], 0.8))
    write_config("assets/configs/CastleConfigs.json", pool())
    write_config("assets/configs/CastleData.json", track())
    language()
    guide_rows()


if __name__ == "__main__":
    main()
