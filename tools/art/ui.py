"""The board's, the HUD's and the panels' pictures: frames, buttons, bars, icons and effects.

Wide pictures are drawn in their own units (viewBox = native size); icons in the 128 grid.
`drawing_for(name)` picks the drawing by the sprite's name.
"""

import math
import re

from chains import SYMBOLS, body_chest, body_gift, body_bolt, body_coin, body_fish, body_gem
from emblems import BUTTONS, EMBLEMS, round_sign, star_path
from style import PALETTE, OUTLINE, darker, lighter, mix, num, picture, sparkle
from things import THINGS, pack_button, pause, thing_for
import decor


# ---- wide pictures ---------------------------------------------------------------------------

def frame(fill, radius=32, inner=None, ribbon=False, ribbon_at=None):
    """`ribbon_at` (top, height) as shares of the picture's height puts the ribbon where a layout
    has its title, else it runs along the top edge."""
    def draw(p, w, h):
        s = p.stroke
        p.el("rect", fill, x=s, y=s, width=w - 2 * s, height=h - 2 * s, rx=float(min(radius, h / 2 - s)))
        if inner and not p.shadow:
            m = max(8.0, min(w, h) * 0.04)
            p.detail("rect", x=m, y=m, width=w - 2 * m, height=h - 2 * m, rx=max(2.0, min(radius, h / 2) - m / 2), fill="none",
                     stroke=PALETTE.get(inner, inner), stroke_width=max(2.0, s * 0.75), opacity=0.8)
        if ribbon:
            top, rh = (ribbon_at[0] * h, ribbon_at[1] * h) if ribbon_at else (s, min(110.0, h * 0.12))
            # Marked, so a layout check can tell where the picture's title goes.
            band = {} if p.shadow else {"id": "band"}
            p.el("rect", "sun", x=w * 0.18, y=top, width=w * 0.64, height=rh, rx=rh / 2, **band)
            p.el("rect", "coral", soft=True, x=w * 0.18, y=top + rh * 0.62, width=w * 0.64, height=rh * 0.38, rx=rh * 0.19, sw=0.01)
        p.detail("rect", x=s * 2.5, y=s * 2.5, width=(w - 5 * s) * 0.6, height=max(2.0, min(18.0, h * 0.05)), rx=min(9.0, h * 0.025),
                 fill="#FFFFFF", opacity=0.3)
    return draw


def empty_slot(draw_frame):
    """A card slot still to be filled: its frame with a plus, where a tap puts a card."""
    def draw(p, w, h):
        draw_frame(p, w, h)
        arm = min(w, h) * 0.16
        p.line("M%s %sL%s %sM%s %sL%s %s" % (num(w / 2 - arm), num(h / 2), num(w / 2 + arm), num(h / 2),
                                             num(w / 2), num(h / 2 - arm), num(w / 2), num(h / 2 + arm)), "darkwood", min(w, h) * 0.09)
    return draw


def season_photo(season):
    """The picture of an album season: its landscape in a framed window (1 the seaside, 2 the
    snowfall, 3 the blossom)."""
    sky, ground, hill = {1: ("sky", "paper", "water"), 2: ("#C9D8F0", "white", "#E6F2FA"), 3: ("sky", "leaf", "#9ED8A0")}[season]

    def draw(p, w, h):
        s = p.stroke
        m = 18.0
        p.el("rect", sky, x=s, y=s, width=w - 2 * s, height=h - 2 * s, rx=32.0)
        if season != 2:
            p.el("circle", "sun", soft=True, cx=w * 0.82, cy=h * 0.3, r=h * 0.13)
            p.highlight(w * 0.8, h * 0.26, h * 0.06, h * 0.03)
        if season == 1:
            p.el("rect", hill, x=m, y=h * 0.5, width=w - 2 * m, height=h * 0.3, rx=12.0)
            for k in range(4):
                x = w * (0.12 + 0.22 * k)
                p.line("M%s %sq20 -12 40 0t40 0" % (x, h * 0.6 + (k % 2) * 18), "white", 5.0, 0.8)
            p.el("path", "coral", d="M%s %sL%s %sL%s %sZ" % (w * 0.3, h * 0.2, w * 0.3, h * 0.48, w * 0.37, h * 0.48))
            p.el("rect", "darkwood", x=w * 0.24, y=h * 0.48, width=w * 0.16, height=h * 0.06, rx=8.0)
        else:
            for cx, rx, ry in ((0.22, 0.26, 0.3), (0.62, 0.3, 0.26), (0.95, 0.2, 0.22)):
                p.el("ellipse", hill, cx=w * cx, cy=h * 0.7, rx=min(w * rx, w * (1 - cx) + w * 0.05, w * cx + w * 0.05) - m, ry=h * ry)
        p.el("rect", ground, x=m, y=h * 0.72, width=w - 2 * m, height=h * 0.28 - m, rx=20.0)
        if season == 2:
            for x, tall in ((0.16, 0.34), (0.26, 0.26), (0.7, 0.3), (0.8, 0.38)):
                cx, base = w * x, h * 0.8
                p.el("path", "darkleaf", d="M%s %sL%s %sL%s %sZ" % (cx - 30, base, cx, base - h * tall, cx + 30, base))
                p.el("path", "white", soft=True, d="M%s %sL%s %sL%s %sZ" % (cx - 12, base - h * tall * 0.62, cx, base - h * tall, cx + 12, base - h * tall * 0.62), sw=3.0)
            for k in range(14):
                p.detail("circle", cx=w * (0.06 + 0.067 * k), cy=h * (0.14 + 0.09 * ((k * 5) % 5)), r=5, fill="#FFFFFF", opacity=0.9)
        if season == 3:
            for x, r in ((0.2, 0.17), (0.5, 0.14), (0.68, 0.12)):
                cx, base = w * x, h * 0.82
                p.el("rect", "wood", x=cx - 9, y=base - h * 0.3, width=18.0, height=h * 0.3, rx=8.0)
                for dx, dy in ((-0.5, 0), (0.5, 0), (0, -0.5), (0, 0.2)):
                    p.el("circle", "#F6B3D0", cx=cx + dx * h * r, cy=base - h * 0.36 + dy * h * r, r=h * r * 0.75)
                p.highlight(cx - h * r * 0.4, base - h * 0.46, h * r * 0.35, h * r * 0.15)
            for k in range(10):
                p.detail("ellipse", cx=w * (0.08 + 0.09 * k), cy=h * (0.2 + 0.07 * ((k * 3) % 4)), rx=7, ry=4, fill=PALETTE["berry"], opacity=0.7)
        if not p.shadow:
            p.detail("rect", x=m, y=m, width=w - 2 * m, height=h - 2 * m, rx=24.0, fill="none", stroke=PALETTE["wood"],
                     stroke_width=max(2.0, s * 0.75), opacity=0.8)
    return draw


def glow_rim(p, w, h):
    p.detail("rect", x=5, y=5, width=w - 10.0, height=h - 10.0, rx=26, fill="none", stroke="#FFE58A", stroke_width=10, opacity=0.7)
    p.detail("rect", x=9, y=9, width=w - 18.0, height=h - 18.0, rx=22, fill="none", stroke=PALETTE["sun"], stroke_width=5)


def grass_patch(p, w, h):
    """A farm plot's grass: tufts on a bed of soil, so the field shows what the scythe cuts."""
    p.el("ellipse", "#9C6B3F", cx=w / 2, cy=h * 0.74, rx=w * 0.46, ry=h * 0.2, sw=2.5)
    b = h * 0.78
    for dx, ht in ((-0.3, 0.42), (-0.12, 0.62), (0.08, 0.54), (0.27, 0.4)):
        x, t, bw = w * (0.5 + dx), b - h * ht, w * 0.08
        mid = b - (b - t) * 0.6
        p.el("path", "leaf", d="M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (
            num(x - bw), num(b), num(x - bw * 0.8), num(mid), num(x), num(t), num(x + bw * 0.8), num(mid), num(x + bw), num(b)),
             sw=2.5)


def slot_frame(p, w, h):
    p.el("rect", "#FBEBCB", x=8.0, y=8.0, width=w - 16.0, height=h - 16.0, rx=24.0)
    p.detail("rect", x=18, y=18, width=w - 36.0, height=h - 36.0, rx=18, fill="#EFD9AE")


def ice_tile(p, w, h):
    """A block of ice over a hidden cell: the pale tile with a glint across its middle, so the
    player sees something to tap away."""
    frame("#F2FBFF", 12, inner="sky")(p, w, h)
    p.line("M%.2f %.2fL%.2f %.2f" % (w * 0.3, h * 0.64, w * 0.64, h * 0.3), "water", w * 0.08)
    p.line("M%.2f %.2fL%.2f %.2f" % (w * 0.5, h * 0.72, w * 0.72, h * 0.5), "water", w * 0.06)


def button(fill):
    def draw(p, w, h):
        s = p.stroke
        r = min(h * 0.25, 24.0 * h / 96.0)
        p.el("rect", darker(PALETTE.get(fill, fill), 0.25), soft=True, x=s, y=s + h * 0.06, width=w - 2 * s, height=h - 2 * s - h * 0.06, rx=r)
        p.el("rect", fill, x=s, y=s, width=w - 2 * s, height=h - 2 * s - h * 0.08, rx=r)
        p.detail("rect", x=s + r * 0.6, y=s + h * 0.1, width=(w - 2 * s - 1.2 * r), height=h * 0.16, rx=h * 0.08, fill="#FFFFFF", opacity=0.4)
    return draw


def ball_tube(p, w, h):
    """The bingo launcher's tube: a glass column of numbered balls between wooden caps, not a
    plain button a player would tap."""
    s = p.stroke
    cap = h * 0.12
    p.el("rect", "#D8F0FB", x=w * 0.14, y=cap, width=w * 0.72, height=h - 2 * cap, rx=w * 0.2)
    for i, colour in enumerate(("coral", "sun", "leaf")):
        cy = h - cap - w * 0.2 - i * w * 0.36
        p.el("circle", colour, cx=w / 2, cy=cy, r=w * 0.17)
        p.detail("circle", cx=w / 2, cy=cy, r=w * 0.08, fill="#FFFFFF", opacity=0.9)
    p.detail("rect", x=w * 0.22, y=cap + h * 0.05, width=w * 0.08, height=h * 0.5, rx=w * 0.04, fill="#FFFFFF", opacity=0.55)
    for y in (s, h - cap - s):
        p.el("rect", "wood", x=s, y=y, width=w - 2 * s, height=cap, rx=cap * 0.4)


def skip_button(p, w, h):
    """The story's skip: a plain button would say nothing, so it carries the skip mark (two
    arrowheads to a bar), which needs no language."""
    button("water")(p, w, h)
    cy, a = h * 0.46, h * 0.2
    x = w / 2 - a * 1.5
    for dx in (0.0, a * 1.1):
        p.el("path", "white", soft=True, d="M%s %sL%s %sL%s %sZ" % (num(x + dx), num(cy - a), num(x + dx + a * 1.1), num(cy),
                                                                   num(x + dx), num(cy + a)), sw=2.0)
    p.line("M%s %sL%s %s" % (num(x + a * 2.5), num(cy - a), num(x + a * 2.5), num(cy + a)), "white", a * 0.35)


def bar(fill, track=False):
    def draw(p, w, h):
        s = min(p.stroke, h * 0.15)
        # A track is a flat groove: its count in white reads over the whole of it, where the
        # gradient's light top left gave too little contrast.
        p.el("rect", fill, soft=track, sw=s, x=s, y=s, width=max(w - 2 * s, 1.0), height=max(h - 2 * s, 1.0), rx=(h - 2 * s) / 2)
        if not track:
            p.detail("rect", x=h * 0.4, y=h * 0.22, width=max(1.0, w - h * 0.8), height=h * 0.18, rx=h * 0.09, fill="#FFFFFF", opacity=0.45)
    return draw


def upright_bar(fill):
    """A bar standing on its end (a list's track and its fill): flat, its ends rounded to its
    width, where a lying bar's radius would pinch it to a point."""
    def draw(p, w, h):
        s = min(p.stroke, w * 0.15)
        r = (w - 2 * s) / 2
        p.el("rect", fill, soft=True, sw=s, x=s, y=s, width=max(w - 2 * s, 1.0), height=max(h - 2 * s, 1.0), rx=r, ry=r)
    return draw


def switch(on):
    """A settings switch drawn whole: a green track with its knob at the right when on, a grey one
    with the knob at the left when off, so the two read apart at a glance."""
    def draw(p, w, h):
        s = p.stroke
        track = "leaf" if on else "stone"
        r = (h - 2 * s) / 2
        p.el("rect", darker(PALETTE[track], 0.25), soft=True, x=s, y=s + h * 0.05, width=w - 2 * s, height=h - 2 * s - h * 0.05, rx=r)
        p.el("rect", track, x=s, y=s, width=w - 2 * s, height=h - 2 * s - h * 0.06, rx=r)
        knob = r * 0.82
        cx = w - s - r if on else s + r
        cy = s + (h - 2 * s - h * 0.06) / 2
        p.el("circle", "cream", cx=cx, cy=cy, r=knob)
        p.highlight(cx - knob * 0.35, cy - knob * 0.4, knob * 0.4, knob * 0.18)
        # The empty side of the track carries the state's mark: a tick when on, a ring when off.
        mx = s + r * 1.4 if on else w - s - r * 1.4
        if on:
            p.line("M%s %sL%s %sL%s %s" % (num(mx - r * 0.45), num(cy), num(mx - r * 0.1), num(cy + r * 0.35), num(mx + r * 0.5),
                                          num(cy - r * 0.35)), "white", max(3.0, r * 0.22))
        else:
            p.detail("circle", cx=mx, cy=cy, r=r * 0.38, fill="none", stroke=PALETTE["white"], stroke_width=max(3.0, r * 0.2))
    return draw


def peak_scene(p, w, h):
    """The Peak reward's scene: a winners' podium under bunting, with confetti, in the band
    between the title ribbon and the place text; the rest of the panel stays clear for the texts
    and rewards. The trophy of the first three stands on it."""
    top, base = h * 0.12, h * 0.42            # the band the scene fills
    cx = w / 2
    # Bunting: a cord across the band with pennants in turn.
    cord = "M%s %s Q%s %s %s %s" % (num(w * 0.06), num(top), num(cx), num(top + h * 0.06), num(w * 0.94), num(top))
    p.line(cord, "darkwood", 4.0)
    colours = ["coral", "sun", "sky", "leaf", "berry", "lavender"]
    for i in range(11):
        t = (i + 0.5) / 11
        x = w * 0.06 + t * w * 0.88
        y = top + 4 * h * 0.06 * t * (1 - t) * 0.5 + 2
        p.el("path", colours[i % len(colours)], sw=3.0, soft=True,
             d="M%s %s L%s %s L%s %s Z" % (num(x - 18), num(y), num(x + 18), num(y), num(x), num(y + 40)))
    # The podium: second, first and third steps, the first tallest.
    step_w = w * 0.2
    # Low, so the first three's trophy stands on the top step.
    for dx, height, colour in ((-1, 0.045, "stone"), (0, 0.065, "sun"), (1, 0.03, "wood")):
        x = cx + dx * step_w - step_w / 2
        y = base - h * height
        p.el("rect", colour, x=x, y=y, width=step_w, height=h * height, rx=12.0)
        p.detail("rect", x=x + 14, y=y + 10, width=step_w * 0.45, height=10, rx=5, fill="#FFFFFF", opacity=0.4)
    p.el("rect", "darkwood", x=cx - step_w * 1.7, y=base - 6, width=step_w * 3.4, height=16.0, rx=8.0)
    # Confetti over the podium, in the palette.
    for i, (fx, fy) in enumerate(((0.18, 0.2), (0.3, 0.27), (0.74, 0.21), (0.84, 0.29), (0.12, 0.33),
                                  (0.9, 0.36), (0.24, 0.38), (0.78, 0.35), (0.4, 0.22), (0.62, 0.25))):
        x, y = fx * w, fy * h
        colour = colours[(i + 2) % len(colours)]
        if i % 2:
            p.el("circle", colour, sw=2.5, soft=True, cx=x, cy=y, r=9.0)
        else:
            p.el("rect", colour, sw=2.5, soft=True, x=x - 6, y=y - 12, width=12.0, height=24.0, rx=4.0,
                 transform="rotate(%d %s %s)" % (25 + 20 * i, num(x), num(y)))


def solid(fill, radius=0.0):
    def draw(p, w, h):
        p.flat("rect", fill, x=0.0, y=0.0, width=float(w), height=float(h), rx=radius)
    return draw


def turf(p, w, h, fill):
    """Tufts of grass to cut, in a deep leaf."""
    for cx, cy in ((0.3, 0.66), (0.56, 0.4), (0.7, 0.72)):
        x, y = cx * w, cy * h
        p.line("M%s %sQ%s %s %s %s" % (num(x - 7), num(y), num(x - 7), num(y - 9), num(x - 10), num(y - 14)), darker(fill, 0.45), 3.0)
        p.line("M%s %sL%s %s" % (num(x), num(y), num(x), num(y - 16)), darker(fill, 0.45), 3.0)
        p.line("M%s %sQ%s %s %s %s" % (num(x + 7), num(y), num(x + 7), num(y - 9), num(x + 10), num(y - 14)), darker(fill, 0.45), 3.0)


def ice(p, w, h, fill):
    """A frozen block's cracks and its shine, to be broken with the hammer."""
    pale = lighter(fill, 0.6)
    p.line("M%s %sL%s %sL%s %sL%s %s" % (num(w * 0.22), num(h * 0.3), num(w * 0.45), num(h * 0.48), num(w * 0.4), num(h * 0.66),
                                         num(w * 0.6), num(h * 0.8)), pale, 3.0)
    p.line("M%s %sL%s %s" % (num(w * 0.45), num(h * 0.48), num(w * 0.74), num(h * 0.4)), pale, 3.0)
    p.highlight(w * 0.3, h * 0.18, w * 0.16, h * 0.06, 0.5)


def dig_tile(fill, marks):
    """A square of the dig floor, with what the tap clears drawn on it."""
    def draw(p, w, h):
        p.flat("rect", fill, x=0.0, y=0.0, width=float(w), height=float(h), rx=12.0)
        marks(p, w, h, fill)
    return draw


def tile(index):
    """A board cell: the two creams alternate, with a soft lighter top-left."""
    def draw(p, w, h):
        fill = PALETTE["tile%d" % index]
        p.flat("rect", fill, x=1.0, y=1.0, width=w - 2.0, height=h - 2.0, rx=w * 0.14)
        p.detail("rect", x=w * 0.08, y=h * 0.08, width=w * 0.5, height=h * 0.1, rx=h * 0.05, fill="#FFFFFF", opacity=0.35)
        p.detail("rect", x=1.0, y=1.0, width=w - 2.0, height=h - 2.0, rx=w * 0.14, fill="none", stroke=darker(fill, 0.1), stroke_width=2.0)
    return draw


def lamps(fill):
    """Small round lamps along the edge of a frame, nothing inside."""
    def draw(p, w, h):
        r = 7.0
        step = 48.0
        for i in range(int(w // step) + 1):
            x = min(w - r, r + i * step)
            p.el("circle", fill, cx=x, cy=r, r=r)
            p.el("circle", fill, cx=x, cy=h - r, r=r)
        for j in range(1, int(h // step)):
            y = j * step
            p.el("circle", fill, cx=r, cy=y, r=r)
            p.el("circle", fill, cx=w - r, cy=y, r=r)
    return draw


def strip(fill):
    """The orders' strip under the board, or a card's bottom: a rounded band with a lighter top."""
    def draw(p, w, h):
        s = p.stroke
        p.el("rect", fill, x=s, y=s, width=w - 2 * s, height=h - 2 * s, rx=min(32.0, h / 2 - s))
        p.detail("rect", x=s * 3, y=s * 3, width=w - 6 * s, height=(h - 6 * s) * 0.45, rx=min(24.0, h / 4), fill="#FFFFFF", opacity=0.25)
    return draw


def bubble_frame(fill, tail="left"):
    """A speech frame with a short rounded tail at its bottom."""
    def draw(p, w, h):
        s = p.stroke
        body = h * 0.82
        tx = w * (0.2 if tail == "left" else 0.8)
        p.el("path", fill, d="M%s %sL%s %sL%s %sZ" % (num(tx - 24), num(body - 10), num(tx - 8 if tail == "left" else tx + 8), num(h - s),
                                                    num(tx + 24), num(body - 10)))
        p.el("rect", fill, x=s, y=s, width=w - 2 * s, height=body - s, rx=min(32.0, body / 2))
        p.detail("rect", x=s * 3, y=s * 3, width=(w - 6 * s) * 0.5, height=min(16.0, body * 0.08), rx=8.0, fill="#FFFFFF", opacity=0.45)
    return draw


WIDE = [
    (r"^peak_reward_scene$", lambda n: peak_scene),
    # The races: the sea and the dunes, the lanes and the line, the score tags, the Bailey bar.
    (r"^sailboat_bg$", lambda n: solid("#7CC6E8")),
    (r"^sand_bg$", lambda n: solid("#F2D49B")),
    (r"^sailboat_lane$", lambda n: bar("water", track=True)),
    (r"^sailboat_line$", lambda n: bar("coral")),
    (r"^sand_column$", lambda n: frame("#E8C58A", 24, inner="wood")),
    (r"^bailey_track$", lambda n: bar("darkwood", track=True)),
    (r"^bailey_icon_[1-3]$", lambda n: bar("sun")),
    (r"^bailey_icon_[4-6]$", lambda n: bar("leaf")),
    (r"^bailey_mark$", lambda n: solid("#6B4A2B")),
    (r"^(bailey_reward_bg_[1-3]|race_card|race_bubble|race_place_bg)$", lambda n: frame("cream", 20, inner="paper")),
    # The gift code's field: a wide one, drawn at its own shape rather than a stretched slot.
    (r"^code_field$", lambda n: frame("paper", 24, inner="wood")),
    # The shop's tool offer: a golden rim around its card, which stays readable inside it.
    (r"^store_tool_glow$", lambda n: glow_rim),
    # The sign-in's seventh day: the day card's look drawn wide, so its rim keeps its width.
    (r"^sign_week_card$", lambda n: slot_frame),
    (r"^race_glow$", lambda n: frame("sun", 24)),
    # The prize draws and the Christmas tree: their screens, rows, cards and banner.
    (r"^blindbox_bg$", lambda n: solid("#B9A6E6")),
    (r"^christmas_tree_bg$", lambda n: solid("#CFE8F7")),
    (r"^(blindbox_list_row|christmas_tree_card|christmas_tree_strip)$", lambda n: frame("cream", 20, inner="paper")),
    (r"^blindbox_banner$", lambda n: frame("coral", 40, ribbon=True)),
    (r"^blindbox_(title_light|box_light|purple_light)$", lambda n: frame("sun" if "purple" not in n else "lavender", 40)),
    # The rivals' white counts on a deep water pill, the player's brown count on white.
    (r"^sailboat_count_[12]$", lambda n: frame("#245F86" if n.endswith("1") else "white", 16)),
    # The dive: the deep sea, its lighter layer and the sea floor, the header band and the nodes.
    (r"^seabed_bg$", lambda n: solid("#1F5F8B")),
    (r"^seabed_photo$", lambda n: solid("#3FA7D6", 40.0)),
    (r"^seabed_mountain$", lambda n: frame("#2E7FA8", 40, inner="water")),
    # Its ribbon under the title, which sits below the top bar's row.
    (r"^seabed_header$", lambda n: frame("sky", 32, inner="water", ribbon=True, ribbon_at=(60 / 330, 100 / 330))),
    (r"^seabed_node$", lambda n: frame("#CFE8F7", 60, inner="sky")),
    # The Loong map's header band: its ribbon under the title, the lives and the countdown below.
    (r"^loong_header$", lambda n: frame("cream", 32, inner="leaf", ribbon=True, ribbon_at=(47 / 300, 90 / 300))),
    # The Anna ladder's rows (reached in sun, ahead in stone), their reward frame, the pack's backs.
    (r"^anna_row_1$", lambda n: frame("sun", 32, inner="wood")),
    (r"^anna_row_2$", lambda n: frame("stone", 32, inner="darkwood")),
    (r"^anna_row_bg$", lambda n: frame("cream", 24, inner="paper")),
    (r"^anna_pick_bg_1$", lambda n: frame("paper", 32, inner="wood")),
    (r"^anna_pick_bg_2$", lambda n: frame("#CFE8F7", 32, inner="water")),
    # The Baby track: a soft backdrop, its cells and the partner's and the album's frames.
    (r"^baby_bg$", lambda n: solid("#F6D6E0")),
    (r"^(baby_cell|baby_photo)$", lambda n: frame("cream", 24, inner="paper")),
    (r"^baby_partner$", lambda n: frame("#CFE8F7", 32, inner="water")),
    (r"^baby_flash_light$", lambda n: frame("sun", 150)),
    # The card album: paper frames for its screens, rows and cards, its tabs as buttons, the card
    # backs by album kind and the past seasons' pictures in their season's colour.
    (r"^illustrated_(screen_bg|card_frame|home_bg)$", lambda n: frame("paper", 32, inner="wood", ribbon=n.endswith("screen_bg"))),
    (r"^illustrated_permanent_bg$", lambda n: frame("cream", 32, inner="paper")),
    (r"^illustrated_season_bg$", lambda n: frame("#CFE8F7", 32, inner="sky")),
    (r"^illustrated_(row|cell|cover)$", lambda n: frame("cream", 24, inner="paper")),
    (r"^illustrated_lock_row$", lambda n: frame("stone", 24, inner="darkwood")),
    (r"^illustrated_btn_1$", lambda n: button("sun")),
    (r"^illustrated_btn_2$", lambda n: button("stone")),
    (r"^illustrated_info_1$", lambda n: frame("#F2C6A0", 24, inner="wood")),
    (r"^illustrated_slot$", lambda n: empty_slot(frame("#F2C6A0", 24, inner="wood"))),
    (r"^illustrated_info_2$", lambda n: frame("#B8DFF2", 24, inner="water")),
    (r"^illustrated_info_3$", lambda n: frame("paper", 24, inner="wood")),
    (r"^illustrated_deco_3$", lambda n: bar("coral")),
    (r"^illustrated_photo_[123]$", lambda n: season_photo(int(n[-1]))),
    (r"^illustrated_icon_\d$", lambda n: frame(["#8FD3F4", "#E6F2FA", "#F6B3D0"][int(n[-1]) % 3], 32, inner="wood")),
    (r"^board_tile_\d$", lambda n: tile(int(n[-1]))),
    (r"^board_frame", lambda n: frame("wood", 32, inner="darkwood")),
    # The event boards: a backdrop in the event's colour, and a wooden frame around the cells.
    (r"^(cake|alice|wizard|easter|jigsaw|maze)_board_bg$|^monopoly_bg$", lambda n: solid({"cake": "#F6B3A6", "alice": "#B7A6E0", "wizard": "#9ED8A0",
                                                                             "easter": "#F9E3A6", "monopoly": "#8FD3F4", "jigsaw": "#C9E7A6",
                                                                             "maze": "#A6DCEB"}[n.split("_")[0]])),
    # The Farm's and the Dinosaur's boards: backdrops, the field, the clouds, the bars and the buttons.
    # The dig boards: the backdrop and the floor in the event's colour, opaque square tiles over
    # the animals and the underlay's cream squares.
    (r"^(garden|search)(_back)?_board_bg$", lambda n: solid({"garden": "#B8DE8C", "garden_back": "#8FD3F4",
                                                              "search": "#C9B8EC", "search_back": "#DCD0F2"}[n[:-len("_board_bg")]])),
    (r"^garden_tile$", lambda n: dig_tile("#6DBE4B", turf)),
    (r"^search_tile$", lambda n: dig_tile("#9B7FD1", ice)),
    (r"^dig_under_tile$", lambda n: tile(0)),
    (r"^(farm|dinosaur)_board_bg$", lambda n: solid({"farm": "#B8DE8C", "dinosaur": "#E8C99A"}[n.split("_")[0]])),
    (r"^dinosaur_bg\d$", lambda n: frame(["#C9E7A6", "#E3D3A8", "#D9C1A0", "#CDB8E6"][int(n[-1]) % 4], 32, inner="wood")),
    (r"^farm_field$", lambda n: frame("#A8D67A", 32, inner="darkleaf")),
    (r"^farm_grass$", lambda n: grass_patch),
    (r"^farm_cloud$", lambda n: frame("white", 40, inner="sky")),
    (r"^farm_bar_fill$", lambda n: bar("leaf")),
    (r"^farm_bar_bg$", lambda n: bar("darkwood", track=True)),
    (r"^(farm_end_bg|dinosaur_vortex_bg)$", lambda n: frame("paper", 32, inner="wood", ribbon=True)),
    # The pass events' start, welfare and end panels; the welfare ladder's rows and its locks.
    (r"^(cake|dinosaur|jigsaw|farm|maze|fishing|treasuremap)_(start|welfare|reward)_bg\d?$",
     lambda n: frame("paper", 32, inner="wood", ribbon=True)),
    (r"^(welfare_row_bg|level_row_bg|treasure_track_bg)$", lambda n: frame("cream", 24, inner="paper")),
    (r"^welfare_lock$", lambda n: veil("stone")),
    (r"^(farm_grass_btn|(farm|dinosaur|cake|jigsaw|maze)_pass_btn)$", lambda n: button("leaf")),
    (r"^(farm|dinosaur|cake|jigsaw|maze)_pick_btn$", lambda n: button("sun")),
    # The pass boards' bars, the strip cards and the Maze reward bubble.
    (r"^(jigsaw|maze)_bar_fill$|^maze_progress_fill$|^pass_card_bar_fill$", lambda n: bar("leaf")),
    (r"^maze_progress_bg$|^pass_card_bar_bg$", lambda n: bar("darkwood", track=True)),
    (r"^pass_card_bg$|^maze_bubble$", lambda n: frame("cream", 24, inner="paper")),
    (r"^(alice|wizard|easter)_board$", lambda n: frame("wood", 32, inner="darkwood")),
    # The bingo card: a sky backdrop, a paper card, cream cells that turn sun once marked.
    (r"^binggo_bg$", lambda n: solid("#8FD3F4")),
    (r"^binggo_card$", lambda n: frame("paper", 32, inner="wood")),
    (r"^binggo_icon_1$", lambda n: frame("cream", 20)),
    (r"^binggo_icon_2$", lambda n: frame("sun", 20)),
    (r"^binggo_(banner|finish)$", lambda n: frame("coral", 40, ribbon=True)),
    (r"^binggo_launchar$", lambda n: ball_tube),
    # The pinball table: a night backdrop, a lavender table, the lane's spring and stripes, the
    # baffles, the bet banner and the ring of lamps around the table.
    (r"^pinball_bg$", lambda n: solid("#3B2F63")),
    # The grid shooter: a leafy backdrop, a wooden board of cream cells (sun where the marker
    # can reach, stone where it was fired from), the marker's sun frame and the lines it draws.
    (r"^fortune_bg$", lambda n: solid("#2F6B4F")),
    (r"^fortune_board$", lambda n: frame("wood", 32, inner="darkwood")),
    (r"^fortune_icon_1$", lambda n: frame("cream", 20)),
    (r"^fortune_icon_2$", lambda n: frame("sun", 20)),
    (r"^fortune_icon_3$", lambda n: frame("stone", 20)),
    (r"^fortune_mask$", lambda n: solid("#FFFFFF", 20)),
    (r"^fortune_line$", lambda n: bar("sun")),
    (r"^fortune_track$", lambda n: upright_bar("darkwood")),
    (r"^fortune_track_fill$", lambda n: upright_bar("leaf")),
    (r"^fortune_row_bg$", lambda n: frame("cream", 24, inner="paper")),
    (r"^fortune_pack_bg$", lambda n: frame("paper", 24, inner="cream")),
    (r"^archaeology_(pack|row)_bg$|^archaeology_card$", lambda n: frame("paper", 24, inner="cream")),
    (r"^fortune_balls$", lambda n: lamps("coral")),
    # The water grid: a sky backdrop and paper tiles.
    (r"^drizo_bg$", lambda n: solid("#8FD3F4")),
    # The darts wall: a sky backdrop, the dart and the balloons' strings.
    (r"^balloon_bg$", lambda n: solid("#6FB7E0")),
    (r"^balloon_(dart|pole_[1-3])$", lambda n: bar("stone" if "pole" in n else "wood")),
    # The card duel: a felt backdrop, cream cards, the ladder's rows (passed, current, locked).
    (r"^push_bg$", lambda n: solid("#2F5E4E")),
    (r"^push_card$", lambda n: frame("cream", 12)),
    # The locked row is a pale stone, so its grey tint reads on it.
    (r"^push_row_[1-3]$", lambda n: frame(["sun", "cream", "#DCDCE2"][int(n[-1]) - 1], 20)),
    (r"^drizo_tile$", lambda n: frame("paper", 16)),
    (r"^pinball_table$", lambda n: frame("#5B4A92", 40, inner="sun")),
    (r"^pinball_banner$", lambda n: frame("coral", 40, ribbon=True)),
    (r"^pinball_spring$", lambda n: bar("stone")),
    (r"^pinball_spring_outside$", lambda n: bar("darkwood", track=True)),
    (r"^pinball_stripe$", lambda n: bar("sun")),
    (r"^pinball_baffle$", lambda n: button("coral")),
    (r"^pinball_lamp$", lambda n: lamps("sun")),
    (r"^board_bg", lambda n: solid(["#9ED8A0", "#B7A6E0", "#8FD3F4"][int(n[-1]) % 3] if n[-1].isdigit() else "#9ED8A0")),
    (r"^board_bottom", lambda n: strip(["wood", "lavender", "water"][int(n[-1]) % 3])),
    (r"^task_bottom|^task_icon_", lambda n: strip({"task_bottom_1": "#F2A35D", "task_bottom_2": "#E0B46A", "task_icon_2": "lavender",
                                                    "task_icon_3": "berry", "task_icon_4": "water"}.get(n, "paper"))),
    # panel_plain: the panel frame for pop-ups that carry no title on a ribbon; store_frame: the
    # shop's tall frame drawn at its own size, so its ribbon stays as low as a dialog's.
    (r"^limited_bg_\d+$", lambda n: frame(["paper", "#CFE8F7"][int(n[-1]) % 2], 32, inner=["wood", "sky"][int(n[-1]) % 2], ribbon=True)),
    (r"^panel_bg$|^panel_plain$|^store_frame$|^mission_card$|^loading_dialog_bg$",
     lambda n: frame("paper", 32, inner="wood", ribbon=n in ("panel_bg", "store_frame"))),
    # Tall panels' frames, drawn at their own size so the title ribbon keeps the height of the
    # common frame's rather than stretching with the panel.
    (r"^(find|atlas|head)_frame$", lambda n: frame("paper", 32, inner="wood", ribbon=True)),
    (r"^find_row$", lambda n: frame("cream", 24, inner="paper")),
    (r"^info_tip_bg$|^toast_bg$|^rank_item_bg$|^mission_bottom$", lambda n: frame("cream", 32, inner="paper")),
    (r"^store_(item|tool)_bg$|^store_(tool_)?slot$", lambda n: frame("leaf" if "tool" in n else "cream", 24, inner="paper")),
    (r"^dialogue_frame_|^guide_talk_", lambda n: bubble_frame({"guide_talk_1": "cream", "guide_talk_2": "#DCDDF2", "guide_talk_3": "#F9DDE8",
                                                               "dialogue_frame_1": "#DCDDF2"}.get(n, "cream"),
                                                              "right" if n.endswith("_1") and n.startswith("dialogue") else "left")),
    (r"^empty_task$|^mission_empty$|^down_bg$|^counter_bg$|^time_bg$|^appear_stage$", lambda n: frame("#FBEBCB", 24, inner="wood")),
    # A reward slot's level badge: the merge item's pip, drawn large enough for its number to read.
    (r"^level_badge$", lambda n: frame("cream", 16)),
    (r"^column_bg$", lambda n: frame("paper", 32)),
    (r"^switch_(on|off)$", lambda n: switch(n.endswith("on"))),
    (r"^btn_green$|^boost_on$", lambda n: button("leaf")),
    # The order card's hand-in button: a light green, so its outlined label reads through the
    # button's pulsing shade.
    (r"^task_done_btn$", lambda n: button("bolt")),
    # The language tiles: deep enough that their white names read (the name's outline is the code's).
    (r"^language_item$", lambda n: button("#347A30")),
    (r"^language_item_chosen$", lambda n: button("#2F6F98")),
    # The mail panel's tabs, chosen and not, under white names outlined by the code.
    (r"^mail_tab_on$", lambda n: button("#2F6F98")),
    (r"^mail_tab_off$", lambda n: button("#6F6258")),
    (r"^btn_red$", lambda n: button("coral")),
    (r"^btn_gray$|^boost_off$", lambda n: button("stone")),
    (r"^atlas_tab_on$", lambda n: button("sun")),
    (r"^atlas_tab_off$", lambda n: button("stone")),
    (r"^atlas_row_bg$", lambda n: frame("cream", 24, inner="paper")),
    (r"^btn_jump$|^board_tip$", lambda n: button("water")),
    (r"^btn_skip$", lambda n: skip_button),
    (r"^board_info_plate$", lambda n: frame("cream", 32, inner="paper")),
    (r"^board_btn$", lambda n: button("sun")),
    (r"^(bar_bg|loading_bar_bg|mission_pro_end|mission_pro_middle)$", lambda n: bar("darkwood", track=True)),
    (r"^(bar_fill|loading_bar|down_bar)$", lambda n: bar("leaf")),
    (r"^mission_pro_divider$", lambda n: solid("cream", 2.0)),
    (r"^black$|^column_mask$", lambda n: solid("#000000")),
    (r"^monopoly_(row_bg|pass_normal)$", lambda n: frame("cream", 32, inner="paper")),
    (r"^monopoly_pass_vip$", lambda n: frame("#FCE9B8", 32, inner="wood")),
    (r"^monopoly_(good|price_bg)$", lambda n: frame("#FBEBCB", 24, inner="wood")),
    (r"^monopoly_good_bought$", lambda n: frame("#E3F2D6", 24, inner="leaf")),
    (r"^monopoly_line_bg$", lambda n: bar("darkwood", track=True)),
    (r"^monopoly_line$", lambda n: bar("leaf")),
    (r"^loading_bg$", lambda n: loading_bg),
    # The Triple tiles: a lilac backdrop, the board's wooden frame, the bar, the tile and the map.
    (r"^triple_board_bg$", lambda n: solid("#C9B8EC")),
    # The Fishing and Treasuremap boards: a pond and a parchment, frames for the lists and bubbles.
    (r"^fishing_board_bg$", lambda n: solid("#8FD3F4")),
    (r"^treasuremap_board_bg$", lambda n: solid("#F2E2B6")),
    (r"^fishing_(list_bg|row_bg|entry_bg)$|^panel_frame$|^bubble_bg$", lambda n: frame("cream", 24, inner="paper")),
    (r"^fishing_digit_bg$", lambda n: frame("paper", 12, inner="wood")),
    (r"^fishing_wave$|^fishing_splash$", lambda n: bar("water")),
    (r"^(fishing|treasuremap)_pass_btn$", lambda n: button("sun")),
    (r"^fishing_pick_btn$|^treasuremap_pack_btn$", lambda n: button("coral")),
    (r"^triple_map_bg$", lambda n: solid("#9ED8A0")),
    (r"^triple_grid_bg$", lambda n: frame("paper", 32, inner="wood")),
    (r"^triple_bar$", lambda n: frame("wood", 24, inner="darkwood")),
    (r"^triple_tile$", lambda n: tile(0)),
    (r"^btn_blue$", lambda n: button("water")),
    # The Treasure ice board: sky behind, a frame of water round the ice, stone walls.
    (r"^treasure_back_board_bg$", lambda n: solid("#8FD3F4")),
    (r"^treasure_ice_bg_\d$", lambda n: frame("#CFE8F7", 24, inner="water")),
    (r"^treasure_ice$", lambda n: ice_tile),
    # The board events' exchange card: light, so its count and countdown read on it.
    (r"^event_card_bg$", lambda n: frame("#DCD0F2", 24, inner="lavender")),
    (r"^treasure_ice_edge$", lambda n: solid("#3FA7D6")),
    (r"^treasure_(wall_\d|six_wall)$", lambda n: frame("#D8D8DE", 32, inner="stone")),
    (r"^treasure_column$", lambda n: frame("stone", 24, inner="darkwood")),
    (r"^treasure_(wall_mask|mask)$", lambda n: solid("#FFFFFF", 24.0)),
    (r"^treasure_gem_\d_\d$", lambda n: frame(["#4FC3F7", "#F2765D", "#6DBE4B", "#9B7FD1", "#FFC93C"][int(n[-1]) % 5], 20,
                                              inner="#1E88E5")),
    (r"^treasure_claim$", lambda n: button("leaf")),
    (r"^treasure_card$", lambda n: frame("#CFE8F7", 24, inner="water")),
    (r"^archaeology_board_bg$", lambda n: solid("#D9B98C")),
    (r"^archaeology_board$", lambda n: frame("#8C6A4F", 24, inner="darkwood")),
    # The dig-down board's bricks: a look's colour, a deeper inner line for every tier.
    (r"^archaeology_[1-3]_[1-3]$", lambda n: frame(["#C9A27A", "#A98E7A", "#8C7A6B"][int(n[-3]) - 1], 8 + 8 * int(n[-1]),
                                                   inner="darkwood")),
    # The dig boards' animals (Garden) and ghosts (Search), each filling its block of tiles.
    (r"^animal_icon_\d+$", lambda n: decor.animal(int(n.rsplit("_", 1)[1]))),
    (r"^ghost_icon_\d+$", lambda n: decor.ghost(int(n.rsplit("_", 1)[1]))),
    # Cards, rows and cells: the player's own row in sun, an exchange cell out of reach in stone.
    (r"^rank_item_self$", lambda n: frame("#FCE9B8", 32, inner="sun")),
    (r"^(event_card_bg|exchange_item_bg|skin_card)$", lambda n: frame("cream", 24, inner="paper")),
    (r"^exchange_item_bg_gray$", lambda n: frame("#DCDCE2", 24, inner="stone")),
    (r"^event_card_done$", lambda n: done_cover),
    (r"^skin_frame$", lambda n: frame("paper", 32, inner="wood")),
    (r"^skin_slot$", lambda n: frame("#FBEBCB", 24, inner="wood")),
    (r"^skin_choose$", lambda n: glow_rim),
    (r"^language_item$", lambda n: button("cream")),
    (r"^language_item_chosen$", lambda n: button("sun")),
    (r"^reward_bubble_bg$", lambda n: bubble_frame("cream")),
    (r"^special_top$", lambda n: decor.ribbon("coral")),
    (r"^limited_shop_\d+$", lambda n: frame(["paper", "#CFE8F7"][int(n[-1]) % 2], 32, inner=["wood", "sky"][int(n[-1]) % 2], ribbon=True)),
    (r"^limited_time_\d+$", lambda n: frame("#FBEBCB", 24, inner="wood")),
    # Bars, their pieces and the marks along them.
    (r"^(cake_bar_bg|piggy_bar)$", lambda n: bar("darkwood", track=True)),
    (r"^cake_bar_fill$", lambda n: bar("leaf")),
    (r"^piggy_fill$", lambda n: bar("gem")),
    (r"^monopoly_pass_bar$", lambda n: bar("sun")),
    (r"^exchange_slot_line$", lambda n: bar("wood")),
    (r"^progress_icon_([123])$", lambda n: decor.segment("leaf", n.endswith("1"), n.endswith("3"))),
    (r"^(bar_mark|progress_divider)$", lambda n: solid("cream", 1.5)),
    (r"^seek_line$", lambda n: solid("stone", 2.0)),
    (r"^illustrated_tape$", lambda n: decor.tape),
    (r"^monopoly_shadow$", lambda n: decor.ground_shadow),
    (r"^store_sold$", lambda n: decor.sold_tag),
    # The start panels' pictures, and the screen-wide blossom and swirl.
    (r"^(cake_start_img|garden_start_art|search_start_art)$", lambda n: decor.scene(n.split("_")[0])),
    (r"^cherry_blossom$", lambda n: decor.petals),
    (r"^dinosaur_vortex$", lambda n: decor.vortex),
]


def loading_bg(p, w, h):
    p.flat("rect", "sky", x=0.0, y=0.0, width=float(w), height=float(h))
    if p.shadow:
        return
    p.detail("ellipse", cx=w * 0.3, cy=h * 0.88, rx=w * 0.7, ry=h * 0.2, fill=PALETTE["leaf"])
    p.detail("ellipse", cx=w * 0.85, cy=h * 0.92, rx=w * 0.6, ry=h * 0.16, fill=PALETTE["darkleaf"])
    p.detail("circle", cx=w * 0.8, cy=h * 0.14, r=w * 0.09, fill=PALETTE["sun"])
    for x, y, k in ((0.2, 0.2, 1.0), (0.55, 0.3, 0.7)):
        p.detail("ellipse", cx=w * x, cy=h * y, rx=w * 0.14 * k, ry=h * 0.03 * k, fill="#FFFFFF", opacity=0.9)


# ---- icons in the 128 grid ---------------------------------------------------------------------

def icon_star(colour, inner=None):
    def draw(p):
        p.el("path", colour, d=star_path(64, 66, 52), sw=5.0)
        if inner:
            p.el("path", inner, soft=True, d=star_path(64, 68, 24), sw=3.0)
        p.highlight(48, 44, 12, 5)
    return draw


def icon_level(p):
    icon_star("sun")(p)
    p.detail("circle", cx=64, cy=68, r=18, fill=PALETTE["cream"], stroke=OUTLINE, stroke_width=3)


def icon_circle(fill, symbol=None, sym_colour="white"):
    def draw(p):
        p.el("circle", fill, cx=64.0, cy=64.0, r=50.0)
        if symbol:
            SYMBOLS[symbol](p, 64, 64, 26, sym_colour)
        p.highlight(44, 40, 16, 6)
    return draw


icon_plus = round_sign("leaf", "M64 38L64 90M38 64L90 64", 14.0)
icon_close = round_sign("coral", "M44 44L84 84M84 44L44 84", 13.0)


icon_pause = pause  # the board's pause button and the puzzles' are one picture


def icon_gear(p):
    teeth = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r = 54 if i % 2 == 0 else 42
        teeth.append("%s %s" % (num(64 + r * math.cos(a)), num(64 + r * math.sin(a))))
    p.el("path", "stone", d="M" + "L".join(teeth) + "Z", sw=4.0)
    p.el("circle", "cream", soft=True, cx=64.0, cy=64.0, r=16.0)


def icon_mail(p):
    p.el("rect", "cream", x=14.0, y=30.0, width=100.0, height=70.0, rx=12.0)
    p.line("M18 36L64 70L110 36", "wood", 5.0)
    p.el("circle", "red", soft=True, cx=100.0, cy=34.0, r=10.0, sw=3.0)


def icon_trophy(p):
    p.el("path", "none", d="M34 36Q12 36 18 58Q24 70 40 68M94 36Q116 36 110 58Q104 70 88 68", sw=7.0)
    p.el("rect", "darkwood", x=38.0, y=96.0, width=52.0, height=18.0, rx=6.0)
    p.el("rect", "sun", x=56.0, y=76.0, width=16.0, height=24.0, rx=4.0)
    p.el("path", "sun", d="M30 22L98 22L94 58Q88 82 64 82Q40 82 34 58Z")
    p.highlight(46, 36, 8, 12, rotate=-10)


def icon_shop(p):
    p.el("rect", "cream", x=22.0, y=54.0, width=84.0, height=56.0, rx=8.0)
    p.el("path", "coral", d="M14 56L24 24L104 24L114 56Q114 62 104 62L24 62Q14 62 14 56Z")
    p.line("M44 26L40 60M64 26L64 60M84 26L88 60", "white", 6.0, 0.8)
    p.el("rect", "wood", soft=True, x=50.0, y=76.0, width=28.0, height=34.0, rx=6.0, sw=3.0)


def icon_speech(fill):
    def draw(p):
        p.el("path", fill, d="M28 96L34 80Q14 74 14 54Q14 22 64 22Q114 22 114 54Q114 86 64 86Q50 86 44 84Z")
        for x in (44, 64, 84):
            p.detail("circle", cx=x, cy=54, r=6, fill=PALETTE["white"])
        p.highlight(44, 36, 14, 5)
    return draw


def icon_red_dot(p):
    p.el("circle", "white", soft=True, cx=64.0, cy=64.0, r=56.0, sw=3.0)
    # A deeper red than the palette's, so the white count on it reads.
    p.el("circle", darker("red", 0.15), soft=True, cx=64.0, cy=64.0, r=46.0, outline=False)
    p.highlight(46, 44, 14, 6, 0.5)


def icon_count_dot(p):
    """The red dot that carries a count: a deeper red than the plain dot, so the white number
    on it reads."""
    p.el("circle", "white", soft=True, cx=64.0, cy=64.0, r=56.0, sw=3.0)
    p.el("circle", "#B71C1C", soft=True, cx=64.0, cy=64.0, r=46.0, outline=False)
    p.highlight(44, 40, 10, 4, 0.4)


def icon_tick(p):
    p.el("circle", "leaf", cx=64.0, cy=64.0, r=52.0)
    p.line("M38 66L56 84L92 44", "white", 14.0)


def icon_ok_mark(p):
    p.line("M30 66L54 90L98 40", "darkleaf", 26.0)
    p.line("M30 66L54 90L98 40", "white", 16.0)


def icon_off_mark(p):
    """A switch's off state, the tick's partner: a white ring on the grey track."""
    p.detail("circle", cx=64.0, cy=64.0, r=30.0, fill="none", stroke="#6E6E78", stroke_width=26.0)
    p.detail("circle", cx=64.0, cy=64.0, r=30.0, fill="none", stroke=PALETTE["white"], stroke_width=14.0)


def icon_copy_mark(p):
    p.el("rect", "cream", x=22.0, y=18.0, width=60.0, height=74.0, rx=10.0)
    p.el("rect", "white", x=46.0, y=38.0, width=60.0, height=74.0, rx=10.0)
    p.line("M58 62L94 62M58 76L94 76M58 90L82 90", "stone", 5.0)


def icon_edit_mark(p):
    p.el("path", "sun", d="M30 86L82 34L98 50L46 102L26 106Z")
    p.el("path", "coral", soft=True, d="M82 34L90 26Q94 22 98 26L106 34Q110 38 106 42L98 50Z", sw=3.0)
    p.line("M30 92L40 102", "ink", 5.0)


def icon_video_mark(p):
    p.el("rect", "water", x=14.0, y=30.0, width=100.0, height=68.0, rx=14.0)
    p.el("path", "white", soft=True, d="M54 46L82 64L54 82Z", sw=3.0)
    p.highlight(36, 40, 14, 5)


def icon_delete_mark(p):
    p.el("rect", "stone", x=30.0, y=40.0, width=68.0, height=72.0, rx=10.0)
    p.el("rect", "coral", x=20.0, y=26.0, width=88.0, height=16.0, rx=8.0)
    p.el("rect", "coral", soft=True, x=50.0, y=14.0, width=28.0, height=14.0, rx=6.0, sw=3.0)
    p.line("M50 56L50 98M64 56L64 98M78 56L78 98", "white", 6.0, 0.8)


def icon_undo_mark(p):
    p.line("M40 54Q64 30 88 48Q108 66 90 90Q76 104 52 98", "darkwood", 22.0)
    p.line("M40 54Q64 30 88 48Q108 66 90 90Q76 104 52 98", "white", 12.0)
    p.el("path", "white", d="M18 56L48 30L54 70Z", sw=4.0)


def icon_sell_mark(p):
    p.el("path", "sun", d="M20 60L60 20L106 20L106 66L66 106Z")
    p.el("circle", "cream", soft=True, cx=84.0, cy=42.0, r=9.0, sw=3.0)
    p.highlight(60, 36, 14, 5)


def icon_clock(p):
    p.el("circle", "sky", cx=64.0, cy=64.0, r=52.0)
    p.el("circle", "cream", soft=True, cx=64.0, cy=64.0, r=38.0, sw=3.0)
    p.line("M64 64L64 38M64 64L82 72", "ink", 8.0)


def icon_crown(p):
    p.el("path", "sun", d="M18 96L12 36L42 60L64 24L86 60L116 36L110 96Z")
    for x, c in ((40, "coral"), (64, "gem"), (88, "coral")):
        p.detail("circle", cx=x, cy=80, r=7, fill=PALETTE[c], stroke=OUTLINE, stroke_width=2.5)
    p.highlight(40, 70, 10, 4, rotate=0)


def icon_bubble(p):
    p.el("circle", "#CFEFFF", cx=64.0, cy=64.0, r=58.0, sw=3.0)
    p.detail("circle", cx=64, cy=64, r=58, fill="#8FD3F4", opacity=0.25)
    p.highlight(40, 36, 20, 8, 0.7)
    p.detail("circle", cx=92, cy=90, r=6, fill="#FFFFFF", opacity=0.7)


def icon_cloud(p):
    p.el("path", "white", d="M28 100Q6 100 8 78Q10 58 32 58Q34 28 62 28Q88 28 94 52Q120 50 122 76Q122 100 98 100Z")
    p.detail("path", d="M30 92Q20 90 20 80", fill="none", stroke=PALETTE["stone"], stroke_width=4, stroke_linecap="round")
    p.highlight(58, 44, 16, 6, 0.8)


def icon_lock_box(p):
    """A boxed item: a wrapped cardboard box with a lock."""
    p.el("rect", "wood", x=12.0, y=14.0, width=104.0, height=100.0, rx=16.0)
    p.el("rect", "darkwood", soft=True, x=56.0, y=14.0, width=16.0, height=100.0, rx=3.0, sw=3.0)
    p.el("path", "none", d="M50 64L50 54Q50 40 64 40Q78 40 78 54L78 64", sw=7.0)
    p.el("rect", "sun", x=44.0, y=60.0, width=40.0, height=32.0, rx=8.0)
    p.detail("circle", cx=64, cy=74, r=4.5, fill=PALETTE["ink"])
    p.highlight(34, 30, 14, 5)


def icon_padlock(p):
    """Something not open yet: a gold padlock with a stone shackle."""
    p.el("path", "none", d="M38 60L38 44Q38 18 64 18Q90 18 90 44L90 60", sw=12.0)
    p.detail("path", d="M38 60L38 44Q38 18 64 18Q90 18 90 44L90 60", fill="none", stroke=PALETTE["stone"], stroke_width=6,
             stroke_linecap="round")
    p.el("rect", "sun", x=22.0, y=56.0, width=84.0, height=60.0, rx=14.0)
    p.el("path", "ink", soft=True, d="M64 72Q72 72 72 80Q72 85 68 87L70 100L58 100L60 87Q56 85 56 80Q56 72 64 72Z", sw=2.0)
    p.highlight(42, 68, 14, 5)


def veil(fill, radius=24):
    """A cover that dims what lies under it and still lets it show."""
    def draw(p, w, h):
        p.detail("rect", x=0, y=0, width=w, height=h, rx=float(min(radius, h / 2)), fill=PALETTE.get(fill, fill), opacity=0.72)
    return draw


def icon_cobweb(p):
    """The bat's web over a sleeping item: corner threads."""
    p.line("M8 8L50 46M8 8L14 56M8 8L56 14M14 30Q30 30 30 14M16 46Q44 46 46 16", "stone", 3.0)
    p.el("ellipse", "ink", cx=64.0, cy=66.0, rx=18.0, ry=14.0, sw=3.0)
    p.el("path", "ink", d="M48 62Q26 48 12 66Q30 64 36 80Q42 70 50 72ZM80 62Q102 48 116 66Q98 64 92 80Q86 70 78 72Z", sw=3.0)
    p.detail("circle", cx=58, cy=62, r=3, fill="#FFFFFF")
    p.detail("circle", cx=70, cy=62, r=3, fill="#FFFFFF")


def icon_choose(p):
    """The chosen cell: a rounded sun frame."""
    for w, c in ((10.0, OUTLINE), (6.0, PALETTE["sun"])):
        if not p.shadow:
            p.out.append('<rect x="8" y="8" width="112" height="112" rx="22" fill="none" stroke="%s" stroke-width="%s"/>' % (c, num(w)))


def icon_finger(p):
    """A pointing hand, fingertip at the top left."""
    p.el("path", "#FFD9B8", d="M30 22Q30 10 42 10Q54 10 54 22L54 56L86 60Q112 64 110 90L104 110Q100 120 86 120L52 120Q40 120 34 108L18 80Q12 68 22 64Q30 62 34 70L30 22Z")
    p.line("M70 62L70 76M88 64L88 78", darker("#FFD9B8", 0.3), 3.0)
    p.highlight(38, 24, 5, 9, 0.5, rotate=0)


def icon_ring(p):
    if not p.shadow:
        p.out.append('<circle cx="64" cy="64" r="50" fill="none" stroke="%s" stroke-width="10"/>' % OUTLINE)
        p.out.append('<circle cx="64" cy="64" r="50" fill="none" stroke="%s" stroke-width="6"/>' % PALETTE["white"])


def icon_arrow(p):
    """Points down, at what to tap."""
    p.el("path", "coral", d="M44 10L84 10Q90 10 90 16L90 60L112 60Q120 62 114 70L70 116Q64 122 58 116L14 70Q8 62 16 60L38 60L38 16Q38 10 44 10Z")
    p.highlight(52, 28, 5, 12, 0.45, rotate=0)


def icon_info_arrow(p):
    p.el("path", "water", d="M36 20L96 64L36 108Q28 112 28 102L28 26Q28 16 36 20Z")


def icon_question(p):
    p.el("circle", "stone", cx=64.0, cy=64.0, r=50.0)
    p.line("M50 52Q50 36 64 36Q78 36 78 50Q78 60 66 66L66 76M66 92L66 93", "white", 10.0)


def icon_info(p):
    p.el("circle", "water", cx=64.0, cy=64.0, r=52.0)
    p.line("M64 56L64 94M64 36L64 37", "white", 14.0)


def icon_slot(p):
    p.el("rect", "#FBEBCB", x=8.0, y=8.0, width=112.0, height=112.0, rx=24.0)
    p.detail("rect", x=18, y=18, width=92, height=92, rx=18, fill="#EFD9AE")


def bauble_to_come(p):
    """A bauble still to hang on the tree: its shape and cap in pale cream, no colour yet."""
    p.el("rect", "#EFD9AE", x=52.0, y=16.0, width=24.0, height=18.0, rx=6.0)
    p.el("circle", "#FFF4DC", cx=64.0, cy=74.0, r=40.0)
    p.highlight(48, 58, 12, 5)


def slot_to_buy(p):
    """A slot still to buy: the empty slot with a plus in its upper half, above the price."""
    icon_slot(p)
    p.line("M64 26L64 56M49 41L79 41", "leaf", 12.0)


def done_cover(p, w, h):
    """Over a card that is done: a pale veil and the round tick in its middle."""
    p.detail("rect", x=0, y=0, width=w, height=h, rx=float(min(24, h / 2)), fill="#FFFFFF", opacity=0.5)
    k = min(w, h) * 0.45 / 128
    p.group("translate(%s %s) scale(%s)" % (num(w / 2 - 64 * k), num(h / 2 - 64 * k), num(k)), lambda: icon_tick(p))


def icon_die(face):
    # A die with the face's pips, so the dice board's counters and rolls read as dice.
    pips = {1: [(64, 64)], 2: [(44, 44), (84, 84)], 3: [(40, 40), (64, 64), (88, 88)],
            4: [(44, 44), (84, 44), (44, 84), (84, 84)], 5: [(42, 42), (86, 42), (64, 64), (42, 86), (86, 86)],
            6: [(44, 38), (84, 38), (44, 64), (84, 64), (44, 90), (84, 90)]}[face]

    def draw(p):
        p.el("rect", "white", x=18.0, y=18.0, width=92.0, height=92.0, rx=20.0)
        for x, y in pips:
            p.flat("circle", "coral" if face == 1 else "ink", cx=float(x), cy=float(y), r=8.0)
        p.highlight(44, 36, 16, 6)
    return draw


def icon_head_mask(p):
    p.flat("circle", "#FFFFFF", cx=64.0, cy=64.0, r=64.0)


def icon_burst(colour, rays=12):
    def draw(p):
        if p.shadow:
            return
        for i in range(rays):
            a = math.radians(i * 360 / rays)
            b = math.radians(i * 360 / rays + 360 / rays / 2.4)
            p.detail("path", d="M64 64L%s %sL%s %sZ" % (num(64 + 64 * math.cos(a)), num(64 + 64 * math.sin(a)),
                                                       num(64 + 64 * math.cos(b)), num(64 + 64 * math.sin(b))),
                     fill=PALETTE.get(colour, colour), opacity=0.55)
        p.detail("circle", cx=64, cy=64, r=26, fill="#FFFFFF", opacity=0.6)
    return draw


def icon_sparkles(colour):
    def draw(p):
        if p.shadow:
            return
        p.detail("circle", cx=64, cy=64, r=40, fill=PALETTE.get(colour, colour), opacity=0.35)
        sparkle(p, 64, 64, 34, "white")
        sparkle(p, 30, 32, 12, "white")
        sparkle(p, 98, 96, 14, "white")
    return draw


def icon_transition(p):
    """The wipe's mask: a rounded white blob the board grows out of."""
    p.flat("circle", "#FFFFFF", cx=64.0, cy=64.0, r=60.0)


def icon_wait(p):
    if p.shadow:
        return
    for i in range(8):
        a = math.radians(i * 45)
        p.detail("circle", cx=64 + 40 * math.cos(a), cy=64 + 40 * math.sin(a), r=6 + i, fill=PALETTE["water"], opacity=0.3 + i * 0.09)


def icon_knapsack(p):
    p.el("rect", "wood", x=24.0, y=34.0, width=80.0, height=80.0, rx=22.0)
    p.el("path", "none", d="M46 36Q46 14 64 14Q82 14 82 36", sw=7.0)
    p.el("rect", "darkwood", soft=True, x=38.0, y=64.0, width=52.0, height=30.0, rx=10.0, sw=3.0)
    p.highlight(42, 46, 12, 5)


def icon_boat(p):
    p.el("path", "wood", d="M14 82L114 82L98 108Q96 112 90 112L38 112Q32 112 30 108Z")
    p.el("rect", "darkwood", x=60.0, y=18.0, width=6.0, height=66.0, rx=3.0)
    p.el("path", "white", soft=True, d="M68 20L108 74L68 74Z", sw=3.0)
    p.el("path", "coral", soft=True, d="M58 32L24 74L58 74Z", sw=3.0)


def icon_place(place):
    """A race's place: a disc in the place's colour with one pip per place."""
    fill = ["sun", "stone", "wood", "sky", "lavender"][place - 1]

    def draw(p):
        p.el("circle", fill, cx=64.0, cy=64.0, r=50.0)
        for k in range(place):
            p.el("circle", "white", soft=True, cx=64.0 + (k - (place - 1) / 2) * 18, cy=64.0, r=7.0, sw=2.0)
        p.highlight(46, 40, 14, 5)
    return draw


def icon_home(p):
    p.el("rect", "cream", x=28.0, y=56.0, width=72.0, height=56.0, rx=8.0)
    p.el("path", "coral", d="M12 60L64 18L116 60Q118 66 110 66L18 66Q10 66 12 60Z")
    p.el("rect", "wood", soft=True, x=54.0, y=80.0, width=22.0, height=32.0, rx=5.0, sw=3.0)


def icon_play(p):
    p.el("circle", "leaf", cx=64.0, cy=64.0, r=54.0)
    p.el("path", "white", soft=True, d="M50 36L94 64L50 92Q44 96 44 88L44 40Q44 32 50 36Z", sw=4.0)
    p.highlight(42, 38, 14, 5)


def icon_updown(p):
    p.el("circle", "water", cx=64.0, cy=64.0, r=50.0)
    p.line("M44 56L64 36L84 56M44 76L64 96L84 76", "white", 10.0)


def icon_piggy(p):
    p.el("ellipse", "#F6A5B8", cx=62.0, cy=70.0, rx=48.0, ry=38.0)
    p.el("ellipse", "#F08AA4", cx=110.0, cy=70.0, rx=10.0, ry=12.0)
    p.el("path", "#F08AA4", d="M36 38L30 16L54 32Z")
    p.detail("rect", x=50, y=34, width=24, height=6, rx=3, fill=PALETTE["ink"])
    p.detail("circle", cx=88, cy=58, r=4, fill=PALETTE["ink"])
    p.highlight(44, 50, 14, 6)


def icon_book(p):
    p.el("rect", "berry", x=20.0, y=16.0, width=88.0, height=96.0, rx=12.0)
    p.el("rect", "cream", soft=True, x=32.0, y=30.0, width=64.0, height=40.0, rx=8.0, sw=3.0)
    SYMBOLS["star"](p, 64, 50, 14, "sun")
    p.highlight(40, 24, 12, 4, rotate=0)


def icon_clipboard(p):
    p.el("rect", "wood", x=22.0, y=16.0, width=84.0, height=100.0, rx=12.0)
    p.el("rect", "cream", soft=True, x=32.0, y=30.0, width=64.0, height=76.0, rx=6.0, sw=3.0)
    p.el("rect", "stone", x=46.0, y=10.0, width=36.0, height=16.0, rx=6.0)
    p.line("M42 50L86 50M42 66L86 66M42 82L70 82", "stone", 5.0)


def icon_castle(p):
    p.el("path", "stone", d="M18 112L18 44L34 44L34 56L50 56L50 44L78 44L78 56L94 56L94 44L110 44L110 112Z")
    p.el("path", "coral", d="M52 44L64 14L76 44Z")
    p.el("path", "wood", soft=True, d="M52 112L52 86Q52 74 64 74Q76 74 76 86L76 112Z", sw=3.0)


icon_figure = decor.figure


def icon_pass(p):
    p.el("rect", "lavender", x=12.0, y=30.0, width=104.0, height=68.0, rx=14.0)
    p.line("M84 34L84 94", "white", 3.0, 0.7)
    SYMBOLS["star"](p, 48, 64, 20, "sun")


def icon_pack(colour, symbol):
    def draw(p):
        body_gift(p, 1, {"base": PALETTE.get(colour, colour), "rim": PALETTE["sun"]})
        SYMBOLS[symbol](p, 64, 78, 14, "white")
    return draw


def icon_badge(fill):
    # Flat and light, as the gradient's deep end is a mid-tone: the count on it, white outlined
    # in the text outline, reads over the whole badge.
    def draw(p):
        p.el("rect", lighter(PALETTE.get(fill, fill), 0.3), soft=True, x=6.0, y=34.0, width=116.0, height=60.0, rx=28.0)
        p.detail("rect", x=18, y=42, width=70, height=12, rx=6, fill="#FFFFFF", opacity=0.4)
    return draw


def icon_stage(p):
    p.el("ellipse", "wood", cx=64.0, cy=84.0, rx=58.0, ry=22.0)
    p.el("ellipse", "paper", cx=64.0, cy=76.0, rx=58.0, ry=22.0)


def icon_coin(p):
    # Grown to fill the item circle as the gem does, so a coin reads as large as the other rewards.
    p.group("translate(64 64) scale(1.2) translate(-64 -55)",
            lambda: body_coin(p, 1, {"base": PALETTE["gold"], "rim": PALETTE["goldrim"]}))


def icon_gem(p):
    p.group("translate(64 64) scale(1.05) translate(-64 -62)", lambda: body_gem(p, 1, {"base": PALETTE["gem"], "rim": PALETTE["gemdeep"]}))


def icon_energy(p):
    body_bolt(p, 1, {"base": PALETTE["bolt"], "rim": PALETTE["darkleaf"]})


def icon_energy_infinite(p):
    icon_energy(p)
    p.line("M40 100Q28 88 40 80Q52 76 64 92Q76 108 88 100Q100 92 88 82Q76 76 64 92Q52 108 40 100Z", "white", 5.0)


def icon_chest(p):
    body_chest(p, 1, {"base": PALETTE["wood"], "rim": PALETTE["darkwood"]})


# Event tokens: one symbol and colour per event word; anything else gets a hashed pair.
TOKEN_WORDS = [("halloween", "sun", "star"), ("thanks", "coral", "leaf"), ("dinosaur", "leaf", "leaf"), ("draw", "berry", "drop"),
               ("dress", "lavender", "heart"), ("garden", "leaf", "leaf"), ("oxygen", "sky", "drop"), ("search", "water", "ring"),
               ("treasure", "sun", "star"), ("shell", "coral", "ring"), ("shoe", "berry", "heart"), ("sea", "water", "drop"),
               ("hammer", "stone", "bolt"), ("scythe", "stone", "leaf"), ("match", "coral", "bolt"), ("monopoly", "sun", "ring"),
               ("fortune", "sun", "star"), ("fruit", "coral", "heart"), ("castle", "stone", "star"), ("magnifier", "water", "ring"),
               ("snowball", "sky", "ring"), ("sieve", "stone", "ring"), ("darts", "coral", "ring"), ("scissors", "stone", "bolt"),
               ("ball", "water", "ring"), ("baby", "sky", "heart"), ("pinball", "berry", "ring"), ("alice", "lavender", "heart"),
               ("wizard", "lavender", "star"), ("easter", "leaf", "drop"), ("shovel", "wood", "leaf"), ("atlas", "water", "star"),
               ("illustrated", "berry", "star"), ("challenge", "coral", "bolt"), ("limited", "berry", "star"), ("novice", "leaf", "star"),
               ("special", "sun", "star"), ("push", "coral", "heart"), ("peak", "water", "bolt"), ("daypick", "sky", "star"),
               ("anna", "coral", "heart"), ("free", "leaf", "star"), ("double", "sun", "bolt")]


def icon_token(name):
    for word, colour, symbol in TOKEN_WORDS:
        if word in name.lower():
            return icon_circle(colour, symbol)
    h = sum(ord(c) * (i + 1) for i, c in enumerate(name))
    colours = ["sky", "coral", "leaf", "lavender", "sun", "berry", "water"]
    return icon_circle(colours[h % len(colours)], list(SYMBOLS)[h % len(SYMBOLS)])


# The colours of the robot's cards in the card duel, one a card.
TRIPLE_LOOKS = [("coral", "heart"), ("sky", "drop"), ("leaf", "leaf"), ("sun", "star"), ("lavender", "ring"),
                ("berry", "heart"), ("water", "bolt"), ("wood", "star"), ("coral", "drop"), ("leaf", "ring"),
                ("sky", "star"), ("sun", "bolt")]


def fish_of(colour):
    """A fish of the pond's catch, in its kind's colour."""
    return lambda p: body_fish(p, 1, {"base": PALETTE[colour], "rim": darker(PALETTE[colour], 0.2)})


ICONS = [
    (r"^lock$", lambda n: icon_padlock),
    # Row badges that carry their number: plain, so the digits read; gold when reached.
    (r"^castle_update_1$", lambda n: icon_circle("sun")),
    (r"^castle_update_2$", lambda n: icon_circle("sky")),
    (r"^sailboat_boat$", lambda n: icon_boat),
    (r"^boost_knob$", lambda n: icon_circle("cream")),
    (r"^(dice_icon|sieve_icon|monopoly_dice)$", lambda n: icon_die(5)),
    (r"^dice_icon_[1-6]$", lambda n: icon_die(int(n[-1]))),
    # The level map's discs stay plain: the level number is drawn over them.
    (r"^triple_point_[0-2]$", lambda n: icon_circle(["water", "sun", "berry"][int(n[-1])])),
    (r"^sailboat_wake$", lambda n: icon_sparkles("white")),
    (r"^sailboat_icon_[1-5]$", lambda n: icon_place(int(n[-1]))),
    (r"^race_bubble_arrow$", lambda n: icon_arrow),
    (r"^sand_role$", lambda n: decor.figure("sun", "darkwood", "straw")),
    (r"^sand_(icon|photo)_[12]$", lambda n: icon_ring if n.startswith("sand_icon") else icon_circle("sky" if n.endswith("1") else "sun")),
    (r"^(energy|alice_energy|piece_event_energy|alice_energy_icon)$", lambda n: icon_energy),
    (r"^energy_infinite$", lambda n: icon_energy_infinite),
    (r"^(coin|gold|coin_effect_unused)$", lambda n: icon_coin),
    (r"^(gem|diamond)$", lambda n: icon_gem),
    # The reward panel's figure: the present the rewards came in, above their rows.
    (r"^get_piece_figure$", lambda n: icon_pack("coral", "star")),
    (r"^exp$", lambda n: icon_star("exp", "cream")),
    (r"^(star|star_full|star_icon)$", lambda n: icon_star("sun")),
    (r"^star_empty$", lambda n: icon_star("stone")),
    (r"^star_icon_2$", lambda n: icon_star("stone")),
    (r"^fish_\d+$", lambda n: fish_of(["water", "sky", "leaf", "lavender", "coral", "berry", "sun", "sun"][int(n.split("_")[1]) % 8])),
    (r"^fish_level_\d$", lambda n: decor.rarity(int(n[-1]))),
    (r"^fish_piece_\d+$", lambda n: icon_lock_box),
    (r"^blindbox_icon_\d$", lambda n: icon_slot),
    (r"^fishing_box$", lambda n: icon_chest),
    (r"^treasuremap_lock$", lambda n: icon_lock_box),
    (r"^(level_bg|level_bar|level_wave)$", lambda n: icon_level if n == "level_bg" else icon_circle("sun" if n == "level_bar" else "sky")),
    (r"^add$", lambda n: icon_plus),
    # Every board closes with the same round X as the panels do.
    (r"^(close|btn_close|btn_quit|(cake|jigsaw|maze)_close_btn)$", lambda n: icon_close),
    (r"^btn_pause$", lambda n: icon_pause),
    (r"^(setting|setting_bg)$", lambda n: icon_gear),
    (r"^mail$", lambda n: icon_mail),
    (r"^rank$", lambda n: icon_trophy),
    (r"^thanksGiving_rank_[1-3]$", lambda n: icon_star(["sun", "stone", "wood"][int(n[-1]) - 1])),
    (r"^thanksGiving_rank_4$", lambda n: decor.medal("#C9B8EC", "lavender")),  # the places after the third
    (r"^shop$", lambda n: icon_shop),
    (r"^fb$", lambda n: icon_speech("water")),
    (r"^red_dot$", lambda n: icon_red_dot),
    (r"^count_dot$", lambda n: icon_count_dot),
    (r"^monopoly_badge_line$", lambda n: icon_ring),
    (r"^piece_tick$", lambda n: icon_tick),
    (r"^ok_mark$", lambda n: icon_ok_mark),
    (r"^off_mark$", lambda n: icon_off_mark),
    (r"^board_video_mark$", lambda n: icon_video_mark),
    (r"^board_delete_mark$", lambda n: icon_delete_mark),
    (r"^board_undo_mark$", lambda n: icon_undo_mark),
    (r"^board_sell_mark$", lambda n: icon_sell_mark),
    (r"^copy_mark$", lambda n: icon_copy_mark),
    (r"^edit_mark$", lambda n: icon_edit_mark),
    (r"^(piece_clock|piece_clock_bg)$", lambda n: icon_clock),
    (r"^piece_crown$", lambda n: icon_crown),
    (r"^piece_bubble$", lambda n: icon_bubble),
    (r"^piece_cloud$", lambda n: icon_cloud),
    (r"^piece_box_\d+$", lambda n: icon_lock_box),
    (r"^fish_piece_\d$", lambda n: icon_lock_box),
    (r"^piece_bat$", lambda n: icon_cobweb),
    (r"^piece_choose$|^info_choose$|^maze_target$", lambda n: icon_choose),
    (r"^piece_tip$|^info_tip$|^mission_tip$", lambda n: icon_info),
    (r"^(finger|guide_finger)$", lambda n: icon_finger),
    (r"^guide_finger_cir$", lambda n: icon_ring),
    (r"^(guide_arrow|welfare_arrow)$", lambda n: icon_arrow),
    (r"^(info_arrow|info_tip_arrow)$", lambda n: icon_info_arrow),
    (r"^info_unknown$", lambda n: icon_question),
    (r"^(info_slot|slot_bg|reward_cell)$", lambda n: icon_slot),
    (r"^head_mask$", lambda n: icon_head_mask),
    (r"^transition_icon_\d+$", lambda n: icon_transition),
    (r"^wait$", lambda n: icon_wait),
    (r"^board_knapsack$", lambda n: icon_knapsack),
    (r"^board_home$", lambda n: icon_home),
    (r"^(play|mission_btn)$", lambda n: icon_play),
    (r"^updown$", lambda n: icon_updown),
    (r"^piggy$", lambda n: icon_piggy),
    (r"^illustrated$", lambda n: icon_book),
    (r"^mission$", lambda n: icon_clipboard),
    (r"^(castle|castle_icon)$", lambda n: icon_castle),
    (r"^feierpass$", lambda n: icon_pass),
    (r"^castlepack$", lambda n: icon_pack("stone", "star")),
    (r"^strengthpack$", lambda n: icon_pack("leaf", "bolt")),
    (r"^(task_chest|special_btn)$", lambda n: icon_chest if n == "task_chest" else EMBLEMS["special"]),
    (r"^(novice_tag|free)$", lambda n: icon_badge("coral" if n == "free" else "leaf")),
    (r"^badge_", lambda n: icon_badge(dict((w, c) for w, c, _ in TOKEN_WORDS).get(next((w for w, _, _ in TOKEN_WORDS if w in n), ""), "sun"))),
    (r"^appear_base$", lambda n: icon_stage),
    (r"^(effect_shine|effect_upgradation|coin_effect|upgrade_light|effect_merge)$", lambda n: icon_sparkles("sun")),
    (r"^(light_guang|guang|upgrade_burst|effect_box_explosion|effect_explosion)$", lambda n: icon_burst("sun")),
    (r"^effect_(lightning|lightning_1|accelerate)$", lambda n: icon_burst("bolt", 8)),
    (r"^effect_soil$", lambda n: icon_burst("wood", 8)),
    (r"^effect_(amplify|output|to_ground|reduce|decompose)$", lambda n: icon_sparkles({"effect_amplify": "coral", "effect_output": "leaf",
                                                                                       "effect_to_ground": "wood", "effect_reduce": "sky",
                                                                                       "effect_decompose": "lavender"}[n])),
    (r"^effect_(infinite|unlimited)$", lambda n: icon_sparkles("exp")),
    (r"^fortune_fruit_[1-5]$", lambda n: decor.FRUITS[int(n[-1]) - 1]),
    (r"^fortune_fruit_6$", lambda n: lambda p: p.group("rotate(180 64 64)", lambda: icon_arrow(p))),
    (r"^fortune_fruit_7$", lambda n: icon_star("sun", "coral")),
    (r"^fortune_arrow$", lambda n: lambda p: p.group("rotate(180 64 64)", lambda: icon_arrow(p))),
    (r"^fortune_choose$", lambda n: icon_choose),
    (r"^fortune_side$", lambda n: icon_slot),
    (r"^fortune_repair$", lambda n: icon_circle("sun")),
    (r"^fortune_box$", lambda n: icon_chest),
    (r"^fortune_box_ribbon$", lambda n: icon_burst("sun", 16)),
    (r"^fortune_role$", lambda n: icon_figure("coral", "darkwood")),
    (r"^effect_diffuse$", lambda n: icon_ring),
    (r"^garden_dig_effect$", lambda n: icon_burst("wood", 10)),
    (r"^blindbox_box_[1-4]$", lambda n: icon_pack(["leaf", "sun", "berry", "coral"][int(n[-1]) - 1], "star")),
    (r"^blindbox_(light|tip)$", lambda n: icon_burst("sun") if n.endswith("light") else icon_circle("sun")),
    (r"^blindbox_ribbon$", lambda n: icon_sparkles("coral")),
    (r"^blindbox_arrow$", lambda n: lambda p: p.group("rotate(180 64 64)", lambda: icon_arrow(p))),
    (r"^christmas_tree_[1-3]$", lambda n: decor.christmas_tree(int(n[-1]))),
    (r"^christmas_tree_ball_[1-3]$", lambda n: icon_circle(["coral", "sun", "sky"][int(n[-1]) - 1])),
    (r"^christmas_tree_conceal$", lambda n: bauble_to_come),
    (r"^drizo_water$", lambda n: icon_circle("water")),
    (r"^pinball_star_\d$", lambda n: icon_star(["sun", "sun", "coral", "berry", "lavender", "water", "leaf"][int(n[-1])])),
    (r"^pinball_arrow_\d$", lambda n: decor.chevron("sun" if n.endswith("2") else "stone", -90)),
    (r"^pinball_(pin|ball|knob)$", lambda n: icon_circle({"pin": "stone", "ball": "white", "knob": "coral"}[n.split("_")[1]])),
    (r"^pinball_ring$", lambda n: icon_ring),
    (r"^pinball_(trail|spotlight)$", lambda n: icon_sparkles("sky" if n.endswith("trail") else "cream")),
    (r"^pinball_(goal|full)$", lambda n: icon_burst("sun" if n.endswith("goal") else "coral")),
    # Each balloon a colour apart from the sky-blue wall behind it.
    (r"^balloon_icon_[1-3]$", lambda n: icon_circle(["coral", "lavender", "leaf"][int(n[-1]) - 1])),
    (r"^push_icon_0$", lambda n: icon_question),
    (r"^push_icon_\d+$", lambda n: decor.PIECES[int(n.rsplit("_", 1)[1]) - 1] if int(n.rsplit("_", 1)[1]) <= 8
     else icon_star(TRIPLE_LOOKS[(int(n.rsplit("_", 1)[1]) - 9) % len(TRIPLE_LOOKS)][0])),
    (r"^push_mask$", lambda n: icon_lock_box),
    (r"^(balloon_effect|push_turntable)$", lambda n: icon_burst("sun" if n == "balloon_effect" else "sky")),
    (r"^push_hand$", lambda n: icon_finger),
    (r"^triple_icon_\d+$", lambda n: decor.PIECES[(int(n.rsplit("_", 1)[1]) - 1) % len(decor.PIECES)]),
    # Something done, reached or picked: the round tick.
    (r"^(anna_complete|binggo_complete|monopoly_complete|special_tick|dig_marker_done|take_mark|tip_success|language_choose)$",
     lambda n: icon_tick),
    (r"^(tip_notice|piece_demand)$", lambda n: round_sign("sun", "M64 34L64 70M64 90L64 91", 14.0)),
    (r"^skin_cancel$", lambda n: round_sign("stone", "M42 86L86 42M64 30A34 34 0 1 0 64.1 30", 9.0)),
    (r"^seek_add$", lambda n: icon_plus),
    (r"^(anna_arrow|find_arrow)$", lambda n: decor.chevron("sun")),
    (r"^illustrated_arrow_(left|right)$", lambda n: decor.chevron("water", 180 if n.endswith("left") else 0)),
    (r"^triple_arrow$", lambda n: icon_arrow),
    (r"^(bubble_pointer|piggy_tip)$", lambda n: decor.pointer("cream" if n.startswith("bubble") else "sun")),
    (r"^(fishing_new|illustrated_new)$", lambda n: decor.new_tag),
    (r"^seek_free$", lambda n: icon_badge("leaf")),
    (r"^illustrated_copies$", lambda n: decor.copies_tag),
    (r"^(double_icon|store_double)$", lambda n: decor.times(2, "coral")),
    (r"^double_icon_[12]$", lambda n: decor.times(2, "sun" if n.endswith("2") else "stone")),
    (r"^monopoly_mul_\d$", lambda n: decor.times(int(n[-1]), "sun")),
    (r"^binggo_stamp$", lambda n: decor.stamp("coral")),
    # Light: glows behind a reward or a door, sparkles and bursts of an effect.
    (r"^(door_glow|event_card_glow|illustrated_effect_1)$", lambda n: icon_burst("sun", 16)),
    (r"^treasure_door_glow$", lambda n: icon_burst("sky", 16)),
    (r"^loong_change_effect$", lambda n: icon_burst("coral")),
    (r"^effect_alice_lightning$", lambda n: icon_burst("bolt", 8)),
    (r"^(illustrated_glow|illustrated_effect_2|seek_trail)$", lambda n: icon_sparkles("sun")),
    (r"^treasure_gem_shine$", lambda n: icon_sparkles("gem")),
    (r"^effect_triple$", lambda n: icon_sparkles("lavender")),
    (r"^maze_effect$", lambda n: icon_sparkles("leaf")),
    (r"^effect_ice$", lambda n: decor.snowflake),
    (r"^(seek_circle|seek_outline|treasure_gem_slot)$", lambda n: decor.ring_glow("sun")),
    (r"^illustrated_effect_3$", lambda n: decor.dot("white")),
    (r"^seabed_bubble$", lambda n: icon_bubble),
    # People: the event's helpers and the players' pictures.
    (r"^maze_gardener$", lambda n: decor.figure("leaf", "darkwood", "straw")),
    (r"^treasuremap_role$", lambda n: decor.figure("wood", "ink", "pith")),
    (r"^seabed_diver$", lambda n: decor.figure("coral", "darkwood", "helmet")),
    (r"^monopoly_role$", lambda n: decor.pawn),
    (r"^(baby_self|baby_other|baby_match|push_photo)$", lambda n: decor.avatar({"baby_self": "leaf", "baby_other": "sky", "baby_match": "coral",
                                                                                "push_photo": "sun"}[n], "water", "darkwood")),
    # Things: chests, gems, medals, tickets, scrolls and the like.
    (r"^(event_chest|maze_reward_box|dig_marker_open)$", lambda n: icon_chest),
    (r"^treasure_box_\d$", lambda n: decor.treasure_chest(int(n[-1]))),
    (r"^diamond_pack_\d$", lambda n: decor.gem_pile(int(n[-1]))),
    (r"^rank_[1-3]$", lambda n: decor.medal(*decor.RANK_MEDALS[int(n[-1]) - 1])),
    (r"^(easter|wizard)_pick_btn$", lambda n: pack_button),
    (r"^(oxygen_icon|seabed_oxygen)$", lambda n: decor.oxygen_tank),
    (r"^pass_icon$", lambda n: decor.ticket),
    (r"^monopoly_slots(_bg)?$", lambda n: decor.slot_machine),
    (r"^monopoly_grid_[12]$", lambda n: decor.board_plate("cream" if n.endswith("1") else "sun")),
    (r"^(monopoly_vip|vip_icon_2)$", lambda n: decor.shield("berry", "sun")),
    (r"^vip_icon_1$", lambda n: decor.shield("stone", "cream")),
    (r"^vip_goods$", lambda n: decor.vip_goods),
    (r"^castle_task_1$", lambda n: decor.scroll("stone", "star")),
    (r"^castle_task_2$", lambda n: decor.merge_mark),
    (r"^special_[1-5]$", lambda n: decor.scroll(*[("coral", "heart"), ("leaf", "leaf"), ("water", "drop"), ("lavender", "ring"),
                                                 ("sun", "star")][int(n[-1]) - 1])),
    (r"^treasuremap_icon_1$", lambda n: decor.treasure_map),
    (r"^find_photo_(locked|reached)$", lambda n: decor.photo(n.endswith("locked"))),
    (r"^illustrated_camera_[12]$", lambda n: decor.camera("lavender" if n.endswith("1") else "coral")),
    (r"^illustrated_lock$", lambda n: icon_padlock),
    (r"^illustrated_star_[01]$", lambda n: icon_star("sun" if n.endswith("1") else "stone")),
    (r"^knapsack_slot$", lambda n: icon_slot),
    (r"^knapsack_buy$", lambda n: slot_to_buy),
    (r"^seek_card_icon$", lambda n: THINGS["magnifier"]),
    (r"^fishing_float$", lambda n: decor.bobber),
    (r"^maze_plant$", lambda n: decor.topiary),
    (r"^dig_marker$", lambda n: decor.board_plate("paper")),
    (r"^skin_icon_[1-3]$", lambda n: decor.skin_look(["coral", "water", "leaf"][int(n[-1]) - 1])),
    (r"^atlas_\d+$", lambda n: decor.ATLAS.get(n)),
    (r"^catchgoose_item_\d+$", lambda n: decor.EVERYDAY[(int(n.rsplit("_", 1)[1]) - 1) % len(decor.EVERYDAY)]),
    # The level map's discs stay plain: the level number is drawn over them.
    (r"^loong_point_[0-2]$", lambda n: icon_circle(["water", "sun", "berry"][int(n[-1])])),
]


def wide_drawing(name):
    for pattern, make in WIDE:
        if re.search(pattern, name):
            return make(name)
    return None


# Alice's board has the exchange button of the other two board events.
SAME_AS = {"alice_exchange_btn": "wizard_exchange_btn"}


def icon_drawing(name):
    name = SAME_AS.get(name, name)
    own = BUTTONS.get(name) or EMBLEMS.get(name) or EMBLEMS.get(re.sub(r"_card$", "", name))
    if own is not None:
        return own
    for pattern, make in ICONS:
        if re.search(pattern, name):
            return make(name)
    # An event's currency shows the event's own picture.
    event = re.match(r"^([A-Za-z]+)_icon$", name)
    by_word = {k.lower(): v for k, v in EMBLEMS.items()}
    return thing_for(name) or (by_word.get(event.group(1).lower()) if event else None)


def svg_for(name, native):
    """The picture of a board, HUD or panel sprite at its native size."""
    w, h = native
    if name in decor.TOWN_PICTURES:
        return decor.TOWN_PICTURES[name](w, h)
    wide = wide_drawing(name)
    if wide is not None:
        return picture(w, h, w, h, lambda p: wide(p, w, h), shadow=not name.startswith(("black", "column_mask", "loading_bg", "board_bg", "board_tile")) and not name.endswith(("_board_bg", "monopoly_bg", "binggo_bg")))
    draw = icon_drawing(name) or icon_token(name)
    # A square icon fills its grid; an icon drawn in a wider rect keeps its aspect inside it.
    gw, gh = (128.0, 128.0 * h / w) if w >= h else (128.0 * w / h, 128.0)
    shift = "translate(%s %s)" % (num((gw - 128) / 2), num((gh - 128) / 2))
    shadow = not name.startswith(("head_mask", "transition_icon", "wait", "effect_", "light_", "guang", "upgrade_", "coin_effect"))
    return picture(w, h, gw, gh, lambda p: p.group(shift, lambda: draw(p)), shadow=shadow)
