#!/usr/bin/env python3
"""Writes the Balloon darts game's wall, notice, store and level reward panels, its balloon,
hit effect and strip card, its level configuration, its language and tutorial rows (run from
the repository root; the files it writes are committed). Pictures come from
tools/art/make_art.py afterwards."""

from board_event_panels import node, img, button, write, outlined
from fortune_panels import language_rows, guide_rows
from pinball_panels import text, colour

SCREEN = [1080, 1920]
INK = [0.29, 0.2, 0.15, 1]  # words on the light sky and the cream cards


def ink(t):
    return dict(t, color=INK)


def shade():
    return node("black", SCREEN, [0, 0], [dict(colour(0, 0, 0, 0.7), raycastTarget=True)])


def reward_row(size, icon):
    return node("Item", size, [0, 0], [img("icon/reward_cell")], [
        node("icon", [icon, icon], [0, 10], [img()]),
        node("text", [size[0], 36], [0, -size[1] / 2 + 20], [ink(text(26))]),
    ])


def strip(name, size, pos, row_size, icon):
    content = node("Content", size, [0, 0], [{"type": "HorizontalLayoutGroup", "spacing": 16}], [reward_row(row_size, icon)])
    return node(name, size, pos, None, [content])


def panel():
    progress_top = node("ProgressTop", [0, 32], [-257, 0], [img("icon/bar_fill")])
    progress_top["rect"]["pivot"] = [0, 0.5]
    bg = [
        node("TitleText", [640, 70], [0, 840], [ink(text(52))]),
        node("TimeText", [500, 44], [0, 780], [ink(text(30))]),
        node("ProgressBg", [540, 44], [0, 715], [img("icon/bar_bg")], [progress_top, node("ProgressText", [300, 36], [0, 0], [text(26)])]),
        node("Darts", [220, 80], [-380, 620], [img("icon/counter_bg")], [
            node("DartsIcon", [100, 100], [-60, 0], [img("icon/darts_icon")]),
            node("CountText", [120, 50], [40, 0], [ink(text(34))]),
        ]),
        strip("Prize", [560, 150], [170, 610], [130, 140], 100),
        # Under the wall's lowest strings, left of the store button.
        node("Desc1Text", [660, 50], [-110, -850], [dict(ink(text(28)), wrap=True)]),
        node("Desc2Text", [660, 50], [-110, -900], [dict(ink(text(28)), wrap=True)]),
        node("Talk", [560, 180], [-170, 440], [img("icon/panel_bg")], [node("TalkText", [520, 150], [0, 0], [dict(ink(text(26)), wrap=True)])],
             active=False),
        button("InfoBtn", [90, 90], [-460, 860], "icon/info_tip"),
        button("StoreBtn", [200, 100], [380, -820], "icon/board_btn", children=[
            node("StoreIcon", [70, 70], [0, 6], [img("icon/darts_icon")]),
            node("StoreText", [260, 34], [0, -68], [ink(text(24))]),
        ]),
        button("CloseBtn", [90, 90], [460, 860], "icon/btn_close"),
        node("img10", [10, 10], [0, 300]),
        node("img7", [10, 10], [380, -820]),
    ]
    dart = node("DartesItem", [40, 130], [0, -820], [img("icon/balloon_dart")], active=False)
    return {"name": "BalloonPanel", "components": [{"type": "BalloonPanel"}], "children": [
        shade(),
        node("bg", SCREEN, [0, 0], [img("icon/balloon_bg", True)], bg),
        node("BalloonPrefab", SCREEN, [0, 0]),
        node("DartesParent", SCREEN, [0, 0], None, [dart]),
        node("EffectParent", SCREEN, [0, 0]),
        node("PrefabParent", SCREEN, [0, 0]),
    ]}


def balloon():
    return {"name": "BalloonItem", "rect": {"size": [120, 220]}, "components": [{"type": "BalloonItem"}], "children": [
        # The string's top tucks under the balloon, so it hangs from it.
        node("Pole", [20, 90], [0, -100], [img("icon/balloon_pole_1")]),
        node("Icon", [110, 140], [0, 0], [img("icon/balloon_icon_1")]),
        node("btn", [120, 150], [0, 0], [dict(colour(0, 0, 0, 0), raycastTarget=True), {"type": "Button"}]),
    ]}


def effect():
    return {"name": "BalloonEffect", "rect": {"size": [200, 200]},
            "components": [{"type": "Image", "raycastTarget": False, "sprite": "icon/balloon_effect"}]}


def start_panel():
    return {"name": "BalloonStartPanel", "components": [{"type": "BalloonStartPanel"}], "children": [
        shade(),
        node("bg", [820, 900], [0, 0], [img("icon/panel_bg")], [
            node("TitleText", [640, 70], [0, 370], [outlined(text(44))]),
            node("icon", [260, 260], [0, 170], [img("icon/balloon")]),
            node("DescText", [700, 160], [0, -40], [dict(text(30), wrap=True)]),
            button("Btn", [300, 100], [0, -300], "icon/board_btn", children=[node("BtnText", [300, 100], [0, 0], [text(36)])]),
            button("CloseBtn", [90, 90], [360, 400], "icon/btn_close"),
        ]),
    ]}


def store_panel():
    goods = []
    for k in range(1, 7):
        x = -220 + 220 * ((k - 1) % 3)
        y = -145 if k <= 3 else 255
        goods.append(node("icon%d" % k, [128, 128], [x, y], [img()]))
        goods.append(node("text%d" % k, [160, 36], [x, y - 80], [text(28)]))
    return {"name": "BalloonStorePanel", "components": [{"type": "BalloonStorePanel"}], "children": [
        shade(),
        node("bg", [860, 1040], [0, 0], [img("icon/panel_bg")], [
            node("TitleText", [640, 70], [0, 468], [text(44)]),  # both on the title band
            node("TimeText", [500, 40], [0, 414], [outlined(text(28))]),
            # Each offer's button under its own card: the free gift on top, so that the lock, whose
            # place the panel fixes, stands on its button; between the cards the buy button
            # crossed both and wore the lock.
            node("PaidBg", [780, 260], [0, -170], [img("icon/fortune_pack_bg")]),
            node("FreeBg", [780, 260], [0, 230], [img("icon/fortune_pack_bg")]),
            *goods,
            button("Btn", [260, 90], [0, -360], "icon/btn_green", children=[node("Btn1Text", [260, 90], [0, 0], [text(34)])]),
            button("GrayBtn", [260, 90], [0, -360], "icon/btn_gray", children=[node("Gray1Text", [260, 90], [0, 0], [text(34)])],
                   active=False),
            button("Btn2", [260, 90], [0, 30], "icon/btn_blue", children=[node("Btn2Text", [260, 90], [0, 0], [text(34)])]),
            node("Lock2", [90, 90], [81, 6], [img("icon/lock")]),
            node("DescText", [760, 60], [0, -450], [dict(text(26), wrap=True)]),
            button("CloseBtn", [90, 90], [380, 470], "icon/btn_close"),
        ]),
    ]}


def reward_panel():
    return {"name": "BalloonRewardPanel", "components": [{"type": "BalloonRewardPanel"}], "children": [
        node("black", SCREEN, [0, 0], [dict(colour(0, 0, 0, 0.8), raycastTarget=True)]),
        node("bg", [860, 900], [0, 0], [img("icon/panel_bg")], [
            node("gunag", [420, 420], [0, 150]),
            node("TitleText", [700, 80], [0, 411], [text(52)]),
            node("Desc1Text", [760, 60], [0, 260], [dict(text(30), wrap=True)]),
            node("Content", [600, 160], [0, 100], [{"type": "HorizontalLayoutGroup", "spacing": 20}], [reward_row([140, 160], 120)]),
            node("Desc2Text", [760, 60], [0, -120], [dict(text(26), wrap=True)]),
            button("CloseBtn", [300, 100], [0, -320], "icon/btn_green", children=[node("BtnText", [300, 100], [0, 0], [text(36)])]),
        ]),
    ]}


def card():
    progress = node("Progress", [110, 18], [0, -52], [{"type": "Image", "sprite": "icon/bar_fill", "imageType": "Filled",
                                                      "fillMethod": "Horizontal", "fillAmount": 0}])
    return {"name": "BalloonTaskItem", "rect": {"size": [130, 130], "pos": [510, -140]},
            "components": [img("icon/balloon", True), {"type": "Button"}, {"type": "BalloonTaskItem"}],
            "children": [
                node("Icon", [90, 90], [0, 10], [img("icon/darts_icon")]),
                node("TimeText", [200, 30], [0, 88], [text(22)]),
                node("ProgressBg", [116, 24], [0, -52], [img("icon/bar_bg")]),
                progress,
                node("ProgressText", [130, 26], [0, -52], [text(22)]),
                node("Tip", [44, 44], [50, 50], [img("icon/red_dot")], [node("CountText", [44, 44], [0, 0], [text(24)])]),
            ]}


def configs():
    def item(t, count):
        return {"Type": t, "ItemId": 0, "Count": count}
    ENERGY, DIAMOND, GOLD, DARTS = 0, 1, 3, 22
    levels = [
        (4, [item(DARTS, 2)], [item(GOLD, 100)]),
        (5, [item(DARTS, 2), item(ENERGY, 10)], [item(GOLD, 150), item(DIAMOND, 5)]),
        (6, [item(DARTS, 3), item(GOLD, 60)], [item(ENERGY, 20), item(DIAMOND, 10)]),
        (7, [item(DARTS, 3), item(ENERGY, 15), item(GOLD, 80)], [item(GOLD, 300), item(DIAMOND, 15)]),
        (9, [item(DARTS, 4), item(DIAMOND, 10), item(ENERGY, 20)], [item(GOLD, 500), item(DIAMOND, 30)]),
    ]
    return {"List": [{"Level": i + 1, "Count": c, "Items": items, "Last": last} for i, (c, items, last) in enumerate(levels)],
            "Reward": [item(DIAMOND, 50), item(ENERGY, 100), item(GOLD, 800)]}


TEXTS = {
    777: "Balloon Darts",
    778: "Level cleared!",
    779: "The prize of this level is yours.",
    780: "Every 50 energy you spend earns a dart.",
    781: "Pop the prize balloon to clear the level!",
    782: "A balloon hides a reward, nothing, or the level prize. The prize ends the level at once.",
    837: "Nothing in this one!",
    31250: "Throw darts at the balloons to find their rewards!",
    31251: "Out of darts? Get more here.",
    # The start notice's own line: the shared start row speaks of orders paying coins, while the
    # darts come from energy spent.
    31252: "Spend energy to earn darts, then pop balloons for rewards!",
}

# The tutorial: the notice's button, the wall, the first balloon and the store button. The talks
# start above the wall and above the store button; the wall moves each to the nearest height
# that covers none of its balloons.
GUIDES = {
    124: {"IsBlack": True, "IsFinger": True, "IsUp": True},
    125: {"IsTalk": True, "TalkPosition": [0, 380, 0], "LanguageId": 31250, "IsBlack": True, "IsButton": True},
    126: {"IsBlack": True, "IsFinger": True, "IsUp": True, "Size": [150, 180]},
    127: {"IsTalk": True, "TalkPosition": [0, -600, 0], "LanguageId": 31251, "IsBlack": True, "IsButton": True},
}


def main():
    write("assets/panel/BalloonPanel.json", panel())
    write("assets/panel/BalloonStartPanel.json", start_panel())
    write("assets/panel/BalloonStorePanel.json", store_panel())
    write("assets/panel/BalloonRewardPanel.json", reward_panel())
    write("assets/prefab/BalloonItem.json", balloon())
    write("assets/prefab/BalloonEffect.json", effect())
    write("assets/prefab/BalloonTaskItem.json", card())
    write("assets/configs/BalloonConfigs.json", configs())
    language_rows(TEXTS)
    guide_rows(GUIDES)


if __name__ == "__main__":
    main()
