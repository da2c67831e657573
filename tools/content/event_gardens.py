#!/usr/bin/env python3
"""Where each event's reward decorations stand in the town: inside the view its preview flies the
camera to, on ground no building covers, clear of the preview's caption and close button.

Writes the decorations' park figures (assets/bundles/park*/), the board events' decoration
pictures and their rewards in the board events' exchange tracks (run from the repository root;
the files it writes are committed). The collection events' tracks and pictures are written by
collection_panels.py, which takes its park figures' places from here.
"""
import glob
import json
import os

# The preview's camera per event: the point it looks at and its half height in town units
# (PreviewParkPanel::CameraView). The window is 540 x 960, so the half width is 0.5625 of it.
VIEWS = {
    "Halloween": ((-14, -44.9), 15),
    "ThanksGiving": ((-97, -21), 20),
    "Alice": ((-5.2, 3.5), 10),
    "Wizard": ((-4.9, 1.6), 10),
    "Easter": ((-97, -21), 20),
}
ASPECT = 540 / 960
# The preview's caption covers the top eighth of the screen, its close button the bottom left.
CAPTION_BAND = 0.13
BUTTON_BAND = (0.16, 0.09)  # of the width and the height, from the bottom-left corner

# Each decoration stands in its own cell: a picture three units wide to two high, scaled.
# Rows from the top of the stage, one track level a row for the collection events.
GARDENS = {
    # The meadow under the town's main street: three a row, seven rows.
    "Halloween": {"size": 4.5, "cells": [(-19.0 + 5.0 * k, -35.9 - 3.25 * r) for r in range(7) for k in range(3)]},
    # The east sections: the grass under each section's path, either side of its house, and
    # the meadow east of the sections.
    "ThanksGiving": {"size": 2.4, "cells": [(x, c - 3.1) for c in (-4, -12, -20, -28) for x in (-106.0, -92.8, -90.3)]
                     + [(-87.4, -7.2 - 2.4 * r) for r in range(9)]},
    # The lawn above the main street, Wizard's pair under Alice's.
    "Alice": {"size": 4.5, "cells": [(-7.6, 6.0), (-2.6, 6.0)]},
    "Wizard": {"size": 4.5, "cells": [(-7.6, 0.5), (-2.6, 0.5)]},
    # The meadow east of the sections, under the ThanksGiving garden.
    "Easter": {"size": 3.0, "cells": [(-87.4, -28.6), (-87.4, -31.0)]},
}

# The board events' decorations: new park items, one pair an event, with their colours.
BOARD_DECORATIONS = {
    "Alice": {"items": (8028, 8029), "fill": ("#8FD3F4", "#3FA7D6"), "accent": "#FFF4DC"},
    "Wizard": {"items": (8030, 8031), "fill": ("#C9B5EE", "#9B7FD1"), "accent": "#FFC93C"},
    "Easter": {"items": (8032, 8033), "fill": ("#FFD9C9", "#C04D8E"), "accent": "#6DBE4B"},
}
# Not 1: the park lays out every item's first skin for everyone, and these are won.
BOARD_SKIN = 2


def bundle_of(item, skin):
    """The park bundle folder of an item's skin figure (the bundle manager's park table)."""
    if 8001 <= item <= 8013:
        return "park1" if skin <= 6 else "park2" if skin <= 12 else "park3"
    if 8020 <= item <= 8040:
        return "park5" if skin <= 6 else "park6"
    return "park4"


def spot(event, index):
    """(centre, width, height) of the event's index-th decoration."""
    x, y = GARDENS[event]["cells"][index]
    w = GARDENS[event]["size"]
    return (x, y), w, w * 2 / 3


def figure(item, skin, event, index):
    """The town figure of a decoration: its picture standing at its spot, framed by the preview."""
    (x, y), w, h = spot(event, index)
    spine = lambda name, dx, call: {
        "name": name, "rect": {"z": 0, "pos": [round(x + dx, 2), y]},
        "components": [
            {"type": "SpineItem", "skeleton": "spine/BuildItem", "IsLoopAnimation": True, "IsCall": call,
             "BoundsSize": [round(w / 2, 2), round(h, 2), 2]},
            {"type": "TouchBox", "size": [round(w / 2, 2), round(h, 2), 2]}]}
    return {"components": [
        {"type": "BuildItemMgr", "ItemId": item, "FocusPos": [x, y], "FieldOfView": 12, "UseSpine": True,
         "DisplayAnimation": ["appear1", "appear2"], "DisappearAnimation": ["disappear"], "DelayAnimation": "idle"},
        {"type": "WorldImage", "sprite": "town/build/%d_%d" % (item, skin), "center": [x, y, 0],
         "size": [round(w, 2), round(h, 2)]}],
        "children": [spine("Spine", -w / 4, True), spine("Spine2", w / 4, False)]}


def rect(center, size):
    return (center[0] - size[0] / 2, center[1] - size[1] / 2, center[0] + size[0] / 2, center[1] + size[1] / 2)


def stage(event):
    """The part of the preview's view a decoration may stand in."""
    (cx, cy), half = VIEWS[event]
    hw = half * ASPECT
    return (cx - hw, cy - half, cx + hw, cy + half - 2 * half * CAPTION_BAND)


def button_box(event):
    (cx, cy), half = VIEWS[event]
    hw = half * ASPECT
    return (cx - hw, cy - half, cx - hw + 2 * hw * BUTTON_BAND[0], cy - half + 2 * half * BUTTON_BAND[1])


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def buildings():
    """The picture boxes of the town's buildings (every section's item templates)."""
    boxes = []
    for path in sorted(glob.glob("assets/bundles/*/*_*.json")):
        name = os.path.basename(path)[:-5]
        parts = name.split("_")
        if len(parts) != 2 or not all(p.isdigit() for p in parts) or int(parts[0]) >= 7999:
            continue
        with open(path) as f:
            tree = json.load(f)
        for c in tree.get("components", []):
            if c.get("type") == "WorldImage":
                boxes.append((name, rect(c["center"], c["size"])))
    return boxes


def check():
    """Every spot inside its stage, clear of the button, the buildings and the other spots."""
    houses = buildings()
    taken = []
    faults = []
    for event, garden in GARDENS.items():
        inside = stage(event)
        for i in range(len(garden["cells"])):
            centre, w, h = spot(event, i)
            box = rect(centre, (w, h))
            if not (inside[0] <= box[0] and box[2] <= inside[2] and inside[1] <= box[1] and box[3] <= inside[3]):
                faults.append("%s %d: outside its view" % (event, i))
            if overlaps(box, button_box(event)):
                faults.append("%s %d: under the close button" % (event, i))
            faults += ["%s %d: over building %s" % (event, i, n) for n, b in houses if overlaps(box, b)]
            faults += ["%s %d: over %s %d" % (event, i, e, j) for e, j, b in taken if overlaps(box, b)]
            taken.append((event, i, box))
    return faults


def decoration_svg(colours, n):
    """A potted topiary in the event's colours: one of three crowns by its place."""
    top_c, deep = colours["fill"]
    accent = colours["accent"]
    outline = "#3B2A20"
    crown = ['<circle cx="96" cy="50" r="30" fill="url(#g)" stroke="%s" stroke-width="4"/>' % outline,
             '<path d="M96 14 L128 72 L64 72 Z" fill="url(#g)" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
             % outline,
             '<ellipse cx="96" cy="50" rx="40" ry="26" fill="url(#g)" stroke="%s" stroke-width="4"/>' % outline][n % 3]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="192" height="128" viewBox="0 0 192 128">'
            '<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient></defs>'
            '<ellipse cx="96" cy="120" rx="56" ry="6" fill="#000" fill-opacity="0.18"/>'
            '<rect x="90" y="66" width="12" height="30" rx="4" fill="#7A4E2D" stroke="%s" stroke-width="3"/>'
            '%s'
            '<ellipse cx="84" cy="38" rx="9" ry="5" fill="#FFFFFF" fill-opacity="0.45"/>'
            '<circle cx="110" cy="56" r="5" fill="%s" stroke="%s" stroke-width="2"/>'
            '<path d="M72 92 L120 92 L114 118 L78 118 Z" fill="#B9804A" stroke="%s" stroke-width="4" '
            'stroke-linejoin="round"/>'
            '<rect x="68" y="88" width="56" height="10" rx="4" fill="#F2765D" stroke="%s" stroke-width="3"/>'
            '</svg>\n') % (top_c, deep, outline, crown, accent, outline, outline, outline)


def icon_svg(colours, n):
    """The decoration's card icon: the same topiary on the 128 grid."""
    body = decoration_svg(colours, n)
    return body.replace('width="192" height="128" viewBox="0 0 192 128"', 'width="128" height="128" viewBox="32 0 128 128"')


def write_json(path, tree, indent):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(tree, f, indent=indent)
        f.write("\n")


def board_rewards(event):
    """Points the board event's exchange track's decoration rewards at its own decorations."""
    path = "assets/configs/%sConfigs.json" % event
    with open(path) as f:
        track = json.load(f)
    items = iter(BOARD_DECORATIONS[event]["items"])
    for level in track["List"]:
        for entry in level["Items"]:
            if entry["Item"]["Type"] == 5:
                entry["Item"]["ItemId"] = next(items)
                entry["Item"]["Count"] = BOARD_SKIN
    write_json(path, track, 1)


def collection_figures():
    """The collection events' decoration skins, as their content tool makes them."""
    import collection_panels
    for cfg in collection_panels.EVENTS.values():
        for item in collection_panels.PARK:
            bundle, tree = collection_panels.park_skin(item, cfg["skin"])
            write_json("assets/bundles/%s/%d_%d.json" % (bundle, item, cfg["skin"]), tree, 2)


def main():
    faults = check()
    if faults:
        raise SystemExit("\n".join(faults))
    collection_figures()
    for event, cfg in BOARD_DECORATIONS.items():
        for n, item in enumerate(cfg["items"]):
            write_json("assets/bundles/%s/%d_%d.json" % (bundle_of(item, BOARD_SKIN), item, BOARD_SKIN),
                       figure(item, BOARD_SKIN, event, n), 2)
            with open("assets/town/build/%d_%d.svg" % (item, BOARD_SKIN), "w") as f:
                f.write(decoration_svg(cfg, n))
            with open("assets/icon/%d_%d.svg" % (item, BOARD_SKIN), "w") as f:
                f.write(icon_svg(cfg, n))
        board_rewards(event)


if __name__ == "__main__":
    main()
