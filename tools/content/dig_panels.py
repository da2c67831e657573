#!/usr/bin/env python3
"""Writes the Garden and Search boards, their start, end, pack and help panels, the tiles, the
hammer, the hit effect and the strip cards (run from the repository root; the files it writes
are committed)."""
import copy
import json

from board_event_panels import TEXT_OUTLINE, node, img, on_colour, text as plain_text, button, write

INK = [0.29, 0.2, 0.15, 1]
EVENTS = {
    "Garden": {"tile": "icon/garden_tile", "tool": "icon/scissors_icon", "frame": "icon/garden_board_bg",
               "help": "GardenHelpPanel", "search": False},
    "Search": {"tile": "icon/search_tile", "tool": "icon/search_icon", "frame": "icon/search_board_bg",
               "help": "SearchInfoPanel", "search": True},
}


def text(size=32, value=""):
    return dict(plain_text(size, value), alignment="MiddleCenter", color=INK)


def label(name, size, pos, font=32, active=True):
    return node(name, size, pos, [text(font)], active=active)


def caption(name, size, pos, font=32):
    """White outlined, for a button and the frame's ribbon."""
    return node(name, size, pos, [dict(plain_text(font), alignment="MiddleCenter", outlineColor=TEXT_OUTLINE, outlineWidth=2)])


def white_on_buttons(tree, on_button=False):
    """Labels on buttons white outlined dark, as everywhere else in the game, where `label`
    gave them the page's ink."""
    button = on_button or any(c.get("type") == "Button" for c in tree.get("components", []))
    for c in tree.get("components", []):
        if button and c.get("type") == "Text" and c.get("color") == INK:
            c.update(on_colour(c))
    for child in tree.get("children", []):
        white_on_buttons(child, button)
    return tree


def backdrop():
    return node("black", [1080, 1920], [0, 0], [{"type": "Image", "raycastTarget": True, "color": [0, 0, 0, 0.6]}])


def panel(name, comp, size, children, sprite="icon/panel_bg"):
    return {"name": name, "rect": {"size": [1080, 1920]}, "components": [{"type": comp}],
            "children": [backdrop(), node("bg", list(size), [0, 0], [img(sprite)], children)]}


def close(size):
    return button("CloseBtn", [90, 90], [size[0] / 2 - 60, size[1] / 2 - 60], "icon/btn_close")


def bubble():
    slots = [node("item%d" % (i + 1), [80, 100], [0, 0], None,
                  [node("icon", [80, 80], [0, 8], [img()]), label("text", [80, 30], [0, -38], 24)])
             for i in range(4)]
    return node("Reward", [340, 104], [0, 0], [img(None, True), {"type": "Button"}],
                [node("bg", [340, 104], [0, 0], [img("icon/reward_bubble_bg")])] + slots, active=False)


def marker():
    return node("ProgressItem", [100, 100], [0, 0], [img("icon/dig_marker", True), {"type": "Button"}],
                [node("img2", [60, 60], [0, 0], [img("icon/dig_marker_open")]),
                 node("img3", [60, 60], [0, 0], [img("icon/dig_marker_done")], active=False)])


def strip_item(search):
    if not search:
        return node("AnimalItem", [120, 184], [0, 0], [img()], active=False)
    return node("AnimalItem", [120, 150], [0, 0], None, [
        node("icon", [86, 86], [0, 10], [img()]),
        # A light tag under the count: its red and blue read on the dark page.
        node("tag", [100, 36], [0, -48], [{"type": "Image", "raycastTarget": False, "color": [1, 0.96, 0.88, 0.9]}]),
        label("text", [120, 36], [0, -48], 28),
        node("complete", [48, 48], [36, -36], [img("icon/piece_tick")], active=False)], active=False)


def board(ev):
    e = EVENTS[ev]
    top = node("ProgressTop", [0, 16], [-840, 0], [img("icon/bar_fill")])
    top["rect"]["pivot"] = [0, 0.5]
    # The track scrolls inside its window, the level number at its left end.
    track = node("Progress", [760, 130], [0, 640], [{"type": "RectMask"}], [
        node("ProgressContent", [1680, 130], [540, 0], None, [
            node("ProgressBottom", [1680, 38], [0, -3], [img("icon/bar_bg")]),
            top,
            node("ItemsContent", [1680, 130], [0, 0], None, [marker()]),
            node("Box", [110, 110], [840, 0], [img("icon/dig_box", True), {"type": "Button"}])]),
        label("DescText", [80, 60], [-340, 0], 36)])
    bottom = node("Bottom", [600, 150], [0, -641], None, [
        node("Icon", [90, 90], [-200, 0], [img(e["tool"])]),
        label("CountText", [140, 60], [-90, 0], 40),
        button("PickBtn", [260, 100], [150, 0], "icon/btn_pick", None, [
            caption("PickText", [240, 40], [0, -20], 24)])])
    floor = node("Bg", [700, 700], [0, 0], [img(e["frame"])], [
        node("BottomLay", [700, 700], [0, 0]), node("Floor", [700, 700], [0, 0]), node("Content", [700, 700], [0, 0])])
    children = [
        label("TitleText", [700, 80], [0, 870], 48), label("TimeText", [500, 50], [0, 800], 30),
        close([1080, 1920]), button("HelpBtn", [90, 90], [-480, 900], "icon/btn_help"),
        track,
        # Search's strip places itself at (122, 257) and bobs down 20; its holder lifts it clear of the floor.
        node("Strip", [600, 200], [-122, 220] if e["search"] else [0, 460], None,
             [node("AnimalContent", [600, 200], [0, 0], None, [strip_item(e["search"])])]),
        floor,
        node("BottomItem", [80, 80], [0, 0], [img("icon/dig_under_tile")], active=False),
        bottom, bubble(),
        node("PrefabParent", [10, 10], [0, 0]), node("EffectParent", [10, 10], [0, 0]),
        node("HammeraParent", [10, 10], [0, 0]), node("TapParent", [10, 10], [0, 0]),
        node("DigEffectParent", [10, 10], [0, 0]),
    ]
    return panel(ev + "Panel", ev + "Panel", [1080, 1920], children, "icon/%s_back_board_bg" % ev.lower())


def start(ev):
    size = [860, 900]
    return panel(ev + "StartPanel", ev + "StartPanel", size, [
        label("TitleText", [700, 80], [0, 360], 48),
        node("Art", [420, 300], [0, 140], [img("icon/%s_start_art" % ev.lower())]),
        label("Desc1Text", [720, 90], [0, -60], 30), label("Desc2Text", [720, 90], [0, -160], 30),
        label("Desc3Text", [720, 160], [0, -70], 30, active=False),
        button("StartBtn", [300, 100], [0, -320], "icon/btn_green", None, [caption("BtnText", [280, 60], [0, 0], 36)]),
        button("HideBtn", [80, 80], [380, 400], "icon/btn_close")])


def end(ev):
    size = [860, 900]
    return panel(ev + "EndPanel", ev + "EndPanel", size, [
        label("TitleText", [700, 80], [0, 360], 48),
        label("Desc1Text", [720, 90], [0, 260], 30),
        node("Box", [220, 220], [0, 90], [img("icon/dig_end_box")]),
        label("Desc2Text", [720, 60], [0, -60], 30),
        node("Icon", [80, 80], [-60, -140], [img("icon/energy")]),
        label("CountText", [160, 70], [60, -140], 40),
        label("Desc3Text", [720, 60], [0, -220], 26),
        button("HideBtn", [300, 100], [0, -330], "icon/btn_green", None, [caption("BtnText", [280, 60], [0, 0], 36)]),
        close(size)])


def pick(ev, countdown=None):
    """Each pack a row on a card of its own: its goods from the left, its price button at the
    right, clear of them; the pack of everything below the three."""
    size = [900, 1300]
    rows = [(300, [-250, -80]), (50, [-320, -170, -20]), (-200, [-345, -210, -75, 60])]
    cards, slots, buys = [], [], []
    k = 0
    for p, (y, xs) in enumerate(rows):
        cards.append(node("Row%d" % (p + 1), [820, 220], [0, y], [img("icon/welfare_row_bg")]))
        for x in xs:
            k += 1
            slots.append(node("icon%d" % k, [110, 110], [x, y + 20], [img()]))
            slots.append(label("text%d" % k, [120, 36], [x, y - 55], 26))
        buys.append(button("Buy%dBtn" % (p + 1), [230, 90], [280, y], "icon/btn_green", None,
                           [caption("Btn%dText" % (p + 1), [210, 50], [0, 0], 32)]))
    buys.append(button("Buy4Btn", [260, 90], [0, -500], "icon/btn_green", None, [caption("BtnText", [240, 50], [0, 0], 32)]))
    # The countdown, white outlined, on the ribbon's coral; the line under the title in ink on
    # the page below it. Without a countdown the line takes the coral.
    timed = countdown if countdown is not None else ev == "Garden"
    children = [label("TitleText", [700, 80], [0, 580], 48),
                label("Dese1Text", [760, 44], [0, 448], 30) if timed else caption("Dese1Text", [560, 44], [0, 503], 30),
                label("Desc2Text", [760, 50], [0, -380], 28)]
    if timed:
        children.append(caption("TimeText", [400, 44], [0, 503], 28))
    return panel(ev + "PickPanel", ev + "PickPanel", size, children + cards + slots + buys + [close(size)])


def help_panel(ev):
    name = EVENTS[ev]["help"]
    size = [860, 1000]
    return panel(name, name, size, [label("TitleText", [700, 80], [0, 420], 48)] +
                 [label("Desc%dText" % i, [740, 150], [0, 300 - 170 * i], 28) for i in range(1, 5)] + [close(size)])


def tile(ev):
    e = EVENTS[ev]
    parts = [{"type": ev + "Item"}]
    if not e["search"]:
        # The sod stands ("stand-a1") and, once dug, plays one pass of "stand-a2" before it goes.
        parts.append({"type": "ClipPlayer", "clips": [
            {"name": "stand-a1", "length": 1.0, "loop": True},
            {"name": "stand-a2", "length": 0.3, "loop": True,
             "events": [{"time": 0.3, "function": "DestoryAnimationFinish"}]}]})
    return node(ev + "Item", [80, 80], [0, 0], parts,
                [node("Icon", [80, 80], [0, 0], [img(e["tile"], True), {"type": "Button"}])])


def dig_effect():
    clip = {"type": "ClipPlayer", "clips": [{"name": "stand-a2", "length": 0.5, "loop": True}]}
    return node("GardenDigEffect", [120, 120], [0, 0],
                [{"type": "Image", "raycastTarget": False, "sprite": "icon/garden_dig_effect"}, clip])


def card(ev, y):
    return node(ev + "TaskItem", [130, 130], [510, y], [img("icon/%s_card" % ev.lower(), True), {"type": "Button"},
                                                       {"type": ev + "TaskItem"}], [
        node("Icon", [90, 90], [0, 10], [img(EVENTS[ev]["tool"])]),
        label("TimeText", [200, 30], [0, 88], 22),
        label("CountText", [60, 36], [0, -80], 26),
        node("Tip", [36, 36], [50, 50], [img("icon/red_dot")], active=False)])


def hammer():
    clip = {"type": "ClipPlayer", "clips": [{"name": "TreasureHammera", "length": 0.5, "events": [
        {"time": 0.3, "function": "Blow"}, {"time": 0.45, "function": "End"}]}]}
    # It lands over the next tile, which must still take its tap.
    picture = dict(img("icon/hammer_icon"), raycastTarget=False)
    return node("TreasureHammera", [120, 120], [0, 0], [picture, clip, {"type": "TreasureHammera"}])


def main():
    for ev in EVENTS:
        write("assets/panel/%sPanel.json" % ev, board(ev))
        write("assets/panel/%sStartPanel.json" % ev, start(ev))
        write("assets/panel/%sEndPanel.json" % ev, end(ev))
        write("assets/panel/%sPickPanel.json" % ev, pick(ev))
        write("assets/panel/%s.json" % EVENTS[ev]["help"], help_panel(ev))
        write("assets/prefab/%sItem.json" % ev, tile(ev))
    write("assets/prefab/GardenTaskItem.json", card("Garden", -280))
    write("assets/prefab/SearchTaskItem.json", card("Search", -420))
    write("assets/prefab/TreasureHammera.json", hammer())
    write("assets/prefab/GardenDigEffect.json", dig_effect())
    write("assets/prefab/IceEffect.json", node("IceEffect", [120, 120], [0, 0],
                                               [{"type": "Image", "raycastTarget": False, "sprite": "icon/effect_ice"}]))


if __name__ == "__main__":
    main()
