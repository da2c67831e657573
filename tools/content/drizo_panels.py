#!/usr/bin/env python3
"""Writes the water grid's panel, tile, drop and its two level files (run from the repository
root; the files it writes are committed). Pictures come from tools/art/make_art.py afterwards."""
import json
import os

from board_event_panels import node, img, button, write
from pinball_panels import colour

STATIC, DYNAMIC = 0, 2
BOX, CIRCLE = 0, 2
COLUMNS, ROWS = 9, 11
KINDS = 12  # the Triple tiles' pictures


def panel():
    collider = node("ColliderItem", [80, 80], [-320, 133],
                    [{"type": "Rigidbody2D", "bodyType": STATIC}, {"type": "Collider2D", "shape": BOX, "size": [80, 80], "friction": 0.1}])
    camera = node("DrizoCamera", [1080, 1920], [0, 0], [{"type": "Camera"}, {"type": "DrizoCameraMgr"}])
    return {"name": "DrizoPanel", "components": [{"type": "DrizoPanel"}], "children": [
        node("black", [1080, 1920], [0, 0], [dict(colour(0, 0, 0, 0.7), raycastTarget=True)]),
        node("bg", [1080, 1920], [0, 0], [img("icon/drizo_bg", True)], [
            node("CollilderParent", [720, 880], [0, 100], None, [collider]),
            node("WaterParent", [750, 100], [375, 100]),
            # Where the water that ran through the grid gathers.
            node("Floor", [1080, 20], [0, -900], [{"type": "Rigidbody2D", "bodyType": STATIC},
                                                   {"type": "Collider2D", "shape": BOX, "size": [1080, 20]}]),
            node("GridParent", [720, 880], [0, 100]),
            camera,
            button("CloseBtn", [90, 90], [460, 860], "icon/btn_close"),
        ]),
    ]}


def tile():
    return {"name": "DrizoGridItem", "rect": {"size": [80, 80]},
            "components": [img("icon/drizo_tile", True), {"type": "DrizoGridItem"}],
            "children": [node("Icon", [70, 70], [0, 0], [img("icon/triple_icon_1")])]}


def drop():
    return {"name": "WaterItem", "rect": {"size": [24, 24]},
            "components": [{"type": "Image", "raycastTarget": False, "sprite": "icon/drizo_water"},
                           {"type": "Rigidbody2D", "bodyType": DYNAMIC, "gravityScale": 1},
                           {"type": "Collider2D", "shape": CIRCLE, "radius": 12, "bounciness": 0.1, "friction": 0.05}]}


def level(vertical):
    """Every cell holds a tile whose twin is its neighbour (side by side, or one above the other);
    the one cell left over takes the first kind."""
    types = [0] * (COLUMNS * ROWS)
    kind = 0
    for r in range(ROWS):
        for c in range(COLUMNS):
            k = c + COLUMNS * r
            if types[k]:
                continue
            twin = k + COLUMNS if vertical else k + 1
            pairs = (r + 1 < ROWS) if vertical else (c + 1 < COLUMNS)
            kind = kind % KINDS + 1
            types[k] = kind
            if pairs and not types[twin]:
                types[twin] = kind
    return {"List": [{"Type": t, "Index": k, "Mask": 1} for k, t in enumerate(types)]}


def main():
    write("assets/panel/DrizoPanel.json", panel())
    write("assets/prefab/DrizoGridItem.json", tile())
    write("assets/prefab/WaterItem.json", drop())
    os.makedirs("assets/drizo", exist_ok=True)
    write("assets/drizo/1.json", level(vertical=False))
    write("assets/drizo/2.json", level(vertical=True))


if __name__ == "__main__":
    main()
