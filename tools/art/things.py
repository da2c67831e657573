"""Everyday things drawn in the 128 grid: the objects hidden in the seek scenes, the events'
keys, locks, doors and tools, the puzzle boards' props. `THINGS` maps a word to its drawing;
`thing_for(name)` finds the drawing by the words of a sprite's name (the last word that names
a thing wins, so `farm_key` is a key and `seek_umbrella_card` an umbrella).

Each is drawn through the pen, so it gets the outline, the gradient and the shadow; each has a
silhouette of its own, so the things on one scene read apart by shape as well as colour.
"""

import math
import re

from chains import SYMBOLS, body_chest, body_fish, body_gift, body_shell
from emblems import magnifying_glass, star_path
from style import PALETTE, OUTLINE, darker, lighter, mix, num, sparkle

SKIN = "#FFD9B8"


def acorn(p):
    p.el("path", "wood", d="M34 56Q34 104 64 114Q94 104 94 56Z")
    p.el("path", "darkwood", d="M26 58Q26 26 64 26Q102 26 102 58Q102 64 94 64L34 64Q26 64 26 58Z")
    p.line("M64 26L68 12", "darkwood", 7.0)
    p.line("M40 44L88 44M36 54L92 54", darker(PALETTE["darkwood"], 0.25), 2.5)
    p.highlight(48, 80, 6, 12, rotate=-10)


def anchor(p):
    p.el("circle", "none", cx=64.0, cy=24.0, r=11.0, sw=7.0)
    p.el("rect", "stone", x=58.0, y=34.0, width=12.0, height=76.0, rx=6.0)
    p.el("rect", "stone", x=36.0, y=46.0, width=56.0, height=11.0, rx=5.5)
    p.el("path", "stone", d="M14 74Q18 112 64 116Q110 112 114 74L100 84Q96 102 64 104Q32 102 28 84Z")
    p.highlight(60, 60, 2, 10, rotate=0)


def apple(p):
    p.el("path", "red", d="M64 40Q44 24 26 40Q10 58 24 86Q38 114 56 112Q64 108 72 112Q90 114 104 86Q118 58 102 40Q84 24 64 40Z")
    p.line("M64 40Q64 24 72 16", "darkwood", 6.0)
    p.el("path", "leaf", d="M70 26Q84 10 100 16Q92 32 70 28Z", sw=3.0)
    p.highlight(42, 56, 8, 14, rotate=-20)


def basket(p):
    p.el("path", "none", d="M32 56Q32 16 64 16Q96 16 96 56", sw=8.0)
    p.el("path", "wood", d="M14 52L114 52L102 108Q100 116 92 116L36 116Q28 116 26 108Z")
    p.line("M22 70L106 70M26 88L102 88", darker(PALETTE["wood"], 0.3), 3.0)
    p.line("M44 54L48 114M64 54L64 114M84 54L80 114", darker(PALETTE["wood"], 0.3), 3.0)
    p.el("rect", "darkwood", x=10.0, y=46.0, width=108.0, height=14.0, rx=7.0)


def bell(p):
    p.el("circle", "sun", cx=64.0, cy=108.0, r=10.0)
    p.el("path", "sun", d="M64 14Q96 14 96 52L98 84Q100 94 114 98L114 104L14 104L14 98Q28 94 30 84L32 52Q32 14 64 14Z")
    p.el("rect", "goldrim", x=58.0, y=6.0, width=12.0, height=12.0, rx=5.0)
    p.highlight(48, 44, 6, 16, rotate=-10)


def book(p):
    p.el("rect", "cream", x=26.0, y=20.0, width=84.0, height=96.0, rx=8.0)
    p.el("rect", "water", x=18.0, y=12.0, width=80.0, height=98.0, rx=10.0)
    p.el("rect", darker(PALETTE["water"], 0.2), soft=True, x=18.0, y=12.0, width=16.0, height=98.0, rx=6.0, sw=3.0)
    p.el("rect", "sun", soft=True, x=46.0, y=34.0, width=38.0, height=14.0, rx=4.0, sw=3.0)
    p.highlight(56, 70, 4, 14, rotate=0)


def boot(p):
    p.el("path", "wood", d="M34 12L74 12L74 72L108 84Q118 88 118 100L118 112L24 112L24 100Q30 88 34 76Z")
    p.el("rect", "darkwood", x=20.0, y=104.0, width=102.0, height=14.0, rx=6.0)
    p.el("rect", "darkwood", soft=True, x=30.0, y=10.0, width=48.0, height=12.0, rx=5.0, sw=3.0)
    p.highlight(46, 44, 4, 14, rotate=0)


def bottle(p):
    p.el("rect", "wood", x=52.0, y=6.0, width=24.0, height=16.0, rx=5.0)
    p.el("path", "leaf", d="M54 20L74 20L74 40Q98 50 98 74L98 108Q98 118 88 118L40 118Q30 118 30 108L30 74Q30 50 54 40Z")
    p.el("rect", "cream", soft=True, x=40.0, y=74.0, width=48.0, height=26.0, rx=6.0, sw=3.0)
    p.highlight(44, 62, 4, 12, 0.5, rotate=0)


def brush(p):
    def body():
        p.el("rect", "wood", x=56.0, y=8.0, width=16.0, height=64.0, rx=8.0)
        p.el("rect", "stone", x=52.0, y=66.0, width=24.0, height=16.0, rx=4.0)
        p.el("path", "coral", d="M52 80L76 80Q80 104 64 122Q48 104 52 80Z")
    p.group("rotate(30 64 64)", body)


def cactus(p):
    p.el("path", "coral", d="M30 96L98 96L92 120Q91 124 86 124L42 124Q37 124 36 120Z")
    p.el("path", "leaf", d="M50 98L50 30Q50 14 64 14Q78 14 78 30L78 98Z")
    p.el("path", "leaf", d="M50 70L34 70Q22 70 22 58L22 44Q22 36 30 36Q36 36 36 44L36 56L50 56Z")
    p.el("path", "leaf", d="M78 60L92 60Q104 60 104 48L104 36Q104 28 96 28Q90 28 90 36L90 46L78 46Z")
    p.line("M64 28L64 90", "darkleaf", 3.0, 0.7)
    p.el("rect", darker(PALETTE["coral"], 0.1), x=26.0, y=92.0, width=76.0, height=12.0, rx=5.0)


def candle(p):
    p.el("ellipse", "stone", cx=64.0, cy=114.0, rx=40.0, ry=10.0)
    p.el("rect", "cream", x=44.0, y=44.0, width=40.0, height=70.0, rx=8.0)
    p.line("M64 44L64 34", OUTLINE, 4.0)
    p.el("path", "sun", d="M64 8Q80 26 72 34Q64 40 56 34Q48 26 64 8Z")
    p.el("path", "coral", soft=True, d="M64 20Q70 28 66 32Q64 34 62 32Q58 28 64 20Z", sw=2.0)
    p.highlight(52, 66, 3, 12, 0.6, rotate=0)


def carrot(p):
    p.el("path", "leaf", d="M70 30Q64 6 78 4Q84 16 78 30Z", sw=3.0)
    p.el("path", "leaf", d="M78 34Q92 10 108 16Q104 32 82 38Z", sw=3.0)
    p.el("path", mix("coral", "sun", 0.45), d="M70 30Q96 30 96 52L26 118Q18 122 20 112L60 40Q62 30 70 30Z")
    p.line("M60 60L72 64M46 84L58 88M72 48L84 52", darker(mix("coral", "sun", 0.45), 0.3), 3.0)


def chair(p):
    p.el("rect", "wood", x=34.0, y=10.0, width=60.0, height=56.0, rx=10.0)
    p.el("rect", "darkwood", x=30.0, y=88.0, width=10.0, height=32.0, rx=4.0)
    p.el("rect", "darkwood", x=88.0, y=88.0, width=10.0, height=32.0, rx=4.0)
    p.el("rect", "coral", x=24.0, y=66.0, width=80.0, height=24.0, rx=8.0)
    p.line("M50 24L50 54M64 24L64 54M78 24L78 54", darker(PALETTE["wood"], 0.3), 3.0)


def cherry(p):
    p.line("M44 78Q50 40 76 18M86 84Q80 50 76 18", "darkleaf", 5.0)
    p.el("path", "leaf", d="M76 18Q98 6 112 20Q96 32 76 18Z", sw=3.0)
    for x, y in ((40, 90), (88, 94)):
        p.el("circle", "red", cx=float(x), cy=float(y), r=22.0)
        p.highlight(x - 8, y - 8, 6, 3, 0.6)


def clock(p):
    p.el("rect", "stone", x=30.0, y=8.0, width=20.0, height=14.0, rx=6.0, transform="rotate(-25 40 15)")
    p.el("rect", "stone", x=78.0, y=8.0, width=20.0, height=14.0, rx=6.0, transform="rotate(25 88 15)")
    p.el("circle", "sky", cx=64.0, cy=68.0, r=50.0)
    p.el("circle", "cream", soft=True, cx=64.0, cy=68.0, r=38.0, sw=3.0)
    p.line("M64 68L64 44M64 68L84 76", "ink", 7.0)


def compass(p):
    p.el("circle", "goldrim", cx=64.0, cy=64.0, r=52.0)
    p.el("circle", "cream", soft=True, cx=64.0, cy=64.0, r=40.0, sw=3.0)
    p.el("path", "red", soft=True, d="M64 28L74 64L54 64Z", sw=2.5)
    p.el("path", "stone", soft=True, d="M64 100L74 64L54 64Z", sw=2.5)
    p.el("circle", "sun", soft=True, cx=64.0, cy=64.0, r=5.0, sw=2.0)


def crown(p):
    p.el("path", "sun", d="M18 100L12 38L42 62L64 24L86 62L116 38L110 100Z")
    p.el("rect", "goldrim", x=16.0, y=96.0, width=96.0, height=16.0, rx=6.0)
    for x, c in ((40, "coral"), (64, "gem"), (88, "coral")):
        p.detail("circle", cx=x, cy=82, r=7, fill=PALETTE[c], stroke=OUTLINE, stroke_width=2.5)


def cup(p):
    p.el("path", "none", d="M92 52Q118 52 114 74Q110 92 88 90", sw=8.0)
    p.el("path", "sky", d="M20 40L100 40L94 104Q92 116 80 116L40 116Q28 116 26 104Z")
    p.el("rect", "cream", soft=True, x=30.0, y=62.0, width=60.0, height=14.0, rx=6.0, sw=3.0)
    p.line("M44 30Q40 20 46 12M66 30Q62 20 68 12", "stone", 4.0, 0.7)
    p.highlight(36, 54, 4, 10)


def drum(p):
    p.line("M30 10L56 40M98 10L72 40", "wood", 6.0)
    p.el("rect", "coral", x=16.0, y=48.0, width=96.0, height=60.0, rx=14.0)
    p.line("M18 56L40 104L64 56L88 104L110 56", "white", 4.0, 0.9)
    p.el("ellipse", "cream", cx=64.0, cy=50.0, rx=48.0, ry=14.0)
    p.el("rect", "sun", soft=True, x=14.0, y=100.0, width=100.0, height=12.0, rx=6.0, sw=3.0)


def feather(p):
    def body():
        p.el("path", "sky", d="M64 6Q100 40 86 88Q76 108 64 112Q52 108 42 88Q28 40 64 6Z")
        p.line("M64 20L64 124", "darkwood", 4.0)
        p.line("M64 48L82 36M64 66L86 56M64 84L82 76M64 48L46 36M64 66L42 56M64 84L46 76", "white", 3.0, 0.7)
    p.group("rotate(25 64 64)", body)


def fish(p):
    body_fish(p, 1, {"base": PALETTE["water"], "rim": darker(PALETTE["water"], 0.2)})


def flower(p):
    p.line("M64 120L64 70", "darkleaf", 7.0)
    p.el("path", "leaf", d="M62 104Q36 106 28 86Q52 84 62 102Z", sw=3.0)
    for i in range(6):
        a = math.radians(-90 + i * 60)
        p.el("circle", "#F6B3D0", cx=64 + 24 * math.cos(a), cy=46 + 24 * math.sin(a), r=17.0)
    p.el("circle", "sun", soft=True, cx=64.0, cy=46.0, r=14.0, sw=3.0)


def glove(p):
    p.el("path", "coral", d="M30 120L30 70L18 56Q12 46 22 42Q30 40 36 50L40 56L40 24Q40 14 48 14Q56 14 56 24L56 14Q56 6 64 6Q72 6 72 14"
         "L72 20Q72 12 80 12Q88 12 88 20L88 30Q88 22 96 22Q104 22 104 30L104 90Q104 100 96 104L96 120Z")
    p.el("rect", "cream", soft=True, x=26.0, y=104.0, width=74.0, height=18.0, rx=6.0, sw=3.0)
    p.line("M56 26L56 56M72 20L72 56M88 30L88 58", darker(PALETTE["coral"], 0.3), 3.0)


def guitar(p):
    def body():
        p.el("rect", "darkwood", x=58.0, y=4.0, width=12.0, height=70.0, rx=4.0)
        p.el("rect", "wood", x=54.0, y=0.0, width=20.0, height=16.0, rx=5.0)
        p.el("path", mix("coral", "sun", 0.45), d="M64 60Q88 54 92 72Q94 84 86 88Q100 94 98 110Q94 128 64 126Q34 128 30 110Q28 94 42 88Q34 84 36 72Q40 54 64 60Z")
        p.el("circle", "darkwood", soft=True, cx=64.0, cy=92.0, r=9.0, sw=3.0)
        p.el("rect", "darkwood", soft=True, x=50.0, y=108.0, width=28.0, height=6.0, rx=3.0, sw=2.0)
    p.group("rotate(30 64 64) translate(0 -2)", body)


def hammer(p):
    def body():
        p.el("rect", "wood", x=57.0, y=40.0, width=14.0, height=80.0, rx=7.0)
        p.el("path", "stone", d="M22 20L96 20Q106 20 106 30L106 46Q106 56 96 56L22 56Q14 56 14 48L14 28Q14 20 22 20Z")
        p.highlight(40, 28, 12, 3, rotate=0)
    p.group("rotate(-30 64 64)", body)


def hat(p):
    p.el("ellipse", "wood", cx=64.0, cy=90.0, rx=58.0, ry=18.0)
    p.el("path", "wood", d="M30 90Q30 34 64 32Q98 34 98 90Z")
    p.el("rect", "coral", soft=True, x=30.0, y=70.0, width=68.0, height=14.0, rx=4.0, sw=3.0)
    p.highlight(48, 52, 6, 12, rotate=-10)


def key(p):
    def body():
        p.el("path", "sun", d="M60 56L112 56Q118 56 118 62L118 66Q118 72 112 72L108 72L108 88L96 88L96 72L88 72L88 84L76 84L76 72L60 72Z")
        p.el("circle", "sun", cx=40.0, cy=64.0, r=28.0)
        p.el("circle", "cream", soft=True, cx=36.0, cy=64.0, r=10.0, sw=3.0)
        p.highlight(30, 48, 10, 4)
    p.group("rotate(-35 64 64)", body)


def kite(p):
    p.line("M64 104Q50 112 62 118Q74 124 60 126", "stone", 3.0)
    p.el("path", "coral", d="M64 6L106 48L64 104L22 48Z")
    p.el("path", "sun", soft=True, d="M64 6L106 48L64 48Z", sw=3.0)
    p.el("path", "sun", soft=True, d="M64 48L22 48L64 104Z", sw=3.0)
    p.line("M64 6L64 104M22 48L106 48", OUTLINE, 3.0)


def ladder(p):
    p.el("rect", "wood", x=28.0, y=6.0, width=12.0, height=116.0, rx=6.0)
    p.el("rect", "wood", x=88.0, y=6.0, width=12.0, height=116.0, rx=6.0)
    for y in (24, 50, 76, 102):
        p.el("rect", "darkwood", x=38.0, y=float(y), width=52.0, height=10.0, rx=4.0, sw=3.0)


def lantern(p):
    p.el("path", "none", d="M48 22Q48 6 64 6Q80 6 80 22", sw=6.0)
    p.el("rect", "darkwood", x=36.0, y=20.0, width=56.0, height=14.0, rx=6.0)
    p.el("rect", "sun", x=40.0, y=32.0, width=48.0, height=70.0, rx=12.0)
    p.detail("ellipse", cx=64, cy=66, rx=12, ry=20, fill=PALETTE["cream"], opacity=0.8)
    p.line("M52 34L52 100M76 34L76 100", "darkwood", 4.0)
    p.el("rect", "darkwood", x=34.0, y=100.0, width=60.0, height=16.0, rx=6.0)


def leaf(p):
    p.el("path", "leaf", d="M22 110Q10 40 70 18Q100 10 116 12Q118 60 96 88Q70 116 22 110Z")
    p.line("M22 110Q60 66 104 24M52 78L48 52M70 60L92 62M62 70L58 44M84 46L100 46", "darkleaf", 3.5)


def magnifier(p):
    magnifying_glass(p, "goldrim")


def eye(p):
    """An open eye: a look at what can be won."""
    p.el("path", "white", d="M8 64Q64 10 120 64Q64 118 8 64Z", sw=5.0)
    p.el("circle", "sky", soft=True, cx=64.0, cy=64.0, r=24.0, sw=3.0)
    p.el("circle", "ink", soft=True, cx=64.0, cy=64.0, r=11.0, sw=2.0)
    p.detail("circle", cx=56.0, cy=56.0, r=5.0, fill="#FFFFFF")


def mask(p):
    p.el("path", "berry", d="M8 44Q64 28 120 44Q124 76 100 88Q82 94 64 78Q46 94 28 88Q4 76 8 44Z")
    p.el("ellipse", "ink", cx=40.0, cy=60.0, rx=14.0, ry=9.0, sw=3.0)
    p.el("ellipse", "ink", cx=88.0, cy=60.0, rx=14.0, ry=9.0, sw=3.0)
    p.el("path", "sun", soft=True, d="M100 36Q112 10 124 14Q118 30 106 40Z", sw=3.0)
    p.highlight(30, 42, 12, 3, rotate=0)


def mug(p):
    p.el("path", "none", d="M94 46Q122 46 120 70Q118 94 92 92", sw=10.0)
    p.el("rect", "coral", x=18.0, y=30.0, width=80.0, height=86.0, rx=14.0)
    p.el("ellipse", "darkwood", soft=True, cx=58.0, cy=34.0, rx=36.0, ry=6.0, sw=3.0)
    p.el("path", "white", soft=True, d="M58 84Q40 68 50 60Q58 56 58 66Q58 56 66 60Q76 68 58 84Z", sw=2.5)
    p.highlight(32, 60, 4, 14, rotate=0)


def pear(p):
    p.el("path", "#B5D95A", d="M64 20Q80 20 82 44Q84 58 98 72Q110 90 98 108Q86 122 64 122Q42 122 30 108Q18 90 30 72Q44 58 46 44Q48 20 64 20Z")
    p.line("M64 22Q64 10 72 4", "darkwood", 6.0)
    p.el("path", "leaf", d="M68 14Q82 2 96 8Q88 22 68 16Z", sw=3.0)
    p.highlight(46, 84, 7, 14, rotate=-15)


def scarf(p):
    p.el("path", "coral", d="M20 30Q64 56 108 30L112 50Q64 80 16 50Z")
    p.el("path", "coral", d="M72 58L96 58L100 112L76 112Z")
    p.line("M78 112L78 122M86 112L86 122M94 112L94 122", "coral", 4.0)
    p.line("M26 40Q64 62 104 40M74 80L98 80M75 96L99 96", "cream", 5.0, 0.9)


def shell(p):
    body_shell(p, 1, {"base": "#F6B3D0", "rim": darker("#F6B3D0", 0.15)})


def spoon(p):
    def body():
        p.el("rect", "stone", x=58.0, y=58.0, width=12.0, height=66.0, rx=6.0)
        p.el("ellipse", "stone", cx=64.0, cy=36.0, rx=24.0, ry=32.0)
        p.highlight(56, 24, 6, 12, 0.6, rotate=0)
    p.group("rotate(35 64 64)", body)


def teapot(p):
    p.el("path", "none", d="M92 56Q120 54 116 76Q112 92 96 94", sw=8.0)
    p.el("path", "water", d="M30 76L8 46Q4 40 10 42L36 60Z")
    p.el("path", "water", d="M26 68Q26 34 64 34Q102 34 102 68Q102 112 64 112Q26 112 26 68Z")
    p.el("ellipse", "sky", cx=64.0, cy=36.0, rx=28.0, ry=7.0)
    p.el("circle", "sun", cx=64.0, cy=24.0, r=7.0)
    p.detail("circle", cx=64, cy=76, r=12, fill=PALETTE["white"], opacity=0.7)
    p.highlight(42, 56, 6, 12, rotate=-20)


def umbrella(p):
    p.line("M64 60L64 108Q64 122 52 122Q42 122 42 112", "darkwood", 7.0)
    p.el("path", "berry", d="M8 64Q10 14 64 12Q118 14 120 64Q110 54 100 64Q92 54 82 64Q74 54 64 64Q54 54 46 64Q36 54 28 64Q18 54 8 64Z")
    p.line("M64 12Q50 30 46 62M64 12Q78 30 82 62", darker(PALETTE["berry"], 0.3), 3.0)
    p.highlight(36, 34, 14, 5)


def scissors(p):
    p.el("path", "stone", d="M60 70L30 12Q28 6 34 8L70 62Z")
    p.el("path", "stone", d="M68 70L98 12Q100 6 94 8L58 62Z")
    for x in (40, 88):
        p.el("circle", "none", cx=float(x), cy=98.0, r=16.0, sw=7.0)
        p.detail("circle", cx=x, cy=98, r=16, fill="none", stroke=PALETTE["coral"], stroke_width=4)
    p.line("M46 84L60 66M82 84L68 66", "coral", 8.0)
    p.el("circle", "sun", soft=True, cx=64.0, cy=66.0, r=5.0, sw=2.0)


def shovel(p):
    def body():
        p.el("rect", "wood", x=58.0, y=18.0, width=12.0, height=62.0, rx=6.0)
        p.el("rect", "darkwood", x=48.0, y=6.0, width=32.0, height=14.0, rx=7.0)
        p.el("path", "stone", d="M40 76L88 76L88 100Q88 122 64 124Q40 122 40 100Z")
        p.highlight(52, 90, 4, 10, 0.5, rotate=0)
    p.group("rotate(-30 64 64)", body)


def dart(p):
    def body():
        p.el("path", "coral", d="M56 86L40 118L64 106L88 118L72 86Z")
        p.el("rect", "sun", x=56.0, y=30.0, width=16.0, height=62.0, rx=8.0)
        p.el("path", "stone", d="M58 32L64 4L70 32Z")
    p.group("rotate(35 64 64)", body)


def ball(p):
    p.el("circle", "white", cx=64.0, cy=64.0, r=50.0)
    p.el("path", "coral", soft=True, d="M24 34Q64 58 104 34Q110 42 112 52Q64 80 16 52Q18 42 24 34Z", sw=3.0)
    p.el("path", "water", soft=True, d="M16 76Q64 104 112 76Q110 88 102 98Q64 120 26 98Q18 88 16 76Z", sw=3.0)
    p.highlight(44, 38, 14, 6, 0.6)


def snowball(p):
    p.el("circle", "#EAF6FD", cx=64.0, cy=66.0, r=48.0)
    for x, y, r in ((44, 52, 6), (80, 46, 5), (70, 84, 7), (40, 82, 4), (90, 72, 4)):
        p.detail("circle", cx=x, cy=y, r=r, fill=PALETTE["sky"], opacity=0.55)
    p.highlight(46, 40, 16, 7, 0.8)


# ---- the events' things ------------------------------------------------------------------------

def lock(p):
    p.el("path", "none", d="M40 58L40 42Q40 18 64 18Q88 18 88 42L88 58", sw=11.0)
    p.detail("path", d="M40 58L40 42Q40 18 64 18Q88 18 88 42L88 58", fill="none", stroke=PALETTE["stone"], stroke_width=5,
             stroke_linecap="round")
    p.el("rect", "sun", x=24.0, y=54.0, width=80.0, height=64.0, rx=14.0)
    p.el("path", "ink", soft=True, d="M58 96L60 84Q54 80 54 74Q54 64 64 64Q74 64 74 74Q74 80 68 84L70 96Z", sw=2.0)
    p.highlight(40, 66, 12, 4, rotate=0)


def door(p):
    p.el("path", "darkwood", d="M18 122L18 52Q18 10 64 10Q110 10 110 52L110 122Z")
    p.el("path", "wood", d="M30 122L30 56Q30 22 64 22Q98 22 98 56L98 122Z")
    p.line("M64 24L64 120M32 70L96 70", darker(PALETTE["wood"], 0.3), 3.0)
    p.el("circle", "sun", soft=True, cx=78.0, cy=90.0, r=6.0, sw=2.5)
    p.el("path", "stone", soft=True, d="M6 122L122 122L118 110L10 110Z", sw=3.0)


def scythe(p):
    p.el("rect", "wood", x=58.0, y=10.0, width=12.0, height=112.0, rx=6.0, transform="rotate(12 64 66)")
    p.el("rect", "darkwood", x=40.0, y=60.0, width=22.0, height=10.0, rx=5.0, transform="rotate(12 51 65)")
    p.el("path", "stone", d="M66 12Q28 0 6 26Q30 18 58 30Z")
    p.highlight(30, 14, 10, 3, 0.6, rotate=-10)


def cow(p):
    p.el("ellipse", "white", cx=60.0, cy=76.0, rx=46.0, ry=30.0)
    for x in (28, 46, 74, 92):
        p.el("rect", "white", x=x - 6.0, y=94.0, width=12.0, height=26.0, rx=5.0)
    p.detail("ellipse", cx=52, cy=70, rx=14, ry=10, fill=PALETTE["ink"])
    p.detail("ellipse", cx=82, cy=88, rx=9, ry=7, fill=PALETTE["ink"])
    p.el("path", "stone", d="M96 30L88 16M118 30L126 16", sw=5.0)
    p.el("ellipse", "white", cx=106.0, cy=48.0, rx=20.0, ry=22.0)
    p.el("ellipse", "#F6B3D0", cx=108.0, cy=62.0, rx=16.0, ry=10.0)
    p.detail("circle", cx=100, cy=42, r=3.5, fill=OUTLINE)
    p.detail("circle", cx=114, cy=42, r=3.5, fill=OUTLINE)
    p.line("M14 70Q4 80 10 92", OUTLINE, 4.0)


def chest(p):
    body_chest(p, 1, {"base": PALETTE["wood"], "rim": PALETTE["darkwood"]})


def chest_open(p):
    p.el("path", "darkwood", d="M20 50L26 20Q28 12 36 12L92 12Q100 12 102 20L108 50Z")
    sparkle(p, 64, 46, 22, "sun")
    p.el("rect", "wood", x=16.0, y=54.0, width=96.0, height=58.0, rx=10.0)
    p.el("rect", "sun", soft=True, x=16.0, y=54.0, width=96.0, height=10.0, rx=3.0, sw=3.0)
    p.el("rect", "sun", soft=True, x=54.0, y=58.0, width=20.0, height=24.0, rx=5.0, sw=3.0)


def heart(p):
    SYMBOLS["heart"](p, 64, 68, 48, "red")
    p.highlight(42, 44, 10, 6, 0.5)


def bin_(p):
    p.el("rect", "stone", x=24.0, y=22.0, width=80.0, height=16.0, rx=6.0)
    p.el("rect", "stone", x=50.0, y=10.0, width=28.0, height=14.0, rx=5.0)
    p.el("path", "stone", d="M30 38L98 38L92 112Q91 120 82 120L46 120Q37 120 36 112Z")
    p.line("M50 54L52 104M64 54L64 104M78 54L76 104", darker(PALETTE["stone"], 0.3), 5.0)


def refresh(p):
    p.el("circle", "leaf", cx=64.0, cy=64.0, r=52.0)
    p.line("M36 58Q40 34 64 34Q80 34 90 46M92 70Q88 94 64 94Q48 94 38 82", "white", 10.0)
    p.el("path", "white", soft=True, d="M98 28L100 58L72 50Z", sw=3.0)
    p.el("path", "white", soft=True, d="M30 100L28 70L56 78Z", sw=3.0)


def bulb(p):
    p.el("rect", "stone", x=46.0, y=90.0, width=36.0, height=26.0, rx=6.0)
    p.line("M48 100L80 100M48 108L80 108", darker(PALETTE["stone"], 0.3), 3.0)
    p.el("path", "sun", d="M64 8Q102 8 102 46Q102 66 84 80L82 92L46 92L44 80Q26 66 26 46Q26 8 64 8Z")
    p.line("M54 88L54 66Q64 56 74 66L74 88", "goldrim", 4.0)
    p.highlight(48, 30, 10, 5)


def undo(p):
    p.el("circle", "water", cx=64.0, cy=64.0, r=52.0)
    p.line("M44 52L82 52Q98 52 98 70Q98 88 80 88L56 88", "white", 11.0)
    p.el("path", "white", soft=True, d="M24 52L48 30L48 74Z", sw=3.0)


def pause(p):
    p.el("circle", "water", cx=64.0, cy=64.0, r=50.0)
    p.flat("rect", "white", x=44.0, y=40.0, width=14.0, height=48.0, rx=5.0)
    p.flat("rect", "white", x=70.0, y=40.0, width=14.0, height=48.0, rx=5.0)
    p.highlight(44, 40, 14, 5)


def film(p):
    """A video: a film camera."""
    p.el("circle", "stone", cx=42.0, cy=30.0, r=18.0)
    p.el("circle", "stone", cx=80.0, cy=30.0, r=18.0)
    p.el("path", "ink", d="M88 70L118 52L118 108L88 90Z")
    p.el("rect", "coral", x=10.0, y=50.0, width=84.0, height=64.0, rx=12.0)
    p.el("path", "white", soft=True, d="M42 66L66 82L42 98Z", sw=3.0)


def target(tier):
    """A target to reach: a disc in the tier's colour inside a white rim, plain in the middle, where
    its number is written."""
    colour = ["coral", "sun", "leaf"][tier % 3]

    def draw(p):
        p.el("circle", "white", cx=64.0, cy=64.0, r=52.0)
        p.el("circle", colour, soft=True, cx=64.0, cy=64.0, r=40.0, sw=3.0)
        if tier:
            p.el("path", "sun", soft=True, d=star_path(100, 26, 18, 0.45), sw=3.0)
    return draw


def dot(p):
    p.el("circle", "sun", cx=64.0, cy=64.0, r=40.0, sw=10.0)


def pack_button(p):
    """A pick pack's button: a gift box with a sparkle."""
    body_gift(p, 1, {"base": PALETTE["coral"], "rim": PALETTE["sun"]})
    sparkle(p, 108, 22, 12, "sun")


def season_badge(p):
    """An album row's season tag, drawn wide: a ribbon with notched ends and a star."""
    p.el("path", darker(PALETTE["berry"], 0.2), d="M4 46L28 46L28 94L4 94L16 70Z")
    p.el("path", darker(PALETTE["berry"], 0.2), d="M124 46L100 46L100 94L124 94L112 70Z")
    p.el("rect", "berry", x=18.0, y=36.0, width=92.0, height=52.0, rx=10.0)
    p.el("path", "sun", soft=True, d=star_path(64, 63, 20, 0.45), sw=3.0)
    p.highlight(40, 44, 14, 3, rotate=0)


def wish_bubble(p):
    """The cattle's wish, drawn wide: a thought bubble with a tuft of grass."""
    p.el("circle", "white", cx=30.0, cy=100.0, r=5.0, sw=2.5)
    p.el("rect", "white", x=10.0, y=28.0, width=108.0, height=64.0, rx=30.0)
    for dx, h in ((-16, 18), (0, 26), (16, 18)):
        p.el("path", "leaf", d="M%s 80Q%s %s %s %sQ%s %s %s 80Z" % (64 + dx - 7, 64 + dx - 6, 80 - h * 0.6, 64 + dx, 80 - h,
                                                                 64 + dx + 6, 80 - h * 0.6, 64 + dx + 7), sw=2.5)
    p.highlight(40, 38, 14, 4, 0.6, rotate=0)


THINGS = {
    "acorn": acorn, "anchor": anchor, "apple": apple, "basket": basket, "bell": bell, "book": book, "boot": boot,
    "bottle": bottle, "brush": brush, "cactus": cactus, "candle": candle, "carrot": carrot, "chair": chair, "cherry": cherry,
    "clock": clock, "compass": compass, "crown": crown, "cup": cup, "drum": drum, "feather": feather, "fish": fish,
    "flower": flower, "glove": glove, "guitar": guitar, "hammer": hammer, "hat": hat, "key": key, "kite": kite,
    "ladder": ladder, "lantern": lantern, "leaf": leaf, "magnifier": magnifier, "mask": mask, "mug": mug, "pear": pear,
    "scarf": scarf, "shell": shell, "spoon": spoon, "teapot": teapot, "umbrella": umbrella,
    "lock": lock, "door": door, "scythe": scythe, "cattle": cow, "box": chest, "life": heart, "delete": bin_,
    "refresh": refresh, "scissors": scissors, "shovel": shovel, "darts": dart, "ball": ball, "snowball": snowball, "tips": bulb, "tip": bulb, "back": undo, "pause": pause, "video": film,
}

# Whole names whose words would mislead, or that need a drawing of their own.
NAMED = {
    "catchgoose_box_open": chest_open, "catchgoose_point_1": target(0), "catchgoose_point_2": target(1),
    "catchgoose_spot": dot, "farm_cattle_tip": wish_bubble, "preview_eye": eye, "btn_pick": pack_button, "illustrated_season_badge": season_badge,
    "triple_gift": lambda p: body_gift(p, 1, {"base": PALETTE["berry"], "rim": PALETTE["sun"]}),
}

# The names of things these prefixes put on a board or a scene; the other names keep the
# drawing their own patterns give.
OWNERS = re.compile(r"^(seek|farm|dinosaur|catchgoose|triple|baby|atlas|dig)_|^(lock|life|box|btn_pick|illustrated_season_badge|(magnifier|scissors|shovel|darts|ball|snowball|hammer|scythe)_icon)$")


def thing_for(name):
    if name in NAMED:
        return NAMED[name]
    if not OWNERS.search(name):
        return None
    for word in reversed(name.split("_")):
        if word in THINGS:
            return THINGS[word]
    return None
