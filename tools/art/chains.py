"""Merge chains: one base drawing per chain, its levels as visible steps.

TEMPLATES maps a chain (the merge table's name without its level number) to its base drawing
and colours. A level grows from 70% to 100% of the item circle over the chain, deepens its
colour, gains ornaments from level 3, a sparkle from level 6 and a halo from level 9, and wears
its level pip.
"""

from style import PALETTE, lighter, darker, mix, num, pip, sparkle, picture


def body_coin(p, lvl, c):
    stack = min(3, 1 + (lvl - 1) // 1) if lvl > 1 else 1
    for i in range(stack - 1, -1, -1):
        y = 64 + i * 12 - (stack - 1) * 6
        p.el("ellipse", c["rim"], cx=64.0, cy=y + 6, rx=40.0, ry=16.0)
        p.el("ellipse", c["base"], cx=64.0, cy=float(y), rx=40.0, ry=16.0)
    top = 64 - (stack - 1) * 6
    p.el("ellipse", c["base"], cx=64.0, cy=float(top - 4), rx=40.0, ry=36.0)
    p.el("ellipse", c["rim"], soft=True, cx=64.0, cy=float(top - 4), rx=27.0, ry=24.0, sw=3.0)
    p.line("M58 %sL58 %s M70 %sL70 %s" % (top - 16, top + 8, top - 16, top + 8), darker(c["rim"], 0.2), 5.0)
    p.highlight(50, top - 22, 14, 6)


def body_gem(p, lvl, c):
    p.el("path", c["base"], d="M40 30L88 30L110 54L64 108L18 54Z")
    p.detail("path", d="M18 54L110 54M40 30L52 54L64 108L76 54L88 30M52 54L64 30L76 54", fill="none",
             stroke=darker(c["base"], 0.35), stroke_width=2.5, stroke_linejoin="round", opacity=0.7)
    p.highlight(46, 42, 12, 5)


def body_bolt(p, lvl, c):
    p.el("circle", c["rim"], cx=64.0, cy=64.0, r=46.0)
    p.el("path", c["base"], d="M72 18L36 70L60 70L52 110L92 54L68 54Z")
    p.highlight(52, 40, 12, 5)


def body_box(p, lvl, c):
    p.el("path", "none", d="M46 40L46 30Q46 22 54 22L74 22Q82 22 82 30L82 40", sw=7.0)
    p.el("rect", c["base"], x=18.0, y=40.0, width=92.0, height=66.0, rx=12.0)
    p.el("rect", c["rim"], soft=True, x=18.0, y=58.0, width=92.0, height=10.0, rx=4.0, sw=3.0)
    p.el("rect", "sun", soft=True, x=56.0, y=54.0, width=16.0, height=18.0, rx=4.0, sw=3.0)
    p.highlight(38, 50, 14, 5)


def body_gift(p, lvl, c):
    p.el("rect", c["base"], x=20.0, y=46.0, width=88.0, height=62.0, rx=12.0)
    p.el("rect", lighter(c["base"], 0.15), x=14.0, y=34.0, width=100.0, height=20.0, rx=8.0)
    p.el("rect", c["rim"], soft=True, x=56.0, y=34.0, width=16.0, height=74.0, rx=4.0, sw=3.0)
    p.el("path", c["rim"], d="M64 34Q40 8 34 26Q32 36 64 34Q96 36 94 26Q88 8 64 34Z")
    p.highlight(36, 40, 14, 4)


def body_shirt(p, lvl, c):
    p.el("path", c["base"], d="M46 20L24 30L12 56L30 64L34 56L34 108L94 108L94 56L98 64L116 56L104 30L82 20Q64 36 46 20Z")
    p.line("M46 20Q64 36 82 20", darker(c["base"], 0.3), 3.0)
    p.highlight(44, 50, 12, 6)


def body_bun(p, lvl, c):
    p.el("path", c["rim"], d="M18 70L110 70L100 104Q98 110 90 110L38 110Q30 110 28 104Z")
    p.el("path", c["base"], d="M14 70Q14 26 64 24Q114 26 114 70Q114 76 108 76L20 76Q14 76 14 70Z")
    p.el("circle", "coral", cx=64.0, cy=22.0, r=9.0, soft=True)
    p.highlight(42, 42, 16, 6)


def body_cup(p, lvl, c):
    p.line("M74 30L88 8", "coral", 7.0)
    p.el("path", c["base"], d="M26 30L102 30L92 106Q91 112 84 112L44 112Q37 112 36 106Z")
    p.el("rect", c["rim"], soft=True, x=22.0, y=24.0, width=84.0, height=14.0, rx=6.0, sw=3.0)
    p.el("rect", "cream", soft=True, x=34.0, y=56.0, width=60.0, height=18.0, rx=8.0, sw=3.0)
    p.highlight(44, 50, 6, 12, rotate=-10)


def body_pot(p, lvl, c):
    p.el("rect", c["rim"], x=8.0, y=56.0, width=16.0, height=12.0, rx=6.0)
    p.el("rect", c["rim"], x=104.0, y=56.0, width=16.0, height=12.0, rx=6.0)
    p.el("path", c["base"], d="M20 48L108 48L102 100Q100 110 90 110L38 110Q28 110 26 100Z")
    p.el("rect", lighter(c["base"], 0.1), x=16.0, y=38.0, width=96.0, height=14.0, rx=7.0)
    p.el("rect", c["rim"], x=54.0, y=28.0, width=20.0, height=12.0, rx=6.0)
    p.line("M44 22Q40 14 46 8M64 20Q60 12 66 6M84 22Q80 14 86 8", "white", 4.0, 0.8)
    p.highlight(40, 64, 8, 14, rotate=-10)


def body_hat(p, lvl, c):
    p.el("ellipse", c["rim"], cx=64.0, cy=90.0, rx=54.0, ry=16.0)
    p.el("path", c["base"], d="M32 90L36 40Q38 26 64 26Q90 26 92 40L96 90Z")
    p.el("rect", "coral", soft=True, x=34.0, y=70.0, width=60.0, height=12.0, rx=4.0, sw=3.0)
    p.highlight(48, 44, 8, 14, rotate=-10)


def body_barn(p, lvl, c):
    p.el("path", c["rim"], d="M10 56L64 14L118 56Q120 62 114 62L14 62Q8 62 10 56Z")
    p.el("rect", c["base"], x=22.0, y=56.0, width=84.0, height=54.0, rx=8.0)
    p.el("rect", "cream", soft=True, x=50.0, y=72.0, width=28.0, height=38.0, rx=6.0)
    p.line("M50 72L78 110M78 72L50 110", c["rim"], 3.0)
    p.highlight(36, 66, 10, 5)


def body_fish(p, lvl, c):
    p.el("path", c["rim"], d="M92 64L118 40Q122 64 118 88Z")
    p.el("path", c["base"], d="M10 64Q34 24 76 32Q100 40 102 64Q100 88 76 96Q34 104 10 64Z")
    p.el("path", c["rim"], soft=True, d="M52 34Q64 18 80 34Z", sw=3.0)
    p.detail("circle", cx=32, cy=58, r=5, fill=PALETTE["ink"])
    p.line("M54 50Q62 64 54 78", darker(c["base"], 0.3), 3.0)
    p.highlight(42, 44, 14, 5, rotate=-15)


def body_crate(p, lvl, c):
    p.el("rect", c["base"], x=16.0, y=24.0, width=96.0, height=84.0, rx=12.0)
    p.el("rect", c["rim"], soft=True, x=16.0, y=24.0, width=96.0, height=18.0, rx=8.0, sw=3.0)
    p.line("M30 52L98 98M98 52L30 98", c["rim"], 6.0)
    p.el("circle", "sun", soft=True, cx=64.0, cy=75.0, r=9.0, sw=3.0)
    p.highlight(36, 32, 12, 4, rotate=0)


def body_shell(p, lvl, c):
    p.el("path", c["rim"], d="M50 98L78 98L82 112L46 112Z")
    p.el("path", c["base"], d="M64 100L14 64Q14 20 64 16Q114 20 114 64Z")
    p.line("M64 100L34 30M64 100L64 18M64 100L94 30M64 100L20 50M64 100L108 50", darker(c["base"], 0.25), 3.0)
    p.highlight(44, 34, 14, 5, rotate=-20)


def body_shop(p, lvl, c):
    p.el("rect", "cream", x=22.0, y=50.0, width=84.0, height=60.0, rx=8.0)
    p.el("path", c["base"], d="M14 52L24 22L104 22L114 52Q114 60 104 60Q94 60 90 52Q86 60 76 60Q66 60 64 52Q62 60 52 60Q42 60 38 52Q34 60 24 60Q14 60 14 52Z")
    p.line("M38 24L38 52M64 24L64 52M90 24L90 52", "white", 5.0, 0.7)
    p.el("rect", c["rim"], soft=True, x=48.0, y=76.0, width=32.0, height=34.0, rx=6.0, sw=3.0)
    p.highlight(36, 32, 12, 4, rotate=0)


def body_can(p, lvl, c):
    p.line("M86 56L116 30", c["rim"], 9.0)
    p.el("rect", c["rim"], x=104.0, y=20.0, width=18.0, height=16.0, rx=6.0)
    p.el("path", "none", d="M40 46Q40 18 64 18Q88 18 88 46", sw=8.0)
    p.el("rect", c["base"], x=22.0, y=44.0, width=72.0, height=64.0, rx=16.0)
    p.highlight(40, 58, 8, 14, rotate=-10)


def body_tree(p, lvl, c):
    p.el("rect", "darkwood", x=54.0, y=94.0, width=20.0, height=18.0, rx=4.0)
    p.el("path", c["base"], d="M64 12L100 58L84 58L110 96L18 96L44 58L28 58Z")
    p.el("path", "sun", soft=True, d="M64 4L68 14L78 14L70 20L73 30L64 24L55 30L58 20L50 14L60 14Z", sw=2.5)
    for x, y, col in ((50, 70, "coral"), (78, 80, "sky"), (66, 50, "berry")):
        p.detail("circle", cx=x, cy=y, r=5, fill=PALETTE[col], stroke=PALETTE["ink"], stroke_width=1.5)


def body_mystery(p, lvl, c):
    body_gift(p, lvl, c)
    p.line("M54 72Q54 62 64 62Q74 62 74 70Q74 76 66 80L66 86M66 96L66 97", "white", 6.0)


def body_chest(p, lvl, c):
    p.el("path", c["base"], d="M16 56Q16 24 64 24Q112 24 112 56Z")
    p.el("rect", c["base"], x=16.0, y=54.0, width=96.0, height=54.0, rx=10.0)
    p.el("rect", "sun", soft=True, x=16.0, y=52.0, width=96.0, height=10.0, rx=3.0, sw=3.0)
    p.el("rect", "sun", soft=True, x=54.0, y=56.0, width=20.0, height=24.0, rx=5.0, sw=3.0)
    p.highlight(40, 36, 14, 5, rotate=-10)


def body_prop(p, lvl, c):
    """A tool token: the prop's symbol on a round tag."""
    p.el("circle", c["base"], cx=64.0, cy=64.0, r=46.0)
    p.el("circle", "cream", soft=True, cx=64.0, cy=64.0, r=32.0, sw=3.0)
    SYMBOLS[c.get("symbol", "star")](p, 64, 64, 22, c["rim"])
    p.highlight(44, 38, 14, 5)


def sym_star(p, x, y, r, col):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append("%s %s" % (num(x + rr * math.cos(a)), num(y + rr * math.sin(a))))
    p.el("path", col, soft=True, d="M" + "L".join(pts) + "Z", sw=3.0)


def sym_heart(p, x, y, r, col):
    p.el("path", col, soft=True, sw=3.0, d="M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        num(x), num(y + r), num(x - r * 1.2), num(y), num(x - r * 0.6), num(y - r * 0.7), num(x - r * 0.1), num(y - r * 1.1),
        num(x), num(y - r * 0.4), num(x + r * 0.1), num(y - r * 1.1), num(x + r * 0.6), num(y - r * 0.7), num(x + r * 1.2), num(y),
        num(x), num(y + r)))


def sym_drop(p, x, y, r, col):
    p.el("path", col, soft=True, sw=3.0, d="M%s %sQ%s %s %s %sA%s %s 0 1 1 %s %sQ%s %s %s %sZ" % (
        num(x), num(y - r), num(x + r * 0.2), num(y - r * 0.4), num(x + r * 0.7), num(y + r * 0.1), num(r * 0.75), num(r * 0.75),
        num(x - r * 0.7), num(y + r * 0.1), num(x - r * 0.2), num(y - r * 0.4), num(x), num(y - r)))


def sym_leaf(p, x, y, r, col):
    p.el("path", col, soft=True, sw=3.0, d="M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        num(x - r), num(y + r), num(x - r), num(y - r), num(x + r), num(y - r), num(x + r), num(y + r), num(x - r), num(y + r)))


def sym_bolt(p, x, y, r, col):
    k = r / 22
    d = "M%s %sL%s %sL%s %sL%s %sL%s %sL%s %sZ" % tuple(num(v) for v in (
        x + 4 * k, y - 22 * k, x - 14 * k, y + 4 * k, x - 2 * k, y + 4 * k, x - 6 * k, y + 22 * k, x + 14 * k, y - 4 * k, x + 2 * k, y - 4 * k))
    p.el("path", col, soft=True, sw=3.0, d=d)


def sym_ring(p, x, y, r, col):
    p.el("circle", "none", cx=float(x), cy=float(y), r=r * 0.7, sw=r * 0.45)
    p.detail("circle", cx=x, cy=y, r=r * 0.7, fill="none", stroke=PALETTE.get(col, col), stroke_width=r * 0.3)


SYMBOLS = {"star": sym_star, "heart": sym_heart, "drop": sym_drop, "leaf": sym_leaf, "bolt": sym_bolt, "ring": sym_ring}

# Chain -> base drawing, colour, deeper colour at the top level, rim colour, and extra fields.
TEMPLATES = {
    "coin": dict(body=body_coin, base="gold", deep="#F2A81D", rim="goldrim"),
    "gem": dict(body=body_gem, base="gem", deep="gemdeep", rim="gemdeep"),
    "energy": dict(body=body_bolt, base="bolt", deep="#4FC23A", rim="darkleaf"),
    "toolbox": dict(body=body_box, base="coral", deep="#C8452F", rim="darkwood"),
    "gift": dict(body=body_gift, base="berry", deep="#8E2A66", rim="sun"),
    "clothing": dict(body=body_shirt, base="sky", deep="#3A6FC4", rim="water"),
    "food": dict(body=body_bun, base="#F2B46D", deep="#C9733A", rim="wood"),
    "drink": dict(body=body_cup, base="coral", deep="#B8364A", rim="white"),
    "cooking": dict(body=body_pot, base="stone", deep="#6F6F80", rim="darkwood"),
    "hat": dict(body=body_hat, base="lavender", deep="#5E3FA8", rim="#6B55A8"),
    "sheepshed": dict(body=body_barn, base="coral", deep="#B33A2A", rim="darkwood"),
    "fish": dict(body=body_fish, base="water", deep="#1D6FA3", rim="#2B7FB0"),
    "itembox": dict(body=body_crate, base="wood", deep="darkwood", rim="darkwood"),
    "shell": dict(body=body_shell, base="#F6B3A6", deep="#E0705E", rim="coral"),
    "surfshop": dict(body=body_shop, base="water", deep="water", rim="darkwood"),
    "wateringcan": dict(body=body_can, base="leaf", deep="leaf", rim="darkleaf"),
    "christmastree": dict(body=body_tree, base="leaf", deep="darkleaf", rim="darkleaf"),
    "surprisebox": dict(body=body_mystery, base="lavender", deep="lavender", rim="sun"),
    "cardpack": dict(body=body_gift, base="coral", deep="#C8452F", rim="sun"),
    "seasonpack": dict(body=body_gift, base="water", deep="#1E6FA0", rim="sun"),
    "luckybox": dict(body=body_mystery, base="sun", deep="sun", rim="coral"),
    "dicegift": dict(body=body_gift, base="sky", deep="water", rim="sun"),
    "energychest": dict(body=body_chest, base="leaf", deep="darkleaf", rim="darkwood"),
    "gemchest": dict(body=body_chest, base="gem", deep="gemdeep", rim="darkwood"),
    "pickbox": dict(body=body_chest, base="wood", deep="wood", rim="darkwood"),
    "chest": dict(body=body_chest, base="sun", deep="#E08A1E", rim="darkwood"),
    "props": dict(body=body_prop, base="sky", deep="sky", rim="water"),
    "gempouch": dict(body=body_gem, base="lavender", deep="gemdeep", rim="sun"),
    "oven": dict(body=body_pot, base="coral", deep="#B33A2A", rim="darkwood"),
    "macaroon": dict(body=body_bun, base="#F6B3A6", deep="#E0705E", rim="berry"),
    "brief": dict(body=body_gift, base="white", deep="stone", rim="darkwood"),
    "brokengem": dict(body=body_gem, base="stone", deep="gemdeep", rim="gemdeep"),
    "ingredient": dict(body=body_crate, base="#F2E2B6", deep="wood", rim="darkwood"),
    "cake": dict(body=body_bun, base="#F9C6D3", deep="berry", rim="white"),
    "waterdrop": dict(body=body_shell, base="water", deep="#1D6FA3", rim="#2B7FB0"),
    "wine": dict(body=body_cup, base="berry", deep="#8E2A66", rim="lavender"),
    "crop": dict(body=body_tree, base="leaf", deep="darkleaf", rim="sun"),
    # The board events' chains (Alice, Wizard, Easter boards).
    "aliceteapot": dict(body=body_pot, base="berry", deep="#8E2A66", rim="sun"),
    "alicefabric": dict(body=body_shirt, base="lavender", deep="#5E3FA8", rim="#6B55A8"),
    "aliceteacup": dict(body=body_cup, base="sky", deep="#3A6FC4", rim="white"),
    "alicedessert": dict(body=body_bun, base="#F6B3A6", deep="#E0705E", rim="coral"),
    "alicequeen": dict(body=body_barn, base="berry", deep="#8E2A66", rim="darkwood"),
    "alicechest": dict(body=body_chest, base="berry", deep="#8E2A66", rim="darkwood"),
    "alicemachine": dict(body=body_box, base="lavender", deep="#5E3FA8", rim="darkwood"),
    "aliceenergy": dict(body=body_bolt, base="lavender", deep="#5E3FA8", rim="#6B55A8"),
    "wizardtornado": dict(body=body_mystery, base="sky", deep="water", rim="#2B7FB0"),
    "wizardbrick": dict(body=body_crate, base="sun", deep="#E09B1A", rim="darkwood"),
    "wizardking": dict(body=body_hat, base="leaf", deep="darkleaf", rim="sun"),
    "wizardcrown": dict(body=body_gem, base="leaf", deep="darkleaf", rim="darkleaf"),
    "wizardforest": dict(body=body_tree, base="leaf", deep="darkleaf", rim="darkwood"),
    "wizardlion": dict(body=body_bun, base="sun", deep="#C9733A", rim="wood"),
    "wizardtinman": dict(body=body_can, base="stone", deep="#6F6F80", rim="darkwood"),
    "wizardbasket": dict(body=body_gift, base="wood", deep="darkwood", rim="leaf"),
    "wizardwicked": dict(body=body_hat, base="darkleaf", deep="#2A5E28", rim="#6B55A8"),
    "wizardshoes": dict(body=body_shell, base="coral", deep="#B8364A", rim="sun"),
    "eastertown": dict(body=body_shop, base="sun", deep="#E09B1A", rim="darkwood"),
    "easterbakery": dict(body=body_shop, base="#F2B46D", deep="#C9733A", rim="darkwood"),
    "easterpasture": dict(body=body_barn, base="leaf", deep="darkleaf", rim="darkwood"),
    "easteregg": dict(body=body_shell, base="cream", deep="sun", rim="coral"),
    "easterbread": dict(body=body_bun, base="#F2B46D", deep="#C9733A", rim="wood"),
    "easterlamb": dict(body=body_fish, base="white", deep="stone", rim="#6F6F80"),
    "eastercoop": dict(body=body_crate, base="coral", deep="#C8452F", rim="darkwood"),
    "easterhut": dict(body=body_barn, base="wood", deep="darkwood", rim="darkwood"),
    "easterhat": dict(body=body_hat, base="#F6B3A6", deep="#E0705E", rim="sun"),
    "eastercheese": dict(body=body_box, base="sun", deep="#E09B1A", rim="wood"),
    # The Farm and Dinosaur boards' chains and single items.
    "farmcrop": dict(body=body_tree, base="#F2E2B6", deep="sun", rim="wood"),
    "wool": dict(body=body_shell, base="white", deep="lavender", rim="#6B55A8"),
    "haybale": dict(body=body_crate, base="sun", deep="#E09B1A", rim="wood"),
    "harvestbasket": dict(body=body_box, base="leaf", deep="darkleaf", rim="wood"),
    "feedbag": dict(body=body_gift, base="#F2B46D", deep="#C9733A", rim="darkwood"),
    "grassseed": dict(body=body_can, base="leaf", deep="darkleaf", rim="darkleaf"),
    "dino": dict(body=body_shell, base="leaf", deep="darkleaf", rim="darkleaf"),
    "fossil": dict(body=body_gem, base="stone", deep="#6F6F80", rim="darkwood"),
    "eggnest": dict(body=body_chest, base="wood", deep="darkwood", rim="sun"),
    # The Fishing and Treasuremap boards' chains.
    "seabox": dict(body=body_chest, base="water", deep="#1D6FA3", rim="darkwood"),
    "fishhook": dict(body=body_can, base="stone", deep="#6F6F80", rim="darkwood"),
    "fishbox": dict(body=body_crate, base="sky", deep="water", rim="darkwood"),
    "fishrewardbox": dict(body=body_chest, base="sun", deep="#E09B1A", rim="water"),
    "fishdiamondbox": dict(body=body_shell, base="gem", deep="gemdeep", rim="#2B7FB0"),
    "fishhookbox": dict(body=body_box, base="sky", deep="#3A6FC4", rim="darkwood"),
    "map": dict(body=body_crate, base="paper", deep="wood", rim="darkwood"),
    # The dig-down board's goods.
    "digtoolbox": dict(body=body_box, base="wood", deep="darkwood", rim="stone"),
    "digkey": dict(body=body_prop, base="sun", deep="#E09B1A", rim="darkwood"),
    "digemerald": dict(body=body_gem, base="leaf", deep="darkleaf", rim="darkleaf"),
    "digsapphire": dict(body=body_gem, base="water", deep="#1D6FA3", rim="#2B7FB0"),
    "digruby": dict(body=body_gem, base="red", deep="#8E2A2A", rim="berry"),
    "digremains": dict(body=body_crate, base="stone", deep="#6F6F80", rim="darkwood"),
    "digtreasure": dict(body=body_chest, base="gold", deep="#E09B1A", rim="darkwood"),
    "digchest": dict(body=body_chest, base="stone", deep="darkwood", rim="sun"),
}

# Single-level props share one template; each gets its own colour and symbol.
PROP_LOOKS = [("sky", "star"), ("coral", "heart"), ("water", "drop"), ("leaf", "leaf"), ("sun", "bolt"), ("lavender", "ring")]


def chain_of(name):
    return name.rstrip("0123456789")


def colours(template, level, max_level, prop_index=None):
    t = 0 if max_level <= 1 else (level - 1) / (max_level - 1)
    base = PALETTE.get(template["base"], template["base"])
    c = {"base": mix(base, PALETTE.get(template["deep"], template["deep"]), t),
         "rim": PALETTE.get(template["rim"], template["rim"])}
    if prop_index is not None:
        colour, symbol = PROP_LOOKS[prop_index % len(PROP_LOOKS)]
        c.update(base=PALETTE[colour], rim=darker(PALETTE[colour], 0.35), symbol=symbol)
    return c


def ornaments(p, level):
    """From level 3: a ring of small gold beads around the item; more with each level."""
    if level < 3:
        return
    import math
    beads = min(level - 2, 8)
    for i in range(beads):
        a = math.radians(200 - i * 22)
        x, y = 64 + 54 * math.cos(a), 64 - 54 * math.sin(a)
        p.detail("circle", cx=x, cy=y, r=4.0, fill=PALETTE["sun"], stroke=PALETTE["goldrim"] if "goldrim" in PALETTE else "#E09B1A",
                 stroke_width=1.5)


def item_svg(row, max_level, native, prop_index=None):
    """One level of a chain as a 128-grid icon drawn at `native` size."""
    chain = chain_of(row["ItemName_Cn"])
    template = TEMPLATES.get(chain)
    if template is None:
        raise KeyError("no template for chain '%s' (item %s)" % (chain, row["Id"]))
    level = int(row["Level"])
    c = colours(template, level, max_level, prop_index)
    scale = 0.9 if max_level <= 1 else 0.70 + 0.30 * (level - 1) / (max_level - 1)

    def draw(p):
        if level >= 9 and not p.shadow:
            p.detail("circle", cx=64, cy=64, r=58, fill=PALETTE["sun"], opacity=0.28)
        p.group("translate(64 64) scale(%s) translate(-64 -64)" % num(scale), lambda: template["body"](p, level, c))
        if not p.shadow:
            ornaments(p, level)
            if level >= 6:
                sparkle(p, 104, 22, 12)
            if level >= 9:
                sparkle(p, 22, 96, 8)
        if max_level > 1:
            pip(p, level)

    return picture(native[0], native[1], 128, 128, draw)
