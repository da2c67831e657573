#!/usr/bin/env python3
"""Writes the town's two buttons as prefabs, each a touch box with its picture:
  - assets/prefab/Replacement.json: the outfit button over a tapped character ("ReplacementBtn");
  - assets/prefab/SignBoard.json: the sign-in board that stands in the town ("SignBtn").
The scene manager binds their clicks by these names. The pictures are drawn by
tools/art/town_art.py from the same files.

Standard library only; run from anywhere:
    python3 tools/content/town_buttons.py
"""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# Town units: a character is 2 wide and 3 high; the board stands beside the first street,
# in view of the camera's start.
OUTFIT_SIZE = [2, 2]
BOARD_SIZE = [3, 3.5]
BOARD_POSITION = {"z": 0, "pos": [-9, -20]}


def touch_with_picture(name, sprite, size, lift, rect=None):
    node = {"name": name}
    if rect:
        node["rect"] = rect
    centre = [0, lift, 0]
    node["components"] = [
        {"type": "TouchBox", "center": centre, "size": [size[0], size[1], 2]},
        {"type": "WorldImage", "sprite": sprite, "center": centre, "size": size},
    ]
    return node


def write(path, tree):
    with open(os.path.join(ROOT, path), "w", encoding="utf-8") as f:
        json.dump(tree, f, indent=2)
        f.write("\n")


def main():
    write("assets/prefab/Replacement.json",
          {"active": False, "children": [touch_with_picture("ReplacementBtn", "town/outfit_button", OUTFIT_SIZE, 0)]})
    write("assets/prefab/SignBoard.json",
          {"children": [touch_with_picture("SignBtn", "town/sign_board", BOARD_SIZE, BOARD_SIZE[1] / 2,
                                           BOARD_POSITION)]})


if __name__ == "__main__":
    main()
