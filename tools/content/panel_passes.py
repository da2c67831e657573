#!/usr/bin/env python3
"""Two passes over every panel and prefab, run from the repository root after any panel
generator; each changes only what lacks its part, and keeps each file's format.
- Inline sprites: the texts that draw "<sprite=0>" get the sprite they mean, a clock before
  every countdown, a film before a video offer. Without a list of its own a text draws the
  game's default, the coin, which reads as a price.
- Backdrops: a dialog's "black" backdrop without a rect has no size, so it neither dims the
  screen nor stops a tap reaching the HUD under the dialog; it gets the screen and the dim."""
import glob
import json
import os
import re

CLOCK = "icon/piece_clock"
VIDEO = "icon/board_video_mark"

# Countdowns whose node name does not end in "TimeText": (file, node name).
CLOCK_TEXTS = {
    ("GardenPanel.json", "PickText"), ("SearchPanel.json", "PickText"),
    ("HalloweenPanel.json", "PickText"), ("ThanksGivingPanel.json", "PickText"),
    ("TaskStrip.json", "MonopolyText"), ("LimitedPickPanel.json", "time"),
    ("BabyPanel.json", "PickText"),
}
# Video offers: the film stands before the offer's text.
VIDEO_TEXTS = {
    ("LoongPickPanel.json", "Btn1Text"), ("DressPickPanel.json", "Btn1Text"),
    ("DressPickPanel.json", "VideoBtnText"), ("CatchGoosePickPanel.json", "VideoText"),
    ("CatchGoosePickPanel.json", "GrayText"), ("CatchGooseFinishPanel.json", "BlueText"),
    ("ScrewFinishPanel.json", "BlueText"), ("TripleFinishPanel.json", "BlueText"),
    ("LoongFinishPanel.json", "BlueText"),
}


def sprite_for(file, name, path):
    if (file, name) in VIDEO_TEXTS or (file == "SignPanel.json" and path.endswith("/2/video/text")):
        return VIDEO
    if re.search(r"TimeText$", name) or (file, name) in CLOCK_TEXTS:
        return CLOCK
    return None


def format_of(text, data):
    for indent in (1, 2, None):
        for ascii_only in (False, True):
            out = json.dumps(data, indent=indent, ensure_ascii=ascii_only)
            if out == text or out + "\n" == text:
                return indent, ascii_only, text.endswith("\n") and not out.endswith("\n")
    return None


def mark(node, file, path, changed):
    if not isinstance(node, dict):
        return
    name = str(node.get("name", ""))
    here = f"{path}/{name}" if path else name
    comps = node.get("components")
    if isinstance(comps, list) and any(isinstance(c, dict) and c.get("type") == "Text" for c in comps):
        sprite = sprite_for(file, name, here)
        if sprite and not any(isinstance(c, dict) and c.get("type") == "TextSprites" for c in comps):
            comps.append({"type": "TextSprites", "sprites": [sprite]})
            changed.append(here)
    for child in node.get("children", []) or []:
        mark(child, file, here, changed)


SCREEN = {"size": [1080, 1920], "pos": [0, 0]}
DIM = [0, 0, 0, 0.7]


def backdrop(root, changed):
    """The dialog's first child "black": the whole screen, dark unless it has a picture."""
    children = root.get("children") if isinstance(root, dict) else None
    if not children or not isinstance(children[0], dict) or children[0].get("name") != "black" or "rect" in children[0]:
        return
    black = children[0]
    fixed = {"name": black["name"], "rect": dict(SCREEN)}
    fixed.update({k: v for k, v in black.items() if k != "name"})
    for comp in fixed.get("components", []):
        if isinstance(comp, dict) and comp.get("type") == "Image" and "color" not in comp and "sprite" not in comp:
            comp["color"] = list(DIM)
    children[0] = fixed
    changed.append(root.get("name", "") + "/black")


def main():
    total = 0
    for path in sorted(glob.glob("assets/**/*.json", recursive=True)):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        try:
            data = json.loads(text)
        except ValueError:
            continue
        fmt = format_of(text, data)
        if fmt is None:
            continue
        changed = []
        roots = data if isinstance(data, list) else [data]
        for root in roots:
            mark(root, os.path.basename(path), "", changed)
            backdrop(root, changed)
        if not changed:
            continue
        indent, ascii_only, newline = fmt
        with open(path, "w", encoding="utf-8") as f:
            f.write(json.dumps(data, indent=indent, ensure_ascii=ascii_only) + ("\n" if newline else ""))
        total += len(changed)
        print(f"{path}: {len(changed)}")
    print(f"{total} texts and backdrops mended")


if __name__ == "__main__":
    main()
