#!/usr/bin/env python3
"""Writes the side activities of the collection events (Halloween and the ThanksGiving copies):
the progress tracks, the ranking bands, the pick games' chains and milestones, their panels and
strip cards and the plus-count pops; and the task-track events' pick games (Castle, Fruit):
their chains and panels. Run from the repository root; the files it writes are committed."""
from board_event_panels import TEXT_OUTLINE, node, img, text as plain_text, button, write, append_language
from board_event_shop_panels import rank
from collection_panels import shell, title, btn, OUTLINE

COLLECTION = {
    "Halloween": {"coin": 20, "art": "halloween", "icon": "icon/halloween_icon", "pop": "Shell", "x": 900,
                  "fill": ("#FFC93C", "#F2765D")},
    "ThanksGiving": {"coin": 21, "art": "thanksGiving", "icon": "icon/thanksGiving_icon", "pop": "Shoe", "x": 1030,
                     "fill": ("#F7E6C4", "#B9804A")},
}
TASK = {"Castle": {"art": "castle", "fill": ("#8FD3F4", "#3FA7D6")}, "Fruit": {"art": "fruit", "fill": ("#7ED957", "#3E8E3A")}}
INK = [0.29, 0.2, 0.15, 1]
LANGUAGE = {
    400: "Castle Packs", 726: "Pumpkin Picks", 807: "Harvest Picks",
    760: "Time ran out before the end of the track.", 761: "Pumpkin Race", 762: "Earn points in one day:",
    763: "Merge items above level 3, hand in orders and spend diamonds.", 764: "Every step pays event coins at once.",
    765: "Diamonds spent on bubbles and pieces count too.", 767: "Reach the end of the track before time runs out!",
    768: "A new race starts on the next race day.", 805: "Harvest Race",
    806: "Merge items above level 3, hand in orders and spend diamonds.",
}


def text(size=32, value=""):
    return dict(plain_text(size, value), alignment="MiddleCenter")


def outlined(size=32):
    """White outlined: on the frame's ribbon, a badge or a coloured card."""
    return dict(text(size), outlineColor=TEXT_OUTLINE, outlineWidth=2)


def good(kind, count, item=0):
    return {"Type": kind, "ItemId": item, "Count": count}


# --- configuration

def progress(ev):
    coin = COLLECTION[ev]["coin"]
    return {"List": [{"Count": 20 * (k + 1), "Level": k + 1, "Items": [good(coin, 10 + 5 * k)]} for k in range(6)]}


def rank_bands():
    return {"List": [
        {"MaxRanking": 1, "MinRanking": 1, "Reward": [good(1, 150), good(3, 500)]},
        {"MaxRanking": 3, "MinRanking": 2, "Reward": [good(1, 100), good(3, 300)]},
        {"MaxRanking": 10, "MinRanking": 4, "Reward": [good(1, 50), good(3, 200)]},
        {"MaxRanking": 50, "MinRanking": 11, "Reward": [good(3, 100)]},
    ]}


def pick(ev):
    coin = COLLECTION[ev]["coin"]
    offers = [
        (-1, 10, [good(3, 50)]), (12, 20, [good(1, 30), good(coin, 20)]), (-1, 10, [good(0, 20)]),
        (3, 30, [good(1, 60), good(3, 200), good(coin, 30)]), (-1, 15, [good(coin, 10)]),
        (10, 40, [good(1, 120), good(0, 50), good(coin, 60)]), (-1, 15, [good(3, 80)]), (14, 40, [good(1, 200), good(coin, 80)]),
    ]
    return {"List": [{"PriceId": p, "Count": c, "Items": items} for p, c, items in offers]}


def passes(ev):
    coin = COLLECTION[ev]["coin"]
    return {"List": [{"Count": c, "Level": k + 1, "Items": items} for k, (c, items) in enumerate([
        (20, [good(3, 100)]), (30, [good(coin, 20)]), (40, [good(1, 20), good(0, 20)]), (50, [good(coin, 40)]),
        (60, [good(1, 50), good(3, 300)])])]}


def task_pick():
    offers = [
        (-1, [good(3, 50)]), (3, [good(1, 30), good(0, 20)]), (-1, [good(0, 15)]), (10, [good(1, 80), good(3, 300)]),
        (-1, [good(3, 80)]), (12, [good(1, 120), good(0, 60)]), (-1, [good(1, 5)]), (14, [good(1, 200), good(3, 500)]),
    ]
    return {"List": [{"PriceId": p, "Count": 0, "Items": items} for p, items in offers]}


# --- pictures

def card_svg(fill, w, h, paid):
    top_c, deep = fill
    ribbon = '<rect x="10" y="10" width="%d" height="30" rx="12" fill="#FFC93C" stroke="%s" stroke-width="4"/>' % (
        w - 20, OUTLINE) if paid else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient></defs>'
            '<rect x="9" y="10" width="%d" height="%d" rx="32" fill="#000" fill-opacity="0.18"/>'
            '<rect x="6" y="6" width="%d" height="%d" rx="32" fill="url(#g)"/>'
            '<rect x="24" y="%d" width="%d" height="%d" rx="20" fill="#FFF4DC" fill-opacity="0.85"/>'
            '<ellipse cx="%d" cy="34" rx="%d" ry="10" fill="#FFFFFF" fill-opacity="0.4"/>%s'
            '<rect x="6" y="6" width="%d" height="%d" rx="32" fill="none" stroke="%s" stroke-width="4"/></svg>\n') % (
        w, h, w, h, top_c, deep, w - 15, h - 16, w - 12, h - 12, h // 5, w - 48, h // 2, w // 3, w // 6, ribbon,
        w - 12, h - 12, OUTLINE)


def pictures():
    for ev, cfg in COLLECTION.items():
        paid = ("#C04D8E", "#9B7FD1")
        for k, fill in ((1, cfg["fill"]), (2, (cfg["fill"][1], cfg["fill"][0])), (3, paid)):
            with open("assets/icon/%s_pick_%d.svg" % (cfg["art"], k), "w") as f:
                f.write(card_svg(fill, 560, 300, k == 3))
    for ev, cfg in TASK.items():
        paid = ("#C04D8E", "#9B7FD1")
        for k, fill in ((1, paid), (2, cfg["fill"]), (3, (cfg["fill"][1], cfg["fill"][0]))):
            with open("assets/icon/%s_pick_%d.svg" % (cfg["art"], k), "w") as f:
                f.write(card_svg(fill, 360, 360, k == 1))


# --- panels

def offer(goods_y, size, lock_at):
    goods = []
    for k in range(3):
        goods.append(node("Icon%d" % (k + 1), [128, 128], [0, goods_y], [img()]))
        goods.append(node("Text%d" % (k + 1), [140, 36], [0, goods_y - 30], [dict(text(28), outlineWidth=2)]))
    # The lock marks a card still locked, at `lock_at` on it (the collection cards: the top right).
    return node("Item", list(size), [0, 0], None, [
        node("Bg", list(size), [0, 0], [img()]),
        node("Lock", [56, 56], list(lock_at), [img("icon/lock")], active=False), *goods,
        node("Text4", [160, 40], [-size[0] / 2 + 90, size[1] / 2 - 30], [outlined(26)]),
        button("Btn", [220, 80], [0, -size[1] / 2 + 60], "icon/btn_green", None, [node("BtnText", [200, 60], [0, 0], [text(30)])])])


def collection_pick(ev):
    bar = node("Progress", [600, 100], [0, 470], None, [
        node("Icon", [80, 80], [-255, 0], [img(COLLECTION[ev]["icon"])]),
        node("ProgressBg", [242, 30], [-60, 0], [img("icon/bar_bg")], [
            node("ProgressTop", [0, 30], [-121, 0], [img("icon/bar_fill")])]),
        node("ProgressText", [242, 30], [-60, 0], [text(24)]),
        node("RewardIcon", [84, 84], [160, 0], [img()]),
        node("RewardCountText", [100, 30], [160, -40], [text(24)])])
    bar["children"][1]["children"][0]["rect"]["pivot"] = [0, 0.5]
    # The column shows three offers whole and the top of the fourth, which slides in from below.
    view = node("View", [600, 1180], [0, -120], [dict(img(None, True), color=[1, 1, 1, 0]), {"type": "RectMask"}],
                [node("Content", [600, 1280], [0, 0], None, [offer(45, (560, 300), (230, 120))])])
    bar["rect"]["pos"] = [0, 550]
    return shell(ev + "PickPanel", ev + "PickPanel", [
        title(690), node("TimeText", [400, 40], [0, 635], [text(28)]), bar, view], size=(720, 1500))


def task_pick_panel(ev):
    y = 35 if ev == "Castle" else 50
    content = node("Content", [780, 1180], [0, -60], None, [offer(y, (360, 360), (80, 4))])
    return shell(ev + "PickPanel", ev + "PickPanel", [
        title(700), node("TimeText", [400, 40], [0, 645], [text(28)]), content], size=(860, 1560))


def header(y, width, fit):
    top = node("ProgressTop", [0, 40], [-width / 2, 0], [img("icon/bar_fill")])
    top["rect"]["pivot"] = [0, 0.5]
    return [node("ProgressBg", [width, 40], [-40, y], [img("icon/bar_bg")], [top]),
            node("ProgressText", [width, 40], [-40, y], [text(26)]),
            node("RewardIcon", [fit, fit], [width / 2 + 60, y], [img()]),
            node("RewardText", [120, 34], [width / 2 + 60, y - fit / 2], [dict(text(24), color=INK)])]


def info(ev):
    descs = [node("Desc%dText" % (k + 1), [640, 60], [0, 330 - 70 * k], [text(26)]) for k in range(8)]
    photo = [node("Photo", [60, 60], [0, 330], [img(COLLECTION[ev]["icon"])])] if ev == "Halloween" else []
    return shell(ev + "ProgressInfoPanel", ev + "ProgressInfoPanel", [
        title(440), node("TimeText", [400, 40], [0, 390], [outlined(28)]), *descs, *photo, *header(-250, 460, 128),
        btn(pos=(0, -400))], size=(800, 1000))


def track_row():
    level = outlined(32)
    return node("Item", [600, 200], [0, 0], None, [
        node("bg", [480, 180], [40, 0], [img("icon/rank_item_bg")]),
        node("photo", [80, 80], [-215, 0], [img("icon/castle_update_2")]),
        node("level", [80, 80], [-215, 0], [level]),
        node("icon", [128, 128], [40, 10], [img()]),
        node("count", [140, 36], [40, -70], [dict(text(26), color=INK)]),
        node("complete", [60, 60], [220, 50], [img("icon/piece_tick")], active=False)])


def track(ev):
    fill = node("Top", [28, 0], [0, 0], [img("icon/bar_fill")])
    fill["rect"]["pivot"] = [0.5, 1]
    fill["rect"]["anchorMin"] = [0.5, 1]
    fill["rect"]["anchorMax"] = [0.5, 1]
    # The line runs under the rows' level marks.
    content = node("Content", [624, 1330], [0, 0], None, [
        node("Bottom", [56, 1110], [-215, 10], [img("icon/bar_bg")], [fill]),
        node("Items", [624, 1330], [0, 0], None, [track_row()])])
    # The view clips the track; its own picture is not drawn.
    view = node("View", [680, 858], [0, -60], [img(None, True), {"type": "Mask", "showMaskGraphic": False},
                                              {"type": "ScrollRect", "content": "Content", "horizontal": False}], [content])
    return shell(ev + "ProgressPanel", ev + "ProgressPanel", [
        title(580), node("TimeText", [400, 40], [0, 530], [outlined(28)]), *header(450, 460, 128), view,
        btn(pos=(0, -570))], size=(800, 1300))


def end(ev):
    return shell(ev + "ProgressEndPanel", ev + "ProgressEndPanel", [
        title(347), node("Desc1Text", [640, 80], [0, 200], [text(30)]),
        # The end's second line repeats the first ("The season is over!"): laid out once.
        node("Desc2Text", [640, 80], [0, 100], [text(28)], active=False),
        node("Desc3Text", [640, 160], [0, -40], [text(30)]), btn()], size=(800, 800))


def progress_card(ev):
    cfg = COLLECTION[ev]
    top = node("ProgressTop", [0, 34], [-82, 0], [img("icon/bar_fill")])
    top["rect"]["pivot"] = [0, 0.5]
    return node(ev + "ProgressTaskItem", [170, 130], [cfg["x"], -280], [{"type": ev + "ProgressTaskItem"}], [
        button("Btn", [170, 130], [0, 0], "icon/%s" % ("halloween" if ev == "Halloween" else "thanksGiving")),
        node("Icon", [50, 50], [-50, 20], [img(cfg["icon"])]),
        node("RewardIcon", [80, 80], [30, 20], [img()]),
        node("RewardText", [80, 30], [30, -10], [text(22)]),
        node("ProgressBg", [164, 34], [0, -45], [img("icon/bar_bg")], [top]),
        node("ProgressText", [164, 34], [0, -45], [text(22)]),
        node("TimeText", [200, 30], [0, 88], [text(22)])], active=False)


def rank_card(ev):
    cfg = COLLECTION[ev]
    return node(ev + "RankTaskItem", [130, 130], [cfg["x"], -420], [{"type": ev + "RankTaskItem"}], [
        button("Btn", [130, 130], [0, 0], "icon/btn_rank"),
        node("CountText", [120, 34], [0, -40], [text(26)])], active=False)


def pop(name):
    return node(name, [200, 60], [0, 0], None, [node("text", [200, 60], [0, 0], [dict(text(40), color=[1, 0.95, 0.7, 1])])],
                active=False)


def main():
    for ev in COLLECTION:
        write("assets/configs/%sProgressData.json" % ev, progress(ev))
        write("assets/configs/%sRankData.json" % ev, rank_bands())
        write("assets/configs/%sPickData.json" % ev, pick(ev))
        write("assets/configs/%sPassData.json" % ev, passes(ev))
        for p in (collection_pick(ev), info(ev), track(ev), end(ev), rank(ev)):
            write("assets/panel/%s.json" % p["name"], p)
        write("assets/prefab/%sProgressTaskItem.json" % ev, progress_card(ev))
        write("assets/prefab/%sRankTaskItem.json" % ev, rank_card(ev))
        write("assets/prefab/%s.json" % COLLECTION[ev]["pop"], pop(COLLECTION[ev]["pop"]))
    for ev in TASK:
        write("assets/configs/%sPickData.json" % ev, task_pick())
        p = task_pick_panel(ev)
        write("assets/panel/%s.json" % p["name"], p)
    pictures()
    append_language(LANGUAGE)


if __name__ == "__main__":
    main()
