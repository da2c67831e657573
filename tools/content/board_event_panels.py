#!/usr/bin/env python3
"""Writes the board events' order strip, order cards, exchange, small panels and the shared
skin preview panels (run from the repository root; the files it writes are committed)."""
import json

EVENTS = ["Alice", "Wizard", "Easter"]
INK = [0.29, 0.2, 0.15, 1]  # counts on the cream page


def node(name, size=None, pos=None, comps=None, children=None, active=True):
    n = {"name": name}
    if size is not None or pos is not None:
        n["rect"] = {}
        if size is not None:
            n["rect"]["size"] = size
        if pos is not None:
            n["rect"]["pos"] = pos
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


def img(sprite=None, ray=False):
    c = {"type": "Image"}
    if ray:
        c["raycastTarget"] = True
    if sprite:
        c["sprite"] = sprite
    return c


def text(size=32, value=""):
    return {"type": "Text", "text": value, "fontSize": size}


# A price in diamonds: its "<sprite=0>" draws the diamond.
DIAMOND_PRICE = {"type": "TextSprites", "sprites": ["icon/diamond"]}


def button(name, size, pos, sprite, label=None, children=None, active=True):
    kids = list(children or [])
    if label:
        kids.append(node(label, [size[0] - 20, size[1] - 16], [0, 0], [dict(text(30), alignment="MiddleCenter")]))
    return node(name, size, pos, [img(sprite, True), {"type": "Button"}], kids, active)


def top(n, pivot_at_top=True):
    """Anchors a node at its parent's top edge with its own top as the pivot (a list's content).
    A row whose code places its parts from its centre keeps the centre as its pivot."""
    n["rect"]["anchorMin"] = [0.5, 1]
    n["rect"]["anchorMax"] = [0.5, 1]
    n["rect"]["pivot"] = [0.5, 1] if pivot_at_top else [0.5, 0.5]
    return n


def append_language(wanted):
    """Appends the language rows of `wanted` (id: English) that the table lacks."""
    import csv
    import io
    path = "assets/tables/LanguageExcelData.csv"
    have = {r[0] for r in csv.reader(open(path, encoding="utf-8"))}
    out = io.StringIO()
    w = csv.writer(out, lineterminator="\n")
    for row_id, words in sorted(wanted.items()):
        if str(row_id) not in have:
            w.writerow([row_id, words] + [""] * 10)
    if out.getvalue():
        with open(path, "a", encoding="utf-8") as f:
            f.write(out.getvalue())


def edit_guide_rows(steps, edit):
    """Changes the tutorial rows of `steps` (`edit(step, row)` changes one in place), leaving every
    other line of the asset as it stands."""
    path = "assets/configs/GuideConfigs.json"
    lines = open(path).read().split("\n")
    for step in steps:
        line = lines[step + 1]
        tail = "," if line.endswith(",") else ""
        row = json.loads(line.rstrip(","))
        assert row["Index"] == step
        edit(step, row)
        lines[step + 1] = json.dumps(row, separators=(",", ":")) + tail
    with open(path, "w") as f:
        f.write("\n".join(lines))


def _luminance(rgb):
    def lin(v):
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (lin(v) for v in rgb[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def _contrast(a, b):
    la, lb = sorted((_luminance(a), _luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def _hex(c):
    c = c.lstrip("#")
    if len(c) == 3:
        c = "".join(d * 2 for d in c)
    try:
        return [int(c[i:i + 2], 16) / 255 for i in (0, 2, 4)]
    except ValueError:
        return None


_SPRITE_COLOURS = {}


def sprite_colour(sprite):
    """The colour of a picture's body: the fill of its first shape after the drop shadow (a
    gradient's stops averaged), None when the file is not there or says nothing."""
    if sprite not in _SPRITE_COLOURS:
        import xml.etree.ElementTree as ET
        colour = None
        try:
            root = ET.parse("assets/%s.svg" % sprite).getroot()
        except (OSError, ET.ParseError):
            root = None
        if root is not None:
            strip = lambda tag: tag.split("}")[-1]
            stops = {}
            for grad in root.iter():
                if strip(grad.tag) in ("linearGradient", "radialGradient"):
                    cols = [c for c in (_hex(s.get("stop-color", "")) for s in grad) if c]
                    if cols:
                        stops[grad.get("id")] = [sum(c[i] for c in cols) / len(cols) for i in range(3)]

            def first(el):
                for child in el:
                    tag = strip(child.tag)
                    if tag == "defs" or (tag == "g" and child.get("opacity") == "0.18"):
                        continue
                    fill = child.get("fill", "")
                    if fill.startswith("url(#"):
                        return stops.get(fill[5:-1])
                    if fill.startswith("#") and tag != "g" and _hex(fill):
                        return _hex(fill)
                    found = first(child)
                    if found:
                        return found
                return None
            colour = first(root)
        _SPRITE_COLOURS[sprite] = colour
    return _SPRITE_COLOURS[sprite]


def _ground(comps):
    """What a node's image paints, as a colour, when it paints something known."""
    for c in comps:
        if c.get("type") != "Image":
            continue
        tint = c.get("color", [1, 1, 1, 1])
        if len(tint) > 3 and tint[3] < 0.5:
            return None
        if c.get("sprite"):
            body = sprite_colour(c["sprite"])
            return [body[i] * tint[i] for i in range(3)] if body else None
        return tint[:3] if "color" in c else None
    return None


def _box(n, parent):
    """A node's centre and size in the panel, from its rect (anchors and pivot counted)."""
    (px, py), (pw, ph) = parent
    r = n.get("rect")
    if not r:
        return parent
    amin, amax = r.get("anchorMin", [0.5, 0.5]), r.get("anchorMax", [0.5, 0.5])
    size = r.get("size", [0, 0])
    w = pw * (amax[0] - amin[0]) + size[0]
    h = ph * (amax[1] - amin[1]) + size[1]
    pivot = r.get("pivot", [0.5, 0.5])
    pos = r.get("pos", [0, 0])
    ax = px + (amin[0] + amax[0] - 1) / 2 * pw
    ay = py + (amin[1] + amax[1] - 1) / 2 * ph
    return (ax + pos[0] + (0.5 - pivot[0]) * w, ay + pos[1] + (0.5 - pivot[1]) * h), (w, h)


WHITE = [1, 1, 1]
TEXT_OUTLINE = [0.141, 0.094, 0.059, 1]  # darker than the pictures' outline, so white reads on every button colour


def outlined(t, colour=(1, 1, 1, 1), width=2):
    """A text that reads on any ground: white (or the colour the code gives it) outlined in the
    text outline; for the title band's red stripe, buttons and counts on pictures."""
    return dict(t, color=list(colour), outlineColor=TEXT_OUTLINE, outlineWidth=width)


def outline_node(n, **kw):
    """The node with its text outlined (see outlined)."""
    n["components"][0] = outlined(n["components"][0], **kw)
    return n


# White outlined dark, for a text on a coloured ground the pass below cannot see: the frame's
# coral ribbon, a badge, a picture.
on_colour = outlined


def readable(tree, screen=(1080, 1920)):
    """Texts given no colour of their own read on what is drawn behind them: ink on a light
    page or card, white outlined in ink on a button and on dark or unknown ground. Titles and
    button labels given no alignment are centred on their ribbon or button."""
    drawn = []  # (centre, size, colour) of each picture in drawing order

    def inside(point, box):
        (cx, cy), (w, h) = box
        return abs(point[0] - cx) <= w / 2 and abs(point[1] - cy) <= h / 2

    # Parts shown later (inactive in the asset) count too: code shows them over the same ground.
    def walk(n, parent, on_button):
        comps = n.get("components", [])
        box = _box(n, parent)
        button = any(c.get("type") == "Button" for c in comps)
        ground = _ground(comps)
        if ground is not None:
            drawn.append((box, ground))
        for c in comps:
            if c.get("type") != "Text" or c.get("outlineWidth"):
                continue
            if n["name"] == "TitleText" or (button or on_button) and n.get("rect", {}).get("pos", [0, 0]) == [0, 0]:
                c.setdefault("alignment", "MiddleCenter")
            colour = c.get("color")
            if colour is not None and min(colour[:3]) < 0.85:
                continue
            under = next((g for b, g in reversed(drawn) if inside(box[0], b)), None)
            # A count drawn on a bar sits on its dark track as much as on its fill: white, outlined.
            on_bar = "Progress" in n["name"]
            if not (button or on_button or on_bar) and under is not None and _contrast(INK, under) > _contrast(WHITE, under):
                c["color"] = INK
            elif button or on_button or on_bar or under is None or _contrast(WHITE, under) < 4.5:
                c.update(outlineColor=TEXT_OUTLINE, outlineWidth=2)
        for child in n.get("children", []):
            walk(child, box, on_button or button)

    walk(tree, ((0, 0), screen), False)
    return tree


def write(path, tree):
    if "/panel/" in path or "/prefab/" in path:
        readable(tree)
    with open(path, "w") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")


def shell(name, comp, children, size=(800, 900)):
    return node(name, None, None, [{"type": comp}],
                [node("black", [1080, 1920], [0, 0], [dict(img(None, True), color=[0, 0, 0, 0.7])]),
                 node("bg", list(size), [0, 0], [img("icon/panel_bg")],
                      children + [button("CloseBtn", [90, 90], [size[0] / 2 - 50, size[1] / 2 - 50], "icon/btn_close")])])


def card(ev):
    slot = node("Item", [80, 80], [0, -5], None,
                [node("icon", [75, 75], [0, 0], [img(None, True), {"type": "Button"}]),
                 node("tip", [30, 30], [25, -25], [img("icon/piece_tick")], active=False)])
    return node(ev + "TaskItem", [246, 420], [0, 28], None, [
        node("BottomBg", [230, 240], [0, 0], [img("icon/task_bottom_0")]),
        node("Guang", [240, 250], [0, 0], [img("icon/event_card_glow")], active=False),
        node("Role", [150, 200], [24, -115], []),
        node("Content", [230, 90], [0, 45], None, [slot]),
        node("TipText", [120, 40], [-50, -60], [text(28)]),
        # A badge over the first wanted item: the item under it takes the press.
        node("Goods", [60, 60], [70, 90], [dict(img(), raycastTarget=False)], active=False),
        button("Btn", [150, 60], [0, -150], "icon/btn_green", "BtnText",
               [node("BtnBlack", [150, 60], [0, 0], [img("icon/btn_green")])], active=False),
        node("Top", [230, 240], [0, 0], [img("icon/event_card_done")], active=False),
    ])


def skeleton(ev):
    return {"name": ev + "TaskItem",
            "animations": [{"name": n, "duration": d} for n, d in
                           [("plot-stand", 0.6), ("ui-1", 0.9), ("ui-2", 0.7), ("ui-3", 1.2), ("ui-4", 1.2)]],
            "slots": [{"name": "body", "attachment": "role_" + ev.lower()}],
            "skins": [{"name": "default", "attachments": {"body": "role_" + ev.lower()}}]}


def strip(ev):
    kids = [
        node("Content", [0, 420], [0, 0]),
        button("Chest", [110, 110], [-470, -90], "icon/event_chest", None,
               [node("ChestIcon", [90, 90], [0, -2], [img()]), node("ChestText", [60, 40], [35, -40], [text(28)])],
               active=False),
        # The card stands under the board's row of buttons.
        button("Exchange", [200, 120], [-420, -10], "icon/event_card_bg", None,
               [node("Icon", [70, 70], [-45, 0], [img("icon/" + ev.lower())]),
                node("CountText", [110, 40], [35, 15], [dict(text(30), alignment="MiddleCenter", outlineColor=TEXT_OUTLINE, outlineWidth=2)]),
                node("TimeText", [180, 30], [0, -40], [text(22)]),
                node("Tip", [30, 30], [85, 45], [img("icon/red_dot")], active=False)]),
        button("Rank", [120, 120], [420, 70], "icon/btn_rank", None,
               [node("CountText", [110, 36], [0, -45], [text(26)])], active=False),
    ]
    # The three boards lay their buttons out alike, in one row along the strip's top; each
    # event keeps its own pictures. Leaving for the main board shows the town's own button
    # for it, not a second close.
    own = "" if ev == "Alice" else ev.lower() + "_"
    kids += [button("QuitBtn", [90, 90], [-480, 130], "icon/play"),
             button("ExchangeBtn", [90, 90], [-380, 130], "icon/%s_exchange_btn" % ev.lower()),
             button("RankBtn", [90, 90], [-280, 130], "icon/btn_rank"),
             # Each countdown under its button, not on its edge nor into its neighbour's.
             button("GiftBtn", [90, 90], [340, 130], "icon/%sgift_btn" % own if own else "icon/btn_gift", None,
                    [node("GiftTimeText", [130, 30], [0, -62], [dict(text(22), alignment="MiddleCenter")])]),
             button("PickBtn", [90, 90], [470, 130], "icon/%spick_btn" % own if own else "icon/btn_pick", None,
                    [node("PickTimeText", [130, 30], [0, -62], [dict(text(22), alignment="MiddleCenter")])])]
    return node("ContentSize", [1080, 300], [0, 0], None, kids)


def patch_board(ev):
    path = "assets/panel/%sPanel.json" % ev
    tree = json.load(open(path))
    bg = next(c for c in tree["children"] if c["name"] == "bg")
    task = next(c for c in bg["children"] if c["name"] == "TaskParent")
    task["children"] = [strip(ev)]
    st = next(c for c in bg["children"] if c["name"] == "Strip")
    dtool = next(c for c in st["children"] if c["name"] == "DTool")
    dtool["children"] = [node("icon1", [90, 90], [18, 0], [img(None, True), {"type": "Button"}]),
                         node("text1", [100, 30], [18, -35], [text(24)]),
                         node("icon2", [90, 90], [120, 0], [img(None, True), {"type": "Button"}]),
                         node("text2", [100, 30], [120, -35], [text(24)])]
    # The top bar stays over the board for the event's energy, so the order strip and the board
    # below it sit low enough that the bar's level and add buttons cover none of their controls.
    bg["children"] = [c for c in bg["children"] if c["name"] not in STRIP_BUTTONS]
    for c in bg["children"]:
        if c["name"] in BOARD_PLACES:
            c["rect"]["pos"] = BOARD_PLACES[c["name"]]
    # The item's name reads on one line beside its tag; the description fills the rect the strip
    # sizes for it beside the buttons.
    name = next(c for c in st["children"] if c["name"] == "NameText")
    name["rect"] = {"size": [560, 50], "pos": [120, 40]}
    name["components"][0].update(fontSize=30, alignment="MiddleLeft")
    desc = next(c for c in st["children"] if c["name"] == "DescRect")["children"][0]
    desc["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}
    desc["components"][0].update(fontSize=30, alignment="MiddleCenter")
    # The info plate lies behind the strip, where the strip places it, not over the board's cells.
    tip = next(c for c in bg["children"] if c["name"] == "tip")
    tip["rect"]["size"] = [1000, 160]
    tip["components"][0]["sprite"] = "icon/board_info_plate"
    bg["children"].remove(tip)
    bg["children"].insert(bg["children"].index(st), tip)
    write(path, tree)


BOARD_PLACES = {"board": [0, -20], "PieceParent": [0, -20], "TaskParent": [0, 600], "Strip": [0, -670],
                "home": [-475, -670], "tip": [0, -672]}
STRIP_BUTTONS = ("QuitBtn", "ExchangeBtn", "RankBtn", "GiftBtn", "PickBtn")


def exchange(ev):
    slot = node("Item", [180, 228], [-190, 0], [img("icon/exchange_item_bg", True), {"type": "Button"}], [
        node("icon", [128, 128], [0, 20], [img()]), node("text", [100, 30], [40, -40], [text(24)]),
        node("count", [120, 36], [0, -90], [dict(text(28), alignment="MiddleCenter")]), node("lock", [50, 50], [0, 0], [img("icon/lock")]),
        node("img", [150, 20], [0, -60], [img("icon/exchange_slot_line")]),
        node("photo", [40, 40], [-60, 80], [img("icon/" + ev.lower())]),
        node("tip", [50, 50], [60, 80], [img("icon/piece_tick")])])
    row = node("Item", [640, 288], [0, 0], None, [
        node("DescText", [300, 40], [-150, 120], [text(30)]),
        node("Icon1", [70, 70], [120, 120], [img()]), node("Count1Text", [60, 30], [170, 110], [dict(text(24), color=INK)]),
        node("Icon2", [70, 70], [230, 120], [img()]), node("Count2Text", [60, 30], [280, 110], [dict(text(24), color=INK)]),
        node("Content", [600, 238], [0, -25], None, [slot]),
        node("Lock", [80, 80], [-122, 120], [img("icon/lock")])])
    return shell(ev + "ExchangePanel", ev + "ExchangePanel", [
        node("TitleText", [600, 60], [0, 500], [text(44)]),
        node("TimeText", [300, 40], [-200, 440], [text(26)]),
        # The coins held, with the coin beside them so the number says what it counts.
        node("CountIcon", [44, 44], [165, 440], [img("icon/" + ev.lower())]),
        node("CountText", [120, 40], [250, 440], [dict(on_colour(text(30)), alignment="MiddleLeft")]),
        # The rows scroll inside the frame and are clipped to it, clear of the buttons below.
        node("Scroll", [680, 668], [0, 40], [dict(img(None, True), color=[1, 1, 1, 0]), {"type": "RectMask"},
                                             {"type": "ScrollRect", "content": "Content", "horizontal": False}],
             [top(node("Content", [660, 2100], [0, 0], None, [top(row, pivot_at_top=False)]))]),
        button("Btn", [260, 90], [-150, -470], "icon/btn_green", "BtnText"),
        button("PreviewBtn", [220, 90], [150, -470], "icon/btn_jump", children=[node("Eye", [64, 64], [0, 0], [img("icon/preview_eye")])]),
        button("InfoBtn", [70, 70], [-330, 500], "icon/info_tip"),
    ], (760, 1100))


def small(ev):
    d = lambda n, y, s=30, h=80: node(n, [600, h], [0, y], [text(s)])
    start = shell(ev + "StartPanel", ev + "StartPanel", [
        d("TitleText", 380, 44), d("Desc1Text", 240, 30, 112), d("Desc2Text", 120), d("Desc3Text", 40),
        node("img5", [300, 80], [0, -60], [img("icon/exchange_slot_line")]), node("icon", [70, 70], [-60, -60], [img("icon/gold")]),
        node("CountText", [120, 60], [40, -60], [dict(text(36), outlineColor=TEXT_OUTLINE, outlineWidth=2)]),
        button("Btn", [280, 90], [0, -250], "icon/btn_green", "BtnText"),
        # Closes the start layout and pays the end layout: a tick reads as "fine" for both.
        button("HideBtn", [200, 70], [0, -350], "icon/btn_gray", children=[node("Tick", [50, 50], [0, 0], [img("icon/piece_tick")])])])
    complete = shell(ev + "CompletePanel", ev + "CompletePanel", [
        d("TitleText", 380, 44), d("Desc1Text", 220), d("Desc2Text", 100),
        node("img2", [120, 120], [-150, -40], [img("icon/" + ev.lower())]),
        node("img3", [120, 120], [150, -40], [img("icon/" + ev.lower())]),
        node("img4", [120, 120], [0, -40], [img("icon/lock")]),
        button("Btn", [260, 90], [0, -300], "icon/btn_green", "BtnText")])
    info = shell(ev + "InfoPanel", ev + "InfoPanel", [
        d("TitleText", 380, 44), d("Desc1Text", 220), d("Desc2Text", 100), d("Desc3Text", -20), d("Desc4Text", -140)])
    energy = shell(ev + "EnergyPanel", ev + "EnergyPanel", [
        d("TitleText", 300, 44), node("Icon", [140, 140], [0, 100], [img("icon/alice_energy")]),
        # What the diamonds buy, under the energy it flies from.
        node("CountText", [240, 64], [0, -10], [dict(text(40), alignment="MiddleCenter", color=INK)]),
        button("BuyBtn", [260, 90], [-150, -180], "icon/btn_green", None,
               [node("BtnText", [240, 74], [0, 0], [dict(text(30), alignment="MiddleCenter"), DIAMOND_PRICE])]),
        button("JumpBtn", [260, 90], [150, -180], "icon/btn_jump", "BlueBtnText")], (800, 700))
    append_language({JUMP_ROW: "To the board"})
    return [start, complete, info, energy]


# The energy panel's blue button opens the main board; the row its text table names reads "Collect".
JUMP_ROW = 10971


def shared():
    ex = shell("ExchangePanel", "ExchangePanel", [
        node("Icon", [128, 128], [-200, 0], [img()]),
        node("Desc", [300, 60], [100, 0], [text(34)], active=False),
        node("Gray", [260, 90], [100, 0], [img("icon/btn_gray")],
             [node("img", [50, 50], [-80, 0], [img("icon/alice")]), node("text", [120, 50], [20, 0], [text(32)]),
              node("lock", [50, 50], [0, 0], [img("icon/lock")])], active=False),
        button("Buy", [260, 90], [100, 0], "icon/btn_green", "BtnText", active=False)], (1000, 360))
    park = node("PreviewParkPanel", None, None, [{"type": "PreviewParkPanel"}], [
        # Over the town: white outlined reads on grass, ground and sky alike.
        node("Desc", [800, 80], [0, 880], [outlined(dict(text(40), alignment="MiddleCenter"))]),
        button("Btn", [96, 96], [0, -860], "icon/btn_close")])
    return [ex, park]


def main():
    for ev in EVENTS:
        patch_board(ev)
        write("assets/prefab/%sTaskItem.json" % ev, card(ev))
        write("assets/skeleton/%sTaskItem.json" % ev, skeleton(ev))
        write("assets/panel/%sExchangePanel.json" % ev, exchange(ev))
        for p in small(ev):
            write("assets/panel/%s.json" % p["name"], p)
    for p in shared():
        write("assets/panel/%s.json" % p["name"], p)


if __name__ == "__main__":
    main()
    # The passes every panel takes after its generator (the countdowns' clocks, the backdrops).
    import panel_passes
    panel_passes.main()
