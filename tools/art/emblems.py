"""The events' own pictures for their HUD buttons and cards: one drawing per event, each an
object that says what the event is (a sailboat, a pumpkin, a castle ...), in the 128 grid.

Each is drawn through the pen, so it gets the outline, the gradient and the shadow. They differ
in outline as well as in colour, so two events never read alike at 64 px. `EMBLEMS` maps an
event word (the sprite's name) to its drawing.
"""

import math

from chains import SYMBOLS, body_gift, body_mystery
from style import PALETTE, OUTLINE, darker, lighter, mix, num, sparkle, digits_path

ORANGE = mix("coral", "sun", 0.45)
SKIN = "#FFD9B8"


def star_path(cx, cy, r, inner=0.5, points=5, rot=-90):
    pts = []
    for i in range(points * 2):
        a = math.radians(rot + i * 180 / points)
        rr = r if i % 2 == 0 else r * inner
        pts.append("%s %s" % (num(cx + rr * math.cos(a)), num(cy + rr * math.sin(a))))
    return "M" + "L".join(pts) + "Z"


def sailboat(p):
    p.el("rect", "darkwood", x=60.0, y=14.0, width=7.0, height=74.0, rx=3.5)
    p.el("path", "white", d="M70 16Q104 40 110 78L70 78Z")
    p.el("path", "coral", d="M57 28L57 78L22 78Q30 50 57 28Z")
    p.el("path", "wood", d="M12 84L116 84L100 108Q97 112 91 112L37 112Q31 112 28 108Z")
    p.el("path", "water", d="M6 108Q22 100 38 108T70 108T102 108T122 106L122 118Q122 124 116 124L12 124Q6 124 6 118Z")
    p.highlight(84, 40, 6, 14, rotate=-30)


def bailey(p):
    """Milestones on the way: a signpost with two boards."""
    p.el("ellipse", "leaf", cx=64.0, cy=110.0, rx=50.0, ry=12.0)
    p.el("rect", "darkwood", x=57.0, y=14.0, width=14.0, height=98.0, rx=6.0)
    p.el("path", "sun", d="M24 24L92 24L110 38L92 52L24 52Q18 52 18 46L18 30Q18 24 24 24Z")
    p.el("path", "coral", d="M104 60L36 60L18 74L36 88L104 88Q110 88 110 82L110 66Q110 60 104 60Z")
    p.line("M32 38L78 38", "white", 5.0, 0.8)
    p.line("M50 74L96 74", "white", 5.0, 0.8)
    p.highlight(38, 30, 10, 3, rotate=0)


def seabed(p):
    """A diver's brass helmet with its round window."""
    for x, y, r in ((102, 26, 7), (112, 12, 5), (94, 10, 4)):
        p.el("circle", "#CFEFFF", cx=float(x), cy=float(y), r=float(r), sw=2.5)
    p.el("rect", "darkwood", x=26.0, y=94.0, width=76.0, height=24.0, rx=10.0)
    p.el("circle", mix("sun", "wood", 0.35), cx=64.0, cy=64.0, r=44.0)
    p.el("circle", "water", cx=64.0, cy=62.0, r=24.0, sw=6.0)
    for a in (45, 135, 225, 315):
        x, y = 64 + 33 * math.cos(math.radians(a)), 62 + 33 * math.sin(math.radians(a))
        p.el("circle", "stone", soft=True, cx=x, cy=y, r=4.5, sw=2.0)
    p.highlight(54, 52, 10, 5, 0.7)
    p.highlight(40, 36, 10, 4)


def halloween(p):
    """A pumpkin lantern."""
    p.el("path", "darkleaf", d="M58 30Q56 16 66 10Q72 10 72 16Q66 20 68 30Z")
    for cx, rx in ((40, 30), (88, 30)):
        p.el("ellipse", darker(ORANGE, 0.08), cx=float(cx), cy=72.0, rx=float(rx), ry=40.0)
    p.el("ellipse", ORANGE, cx=64.0, cy=72.0, rx=30.0, ry=42.0)
    face = "#7A3A12"
    p.el("path", face, soft=True, d="M38 60L50 48L56 64Z", sw=2.5)
    p.el("path", face, soft=True, d="M90 60L78 48L72 64Z", sw=2.5)
    p.el("path", face, soft=True, d="M34 80Q64 104 94 80Q88 90 78 94L74 88L68 96L60 96L54 88L50 94Q40 90 34 80Z", sw=2.5)
    p.highlight(50, 44, 8, 4)


def treasure(p):
    """A gem frozen in a block of ice."""
    p.el("rect", "#E3F5FD", x=14.0, y=18.0, width=100.0, height=96.0, rx=18.0)
    p.el("path", "gem", d="M46 42L82 42L98 62L64 100L30 62Z")
    p.detail("path", d="M30 62L98 62M46 42L56 62L64 100L72 62L82 42M56 62L64 42L72 62", fill="none",
             stroke=darker(PALETTE["gem"], 0.35), stroke_width=2.5, stroke_linejoin="round", opacity=0.7)
    p.line("M24 34L38 26M22 50L28 46M96 104L106 96", "white", 5.0, 0.9)
    p.detail("rect", x=14, y=18, width=100, height=96, rx=18, fill="#FFFFFF", opacity=0.25)


def find(p):
    """A photo to look through, tilted in its white frame."""
    def draw():
        p.el("rect", "white", x=18.0, y=16.0, width=92.0, height=100.0, rx=8.0)
        p.el("rect", "sky", soft=True, x=28.0, y=26.0, width=72.0, height=62.0, rx=4.0, sw=3.0)
        p.el("path", "leaf", soft=True, d="M28 88L28 72L48 52L66 72L78 62L100 82L100 88Z", sw=3.0)
        p.el("circle", "sun", soft=True, cx=84.0, cy=42.0, r=9.0, sw=3.0)
    p.group("rotate(-8 64 64)", draw)


def anna(p):
    """A ladder to climb, a star at its top."""
    p.el("rect", "wood", x=30.0, y=24.0, width=12.0, height=94.0, rx=6.0)
    p.el("rect", "wood", x=74.0, y=24.0, width=12.0, height=94.0, rx=6.0)
    for y in (40, 62, 84, 106):
        p.el("rect", "darkwood", x=40.0, y=float(y), width=36.0, height=9.0, rx=4.0, sw=3.0)
    p.el("path", "sun", d=star_path(92, 28, 22, 0.48), sw=4.0)
    p.highlight(86, 22, 5, 3)


def thanks_giving(p):
    """A turkey with its fan of tail feathers."""
    for i, col in enumerate(("coral", "sun", "wood", "coral", "sun", "wood", "coral")):
        a = math.radians(-170 + i * 26.6)
        cx, cy = 64 + 36 * math.cos(a), 70 + 36 * math.sin(a)
        p.el("ellipse", col, cx=cx, cy=cy, rx=14.0, ry=26.0, transform="rotate(%s %s %s)" % (num(math.degrees(a) + 90), num(cx), num(cy)))
    p.el("ellipse", "darkwood", cx=64.0, cy=80.0, rx=30.0, ry=30.0)
    p.el("circle", "wood", cx=64.0, cy=50.0, r=16.0)
    p.el("path", "sun", soft=True, d="M60 56L68 56L64 66Z", sw=2.5)
    p.el("path", "red", soft=True, d="M66 60Q72 68 66 74Q62 68 66 60Z", sw=2.0)
    p.detail("circle", cx=58, cy=47, r=3, fill=OUTLINE)
    p.detail("circle", cx=70, cy=47, r=3, fill=OUTLINE)
    p.line("M52 108L48 120M76 108L80 120", OUTLINE, 6.0)


def christmas_tree(p):
    p.el("rect", "darkwood", x=54.0, y=98.0, width=20.0, height=20.0, rx=5.0)
    for top, base, half in ((58, 102, 50), (36, 78, 38), (16, 54, 26)):
        p.el("path", "darkleaf" if top == 58 else "leaf", d="M64 %dL%d %dL%d %dZ" % (top, 64 + half, base, 64 - half, base))
    p.el("path", "sun", soft=True, d=star_path(64, 16, 13, 0.45), sw=3.0)
    for x, y, col in ((46, 90, "coral"), (84, 88, "sky"), (60, 66, "berry"), (76, 50, "coral"), (50, 44, "sky")):
        p.detail("circle", cx=x, cy=y, r=5, fill=PALETTE[col], stroke=OUTLINE, stroke_width=2)


def die(face, x, y, size, rotate=0.0):
    pips = {3: [(-1, -1), (0, 0), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)]}[face]

    def draw(p):
        def body():
            p.el("rect", "white", x=x - size / 2, y=y - size / 2, width=float(size), height=float(size), rx=size * 0.2)
            for dx, dy in pips:
                p.flat("circle", "coral" if face == 3 else "ink", cx=x + dx * size * 0.26, cy=y + dy * size * 0.26, r=size * 0.09)
            p.highlight(x - size * 0.2, y - size * 0.3, size * 0.16, size * 0.06)
        p.group("rotate(%s %s %s)" % (num(rotate), num(x), num(y)), body)
    return draw


def monopoly(p):
    """Two dice, rolled."""
    die(5, 44, 76, 58, -12)(p)
    die(3, 86, 50, 50, 14)(p)


def triple(p):
    """Three matching tiles, side by side."""
    for x, y, sym, col in ((8, 46, "heart", "coral"), (40, 30, "leaf", "leaf"), (72, 46, "heart", "coral")):
        p.el("rect", "darkwood", x=float(x), y=y + 8.0, width=48.0, height=56.0, rx=12.0)
        p.el("rect", "cream", x=float(x), y=float(y), width=48.0, height=56.0, rx=12.0)
        SYMBOLS[sym](p, x + 24, y + 28, 14, col)


def different(p):
    """Two pictures that differ in one spot, the spot ringed."""
    for x in (6, 68):
        p.el("rect", "white", x=float(x), y=28.0, width=54.0, height=70.0, rx=8.0)
        p.el("rect", "sky", soft=True, x=x + 6.0, y=34.0, width=42.0, height=40.0, rx=4.0, sw=2.5)
        p.el("path", "leaf", soft=True, d="M%s 74L%s 58L%s 66L%s 54L%s 74Z" % (x + 6, x + 18, x + 28, x + 38, x + 48), sw=2.5)
    p.el("circle", "sun", soft=True, cx=26.0, cy=46.0, r=6.0, sw=2.5)
    p.detail("circle", cx=90, cy=46, r=13, fill="none", stroke=PALETTE["red"], stroke_width=5)
    p.line("M18 88L48 88M80 88L110 88", "stone", 4.0)


def blindbox(p):
    body_mystery(p, 1, {"base": PALETTE["lavender"], "rim": PALETTE["sun"]})


def magnifying_glass(p, rim):
    p.el("rect", "darkwood", x=74.0, y=70.0, width=18.0, height=52.0, rx=9.0, transform="rotate(-45 83 96)")
    p.el("circle", rim, cx=54.0, cy=54.0, r=38.0)
    p.el("circle", "#CFEFFF", soft=True, cx=54.0, cy=54.0, r=28.0, sw=3.0)
    p.highlight(44, 42, 12, 6, 0.7)


def seek_goods(p):
    """A magnifying glass."""
    magnifying_glass(p, "stone")


def treasuremap(p):
    """A map with its dotted way to the cross."""
    p.el("path", "paper", d="M14 24Q38 16 64 24Q90 32 114 24L114 104Q90 112 64 104Q38 96 14 104Z")
    p.line("M42 26L42 100M86 30L86 106", darker(PALETTE["paper"], 0.15), 3.0)
    for x, y in ((24, 88), (32, 78), (42, 72), (52, 66), (60, 58), (70, 54), (80, 50)):
        p.detail("circle", cx=x, cy=y, r=3.2, fill=PALETTE["darkwood"])
    p.line("M86 34L102 50M102 34L86 50", "red", 7.0)


def draw_palette(p):
    """A painter's palette: guess the colours."""
    p.el("path", "wood", d="M64 16Q116 16 116 60Q116 84 96 84Q82 84 84 96Q86 112 64 112Q12 112 12 64Q12 16 64 16Z")
    p.el("circle", "cream", soft=True, cx=90.0, cy=62.0, r=8.0, sw=3.0)
    for x, y, col in ((36, 48, "coral"), (58, 34, "sun"), (84, 36, "leaf"), (32, 76, "water"), (58, 90, "berry")):
        p.el("circle", col, soft=True, cx=float(x), cy=float(y), r=10.0, sw=3.0)
    p.highlight(44, 26, 14, 4, rotate=-15)


def sports(p):
    """A medal on its ribbon."""
    p.el("path", "water", d="M34 10L56 10L74 60L56 66Z")
    p.el("path", "coral", d="M94 10L72 10L54 60L72 66Z")
    p.el("circle", "gold", cx=64.0, cy=84.0, r=32.0)
    p.el("circle", "goldrim", soft=True, cx=64.0, cy=84.0, r=21.0, sw=3.0)
    p.line(digits_path("1", 54, 74, 10), "cream", 6.0)
    p.highlight(50, 70, 10, 4)


def magic(p):
    """A magician's top hat and wand."""
    p.el("ellipse", "#4A3F6B", cx=56.0, cy=104.0, rx=48.0, ry=12.0)
    p.el("path", "#4A3F6B", d="M26 102L30 40Q30 32 38 32L74 32Q82 32 82 40L86 102Z")
    p.el("rect", "coral", soft=True, x=28.0, y=80.0, width=56.0, height=12.0, rx=3.0, sw=3.0)
    p.el("rect", OUTLINE, x=80.0, y=20.0, width=10.0, height=70.0, rx=5.0, transform="rotate(30 85 55)")
    p.el("rect", "white", soft=True, x=80.0, y=20.0, width=10.0, height=14.0, rx=5.0, transform="rotate(30 85 55)", sw=3.0)
    sparkle(p, 106, 22, 12, "sun")
    sparkle(p, 20, 22, 8, "white")
    p.highlight(42, 46, 5, 12, 0.3, rotate=0)


def racing(p):
    """A race car, seen from the side."""
    p.el("path", "coral", d="M10 84L14 66Q16 60 24 58L46 56L60 40Q64 36 72 36L88 36Q96 36 100 44L106 56L114 58Q120 60 120 68L120 84Q120 88 114 88L16 88Q10 88 10 84Z")
    p.el("path", "sky", soft=True, d="M64 44L86 44Q92 44 94 50L96 56L54 56Z", sw=3.0)
    p.line("M20 72L112 72", "white", 6.0)
    for x in (34, 96):
        p.el("circle", "ink", cx=float(x), cy=88.0, r=16.0)
        p.el("circle", "stone", soft=True, cx=float(x), cy=88.0, r=7.0, sw=2.5)
    p.line("M4 52L22 52M2 64L10 64", "stone", 4.0)


def sand(p):
    """A bucket and spade on the sand."""
    p.el("ellipse", "#F2D49B", cx=64.0, cy=108.0, rx=56.0, ry=14.0)
    p.el("rect", "wood", x=86.0, y=12.0, width=10.0, height=62.0, rx=5.0, transform="rotate(18 91 43)")
    p.el("path", "stone", d="M82 70L102 70L100 96Q92 104 84 96Z", transform="rotate(18 92 84)")
    p.el("path", "none", d="M26 52Q26 20 54 20Q82 20 82 52", sw=5.0)
    p.el("path", "coral", d="M18 48L90 48L82 104Q81 110 74 110L34 110Q27 110 26 104Z")
    p.el("rect", "sun", soft=True, x=16.0, y=44.0, width=76.0, height=12.0, rx=6.0, sw=3.0)
    p.highlight(34, 66, 5, 14, 0.35, rotate=0)


def screw(p):
    """A screw, its head slotted and its thread wound."""
    def body():
        p.el("path", "stone", d="M54 52L74 52L74 104L64 120L54 104Z")
        p.line("M54 62L74 58M54 72L74 68M54 82L74 78M54 92L74 88M54 102L74 98", darker(PALETTE["stone"], 0.35), 3.5)
        p.el("rect", "stone", x=30.0, y=26.0, width=68.0, height=28.0, rx=12.0)
        p.el("rect", "ink", soft=True, x=56.0, y=26.0, width=16.0, height=12.0, rx=3.0, sw=2.5)
        p.highlight(46, 34, 10, 3, rotate=0)
    p.group("rotate(-30 64 70)", body)


def balloon(p):
    def one(cx, cy, r, col):
        p.line("M%s %sQ%s %s %s %s" % (cx, cy + r * 1.2, cx - 10, cy + r * 1.8, cx + 2, 122), "stone", 3.0)
        p.el("path", col, soft=True, d="M%s %sL%s %sL%s %sZ" % (cx - 5, cy + r * 1.28, cx, cy + r * 1.12, cx + 5, cy + r * 1.28), sw=2.5)
        p.el("ellipse", col, cx=float(cx), cy=float(cy), rx=float(r), ry=r * 1.18)
        p.highlight(cx - r * 0.4, cy - r * 0.5, r * 0.22, r * 0.12, 0.6)
    one(86, 40, 24, "sky")
    one(50, 52, 32, "coral")


def fishing(p):
    """A fish on the line."""
    p.line("M30 4L30 44", "stone", 3.0)
    p.line("M30 44Q30 58 22 60Q16 60 16 54", "ink", 4.0)
    p.el("path", ORANGE, d="M100 78L122 60Q124 58 124 62L124 100Q124 104 122 102L100 86Z")
    p.el("ellipse", ORANGE, cx=62.0, cy=80.0, rx=44.0, ry=28.0)
    p.el("path", darker(ORANGE, 0.15), soft=True, d="M56 54Q68 44 80 56Z", sw=3.0)
    p.line("M70 66Q78 80 70 94", darker(ORANGE, 0.3), 3.0)
    p.detail("circle", cx=38, cy=74, r=6, fill="#FFFFFF", stroke=OUTLINE, stroke_width=2.5)
    p.detail("circle", cx=37, cy=74, r=3, fill=OUTLINE)
    p.highlight(52, 64, 14, 5)


def garden(p):
    """A flower grown in its pot."""
    p.line("M64 92L64 52", "darkleaf", 7.0)
    p.el("path", "leaf", d="M62 80Q40 82 32 62Q54 60 62 78Z", sw=3.0)
    p.el("path", "leaf", d="M66 72Q86 74 96 56Q74 54 66 70Z", sw=3.0)
    for i in range(5):
        a = math.radians(-90 + i * 72)
        p.el("circle", "berry", cx=64 + 17 * math.cos(a), cy=38 + 17 * math.sin(a), r=13.0)
    p.el("circle", "sun", soft=True, cx=64.0, cy=38.0, r=11.0, sw=3.0)
    p.el("path", "coral", d="M34 90L94 90L86 120Q85 124 80 124L48 124Q43 124 42 120Z")
    p.el("rect", darker(PALETTE["coral"], 0.1), x=30.0, y=86.0, width=68.0, height=12.0, rx=5.0)


def search(p):
    """A paw print: the animals to uncover."""
    p.el("path", "lavender", d="M64 64Q86 64 96 86Q104 104 88 108Q76 110 64 104Q52 110 40 108Q24 104 32 86Q42 64 64 64Z")
    for cx, cy, r in ((30, 56, 12), (50, 32, 13), (78, 32, 13), (98, 56, 12)):
        p.el("ellipse", "lavender", cx=float(cx), cy=float(cy), rx=float(r), ry=r * 1.25)
    p.highlight(52, 76, 10, 4)


def maze(p):
    """A hedge maze from above."""
    p.el("rect", "darkleaf", x=10.0, y=10.0, width=108.0, height=108.0, rx=18.0)
    p.line("M18 30L50 30L50 52L30 52L30 98M30 76L60 76L60 98L98 98L98 74L78 74L78 30L110 30M78 52L98 52",
           "paper", 11.0)
    p.el("circle", "coral", soft=True, cx=18.0, cy=30.0, r=7.0, sw=3.0)
    p.el("path", "sun", soft=True, d=star_path(110, 30, 10, 0.5), sw=2.5)


def cake(p):
    """A layered cake, a cherry on top."""
    p.el("ellipse", "white", cx=64.0, cy=112.0, rx=54.0, ry=10.0)
    p.el("rect", "#F6B3D0", x=16.0, y=72.0, width=96.0, height=38.0, rx=10.0)
    p.el("rect", "#F9CFA8", x=28.0, y=40.0, width=72.0, height=34.0, rx=10.0)
    p.el("path", "cream", soft=True, d="M26 40Q26 34 34 34L94 34Q102 34 102 40L102 48Q96 56 90 48Q84 56 78 48Q72 56 66 48Q60 56 54 48Q48 56 42 48Q36 56 30 48L26 48Z", sw=3.0)
    p.el("path", "cream", soft=True, d="M14 72Q14 66 22 66L106 66Q114 66 114 72L114 80Q108 88 102 80Q96 88 90 80Q84 88 78 80Q72 88 66 80Q60 88 54 80Q48 88 42 80Q36 88 30 80Q24 88 18 80L14 80Z", sw=3.0)
    p.line("M64 20Q66 12 74 8", "darkleaf", 3.5)
    p.el("circle", "red", cx=64.0, cy=26.0, r=10.0)
    p.highlight(60, 22, 3, 2, 0.7)


def catch_goose(p):
    """A white goose, its neck up."""
    p.el("path", ORANGE, soft=True, d="M56 108L52 122L66 122M82 108L80 122L94 122", sw=4.0)
    p.el("path", "white", d="M30 50Q30 38 40 38Q50 38 50 52L50 74Q76 64 104 74Q122 82 116 96Q108 112 74 112Q40 112 32 90Z")
    p.el("circle", "white", cx=40.0, cy=34.0, r=16.0)
    p.el("path", ORANGE, d="M26 30L8 38L26 42Z", sw=3.0)
    p.detail("circle", cx=38, cy=30, r=3.5, fill=OUTLINE)
    p.line("M60 86Q80 80 98 90", "stone", 4.0)
    p.highlight(74, 82, 14, 4, rotate=-5)


def binggo(p):
    """A bingo card with a full diagonal."""
    p.el("rect", "water", x=12.0, y=12.0, width=104.0, height=104.0, rx=16.0)
    p.el("rect", "cream", soft=True, x=22.0, y=22.0, width=84.0, height=84.0, rx=10.0, sw=3.0)
    for i in range(3):
        for j in range(3):
            x, y = 36 + 28 * i, 36 + 28 * j
            if i == j:
                p.el("circle", "coral", soft=True, cx=float(x), cy=float(y), r=11.0, sw=3.0)
            else:
                p.detail("circle", cx=x, cy=y, r=9, fill="none", stroke=PALETTE["stone"], stroke_width=3)
    p.line("M30 30L98 98", "red", 5.0, 0.8)


def baby(p):
    """A baby's bottle."""
    p.el("path", "sun", d="M54 30L56 14Q58 6 64 6Q70 6 72 14L74 30Z")
    p.el("rect", "berry", x=42.0, y=28.0, width=44.0, height=16.0, rx=6.0)
    p.el("rect", "#E6F6FD", x=36.0, y=42.0, width=56.0, height=78.0, rx=18.0)
    p.el("rect", "white", soft=True, x=42.0, y=70.0, width=44.0, height=44.0, rx=14.0, sw=0.01)
    p.line("M38 58L52 58M38 72L48 72M38 86L52 86M38 100L48 100", "water", 4.0)
    p.highlight(76, 60, 4, 14, 0.6, rotate=0)


def jigsaw(p):
    """A jigsaw piece."""
    p.el("path", "leaf", d="M20 40L46 40Q40 28 50 20Q60 14 70 20Q80 28 74 40L100 40L100 62Q112 56 118 66Q122 76 118 84Q112 94 100 88L100 112"
         "L74 112Q80 100 70 96Q60 92 50 96Q40 100 46 112L20 112L20 88Q32 92 36 82Q38 76 36 70Q32 60 20 64Z")
    p.highlight(34, 52, 10, 4)


def pinball(p):
    """A steel ball over two flippers."""
    p.el("rect", "coral", x=10.0, y=90.0, width=50.0, height=16.0, rx=8.0, transform="rotate(18 18 98)")
    p.el("rect", "coral", x=68.0, y=90.0, width=50.0, height=16.0, rx=8.0, transform="rotate(-18 110 98)")
    p.el("circle", "sun", cx=30.0, cy=28.0, r=12.0)
    p.el("circle", "sun", cx=98.0, cy=28.0, r=12.0)
    p.el("circle", "#D9DCE3", cx=64.0, cy=54.0, r=24.0)
    p.highlight(56, 44, 9, 5, 0.8)
    p.line("M82 72L96 86M74 80L84 92", "stone", 4.0)


def alice(p):
    """A teacup on its saucer, steaming."""
    p.line("M52 30Q46 22 52 14M70 30Q64 22 70 14", "stone", 4.0)
    p.el("ellipse", "lavender", cx=62.0, cy=104.0, rx=52.0, ry=12.0)
    p.el("path", "none", d="M92 56Q116 56 112 74Q108 88 88 88", sw=8.0)
    p.el("path", "white", d="M20 42L100 42L96 80Q92 104 60 104Q28 104 24 80Z")
    p.el("rect", "lavender", soft=True, x=24.0, y=54.0, width=72.0, height=10.0, rx=4.0, sw=2.5)
    p.highlight(36, 70, 5, 10, 0.4, rotate=-10)


def archaeology(p):
    """An old vase dug from the ground."""
    clay = "#C9733A"
    p.el("rect", "wood", x=8.0, y=98.0, width=112.0, height=24.0, rx=10.0)
    p.el("path", "none", d="M42 36Q22 40 30 62M86 36Q106 40 98 62", sw=7.0)
    p.el("path", clay, d="M48 14L80 14L78 30Q104 52 96 84Q90 110 64 110Q38 110 32 84Q24 52 50 30Z")
    p.line("M38 60L90 60M40 74L88 74", darker(clay, 0.25), 3.5)
    p.line("M72 84L78 94L72 102", OUTLINE, 2.5)
    p.highlight(46, 44, 5, 12, 0.4, rotate=10)


def fortune(p):
    """A four-leaf clover for luck."""
    p.line("M64 66Q70 96 90 118", "darkleaf", 7.0)
    for a in (0, 90, 180, 270):
        p.group("rotate(%d 64 60)" % a, lambda: SYMBOLS["heart"](p, 64, 40, 22, "leaf"))
    p.el("circle", "darkleaf", soft=True, cx=64.0, cy=60.0, r=6.0, sw=2.5)
    p.highlight(50, 38, 8, 4)


def wizard(p):
    """A wizard's pointed hat with its stars."""
    p.el("ellipse", "lavender", cx=64.0, cy=104.0, rx=56.0, ry=14.0)
    p.el("path", "lavender", d="M24 102Q40 80 50 52Q58 26 70 12Q76 6 78 14Q74 30 86 56Q96 80 104 102Z")
    p.el("path", "sun", soft=True, d="M30 94Q64 102 98 94L102 102Q64 110 26 102Z", sw=3.0)
    p.el("path", "sun", soft=True, d=star_path(62, 62, 11, 0.45), sw=2.5)
    p.el("path", "sun", soft=True, d=star_path(80, 80, 7, 0.45), sw=2.5)
    p.el("path", "sun", soft=True, d="M72 30Q62 36 66 46Q58 38 64 30Q68 26 72 30Z", sw=2.5)


def easter(p):
    """A painted egg."""
    p.el("path", "sky", d="M64 10Q104 10 106 72Q106 118 64 118Q22 118 22 72Q24 10 64 10Z")
    p.el("path", "sun", soft=True, d="M24 60L36 52L48 62L60 52L72 62L84 52L96 62L104 56L106 70L96 76L84 66L72 76L60 66L48 76L36 66L23 74Z", sw=3.0)
    for x, y in ((44, 94), (64, 100), (84, 94), (54, 34), (76, 34)):
        p.detail("circle", cx=x, cy=y, r=5, fill=PALETTE["berry"], stroke=OUTLINE, stroke_width=2)
    p.highlight(44, 34, 8, 14, 0.4, rotate=20)


def farm(p):
    """A red barn."""
    p.el("path", "coral", d="M16 118L16 58L64 22L112 58L112 118Z")
    p.el("path", "darkwood", d="M8 62L64 16L120 62Q124 66 118 68L110 68L64 32L18 68L10 68Q4 66 8 62Z")
    p.el("rect", "white", soft=True, x=42.0, y=72.0, width=44.0, height=46.0, rx=3.0, sw=3.0)
    p.line("M46 76L82 114M82 76L46 114", "coral", 5.0)
    p.el("rect", "white", soft=True, x=54.0, y=44.0, width=20.0, height=16.0, rx=3.0, sw=3.0)


def dinosaur(p):
    """A long-necked dinosaur."""
    green = "leaf"
    p.el("path", green, d="M96 78Q118 80 124 104Q112 96 96 96Z")
    for x in (46, 84):
        p.el("rect", "darkleaf", x=float(x), y=86.0, width=16.0, height=32.0, rx=7.0)
    p.el("rect", green, x=24.0, y=20.0, width=20.0, height=64.0, rx=10.0, transform="rotate(-12 34 52)")
    for i, x in enumerate((54, 70, 86)):
        p.el("circle", "sun", soft=True, cx=float(x), cy=60.0 - (i == 1) * 2, r=8.0, sw=3.0)
    p.el("ellipse", green, cx=70.0, cy=82.0, rx=38.0, ry=24.0)
    p.el("ellipse", green, cx=30.0, cy=22.0, rx=20.0, ry=13.0)
    p.detail("circle", cx=24, cy=18, r=3.5, fill=OUTLINE)
    p.line("M14 28Q20 30 26 28", OUTLINE, 2.5)
    p.highlight(58, 72, 14, 5)


def loong(p):
    """A dragon's head: horns, whiskers and a wide snout."""
    red = "#E0483A"
    p.el("path", "sun", d="M40 40Q26 14 34 6Q42 16 52 34Z")
    p.el("path", "sun", d="M88 40Q102 14 94 6Q86 16 76 34Z")
    p.line("M34 84Q12 84 8 100Q6 110 16 112M94 84Q116 84 120 100Q122 110 112 112", "sun", 5.0)
    p.el("circle", red, cx=64.0, cy=62.0, r=36.0)
    p.el("ellipse", "#F49A7E", cx=64.0, cy=88.0, rx=30.0, ry=20.0)
    for x in (48, 80):
        p.el("circle", "white", soft=True, cx=float(x), cy=54.0, r=10.0, sw=3.0)
        p.detail("circle", cx=x + 2, cy=55, r=5, fill=OUTLINE)
    p.line("M36 40L56 46M92 40L72 46", OUTLINE, 4.0)
    p.detail("circle", cx=56, cy=86, r=3.5, fill=OUTLINE)
    p.detail("circle", cx=72, cy=86, r=3.5, fill=OUTLINE)
    p.line("M48 100Q64 108 80 100", OUTLINE, 3.0)


def dress(p):
    """An armchair: furnish the house."""
    p.el("rect", "berry", x=22.0, y=24.0, width=84.0, height=62.0, rx=22.0)
    p.el("rect", "darkwood", x=26.0, y=98.0, width=10.0, height=22.0, rx=4.0)
    p.el("rect", "darkwood", x=92.0, y=98.0, width=10.0, height=22.0, rx=4.0)
    p.el("rect", lighter(PALETTE["berry"], 0.3), x=30.0, y=70.0, width=68.0, height=34.0, rx=12.0)
    p.el("rect", "berry", x=8.0, y=58.0, width=26.0, height=50.0, rx=12.0)
    p.el("rect", "berry", x=94.0, y=58.0, width=26.0, height=50.0, rx=12.0)
    p.detail("circle", cx=64, cy=46, r=4, fill=darker(PALETTE["berry"], 0.3))
    p.highlight(44, 34, 12, 4, rotate=0)


def apple(p, cx=64.0, cy=70.0, r=42.0, col="coral"):
    k = r / 42
    p.line("M%s %sQ%s %s %s %s" % (num(cx), num(cy - 30 * k), num(cx + 2 * k), num(cy - 44 * k), num(cx + 10 * k), num(cy - 50 * k)), "darkwood", 5.0 * k)
    p.el("path", col, d="M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % tuple(num(v) for v in (
        cx, cy - 28 * k, cx + 42 * k, cy - 50 * k, cx + 40 * k, cy + 4 * k, cx + 36 * k, cy + 42 * k, cx, cy + 38 * k,
        cx - 36 * k, cy + 42 * k, cx - 40 * k, cy + 4 * k, cx - 42 * k, cy - 50 * k, cx, cy - 28 * k)))
    p.el("path", "leaf", soft=True, d="M%s %sQ%s %s %s %sQ%s %s %s %sZ" % tuple(num(v) for v in (
        cx + 4 * k, cy - 36 * k, cx + 16 * k, cy - 54 * k, cx + 34 * k, cy - 48 * k, cx + 24 * k, cy - 30 * k, cx + 4 * k, cy - 36 * k)), sw=3.0 * k)
    p.highlight(cx - 20 * k, cy - 10 * k, 6 * k, 12 * k, 0.45, rotate=20)


def fruit(p):
    apple(p)


def fruit_pick(p):
    """A basket of fruit."""
    p.el("circle", "sun", cx=88.0, cy=52.0, r=20.0)
    p.el("ellipse", "leaf", cx=40.0, cy=54.0, rx=18.0, ry=22.0)
    apple(p, 64.0, 56.0, 24.0)
    p.el("path", "wood", d="M10 64L118 64L104 114Q102 120 94 120L34 120Q26 120 24 114Z")
    p.line("M22 80L106 80M28 96L100 96", "darkwood", 4.0)
    p.line("M48 66L52 118M80 66L76 118", "darkwood", 4.0)


def peak(p):
    """A mountain peak with a flag on its top."""
    p.el("path", "stone", d="M6 116L54 30Q60 22 66 30L122 116Z")
    p.el("path", "white", soft=True, d="M42 52L54 30Q60 22 66 30L78 50L70 46L62 56L52 46Z", sw=3.0)
    p.el("rect", "darkwood", x=58.0, y=4.0, width=5.0, height=28.0, rx=2.5)
    p.el("path", "coral", d="M63 6L86 12L63 20Z", sw=3.0)
    p.el("path", "leaf", soft=True, d="M6 116L24 86L40 100L54 88L70 104L86 92L104 108L122 116Z", sw=3.0)


def challenge(p):
    """A target with an arrow in its centre."""
    for r, col in ((50, "coral"), (36, "white"), (22, "coral")):
        p.el("circle", col, soft=r != 50, cx=60.0, cy=68.0, r=float(r), sw=4.0 if r == 50 else 3.0)
    p.el("circle", "sun", soft=True, cx=60.0, cy=68.0, r=8.0, sw=3.0)
    p.line("M62 66L112 16", "darkwood", 7.0)
    p.el("path", "sky", soft=True, d="M104 16L100 6L112 8L122 4L118 16L120 28L110 24Z", sw=3.0)


def day_pick(p):
    """A calendar page with its day marked."""
    p.el("rect", "cream", x=14.0, y=22.0, width=100.0, height=96.0, rx=14.0)
    p.el("path", "coral", d="M14 36Q14 22 28 22L100 22Q114 22 114 36L114 48L14 48Z")
    for x in (38, 90):
        p.el("rect", "stone", x=x - 5.0, y=10.0, width=10.0, height=24.0, rx=5.0, sw=3.0)
    for i in range(4):
        for j in range(3):
            x, y = 32 + 21 * i, 64 + 18 * j
            if (i, j) == (2, 1):
                p.el("circle", "sun", soft=True, cx=float(x), cy=float(y), r=9.0, sw=3.0)
            else:
                p.detail("rect", x=x - 5, y=y - 4, width=10, height=8, rx=3, fill=PALETTE["stone"])


def limited_pick(p):
    """An hourglass: the offer runs out."""
    p.el("rect", "wood", x=22.0, y=10.0, width=84.0, height=14.0, rx=7.0)
    p.el("rect", "wood", x=22.0, y=104.0, width=84.0, height=14.0, rx=7.0)
    p.el("path", "#E6F6FD", d="M32 24L96 24Q96 52 70 64Q96 76 96 104L32 104Q32 76 58 64Q32 52 32 24Z")
    p.el("path", "sun", soft=True, d="M44 42L84 42Q80 52 64 60Q48 52 44 42Z", sw=2.5)
    p.el("path", "sun", soft=True, d="M64 80Q84 88 88 102L40 102Q44 88 64 80Z", sw=2.5)
    p.line("M64 62L64 80", "sun", 4.0)


def limited(p):
    """An alarm clock: a time-limited offer."""
    p.el("circle", "coral", cx=32.0, cy=28.0, r=14.0)
    p.el("circle", "coral", cx=96.0, cy=28.0, r=14.0)
    p.line("M40 108L32 120M88 108L96 120", OUTLINE, 7.0)
    p.el("circle", "coral", cx=64.0, cy=68.0, r=46.0)
    p.el("circle", "cream", soft=True, cx=64.0, cy=68.0, r=34.0, sw=3.0)
    p.line("M64 68L64 44M64 68L80 78", "ink", 7.0)
    p.highlight(42, 40, 12, 5)


def anna_pick(p):
    body_gift(p, 1, {"base": PALETTE["coral"], "rim": PALETTE["sun"]})


def novice(p):
    """A sprout: for a new player."""
    p.el("ellipse", "wood", cx=64.0, cy=106.0, rx=44.0, ry=14.0)
    p.line("M64 104L64 58", "darkleaf", 8.0)
    p.el("path", "leaf", d="M62 66Q30 72 18 42Q52 30 62 64Z")
    p.el("path", "leaf", d="M66 58Q84 24 114 30Q108 64 66 60Z")
    p.highlight(36, 46, 8, 4)


def novice_plate(p):
    p.el("circle", "cream", cx=64.0, cy=64.0, r=56.0)
    p.detail("circle", cx=64, cy=64, r=48, fill="none", stroke=PALETTE["leaf"], stroke_width=6)


def special_plate(p):
    p.el("circle", "paper", cx=64.0, cy=64.0, r=56.0)
    p.detail("circle", cx=64, cy=64, r=48, fill="none", stroke=PALETTE["sun"], stroke_width=6)


def special(p):
    """A prize rosette: the special orders."""
    p.el("path", "water", d="M44 70L30 120L48 110L58 122L66 76Z")
    p.el("path", "coral", d="M84 70L98 120L80 110L70 122L62 76Z")
    petals = []
    for i in range(24):
        a = math.radians(i * 15)
        r = 44 if i % 2 == 0 else 36
        petals.append("%s %s" % (num(64 + r * math.cos(a)), num(56 + r * math.sin(a))))
    p.el("path", "sun", d="M" + "L".join(petals) + "Z")
    p.el("circle", "cream", soft=True, cx=64.0, cy=56.0, r=24.0, sw=3.0)
    p.el("path", "coral", soft=True, d=star_path(64, 57, 14, 0.45), sw=2.5)


def push(p):
    """Two cards, fanned out."""
    def card(angle, col, sym):
        def body():
            p.el("rect", "cream", x=34.0, y=16.0, width=60.0, height=86.0, rx=10.0)
            SYMBOLS[sym](p, 64, 58, 16, col)
        p.group("rotate(%d 64 110)" % angle, body)
    card(-16, "water", "drop")
    card(14, "coral", "heart")


def atlas(p):
    """An open book of items."""
    p.el("path", "water", d="M8 28Q36 18 64 30Q92 18 120 28L120 108Q92 98 64 110Q36 98 8 108Z")
    p.el("path", "cream", soft=True, d="M16 32Q40 26 60 36L60 100Q40 92 16 98Z", sw=3.0)
    p.el("path", "cream", soft=True, d="M68 36Q88 26 112 32L112 98Q88 92 68 100Z", sw=3.0)
    for x, y, col in ((26, 46, "coral"), (42, 50, "leaf"), (26, 66, "sun"), (42, 70, "berry"), (78, 50, "sky"), (94, 46, "sun"),
                      (78, 70, "coral"), (94, 66, "leaf")):
        p.detail("rect", x=x - 6, y=y - 6, width=12, height=12, rx=3, fill=PALETTE[col], stroke=OUTLINE, stroke_width=2)


def round_sign(fill, strokes, width):
    """A round button with a white sign drawn in strokes (a cross, a plus, a question mark)."""
    def draw(p):
        p.el("circle", fill, cx=64.0, cy=64.0, r=50.0)
        p.line(strokes, "white", width)
        p.highlight(44, 40, 14, 5)
    return draw


help_button = round_sign("water", "M50 50Q50 34 64 34Q78 34 78 48Q78 58 66 64L66 74M66 90L66 91", 11.0)


def exchange(p):
    """Two arrows round a circle: trade for something else."""
    p.el("circle", "sun", cx=64.0, cy=64.0, r=50.0)
    p.line("M36 58Q40 34 64 34Q80 34 90 46M92 70Q88 94 64 94Q48 94 38 82", "white", 9.0)
    p.el("path", "white", soft=True, d="M96 30L98 56L74 50Z", sw=3.0)
    p.el("path", "white", soft=True, d="M32 98L30 72L54 78Z", sw=3.0)


def gift(p):
    body_gift(p, 1, {"base": PALETTE["berry"], "rim": PALETTE["sun"]})


def list_button(p):
    p.el("rect", "wood", x=22.0, y=14.0, width=84.0, height=100.0, rx=12.0)
    p.el("rect", "cream", soft=True, x=32.0, y=26.0, width=64.0, height=78.0, rx=6.0, sw=3.0)
    for y in (44, 64, 84):
        p.el("circle", "water", soft=True, cx=44.0, cy=float(y), r=5.0, sw=2.0)
        p.line("M56 %dL86 %d" % (y, y), "stone", 5.0)


def video_pack(p):
    """A pack that a short video pays for: the pack with a play badge."""
    body_gift(p, 1, {"base": PALETTE["water"], "rim": PALETTE["sun"]})
    p.el("circle", "leaf", cx=98.0, cy=94.0, r=22.0)
    p.el("path", "white", soft=True, d="M92 82L110 94L92 106Z", sw=2.5)


def surprise(p):
    body_mystery(p, 1, {"base": PALETTE["coral"], "rim": PALETTE["sun"]})
    sparkle(p, 108, 24, 12, "sun")
    sparkle(p, 18, 30, 8, "white")


def past_seasons(p):
    """A stack of past seasons' pictures."""
    for angle, sky, ground in ((-12, "#C9D8F0", "white"), (-2, "sky", "leaf"), (8, "sky", "paper")):
        def one(sky=sky, ground=ground):
            p.el("rect", "white", x=22.0, y=22.0, width=84.0, height=80.0, rx=8.0)
            p.el("rect", sky, soft=True, x=30.0, y=30.0, width=68.0, height=48.0, rx=4.0, sw=2.5)
            p.el("rect", ground, soft=True, x=30.0, y=66.0, width=68.0, height=12.0, rx=2.0, sw=2.5)
        p.group("rotate(%d 64 64)" % angle, one)
    p.el("circle", "sun", soft=True, cx=80.0, cy=46.0, r=8.0, sw=2.5)


def wish(p):
    """A shooting star to wish on."""
    p.line("M10 112Q40 96 62 70", "sun", 10.0, 0.55)
    p.line("M24 120Q52 106 70 82", "sky", 6.0, 0.6)
    p.el("path", "sun", d=star_path(78, 50, 40, 0.48, rot=-80), sw=4.0)
    p.highlight(68, 40, 8, 4)
    sparkle(p, 112, 96, 10, "white")
    sparkle(p, 20, 24, 8, "white")


def album_pass(p):
    """The album's pass: a ticket with a card on it."""
    p.el("path", "lavender", d="M14 34L114 34L114 54Q104 54 104 64Q104 74 114 74L114 94L14 94L14 74Q24 74 24 64Q24 54 14 54Z")
    p.line("M86 38L86 90", "white", 3.0, 0.7)
    p.el("rect", "cream", soft=True, x=38.0, y=42.0, width=32.0, height=44.0, rx=5.0, sw=3.0, transform="rotate(-8 54 64)")
    p.el("path", "berry", soft=True, d=star_path(54, 64, 10, 0.45), sw=2.0)


def album_store(p):
    """The album's shop: a bag of card packs."""
    p.el("path", "none", d="M44 44L44 32Q44 16 64 16Q84 16 84 32L84 44", sw=7.0)
    p.el("path", "berry", d="M22 40L106 40L112 108Q112 116 104 116L24 116Q16 116 16 108Z")
    p.el("rect", "cream", soft=True, x=42.0, y=58.0, width=44.0, height=40.0, rx=8.0, sw=3.0)
    p.el("path", "sun", soft=True, d=star_path(64, 78, 12, 0.45), sw=2.5)
    p.highlight(36, 54, 6, 12, 0.35, rotate=0)


def board_rank(p):
    """The board events' ranking: a podium."""
    p.el("rect", "stone", x=10.0, y=64.0, width=38.0, height=52.0, rx=6.0)
    p.el("rect", "sun", x=45.0, y=40.0, width=38.0, height=76.0, rx=6.0)
    p.el("rect", "wood", x=80.0, y=76.0, width=38.0, height=40.0, rx=6.0)
    p.el("path", "sun", soft=True, d=star_path(64, 22, 14, 0.45), sw=3.0)
    p.line(digits_path("1", 56, 60, 8), "white", 5.0)


def bunting(p):
    """A string of pennants over the album's title."""
    p.line("M4 36Q64 60 124 36", "darkwood", 3.0)
    for i, col in enumerate(("coral", "sun", "sky", "leaf", "berry")):
        x = 14 + i * 25
        y = 36 + 24 * (1 - ((x - 64) / 60) ** 2) * 0.5
        p.el("path", col, d="M%s %sL%s %sL%s %sZ" % (num(x - 10), num(y), num(x + 10), num(y), num(x), num(y + 30)), sw=3.0)


def season_icon(season):
    """An album season's badge: the seaside's sun on a wave, the snowfall's flake, the blossom."""
    def draw(p):
        plate = {1: "sky", 2: "#C9D8F0", 3: "#F6B3D0"}[season]
        p.el("circle", plate, cx=64.0, cy=64.0, r=52.0)
        if season == 1:
            p.el("circle", "sun", soft=True, cx=64.0, cy=52.0, r=20.0, sw=3.0)
            p.el("path", "water", soft=True, d="M22 78Q34 68 46 78T70 78T94 78T108 76L104 96Q64 120 24 96Z", sw=3.0)
        elif season == 2:
            for a in (0, 60, 120):
                p.group("rotate(%d 64 64)" % a, lambda: p.line("M64 26L64 102M56 34L64 42L72 34M56 94L64 86L72 94", "white", 7.0))
        else:
            for i in range(5):
                a = math.radians(-90 + i * 72)
                p.el("circle", "white", soft=True, cx=64 + 18 * math.cos(a), cy=64 + 18 * math.sin(a), r=14.0, sw=3.0)
            p.el("circle", "sun", soft=True, cx=64.0, cy=64.0, r=10.0, sw=3.0)
        p.highlight(42, 38, 14, 5)
    return draw


# The event's word (its sprite name, or the part before "_card" / "_icon") -> its drawing.
EMBLEMS = {
    "sailboat": sailboat, "bailey": bailey, "seabed": seabed, "halloween": halloween, "treasure": treasure, "find": find,
    "anna": anna, "thanksGiving": thanks_giving, "christmasTree": christmas_tree, "monopoly": monopoly, "triple": triple,
    "different": different, "blindbox": blindbox, "seekGoods": seek_goods, "treasuremap": treasuremap, "draw": draw_palette,
    "sports": sports, "magic": magic, "racing": racing, "sand": sand, "screw": screw, "balloon": balloon, "fishing": fishing,
    "garden": garden, "maze": maze, "cake": cake, "catchGoose": catch_goose, "binggo": binggo, "search": search, "baby": baby,
    "jigsaw": jigsaw, "pinball": pinball, "alice": alice, "archaeology": archaeology, "fortune": fortune, "wizard": wizard,
    "easter": easter, "farm": farm, "dinosaur": dinosaur, "loong": loong, "dress": dress, "fruitPick": fruit_pick,
    "fruit": fruit, "peak": peak, "challenge": challenge, "daypick": day_pick, "limitedpick": limited_pick, "limited": limited,
    "anna_pick": anna_pick, "novice": novice, "novice_bg": novice_plate, "special": special, "special_bg": special_plate,
    "push": push, "atlas": atlas,
    # The board events' cards in the order strip, and the limited offers' HUD icons.
    "alice_icon": alice, "wizard_icon": wizard, "easter_icon": easter, "limited_icon_6": limited, "limited_icon_7": limited,
}

# The album screen's buttons and pictures, the boards' own buttons.
BUTTONS = {
    "illustrated_video": video_pack, "illustrated_surprise": surprise, "illustrated_collect": past_seasons,
    "illustrated_wish": wish, "illustrated_pass": album_pass, "illustrated_store": album_store,
    "illustrated_deco_1": bunting, "illustrated_deco_2": bunting,
    "illustrated_season_1": season_icon(1), "illustrated_season_2": season_icon(2), "illustrated_season_3": season_icon(3),
    "btn_help": help_button, "fishing_help_btn": help_button, "fishing_list_btn": list_button, "btn_rank": board_rank,
    "btn_gift": gift, "easter_gift_btn": gift, "wizard_gift_btn": gift,
    "easter_exchange_btn": exchange, "wizard_exchange_btn": exchange,
}
