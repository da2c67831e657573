#!/usr/bin/env python3
"""Pictures of the Dress event: the house rooms, the goods that furnish them and their finished
art, the box, the key token, the three props, the zoom button's two faces, the map's house pictures and the help circle.
Written into assets/dress/ (the bundle's pictures) and assets/icon/ (the panels'). Deterministic,
in the house style."""
import os

from style import picture

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")

ROOMS = ["paper", "sky", "leaf", "lavender", "coral"]
GOODS = ["chair", "table", "lamp", "plant", "bed", "frame", "rug", "window", "sofa", "shelf", "clock", "vase"]
GOOD_COLOURS = ["wood", "coral", "sun", "leaf", "water", "berry", "lavender", "sky"]


def write(name, text):
    path = os.path.join(ASSETS, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def room(colour):
    """An empty room to furnish: papered wall, cornice, skirting and a boarded floor, a doorway at
    the side, so the slots read as places in a room and not in a bare box."""
    def draw(p):
        p.el("rect", colour, x=6, y=6, width=116, height=150, rx=14)
        # Wallpaper: soft stripes of the wall's own colour, with a dotted border under the cornice.
        for x in range(18, 122, 16):
            p.detail("rect", x=x, y=14, width=6, height=104, fill="#FFFFFF", opacity=0.22)
        p.flat("rect", "cream", x=6, y=10, width=116, height=8, opacity=0.8)
        p.line("M 6 18 L 122 18", width=2)
        for x in range(14, 120, 10):
            p.detail("circle", cx=x, cy=24, r=1.6, fill="#FFFFFF", opacity=0.55)
        # A doorway at the right, ajar, so the room has a way in.
        p.el("rect", "darkwood", x=92, y=62, width=22, height=58, rx=4)
        p.el("rect", "wood", x=95, y=66, width=16, height=54, rx=3, soft=True)
        p.detail("circle", cx=107, cy=94, r=2, fill="#FFC93C")
        # The floor: boards in two woods, a skirting board along the wall.
        p.el("rect", "wood", x=6, y=120, width=116, height=36, rx=8)
        for x in range(26, 122, 20):
            p.line("M %d 122 L %d 154" % (x, x - 6), colour="darkwood", width=1.5, opacity=0.6)
        p.line("M 8 138 L 120 138", colour="darkwood", width=1.2, opacity=0.5)
        p.el("rect", "darkwood", x=6, y=114, width=116, height=7, rx=3, soft=True)
        p.highlight(34, 40, 22, 8)
    return draw


def good(kind, colour):
    def draw(p):
        if kind == "chair":
            p.el("rect", colour, x=36, y=14, width=56, height=54, rx=10)
            p.el("rect", colour, x=30, y=64, width=68, height=18, rx=6)
            p.el("rect", "darkwood", x=34, y=82, width=10, height=34, rx=4)
            p.el("rect", "darkwood", x=84, y=82, width=10, height=34, rx=4)
        elif kind == "table":
            p.el("rect", colour, x=14, y=40, width=100, height=20, rx=8)
            p.el("rect", "darkwood", x=26, y=60, width=12, height=54, rx=4)
            p.el("rect", "darkwood", x=90, y=60, width=12, height=54, rx=4)
        elif kind == "lamp":
            p.el("path", colour, d="M 38 56 L 50 14 L 78 14 L 90 56 Z")
            p.el("rect", "darkwood", x=60, y=56, width=8, height=46, rx=3)
            p.el("rect", "darkwood", x=40, y=102, width=48, height=14, rx=6)
        elif kind == "plant":
            p.el("ellipse", "leaf", cx=48, cy=44, rx=18, ry=30)
            p.el("ellipse", "darkleaf", cx=80, cy=44, rx=18, ry=30)
            p.el("path", colour, d="M 36 76 L 92 76 L 84 116 L 44 116 Z")
        elif kind == "bed":
            p.el("rect", colour, x=10, y=56, width=108, height=40, rx=12)
            p.el("rect", "cream", x=16, y=44, width=34, height=20, rx=8)
            p.el("rect", "darkwood", x=10, y=30, width=14, height=84, rx=5)
        elif kind == "frame":
            p.el("rect", colour, x=18, y=18, width=92, height=92, rx=12)
            p.el("rect", "sky", x=32, y=32, width=64, height=64, rx=6, soft=True)
            p.el("path", "leaf", d="M 32 96 L 56 64 L 74 84 L 84 72 L 96 96 Z", soft=True)
        elif kind == "rug":
            p.el("ellipse", colour, cx=64, cy=74, rx=56, ry=30)
            p.el("ellipse", "cream", cx=64, cy=74, rx=34, ry=16, soft=True)
        elif kind == "window":
            p.el("rect", colour, x=20, y=14, width=88, height=100, rx=12)
            p.el("rect", "sky", x=30, y=24, width=68, height=80, rx=6, soft=True)
            p.line("M 64 24 L 64 104 M 30 64 L 98 64", width=4)
        elif kind == "sofa":
            p.el("rect", colour, x=12, y=40, width=104, height=44, rx=16)
            p.el("rect", colour, x=8, y=64, width=112, height=34, rx=12)
            p.el("rect", "darkwood", x=16, y=98, width=10, height=16, rx=3)
            p.el("rect", "darkwood", x=102, y=98, width=10, height=16, rx=3)
        elif kind == "shelf":
            p.el("rect", colour, x=20, y=12, width=88, height=104, rx=10)
            p.line("M 20 46 L 108 46 M 20 80 L 108 80", width=4)
            p.el("rect", "coral", x=30, y=22, width=12, height=22, rx=3, soft=True)
            p.el("rect", "sun", x=48, y=56, width=12, height=22, rx=3, soft=True)
        elif kind == "clock":
            p.el("circle", colour, cx=64, cy=64, r=48)
            p.el("circle", "cream", cx=64, cy=64, r=36, soft=True)
            p.line("M 64 64 L 64 38 M 64 64 L 82 72", width=5)
        else:
            p.el("path", colour, d="M 48 20 L 80 20 L 76 40 Q 104 64 84 112 L 44 112 Q 24 64 52 40 Z")
            p.el("circle", "sun", cx=64, cy=18, r=8)
        p.highlight(46, 34, 16, 7)
    return draw


def art(kind, colour):
    inner = good(kind, colour)

    def draw(p):
        p.el("circle", "sun", cx=64, cy=64, r=60, soft=True, outline=False, opacity=0.35)
        inner(p)
        p.detail("circle", cx=104, cy=22, r=7, fill="#FFFFFF", opacity=0.9)
    return draw


def box(p):
    p.el("rect", "wood", x=12, y=44, width=104, height=72, rx=14)
    p.el("rect", "coral", x=6, y=26, width=116, height=28, rx=10)
    p.el("rect", "sun", x=56, y=26, width=16, height=90, rx=4, soft=True)
    p.highlight(36, 36, 20, 6)


def key(p):
    p.el("circle", "sun", cx=44, cy=50, r=30)
    p.el("circle", "cream", cx=44, cy=50, r=12, soft=True)
    p.el("path", "sun", d="M 70 44 L 118 44 L 118 58 L 108 58 L 108 72 L 96 72 L 96 58 L 70 58 Z")
    p.highlight(34, 36, 14, 6)


def tip(p):
    p.el("path", "sun", d="M 64 10 Q 100 10 100 48 Q 100 70 80 84 L 80 100 L 48 100 L 48 84 Q 28 70 28 48 Q 28 10 64 10 Z")
    p.el("rect", "stone", x=48, y=100, width=32, height=16, rx=6)
    p.highlight(50, 32, 14, 8)


def hourglass(p):
    p.el("path", "sky", d="M 34 14 L 94 14 L 70 64 L 94 114 L 34 114 L 58 64 Z")
    p.el("rect", "wood", x=26, y=6, width=76, height=14, rx=6)
    p.el("rect", "wood", x=26, y=108, width=76, height=14, rx=6)
    p.el("path", "sun", d="M 46 104 L 82 104 L 64 80 Z", soft=True)


def ring(p):
    """Help: it rings the slot a floating good fits, so its picture is a ringed slot and a pointer."""
    p.el("rect", "paper", x=30, y=30, width=58, height=58, rx=10, soft=True)
    p.line("M 40 40 L 78 40 L 78 78 L 40 78 Z", colour="stone", width=3)
    p.el("circle", "none", cx=59, cy=59, r=40, sw=12, outline=True)
    p.detail("circle", cx=59, cy=59, r=40, fill="none", stroke="#FFC93C", stroke_width=7)
    p.el("path", "coral", d="M 84 84 L 118 96 L 104 102 L 116 116 L 108 122 L 96 108 L 90 120 Z")
    p.highlight(46, 44, 10, 5)


def lens(sign):
    """The zoom button's two faces: a magnifier with a plus to zoom in, a minus to zoom out."""
    def draw(p):
        p.el("rect", "wood", x=76, y=78, width=18, height=44, rx=8, transform="rotate(-45 85 100)")
        p.el("circle", "sun", cx=54, cy=54, r=38)
        p.el("circle", "sky", cx=54, cy=54, r=27, soft=True)
        p.line("M 40 54 L 68 54", width=8)
        if sign == "+":
            p.line("M 54 40 L 54 68", width=8)
        p.highlight(42, 38, 10, 5)
    return draw


def house(colour, done):
    def draw(p):
        p.el("path", "coral" if done else "stone", d="M 10 58 L 64 12 L 118 58 Z")
        p.el("rect", colour if done else "stone", x=22, y=56, width=84, height=62, rx=8)
        p.el("rect", "wood", x=54, y=80, width=20, height=38, rx=4)
        p.el("rect", "sky" if done else "paper", x=30, y=66, width=18, height=16, rx=3, soft=True)
        p.highlight(40, 62, 16, 6)
    return draw


def lock(p):
    p.el("path", "none", d="M 40 60 L 40 40 Q 40 16 64 16 Q 88 16 88 40 L 88 60")
    p.el("rect", "sun", x=28, y=56, width=72, height=58, rx=14)
    p.el("circle", "darkwood", cx=64, cy=84, r=8, soft=True)


def circle(p):
    p.detail("circle", cx=92, cy=92, r=84, fill="none", stroke="#FFC93C", stroke_width=10)


def main():
    for i, colour in enumerate(ROOMS, 1):
        write("dress/room_%d" % i, picture(1000, 1300, 128, 166, room(colour), shadow=False))
        write("icon/dress_house_%d" % i, picture(260, 260, 128, 128, house(colour, True)))
    write("icon/dress_house_0", picture(260, 260, 128, 128, house("stone", False)))
    for k, kind in enumerate(GOODS):
        colour = GOOD_COLOURS[k % len(GOOD_COLOURS)]
        write("dress/good_%s" % kind, picture(150, 150, 128, 128, good(kind, colour)))
        write("dress/art_%s" % kind, picture(150, 150, 128, 128, art(kind, colour)))
    write("icon/dress_box", picture(200, 200, 128, 128, box))
    write("icon/dress_token", picture(90, 90, 128, 128, key))
    write("icon/dress_tip", picture(90, 90, 128, 128, tip))
    write("icon/dress_time", picture(90, 90, 128, 128, hourglass))
    write("icon/dress_help", picture(90, 90, 128, 128, ring))
    write("icon/dress_zoom_in", picture(90, 90, 128, 128, lens("+")))
    write("icon/dress_zoom_out", picture(90, 90, 128, 128, lens("-")))
    write("icon/dress_lock", picture(90, 90, 128, 128, lock))
    write("icon/dress_circle", picture(184, 184, 184, 184, circle, shadow=False))


if __name__ == "__main__":
    main()
