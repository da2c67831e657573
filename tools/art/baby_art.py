#!/usr/bin/env python3
"""The Baby event's bundle (assets/bundles/baby/): one figure per baby ("role_1" to "role_3", a
picture with a skeleton whose clips "stand0" to "stand16" are the poses after each step), the
track's cell pictures (baby number, "_", step number) and the album's portraits (the baby's
number). The cells follow the levels of configs/BabyConfigs. Deterministic, in the house style."""
import json
import os

from style import picture

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")
BUNDLE = os.path.join(ASSETS, "bundles", "baby")
POSES = 17  # "stand0" .. "stand16"

# Each baby's romper, hair and skin.
BABIES = [("coral", "#7A4E2D", "#F8D9C0"), ("sky", "#3B2A20", "#EFC7A6"), ("leaf", "#C98A3C", "#F5D3B5")]
# What a baby needs along its track, one per cell, in turn.
THINGS = ["bottle", "rattle", "duck", "sock", "teddy", "blocks", "ball", "star"]


def baby(romper, hair, skin):
    """A rounded baby sitting up, head circle over a body capsule, facing the viewer."""
    def draw(p):
        p.el("rect", romper, x=34, y=78, width=62, height=58, rx=26)
        p.el("ellipse", skin, cx=30, cy=104, rx=11, ry=14)
        p.el("ellipse", skin, cx=100, cy=104, rx=11, ry=14)
        p.el("ellipse", skin, cx=46, cy=138, rx=14, ry=9)
        p.el("ellipse", skin, cx=84, cy=138, rx=14, ry=9)
        p.el("circle", skin, cx=65, cy=50, r=34)
        p.el("path", hair, d="M 50 22 Q 62 8 70 18 Q 78 10 82 24 Q 70 20 58 28 Z")
        p.flat("circle", "#4A3426", cx=53, cy=52, r=4)
        p.flat("circle", "#4A3426", cx=77, cy=52, r=4)
        p.flat("ellipse", "#F2765D", cx=45, cy=64, rx=6, ry=4, opacity=0.5)
        p.flat("ellipse", "#F2765D", cx=85, cy=64, rx=6, ry=4, opacity=0.5)
        p.line("M 58 68 Q 65 74 72 68", width=3)
        p.flat("rect", "white", x=52, y=88, width=26, height=14, rx=7, opacity=0.8)
        p.highlight(50, 34, 14, 6)
    return draw


def thing(kind, colour):
    def draw(p):
        if kind == "bottle":
            p.el("rect", colour, x=44, y=42, width=40, height=70, rx=14)
            p.el("rect", "cream", x=50, y=30, width=28, height=16, rx=6)
            p.el("path", "sun", d="M 56 30 Q 64 8 72 30 Z")
            p.line("M 52 64 L 64 64 M 52 80 L 64 80 M 52 96 L 64 96", width=3)
        elif kind == "rattle":
            p.el("rect", "wood", x=58, y=60, width=12, height=52, rx=6)
            p.el("circle", colour, cx=64, cy=46, r=28)
            p.flat("circle", "white", cx=54, cy=40, r=5, opacity=0.7)
            p.el("circle", "sun", cx=64, cy=112, r=10)
        elif kind == "duck":
            p.el("ellipse", "sun", cx=60, cy=82, rx=40, ry=26)
            p.el("circle", "sun", cx=84, cy=46, r=20)
            p.el("path", "coral", d="M 100 44 L 116 50 L 100 56 Z")
            p.flat("circle", "#4A3426", cx=88, cy=42, r=3.5)
            p.el("path", colour, d="M 36 78 Q 56 66 70 82 Q 52 92 36 78 Z", soft=True)
        elif kind == "sock":
            p.el("path", colour, d="M 44 16 L 76 16 L 76 74 Q 76 112 44 112 L 30 112 Q 18 100 30 88 L 44 80 Z")
            p.flat("rect", "white", x=44, y=16, width=32, height=14, rx=5, opacity=0.8)
        elif kind == "teddy":
            p.el("circle", "wood", cx=40, cy=30, r=12)
            p.el("circle", "wood", cx=88, cy=30, r=12)
            p.el("ellipse", "wood", cx=64, cy=90, rx=30, ry=28)
            p.el("circle", "wood", cx=64, cy=48, r=28)
            p.el("ellipse", "cream", cx=64, cy=58, rx=12, ry=9, soft=True)
            p.flat("circle", "#4A3426", cx=54, cy=44, r=3.5)
            p.flat("circle", "#4A3426", cx=74, cy=44, r=3.5)
            p.el("path", colour, d="M 50 76 L 64 84 L 78 76 L 78 90 L 64 84 L 50 90 Z", soft=True)
        elif kind == "blocks":
            p.el("rect", colour, x=20, y=64, width=42, height=42, rx=8)
            p.el("rect", "sun", x=66, y=64, width=42, height=42, rx=8)
            p.el("rect", "water", x=43, y=22, width=42, height=42, rx=8)
        elif kind == "ball":
            p.el("circle", colour, cx=64, cy=66, r=42)
            p.el("path", "sun", d="M 30 44 Q 64 70 98 44 Q 104 58 104 66 Q 64 94 24 66 Q 24 56 30 44 Z", soft=True)
        else:
            p.el("path", colour, d="M 64 14 L 78 46 L 112 50 L 86 72 L 94 106 L 64 88 L 34 106 L 42 72 L 16 50 L 50 46 Z")
        p.highlight(44, 34, 14, 5)
    return draw


def portrait(romper, hair, skin):
    """The album's page of a raised baby: the baby in a round paper frame."""
    figure = baby(romper, hair, skin)

    def draw(p):
        p.el("rect", "paper", x=8, y=8, width=240, height=240, rx=32)
        p.el("circle", "#CFE8F7", cx=128, cy=120, r=96, soft=True)
        p.group("translate(45 34) scale(1.28)", lambda: figure(p))
    return draw


def write(name, text):
    path = os.path.join(BUNDLE, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def steps_of_levels():
    configs = json.load(open(os.path.join(ASSETS, "configs", "BabyConfigs.json")))
    return [sum(len(section["Items"]) for section in level["List"]) for level in configs["List"]]


def main():
    placeholder = os.path.join(BUNDLE, "placeholder.json")
    if os.path.exists(placeholder):
        os.remove(placeholder)
    for n, steps in enumerate(steps_of_levels(), start=1):
        romper, hair, skin = BABIES[(n - 1) % len(BABIES)]
        body = "role_%d_body" % n
        write(body + ".svg", picture(260, 300, 130, 150, baby(romper, hair, skin)))
        write("role_%d.json" % n, json.dumps({"name": "role_%d" % n, "rect": {"size": [260, 300], "pos": [0, 0]},
                                              "components": [{"type": "Image", "sprite": body, "raycastTarget": False}]},
                                             indent=1) + "\n")
        clips = [{"name": "stand%d" % k, "duration": 1.0} for k in range(POSES)]
        write("skeleton/role_%d.json" % n, json.dumps({"name": "role_%d" % n, "animations": clips,
                                                       "slots": [{"name": "body", "attachment": body}],
                                                       "skins": [{"name": "default", "attachments": {"body": body}}]},
                                                      indent=1) + "\n")
        write("%d.svg" % n, picture(256, 256, 256, 256, portrait(romper, hair, skin)))
        for i in range(1, steps + 1):
            colour = [romper, "berry", "lavender", "water"][i % 4]
            write("%d_%d.svg" % (n, i), picture(128, 128, 128, 128, thing(THINGS[(i - 1) % len(THINGS)], colour)))


if __name__ == "__main__":
    main()
