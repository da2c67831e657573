#!/usr/bin/env python3
"""Pictures of the Loong battle: the dragon's segments, head, tail and badges, the turrets and
their bullets, the effects, the props. Written into assets/loong/ (the bundle's pictures) and assets/icon/
(the explosions and the turret glow, loaded by path). Deterministic, in the house style."""
import os

from style import picture, num

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")

COLOURS = {1: "coral", 2: "sun", 3: "leaf", 4: "water", 5: "berry", 6: "lavender", 7: "wood", 8: "stone"}
BUFF_COLOURS = {1: "sky", 2: "leaf", 3: "sun", 4: "coral", 5: "berry"}


def write(name, text):
    path = os.path.join(ASSETS, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def segment(colour):
    def draw(p):
        p.el("circle", colour, cx=64, cy=64, r=50)
        for x in (44, 64, 84):
            p.line("M %d 48 q 10 12 20 0" % (x - 10), width=3, opacity=0.5)
        p.highlight(46, 42, 18, 9)
    return draw


def head(p):
    p.el("ellipse", "coral", cx=64, cy=66, rx=54, ry=46)
    p.el("path", "sun", d="M 30 30 L 40 6 L 52 28 Z")
    p.el("path", "sun", d="M 76 28 L 88 6 L 98 30 Z")
    p.el("circle", "white", cx=84, cy=56, r=12, soft=True)
    p.flat("circle", "ink", cx=88, cy=56, r=6)
    p.el("path", "cream", d="M 70 86 q 24 16 48 -4", soft=True)
    p.highlight(40, 44, 20, 10)


def tail(p):
    p.el("path", "coral", d="M 20 64 Q 64 20 112 50 Q 84 64 112 80 Q 64 108 20 64 Z")
    p.highlight(50, 52, 16, 7)


def badge(colour):
    def draw(p):
        p.el("circle", colour, cx=64, cy=64, r=52)
        p.el("circle", "cream", cx=64, cy=64, r=30, soft=True)
        p.highlight(44, 40, 18, 9)
    return draw


def base(colour):
    def draw(p):
        p.el("rect", "darkwood", x=10, y=30, width=108, height=88, rx=24)
        p.el("circle", colour, cx=64, cy=72, r=32)
        p.highlight(40, 48, 22, 9)
    return draw


def barrel(colour):
    def draw(p):
        p.el("rect", colour, x=46, y=8, width=36, height=84, rx=16)
        p.el("circle", colour, cx=64, cy=100, r=24)
        p.highlight(56, 30, 6, 16, rotate=0)
    return draw


def bullet(colour):
    def draw(p):
        p.el("ellipse", colour, cx=64, cy=64, rx=40, ry=58)
        p.highlight(52, 40, 10, 18, rotate=0)
    return draw


def burst(colour, rays=8):
    def draw(p):
        points = []
        import math
        for i in range(rays * 2):
            r = 58 if i % 2 == 0 else 30
            a = math.pi * i / rays
            points.append("%s %s" % (num(64 + r * math.cos(a)), num(64 + r * math.sin(a))))
        p.el("path", colour, d="M " + " L ".join(points) + " Z")
        p.el("circle", "cream", cx=64, cy=64, r=18, soft=True)
    return draw


def ice(p):
    p.el("path", "sky", d="M 64 8 L 112 40 L 112 88 L 64 120 L 16 88 L 16 40 Z", opacity=0.8)
    p.line("M 40 40 L 88 88 M 88 40 L 40 88", colour="white", width=4, opacity=0.7)
    p.highlight(44, 36, 20, 8)


def missile(p):
    p.el("path", "stone", d="M 64 4 Q 96 40 88 100 L 40 100 Q 32 40 64 4 Z")
    p.el("path", "coral", d="M 40 100 L 24 124 L 52 112 Z")
    p.el("path", "coral", d="M 88 100 L 104 124 L 76 112 Z")
    p.el("circle", "sky", cx=64, cy=48, r=12)
    p.highlight(54, 30, 8, 16, rotate=0)


def glow(p):
    p.flat("circle", "sun", cx=64, cy=64, r=60, opacity=0.35)
    p.flat("circle", "sun", cx=64, cy=64, r=44, opacity=0.35)


# The four props of the board's bar, each drawn as what it does: Insert opens one more turret
# slot, Reduce fires a missile at the head, Change reorders the dragon's segments, Full lets
# every turret reach the whole visible path.
def prop_insert(p):
    p.el("rect", "paper", x=8, y=8, width=112, height=112, rx=26)
    p.el("rect", "darkwood", x=24, y=62, width=80, height=48, rx=18)
    p.el("rect", "stone", x=54, y=18, width=20, height=50, rx=9)
    p.el("circle", "water", cx=64, cy=80, r=22)
    p.highlight(56, 72, 9, 5)
    p.highlight(34, 28, 16, 6)


def prop_reduce(p):
    def rocket():
        missile(p)
        p.el("path", "sun", d="M 50 104 Q 64 128 78 104 Z")
    p.group("translate(64 64) rotate(40) scale(0.82) translate(-64 -64)", rocket)


def prop_change(p):
    for x, colour in ((28, "coral"), (64, "sun"), (100, "leaf")):
        p.el("circle", colour, cx=x, cy=64, r=17)
        p.highlight(x - 6, 58, 6, 3)
    p.line("M 26 38 Q 64 8 98 34", width=7)
    p.el("path", "white", d="M 88 22 L 108 40 L 84 44 Z", sw=3)
    p.line("M 102 90 Q 64 120 30 94", width=7)
    p.el("path", "white", d="M 40 106 L 20 88 L 44 84 Z", sw=3)


def prop_full(p):
    p.el("circle", "coral", cx=64, cy=64, r=50)
    p.el("circle", "cream", cx=64, cy=64, r=34, soft=True)
    p.el("circle", "coral", cx=64, cy=64, r=17)
    p.line("M 64 4 L 64 26 M 64 102 L 64 124 M 4 64 L 26 64 M 102 64 L 124 64", width=6)
    p.highlight(46, 40, 16, 7)


def main():
    for c, colour in COLOURS.items():
        write("loong/monster_%d" % c, picture(64, 64, 128, 128, segment(colour)))
        write("loong/turret_%d_1" % c, picture(84, 84, 128, 128, base(colour)))
        write("loong/turret_%d_2" % c, picture(60, 76, 128, 128, barrel(colour)))
        write("loong/turret_%d_3" % c, picture(24, 48, 128, 128, bullet(colour)))
        write("icon/loong_explosion_%d" % c, picture(120, 120, 128, 128, burst(colour), shadow=False))
    for k, colour in BUFF_COLOURS.items():
        write("loong/buff_icon_%d" % k, picture(96, 96, 128, 128, badge(colour)))
    write("loong/monster_head", picture(96, 96, 128, 128, head))
    write("loong/monster_tail", picture(48, 48, 128, 128, tail))
    write("loong/ice_covered", picture(120, 120, 128, 128, ice, shadow=False))
    write("loong/missile", picture(80, 160, 128, 128, missile))
    write("icon/loong_turret_glow", picture(150, 150, 128, 128, glow, shadow=False))
    for k, draw in enumerate((prop_insert, prop_reduce, prop_change, prop_full)):
        write("loong/prop_%d" % k, picture(120, 120, 128, 128, draw))


if __name__ == "__main__":
    main()
