#!/usr/bin/env python3
"""Writes the collection events' content for Halloween and the ThanksGiving copies: the
decoration tracks, the decorations' icons and park skins, the milestone items' icons, the main
panel, the small panels, the strip cards and the intro plots (run from the repository root; the
files it writes are committed)."""
import json
import os

from board_event_panels import node, img, text as plain_text, button, top, write
import event_gardens

# name: title row, the skin each decoration gets, the track's colours (pumpkin, harvest).
EVENTS = {
    "Halloween": {"title": 470, "skin": 4, "fill": ("#FFC93C", "#F2765D"), "accent": "#9B7FD1", "plot": 80010,
                  "complete": "HalloweenActivityCompletePanel", "lines": (20101, 20102)},
    "ThanksGiving": {"title": 418, "skin": 5, "fill": ("#F7E6C4", "#B9804A"), "accent": "#6DBE4B", "plot": 80011,
                     "complete": "ThanksGivingCompletePanel", "lines": (20111, 20112)},
}
# The park's build items the decorations dress: three a level, seven levels.
PARK = list(range(8001, 8014)) + list(range(8020, 8028))
PRICES = [10, 15, 20, 30, 40, 50, 60]
# Two rewards a level: coins and diamonds, growing.
REWARDS = [[{"Type": 3, "ItemId": 0, "Count": 50 + 25 * i}, {"Type": 1, "ItemId": 0, "Count": 5 + 2 * i}] for i in range(7)]
OUTLINE = "#3B2A20"


def text(size=32, value="", wrap=False):
    t = dict(plain_text(size, value), alignment="MiddleCenter")
    if wrap:
        t["wrap"] = True
    return t


def anchored_top(n, y):
    n["rect"]["anchorMin"] = [0.5, 1]
    n["rect"]["anchorMax"] = [0.5, 1]
    n["rect"]["pos"] = [n["rect"]["pos"][0], y]
    return n


def shell(name, comp, children, size=(800, 900)):
    return node(name, None, None, [{"type": comp}],
                [node("black", [1080, 1920], [0, 0], [dict(img(None, True), color=[0, 0, 0, 0.7])]),
                 node("bg", list(size), [0, 0], [img("icon/panel_bg")],
                      children + [button("CloseBtn", [90, 90], [size[0] / 2 - 50, size[1] / 2 - 50], "icon/btn_close")])])


INK = [0.29, 0.2, 0.15, 1]


def title(y=390):
    """The title on the frame's ribbon (its centre 46/700 of the frame's height below the top:
    390 on the 900-high frame, 347 on the 800-high one), in ink so it reads on the sun."""
    return node("TitleText", [600, 70], [0, y], [dict(text(44), color=INK)])


def btn(label="BtnText", pos=(0, -340), name="Btn", sprite="icon/btn_green"):
    return button(name, [300, 100], list(pos), sprite, children=[node(label, [280, 80], [0, 0], [text(34)])])


# --- the track and its pictures

def track(ev):
    skin = EVENTS[ev]["skin"]
    levels = []
    for i in range(7):
        items = [{"ItemId": PARK[3 * i + k], "Index": skin, "Count": PRICES[i], "Code": 0} for k in range(3)]
        levels.append({"Rewards": REWARDS[i], "Items": items})
    return {"List": levels}


def decoration_svg(ev, n, size=(128, 128), ground=False):
    """A rounded ornament in the event's colours, one shape of three by its place in the track."""
    top_c, deep = EVENTS[ev]["fill"]
    accent = EVENTS[ev]["accent"]
    w, h = size
    cx, cy = w / 2, h / 2 + (8 if ground else 0)
    r = min(w, h) * 0.34
    shape = n % 3
    if shape == 0:
        body = '<circle cx="%g" cy="%g" r="%g" fill="url(#g)"/>' % (cx, cy, r)
        line = '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="4"/>' % (cx, cy, r, OUTLINE)
        shadow = '<circle cx="%g" cy="%g" r="%g" fill="#000" fill-opacity="0.18"/>' % (cx + 3, cy + 4, r)
    elif shape == 1:
        x, y, s = cx - r, cy - r, 2 * r
        body = '<rect x="%g" y="%g" width="%g" height="%g" rx="16" fill="url(#g)"/>' % (x, y, s, s)
        line = '<rect x="%g" y="%g" width="%g" height="%g" rx="16" fill="none" stroke="%s" stroke-width="4"/>' % (x, y, s, s, OUTLINE)
        shadow = '<rect x="%g" y="%g" width="%g" height="%g" rx="16" fill="#000" fill-opacity="0.18"/>' % (x + 3, y + 4, s, s)
    else:
        d = "M %g %g Q %g %g %g %g Q %g %g %g %g Z" % (cx, cy - r, cx + 1.4 * r, cy + r, cx, cy + r, cx - 1.4 * r, cy + r, cx, cy - r)
        body = '<path d="%s" fill="url(#g)"/>' % d
        line = '<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (d, OUTLINE)
        shadow = '<path d="%s" fill="#000" fill-opacity="0.18" transform="translate(3 4)"/>' % d
    stem = '<rect x="%g" y="%g" width="10" height="%g" rx="4" fill="%s" stroke="%s" stroke-width="3"/>' % (
        cx - 5, cy - r - 14, 16, accent, OUTLINE)
    shine = '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#FFFFFF" fill-opacity="0.45"/>' % (cx - r * 0.4, cy - r * 0.45, r * 0.28, r * 0.16)
    pips = "".join('<circle cx="%g" cy="%g" r="4" fill="%s" stroke="%s" stroke-width="2"/>' % (
        cx - r * 0.5 + j * r * 0.5, cy + r * 0.35, accent, OUTLINE) for j in range(1 + n % 3))
    floor = ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#000" fill-opacity="0.18"/>' % (cx, h - 8, w * 0.4, 6)) if ground else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient></defs>%s%s%s%s%s%s%s</svg>\n') % (
        w, h, w, h, top_c, deep, floor, shadow, stem, body, shine, pips, line)


def park_skin(item, skin):
    """The skin's figure in the park bundles, standing in its event's garden (event_gardens.py)."""
    event = next(ev for ev, cfg in EVENTS.items() if cfg["skin"] == skin)
    return event_gardens.bundle_of(item, skin), event_gardens.figure(item, skin, event, PARK.index(item))


def milestone_svg(colour, ribbon):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 128 128">'
            '<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient></defs>'
            '<rect x="25" y="46" width="84" height="64" rx="12" fill="#000" fill-opacity="0.18"/>'
            '<rect x="22" y="42" width="84" height="64" rx="12" fill="url(#g)"/>'
            '<rect x="16" y="30" width="96" height="22" rx="8" fill="%s"/>'
            '<rect x="56" y="30" width="16" height="76" fill="%s"/>'
            '<ellipse cx="44" cy="58" rx="12" ry="5" fill="#FFFFFF" fill-opacity="0.45"/>'
            '<rect x="22" y="42" width="84" height="64" rx="12" fill="none" stroke="%s" stroke-width="4"/>'
            '<rect x="16" y="30" width="96" height="22" rx="8" fill="none" stroke="%s" stroke-width="4"/></svg>\n') % (
        colour[0], colour[1], ribbon, ribbon, OUTLINE, OUTLINE)


# --- panels

def level_card(ev):
    cell = node("Item", [170, 220], [-190, 0], [img("icon/exchange_item_bg", True), {"type": "Button"}], [
        node("photo", [150, 150], [0, 20], [img("icon/skin_slot")]),
        node("icon", [126, 126], [0, 20], [img()]),
        node("img", [120, 40], [0, -78], [img("icon/counter_bg")]),
        node("count", [120, 40], [0, -78], [text(28)]),
        node("lock", [40, 40], [0, -78], [img("icon/lock")], active=False),  # in the price pill, which has no price while locked
        node("tip", [60, 60], [50, 70], [img("icon/piece_tick")], active=False),
    ])
    # The level's line reads in ink on the light row, left of where the card's lock rests.
    header = anchored_top(node("DescText", [150, 44], [-235, 0], [dict(text(30), color=INK)]), -24)
    reward = anchored_top(node("Reward", [260, 44], [170, 0], None, [
        node("Icon1", [44, 44], [-100, 0], [img()]), node("Count1Text", [70, 40], [-45, 0], [dict(text(24), color=INK)]),
        node("Icon2", [44, 44], [20, 0], [img()]), node("Count2Text", [70, 40], [75, 0], [dict(text(24), color=INK)])]), -24)
    return node("Item", [640, 288], [0, 0], [img("icon/atlas_row_bg"), {"type": ev + "Item"}], [
        header, reward, node("Content", [600, 238], [0, -25], None, [cell]),
        node("Lock", [56, 56], [-122, 120], [img("icon/lock")], active=False)])


def main_panel(ev, cfg):
    content = top(node("Content", [660, 10], [0, 0], [{"type": "VerticalLayoutGroup", "spacing": 12},
                                                       {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
                       [level_card(ev)]))
    view = node("View", [680, 668], [0, -20], [dict(img(None, True), color=[1, 1, 1, 0]), {"type": "RectMask"},
                                              {"type": "ScrollRect", "content": "Content", "horizontal": False}], [content])
    children = [
        title(440),
        node("TimeText", [360, 40], [90, 350], [dict(text(28), color=INK)]),
        node("Count", [200, 60], [-240, 350], [img("icon/counter_bg")], [
            node("Icon", [50, 50], [-70, 0], [img("icon/%s_icon" % ev.lower() if ev == "Halloween" else "icon/thanksGiving_icon")]),
            node("CountText", [120, 50], [15, 0], [text(32)])]),
        view,
        button("PreviewBtn", [120, 100], [-280, -420], "icon/btn_blue", children=[node("Eye", [60, 60], [0, 0], [img("icon/preview_eye")])]),
        button("PickBtn", [120, 100], [280, -420], "icon/btn_pick", children=[node("PickText", [160, 30], [0, -64], [text(22)])],
               active=False),
        btn(pos=(0, -420)),
    ]
    return shell(ev + "Panel", ev + "Panel", children, size=(760, 1000))


def start_panel(ev):
    return shell(ev + "StartPanel", ev + "StartPanel", [
        title(), node("Desc1Text", [640, 160], [0, 220], [text(30, wrap=True)]),
        node("Art", [300, 220], [0, 20], [img("icon/%s" % ("halloween" if ev == "Halloween" else "thanksGiving"))]),
        node("Desc2Text", [640, 100], [0, -140], [text(28, wrap=True)]),
        node("TimeText", [400, 40], [0, -220], [text(28)]), btn()])


def cannot_panel(ev):
    return shell(ev + "CannotPanel", ev + "CannotPanel", [
        title(347), node("DescText", [640, 300], [0, 60], [text(30, wrap=True)]), btn()], size=(800, 800))


def end_panel(ev):
    return shell(ev + "EndPanel", ev + "EndPanel", [
        title(), node("Desc1Text", [640, 160], [0, 220], [text(30, wrap=True)]),
        node("Icon", [100, 100], [-60, 20], [img("icon/gold")]), node("CountText", [160, 80], [60, 20], [text(44)]),
        node("Desc2Text", [640, 120], [0, -160], [text(28, wrap=True)]), btn()])


def complete_panel(ev, name):
    return shell(name, name, [
        title(), node("Desc1Text", [640, 200], [0, 180], [text(30, wrap=True)]),
        node("Desc2Text", [640, 200], [0, -80], [text(28, wrap=True)]), btn()])


def extend_panel(ev):
    descs = [node("Desc%dText" % (i + 1), [640, 60], [0, 300 - 80 * i], [text(28, wrap=True)]) for i in range(6)]
    # Its title is white, outlined, on the ribbon's coral as much as on its sun.
    banner = title()
    banner["components"][0].update(color=[1, 1, 1, 1], outlineColor=[0.141, 0.094, 0.059, 1], outlineWidth=2)
    return shell(ev + "ExtendPanel", ev + "ExtendPanel", [banner] + descs + [
        btn("BlueText", (-170, -360), "BlueBtn", "icon/btn_blue"), btn("GreenText", (170, -360), "GreenBtn")], size=(800, 940))


def timed_panel(name):
    return shell(name, name, [
        title(347), node("DescText", [640, 240], [0, 150], [text(30, wrap=True)]),
        node("TimeText", [400, 50], [0, -120], [text(32)]), btn()], size=(800, 800))


def strip_card(ev, x):
    icon = "icon/halloween_icon" if ev == "Halloween" else "icon/thanksGiving_icon"
    return node(ev + "TaskItem", [130, 130], [x, -140], [{"type": ev + "TaskItem"}], [
        button("Btn", [130, 130], [0, 0], "icon/%s" % ("halloween" if ev == "Halloween" else "thanksGiving")),
        node("Icon", [70, 70], [0, 10], [img(icon)]),
        node("CountText", [120, 34], [0, -40], [text(26)]),
        node("TimeText", [200, 30], [0, 88], [text(22)]),
        node("Tip", [36, 36], [50, 50], [img("icon/red_dot")], active=False)])


def intro_plot(ev):
    first, second = EVENTS[ev]["lines"]
    return {"name": "plot_%d" % EVENTS[ev]["plot"], "components": [{
        "type": "MissionPlotEdit",
        "CharacterData": [{"Type": 1, "Position": [150, 106, 0], "Angle": [0, 180, 0], "Animation": "delay", "IsLoop": True}],
        "Begin": [{"IsBubble": True, "Bubble": [{"Type": 1, "LanguageId": first, "Time": 1.5, "IsCall": False},
                                                  {"Type": 1, "LanguageId": second, "Time": 1.5, "IsCall": True}]}],
        "Finish": []}]}


def main():
    for ev, cfg in EVENTS.items():
        write("assets/configs/%sConfigs.json" % ev, track(ev))
        for n, item in enumerate(PARK):
            with open("assets/icon/%d_%d.svg" % (item, cfg["skin"]), "w") as f:
                f.write(decoration_svg(ev, n))
            with open("assets/town/build/%d_%d.svg" % (item, cfg["skin"]), "w") as f:
                f.write(decoration_svg(ev, n, (192, 128), ground=True))
            bundle, tree = park_skin(item, cfg["skin"])
            os.makedirs("assets/bundles/" + bundle, exist_ok=True)
            with open("assets/bundles/%s/%d_%d.json" % (bundle, item, cfg["skin"]), "w") as f:
                json.dump(tree, f, indent=2)
                f.write("\n")
        write("assets/panel/%sPanel.json" % ev, main_panel(ev, cfg))
        write("assets/panel/%sStartPanel.json" % ev, start_panel(ev))
        write("assets/panel/%sCannotPanel.json" % ev, cannot_panel(ev))
        write("assets/panel/%sEndPanel.json" % ev, end_panel(ev))
        write("assets/panel/%s.json" % cfg["complete"], complete_panel(ev, cfg["complete"]))
        write("assets/panel/%sExtendPanel.json" % ev, extend_panel(ev))
        write("assets/panel/%sDoublePanel.json" % ev, timed_panel(ev + "DoublePanel"))
        write("assets/prefab/%sTaskItem.json" % ev, strip_card(ev, 900 if ev == "Halloween" else 1030))
        write("assets/plot/%d.json" % cfg["plot"], intro_plot(ev))
    write("assets/panel/HalloweenLimitedPanel.json", timed_panel("HalloweenLimitedPanel"))
    with open("assets/icon/item_146.svg", "w") as f:
        f.write(milestone_svg(("#FFC93C", "#F2765D"), "#9B7FD1"))
    with open("assets/icon/item_147.svg", "w") as f:
        f.write(milestone_svg(("#C04D8E", "#9B7FD1"), "#FFC93C"))


if __name__ == "__main__":
    main()
