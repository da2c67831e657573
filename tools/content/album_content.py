#!/usr/bin/env python3
"""Writes the card album's content (run from the repository root; the files it writes are
committed): the themes and season titles, the pass rows the screen's bar reads, the card-pack
merge rows, the texts, the six panels, the camera skeleton, the effects and every card's picture
in the atlas bundle (named by its card key). The pass rows are the season's, album_season_content.py."""
import csv
import io
import json
import os

from board_event_panels import TEXT_OUTLINE, node, img, text as plain_text, button, top, write

# Theme Index -> (season or None, level, kind, name, colour, card names with stars).
# A theme's position in the list is its claim number in saves: append, never reorder.
THEMES = [
    (1, None, 5, 0, "Garden Friends", "leaf",
     [("Snail", 1), ("Ladybird", 1), ("Bee", 1), ("Butterfly", 1), ("Frog", 2), ("Hedgehog", 2), ("Owl", 3)]),
    (2, 1, 5, 0, "Beach Day", "water",
     [("Shell", 1), ("Crab", 1), ("Starfish", 1), ("Bucket", 2), ("Kite", 2), ("Lighthouse", 3)]),
    (3, 2, 5, 0, "Winter Fair", "sky",
     [("Mitten", 1), ("Scarf", 1), ("Snowman", 1), ("Sled", 2), ("Skates", 2), ("Ice Castle", 3)]),
    (4, None, 5, 0, "Bakery", "sun",
     [("Bun", 1), ("Bagel", 1), ("Pie", 1), ("Muffin", 1), ("Cake", 2), ("Wedding Cake", 3)]),
    (5, None, 8, 0, "Farm Life", "wood",
     [("Egg", 1), ("Hen", 1), ("Piglet", 1), ("Sheep", 1), ("Cow", 1), ("Horse", 2), ("Tractor", 2), ("Barn", 3)]),
    (6, None, 12, 0, "Music Hall", "berry",
     [("Drum", 1), ("Flute", 1), ("Bell", 1), ("Horn", 1), ("Violin", 1), ("Harp", 2), ("Piano", 2),
      ("Organ", 2), ("Orchestra", 3)]),
    (7, None, 15, 0, "Travel", "coral",
     [("Ticket", 1), ("Suitcase", 1), ("Map", 1), ("Compass", 1), ("Train", 2), ("Ship", 2), ("Balloon", 3)]),
    (8, None, 20, 1, "Town Treasures", "lavender",
     [("Old Key", 1), ("Coin Purse", 1), ("Lantern", 1), ("Clock", 1), ("Mirror", 1), ("Crown", 2),
      ("Sceptre", 2), ("Golden Egg", 3), ("Royal Seal", 3)]),
    (9, 1, 5, 0, "Summer Picnic", "leaf",
     [("Sandwich", 1), ("Lemonade", 1), ("Basket", 1), ("Blanket", 2), ("Watermelon", 2), ("Ice Cream", 3)]),
    (10, 2, 5, 0, "Cosy Cabin", "wood",
     [("Candle", 1), ("Teapot", 1), ("Cocoa", 1), ("Quilt", 1), ("Fireplace", 2), ("Rocking Chair", 2),
      ("Northern Lights", 3)]),
    (11, 3, 5, 0, "Spring Bloom", "berry",
     [("Seed", 1), ("Sprout", 1), ("Tulip", 1), ("Daisy", 2), ("Rose", 2), ("Cherry Tree", 3)]),
    (12, 3, 5, 0, "Rainy Day", "sky",
     [("Raindrop", 1), ("Umbrella", 1), ("Boots", 1), ("Puddle", 2), ("Rainbow", 3), ("Raincoat", 1)]),
    (13, 3, 5, 0, "Kite Festival", "sun",
     [("String", 1), ("Tail", 1), ("Diamond Kite", 1), ("Box Kite", 2), ("Dragon Kite", 2), ("Sky Parade", 3)]),
]

REWARDS = {  # theme Index -> completion reward (first entry shows on the row)
    1: [(1, 0, 50), (3, 0, 500)], 2: [(1, 0, 80)], 3: [(1, 0, 80), (0, 0, 50)], 4: [(3, 0, 800)],
    5: [(1, 0, 100), (0, 0, 60)], 6: [(1, 0, 150)], 7: [(1, 0, 200), (3, 0, 2000)], 8: [(1, 0, 300)],
    9: [(0, 0, 80), (3, 0, 1000)], 10: [(1, 0, 120)], 11: [(1, 0, 100)], 12: [(0, 0, 60), (3, 0, 600)],
    13: [(1, 0, 150)],
}

SEASONS = [(1, 9391, "Seaside Season"), (2, 9392, "Snowfall Season"), (3, 9393, "Blossom Season")]

THEME_ROW = 9800  # + Index
CARD_ROW = 9500   # + 10 * Index + n (a theme holds at most 9 cards)

UI_TEXTS = {
    447: "Completed", 541: "Collect every card of this album to win:", 543: "Not found yet",
    549: "More albums are on the way!", 684: "Album", 685: "Free pack", 686: "Surprise", 688: "Album complete!",
    787: "Wish", 841: "Past seasons",
}

PACKS = [(181, 45, "cardpack", 1), (182, 45, "cardpack", 2), (183, 45, "cardpack", 3),
         (184, 44, "seasonpack", 1), (185, 44, "seasonpack", 2), (186, 44, "seasonpack", 3)]
PACK_NAMES = {"cardpack": "Card Pack", "seasonpack": "Season Pack"}
PACK_ROW = 9390 - 6  # 9384..9389

PALETTE = {"leaf": ("#6DBE4B", "#3E8E3A"), "water": ("#3FA7D6", "#1E6FA0"), "sky": ("#8FD3F4", "#3FA7D6"),
           "sun": ("#FFC93C", "#E09B1A"), "wood": ("#B9804A", "#7A4E2D"), "berry": ("#C04D8E", "#8E2A66"),
           "coral": ("#F2765D", "#C8452F"), "lavender": ("#9B7FD1", "#6A4FA8")}
OUTLINE = "#3B2A20"


def key(index, n):
    return "%d_%d" % (index, n)


def themes_config():
    out = []
    for index, season, level, kind, _, _, cards in THEMES:
        out.append({"Index": index, "LanguageId": THEME_ROW + index, "Level": level, "IsSeason": season is not None,
                    "IsReward": kind, "Code": "" if season is None else str(season),
                    "Reward": [{"Type": t, "ItemId": i, "Count": c} for t, i, c in REWARDS[index]],
                    "Items": [{"Star": s, "LanguageId": CARD_ROW + 10 * index + n}
                              for n, (_, s) in enumerate(cards, 1)]})
    return {"List": out}


def season_config():
    return {"List": [{"Id": s, "Desc": row, "Icon": "icon/illustrated_season_%d" % s,
                      "Photo": "icon/illustrated_photo_%d" % s} for s, row, _ in SEASONS]}


def texts():
    rows = dict(UI_TEXTS)
    for index, _, _, _, name, _, cards in THEMES:
        rows[THEME_ROW + index] = name
        for n, (card, _) in enumerate(cards, 1):
            rows[CARD_ROW + 10 * index + n] = card
    for _, row, name in SEASONS:
        rows[row] = name
    for i, (_, _, chain, level) in enumerate(PACKS):
        rows[PACK_ROW + i] = "%s %d" % (PACK_NAMES[chain], level)
    return rows


def write_texts(path="assets/tables/LanguageExcelData.csv"):
    """Appends the rows the table lacks; the table's own order is left as it stands."""
    with open(path, newline="") as f:
        table = list(csv.reader(f))
    header, body = table[0], table[1:]
    have = {int(r[0]): r for r in body}
    added = []
    for row, english in sorted(texts().items()):
        if row in have:
            if have[row][1] != english:
                raise SystemExit("language row %d holds %r, not %r" % (row, have[row][1], english))
            continue
        added.append([str(row), english] + [""] * (len(header) - 2))
    if not added:
        return
    out = io.StringIO()
    csv.writer(out, lineterminator="\n").writerows(added)
    with open(path, "a", newline="") as f:
        f.write(out.getvalue())


def write_packs(path="assets/tables/MergeItemInfoExcelData.csv"):
    with open(path, newline="") as f:
        table = list(csv.reader(f))
    header, body = table[0], table[1:]
    ids = {r[0] for r in body}
    col = {name: i for i, name in enumerate(header)}
    for i, (item, chain, name, level) in enumerate(PACKS):
        if str(item) in ids:
            continue
        row = [""] * len(header)
        values = {"Id": item, "ItemCate": 8, "ItemName_Cn": "%s%d" % (name, level), "Level": level, "MergeType": chain,
                  "Icon": "icon/item_%d" % item, "Double": 0, "TaskCoin": 0, "ShopGems": 0, "ShopCoin": -1,
                  "MaxLevel": 3, "BubbleRandom": 0, "CoinRandom": 0, "ItemRandom": 0, "ItemBat": 0, "Rounds": 0,
                  "LevelupId": 0, "Shop": 0, "NameId": PACK_ROW + i}
        for k, v in values.items():
            row[col[k]] = str(v)
        body.append(row)
    out = io.StringIO()
    csv.writer(out, lineterminator="\n").writerows([header] + body)
    with open(path, "w", newline="") as f:
        f.write(out.getvalue())


# --- pictures

SYMBOLS = [
    '<circle cx="64" cy="60" r="22" fill="{a}" stroke="{o}" stroke-width="4"/>',
    '<path d="M64 34 L72 54 L94 56 L77 70 L82 92 L64 80 L46 92 L51 70 L34 56 L56 54 Z" fill="{a}" stroke="{o}" '
    'stroke-width="4" stroke-linejoin="round"/>',
    '<path d="M64 90 C30 66 38 38 56 42 C60 43 63 46 64 50 C65 46 68 43 72 42 C90 38 98 66 64 90 Z" fill="{a}" '
    'stroke="{o}" stroke-width="4" stroke-linejoin="round"/>',
    '<rect x="40" y="40" width="48" height="44" rx="12" fill="{a}" stroke="{o}" stroke-width="4"/>',
    '<path d="M64 32 C82 52 88 64 88 72 A24 24 0 0 1 40 72 C40 64 46 52 64 32 Z" fill="{a}" stroke="{o}" '
    'stroke-width="4" stroke-linejoin="round"/>',
    '<path d="M40 86 C40 56 58 40 88 38 C86 68 70 86 40 86 Z" fill="{a}" stroke="{o}" stroke-width="4" '
    'stroke-linejoin="round"/>',
    '<path d="M38 84 L64 36 L90 84 Z" fill="{a}" stroke="{o}" stroke-width="4" stroke-linejoin="round"/>',
    '<ellipse cx="64" cy="64" rx="28" ry="18" fill="{a}" stroke="{o}" stroke-width="4"/>',
    '<path d="M44 50 h40 v14 a20 20 0 0 1 -40 0 Z" fill="{a}" stroke="{o}" stroke-width="4" stroke-linejoin="round"/>',
]


def card_svg(colour, n, star):
    base, deep = PALETTE[colour]
    accent = {1: "#FFF4DC", 2: "#FFC93C", 3: "#FFFFFF"}[star]
    sym = SYMBOLS[(n - 1) % len(SYMBOLS)].format(a=accent, o=OUTLINE)
    rings = "".join('<circle cx="%d" cy="22" r="5" fill="#FFC93C" stroke="%s" stroke-width="2"/>' % (64 + 16 * (k - (star - 1) / 2), OUTLINE)
                    for k in range(star))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="214" height="214" viewBox="0 0 128 128">'
            '<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient></defs>'
            '<rect x="13" y="12" width="106" height="112" rx="14" fill="#000" opacity="0.18"/>'
            '<rect x="10" y="8" width="106" height="112" rx="14" fill="#F7E6C4" stroke="%s" stroke-width="4"/>'
            '<rect x="20" y="32" width="86" height="78" rx="10" fill="url(#g)" stroke="%s" stroke-width="3"/>'
            '<ellipse cx="40" cy="44" rx="14" ry="6" fill="#FFFFFF" opacity="0.35" transform="rotate(-30 40 44)"/>'
            '%s%s</svg>\n') % (base, deep, OUTLINE, OUTLINE, sym.replace('cy="60"', 'cy="70"'), rings)


def write_cards(folder="assets/bundles/atlas"):
    os.makedirs(folder, exist_ok=True)
    placeholder = os.path.join(folder, "placeholder.json")
    if os.path.exists(placeholder):
        os.remove(placeholder)
    for index, _, _, _, _, colour, cards in THEMES:
        for n, (_, star) in enumerate(cards, 1):
            with open(os.path.join(folder, key(index, n) + ".svg"), "w") as f:
                f.write(card_svg(colour, n, star))


# --- panels


INK = [0.29, 0.2, 0.15, 1]  # text on the cream cards and rows


def text(size=32, value="", wrap=False, color=None):
    t = dict(plain_text(size, value), alignment="MiddleCenter")
    if wrap:
        t["wrap"] = True
    if color:
        t["color"] = color
    return t


def dim(a=0.7):
    return node("black", [1080, 1920], [0, 0], [{"type": "Image", "raycastTarget": True, "color": [0, 0, 0, a]}])


def stars(y, gap, size=36):
    return [node("star%d" % k, [size, size], [gap * (k - 2), y], [img("icon/illustrated_star_1")]) for k in (1, 2, 3)]


def bar(name, width, height, pos):
    return node(name, [width, height], pos, [img("icon/bar_bg")], [
        dict(node("ProgressTop" if name != "ani" else "ProrgessTop", [0, height], [-width / 2, 0], [img("icon/bar_fill")]),
             rect={"size": [0, height], "pos": [-width / 2, 0], "pivot": [0, 0.5]})])


def left_pivot(n):
    n["rect"]["pivot"] = [0, 0.5]
    return n


def lottery_panel():
    card = node("Item", [600, 760], [0, 0], [img("icon/illustrated_card_frame")], [
        node("ItemIcon", [390, 390], [0, 90], [img("icon/illustrated_info_3")]),
        node("ItemDesc1Text", [520, 70], [0, -170], [text(48)]),
        node("ItemDesc2Text", [300, 50], [0, -230], [text(34)]),
        node("ItemNew", [120, 60], [220, 330], [img("icon/illustrated_new")]),
        node("Star", [300, 80], [0, 0], None, stars(-110, 84, 70)),
    ], active=False)
    return node("IllustratedLotteryPanel", None, None, [{"type": "IllustratedLotteryPanel"}], [
        dim(0.8),
        node("bg", [1080, 1400], [0, 0], None, [
            node("Guang", [600, 600], [0, 0], None, active=False),
            node("PermanentCamera", [520, 420], [0, 360], [img("icon/illustrated_camera_1")]),
            node("SeasonCamera", [520, 420], [0, 360], [img("icon/illustrated_camera_2")], active=False),
            card,
            button("Btn", [300, 110], [0, -560], "icon/btn_green", "BtnText", active=False),
        ]),
    ])


def row_item():
    progress = node("Progress", [420, 80], [60, -40], None, [
        # The track frames the fill, so the count sits inside the groove rather than on its rim.
        left_pivot(node("ProgressBg", [168, 30], [-124, 0], [img("icon/bar_bg")])),
        left_pivot(node("ProgressTop", [0, 22], [-120, 0], [img("icon/bar_fill")])),
        node("ProgressText", [160, 22], [-40, 0], [text(22)]),
        node("RewardIcon", [64, 64], [110, 0], [img("icon/diamond")]),
        node("CountText", [90, 40], [170, 0], [text(26, color=INK)]),
    ])
    return node("Item", [900, 220], [0, 0], [img("icon/illustrated_row"), {"type": "IllustratedItem"}], [
        node("ItemBtn", [180, 180], [-330, 0], [img("icon/illustrated_cover", True), {"type": "Button"}],
             [node("Icon", [168, 168], [0, 0], [img("icon/illustrated_info_3")])]),
        node("DescText", [420, 60], [60, 50], [text(36, color=INK)]),
        node("LevelText", [140, 40], [340, 70], [text(26, color=INK)]),
        progress,
        node("Guang", [240, 110], [300, -40], [img("icon/illustrated_glow")]),
        button("Btn", [200, 86], [300, -40], "icon/btn_green", "BtnText"),
        node("Complete", [200, 86], [300, -40], None, [node("CompleteText", [200, 60], [0, 0], [text(30)])]),
        node("LevelLock", [900, 220], [0, 0], [img("icon/illustrated_lock_row")]),
        node("New", [90, 50], [-260, 80], [img("icon/illustrated_new")]),
        node("Season", [90, 50], [-400, 80], [img("icon/illustrated_season_badge")]),
    ], active=False)


def screen_panel():
    def tab(name, x):
        return node(name, [300, 100], [x, 700], [img("icon/illustrated_btn_1", True), {"type": "Button"}], [
            node(name + "Text", [280, 60], [0, 0], [text(34)]),
            node(name + "Tip", [36, 36], [130, 40], [img("icon/red_dot")], active=False),
        ])

    def small(name, x, y, label=True):
        # The caption sits under its picture, on the screen's paper, so it reads in ink.
        kids = [node("Text", [180, 40], [0, -84], [text(24, color=INK)])] if label else []
        return node(name, [120, 120], [x, y], [img("icon/illustrated_" + name[:-3].lower(), True), {"type": "Button"}], kids)

    content = top(node("Content", [900, 10], [0, 0], [
        {"type": "VerticalLayoutGroup", "spacing": 16, "childAlignment": "UpperCenter"},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
        [node("empty", [900, 120], [0, 0], None, [node("Text", [860, 60], [0, 0], [text(30)])])]))
    view = node("View", [940, 1080], [0, -140], [{"type": "ScrollRect", "content": "Content", "horizontal": False},
                                                {"type": "RectMask"}], [content])
    # The picture is the button's child, so the badge reads as on the button, not beside it.
    pass_btn = node("PassBtn", [200, 120], [-300, 560], [dict(img(None, True), color=[1, 1, 1, 0]), {"type": "Button"}], [
        node("Icon", [200, 120], [0, 0], [dict(img("icon/illustrated_pass"), raycastTarget=False)]),
        node("PassTimeText", [220, 36], [0, -80], [text(22, color=INK)]),
        node("PassBtnCountText", [60, 36], [80, 46], [text(24)]),
        node("PassBtnTip", [36, 36], [90, 50], [img("icon/red_dot")], active=False)], active=False)
    store_btn = node("StoreBtn", [200, 120], [300, 560], [img("icon/illustrated_store", True), {"type": "Button"}], [
        node("StoreTimeText", [220, 36], [0, -80], [text(22, color=INK)])], active=False)
    progress = node("Progress", [420, 80], [0, 470], None, [
        left_pivot(node("ProgressBg", [250, 30], [-125, 0], [img("icon/bar_bg")])),
        left_pivot(node("ProgressTop", [0, 30], [-125, 0], [img("icon/bar_fill")])),
        node("ProgressText", [250, 36], [0, 0], [text(24)]),
        node("LevelText", [70, 50], [-170, 0], [text(30)])], active=False)
    return node("IllustratedPanel", None, None, [{"type": "IllustratedPanel"}], [
        dim(0.85),
        # The home has tabs, not a title: its frame has no ribbon.
        node("bg", [1080, 1920], [0, 0], [img("icon/illustrated_home_bg")], [
            node("PermanentBg", [1040, 1500], [0, -100], [img("icon/illustrated_permanent_bg")]),
            node("SeasonBg", [1040, 1500], [0, -100], [img("icon/illustrated_season_bg")], active=False),
            node("img6", [200, 120], [-420, 820], [img("icon/illustrated_deco_1")], active=False),
            node("img7", [200, 120], [420, 820], [img("icon/illustrated_deco_2")], active=False),
            node("img8", [1000, 60], [0, 400], [img("icon/illustrated_deco_3")], active=False),
            node("SeasonIcon", [140, 140], [0, 830], [img("icon/illustrated_permanent_bg")]),
            tab("Season", -170), tab("Permanent", 170),
            node("SeasonGray", [300, 100], [-170, 700], [img("icon/illustrated_btn_2")],
                 [node("Text", [280, 84], [0, 0], [text(24, wrap=True)])], active=False),
            progress,
            node("SeasonTimeText", [400, 40], [0, 620], [text(26, color=INK)], active=False),
            pass_btn, store_btn,
            view,
            row_item(),
            small("VideoBtn", -390, -780), small("SurpriseBtn", -130, -780),
            small("CollectBtn", 130, -780), small("WishBtn", 390, -780),
            button("CloseBtn", [90, 90], [470, 880], "icon/btn_close"),
        ]),
    ])


def info_cell():
    kids = [
        node("img", [210, 290], [0, 0], [img("icon/illustrated_info_1")]),
        node("icon", [190, 190], [0, 30], [img("icon/illustrated_info_3")]),
        node("tape", [90, 30], [0, 140], [img("icon/illustrated_tape")]),
        node("new", [80, 40], [70, 120], [img("icon/illustrated_new")], active=False),
        node("desc", [200, 36], [0, -90], [text(24)]),
        node("code", [120, 30], [-60, -125], [text(20)]),
    ] + stars(-50, 40, 34) + [
        node("store", [90, 60], [70, -120], [img("icon/illustrated_store")], active=False),
        node("card", [80, 40], [-70, 120], [img("icon/illustrated_copies")], [node("num", [80, 36], [0, 0], [text(22)])],
             active=False),
        node("reward", [90, 44], [70, -10], [img("icon/energy")], [node("num", [60, 36], [30, 0], [text(22)])],
             active=False),
        node("prefab", [10, 10], [0, 0]),
    ]
    return node("Item", [220, 300], [0, 0], [img("icon/illustrated_cell", True), {"type": "Button"}], kids, active=False)


def info_panel():
    card_view = node("InfoPanel", [1080, 1920], [0, 0], None, [
        dim(0.8),
        node("back", [600, 760], [0, 69], [img("icon/illustrated_info_1")], active=False),
        node("bg", [600, 760], [0, 69], [img("icon/illustrated_card_frame")], [
            node("InfoPanelIcon", [390, 390], [0, 90], [img("icon/illustrated_info_3")]),
            node("InfoLock", [160, 160], [0, 90], [img("icon/illustrated_lock")], active=False),
            node("InfoPrefab", [10, 10], [0, 300]),
            node("InfoDesc1Text", [520, 70], [0, -170], [text(46)]),
            node("InfoDesc2Text", [520, 50], [0, -230], [text(30)], active=False),
            node("InfoStarList", [300, 80], [0, 0], None, stars(-110, 90, 70)),
            node("InfoBackBg", [600, 760], [0, 0], [img("icon/illustrated_info_2")], active=False),
            node("InfoCodeText", [200, 44], [0, -320], [text(30)]),
        ]),
        button("CloseInfoPanelBtn", [90, 90], [280, 500], "icon/btn_close"),
    ], active=False)
    # The strip slides in to (0, -60); its bar stands above the cards, under the reward.
    strip = node("ani", [1040, 140], [0, -60], None, [
        left_pivot(node("ProgressBg", [206, 30], [-103, 370], [img("icon/bar_bg")])),
        left_pivot(node("ProrgessTop", [0, 30], [-103, 370], [img("icon/bar_fill")])),
        node("ProgressText", [206, 36], [0, 370], [text(24)]),
        node("img3", [60, 60], [-170, 370], [img("icon/illustrated_deco_1")]),
        node("img4", [60, 60], [170, 370], [img("icon/illustrated_deco_2")]),
    ])
    return node("IllustratedInfoPanel", None, None, [{"type": "IllustratedInfoPanel"}], [
        dim(0.85),
        node("bg", [1080, 1920], [0, 0], [img("icon/illustrated_screen_bg")], [
            # The cover lands at the top left (the opening moves it there), beside it the reward
            # and its claim; the theme's name is the page's title, on the screen's ribbon.
            node("item", [200, 200], [-150, 507], None, [
                node("ItemIcon", [168, 168], [0, 0], [img("icon/illustrated_info_3")])]),
            node("ItemDescText", [600, 70], [0, 906], [text(44, color=INK)]),
            node("DescText", [520, 50], [240, 680], [text(26, wrap=True)]),
            node("RewardIcon1", [128, 128], [0, 455], [img("icon/diamond")]),
            node("RewardCount1Text", [120, 40], [0, 370], [text(28)]),
            node("RewardIcon2", [128, 128], [190, 455], [img("icon/gold")]),
            node("RewardCount2Text", [120, 40], [190, 370], [text(28)]),
            button("RewardBtn", [220, 90], [380, 450], "icon/btn_green", "RewardBtnText", active=False),
            node("RewardCompleteText", [240, 50], [380, 450], [text(30)], active=False),
            strip,
            node("PageText", [120, 50], [0, -820], [text(32)]),
            node("Content", [720, 1000], [0, -150]),
            info_cell(),
            button("LeftBtn", [100, 120], [-470, -150], "icon/illustrated_arrow_left"),
            button("RightBtn", [100, 120], [470, -150], "icon/illustrated_arrow_right"),
            button("CloseBtn", [90, 90], [470, 880], "icon/btn_close"),
        ]),
        card_view,
    ])


def reward_panel():
    card = node("Item", [240, 330], [0, 0], [img("icon/illustrated_cell")], [
        node("icon", [214, 214], [0, 40], [img("icon/illustrated_info_3")]),
    ] + stars(-59, 46, 40) + [
        node("desc1", [220, 36], [0, -100], [text(26)]),
        node("desc2", [120, 30], [0, -140], [text(20)]),
    ], active=False)
    reward = node("RewardItem", [150, 150], [0, 0], None, [
        node("icon", [128, 128], [0, 0], [img("icon/diamond")]),
        node("text", [140, 40], [0, -70], [text(28)])], active=False)
    rewards = node("RewardContent", [800, 160], [0, -260], [{"type": "HorizontalLayoutGroup", "spacing": 20,
                                                              "childAlignment": "MiddleCenter"}])
    return node("IllustratedRewardPanel", None, None, [{"type": "IllustratedRewardPanel"}], [
        dim(0.8),
        node("bg", [900, 1100], [0, 0], [img("icon/panel_bg")], [
            node("TitleText", [700, 70], [0, 480], [text(46)]),
            node("Content", [800, 500], [0, 120]),
            card, reward, rewards,
            button("CloseBtn", [280, 100], [0, -450], "icon/btn_green", "BtnText"),
        ]),
    ])


def collect_panel():
    def grid(name, x):
        return node(name, [400, 300], [x, 0], [img("icon/illustrated_cell", True), {"type": "Button"}], [
            node("icon", [360, 200], [0, 30], [img("icon/illustrated_icon_1")]),
            left_pivot(node("progressBg", [300, 26], [-150, -100], [img("icon/bar_bg")])),
            left_pivot(node("progressTop", [300, 26], [-150, -100],
                            [{"type": "Image", "sprite": "icon/bar_fill", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0}])),
            node("progress", [300, 36], [0, -100], [text(24)]),
        ])
    row = node("Item", [900, 320], [0, 0], None, [grid("grid1", -220), grid("grid2", 220)], active=False)
    content = top(node("Content", [900, 10], [0, 0], [
        {"type": "VerticalLayoutGroup", "spacing": 20, "childAlignment": "UpperCenter"},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]))
    return node("IllustratedCollectPanel", None, None, [{"type": "IllustratedCollectPanel"}], [
        dim(0.8),
        node("bg", [960, 1400], [0, 0], [img("icon/panel_bg")], [
            node("TitleText", [700, 70], [0, 630], [dict(text(46), outlineColor=TEXT_OUTLINE, outlineWidth=2)]),
            node("View", [920, 1180], [0, -40], [{"type": "ScrollRect", "content": "Content", "horizontal": False},
                                                 {"type": "RectMask"}], [content]),
            row,
            button("CloseBtn", [90, 90], [430, 650], "icon/btn_close"),
        ]),
    ])


def theme_panel():
    entry = node("Item", [860, 220], [0, 0], [img("icon/illustrated_row", True), {"type": "Button"}], [
        node("mask", [180, 180], [-320, 0], [{"type": "RectMask"}], [node("icon", [168, 168], [0, 0],
                                                                          [img("icon/illustrated_info_3")])]),
        node("desc", [420, 60], [60, 40], [text(36, color=INK)]),
        node("complete", [300, 50], [60, -40], [text(30, color=INK)], active=False),
        node("progress", [300, 40], [60, -40], None, [
            left_pivot(node("bg", [160, 22], [-80, 0], [img("icon/bar_bg")])),
            left_pivot(node("top", [0, 22], [-80, 0], [img("icon/bar_fill")])),
            node("progress", [160, 30], [0, 0], [text(22)])]),
    ], active=False)
    content = top(node("Content", [860, 10], [0, 0], [
        {"type": "VerticalLayoutGroup", "spacing": 16, "childAlignment": "UpperCenter"},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]))
    return node("IllustratedThemePanel", None, None, [{"type": "IllustratedThemePanel"}], [
        dim(0.8),
        node("bg", [960, 1400], [0, 0], [img("icon/panel_bg")], [
            node("TitleText", [700, 70], [0, 630], [text(46, color=INK)]),
            node("Icon", [860, 300], [0, 420], [img("icon/illustrated_photo_1")]),
            node("DescText", [800, 50], [0, 250], [text(28)]),
            node("View", [900, 880], [0, -220], [{"type": "ScrollRect", "content": "Content", "horizontal": False},
                                                 {"type": "RectMask"}], [content]),
            entry,
            button("CloseBtn", [90, 90], [430, 650], "icon/btn_close"),
        ]),
    ])


def effect(name, sprite, size):
    return {"name": name, "rect": {"size": size}, "components": [{"type": "Image", "sprite": sprite}]}


# The camera drops in, shakes as it takes the picture, then floats while the card shows.
CAMERA = {"name": "illustrated_camera",
          "animations": [{"name": "1stand1", "duration": 0.8,
                          "keys": [{"time": 0, "y": 160, "scale": 0.7, "alpha": 0}, {"time": 0.5, "y": -12, "scale": 1.05},
                                   {"time": 0.8}]},
                         {"name": "1stand2", "duration": 2.4,
                          "keys": [{"time": 0}, {"time": 0.6, "scale": 1.04}] +
                                  [{"time": round(0.8 + 0.1 * k, 2), "rotation": (4 if k % 2 else -4), "scale": 1.04}
                                   for k in range(8)] +
                                  [{"time": 1.8, "scale": 1.12}, {"time": 2.1, "scale": 0.96}, {"time": 2.4}]},
                         {"name": "1stand3", "duration": 1.0,
                          "keys": [{"time": 0}, {"time": 0.5, "y": 8}, {"time": 1.0}]}],
          "slots": [{"name": "body", "attachment": "camera"}],
          "skins": [{"name": "default", "attachments": {"body": "camera"}}]}


def main():
    write("assets/configs/IllustratedConfigs.json", themes_config())
    write("assets/configs/IllustratedPanelConfig.json", season_config())
    write_texts()
    write_packs()
    write_cards()
    for name, tree in [("IllustratedLotteryPanel", lottery_panel()), ("IllustratedPanel", screen_panel()),
                       ("IllustratedInfoPanel", info_panel()), ("IllustratedRewardPanel", reward_panel()),
                       ("IllustratedCollectPanel", collect_panel()), ("IllustratedThemePanel", theme_panel())]:
        write("assets/panel/%s.json" % name, tree)
    write("assets/prefab/IllustratedInfoEffect.json", effect("IllustratedInfoEffect", "icon/illustrated_effect_1", [600, 600]))
    write("assets/prefab/IllustratedHighEffect.json", effect("IllustratedHighEffect", "icon/illustrated_effect_2", [600, 760]))
    write("assets/prefab/IllustratedPhotoEffect.json", effect("IllustratedPhotoEffect", "icon/illustrated_effect_3", [4, 4]))
    write("assets/skeleton/illustrated_camera.json", CAMERA)


if __name__ == "__main__":
    main()
