#!/usr/bin/env python3
"""Writes the dig-down board's panel, its piece, its shovel and its digging effect (run from the
repository root; the files it writes are committed). The side panels the board opens (start,
info, offers, milestones, end) come from their own generator."""

from board_event_panels import TEXT_OUTLINE, node, img, text, button, write, edit_guide_rows, append_language

INK = [0.29, 0.2, 0.15, 1]


def label(name, size, pos, font=32, active=True):
    return node(name, size, pos, [dict(text(font), alignment="MiddleCenter", color=INK)], active=active)


def light(n):
    """Words on the dark counters and the green offer button."""
    n["components"][0].update(color=[1, 0.97, 0.9, 1], outlineColor=TEXT_OUTLINE, outlineWidth=2)
    return n


def hidden(name, children=None):
    """A part the board engine binds that this board does not show."""
    return node(name, [10, 10], [0, -2000], [img(None, True), {"type": "Button"}], children, active=False)


def board():
    # The track runs under the milestone icon and the chest at its ends, so the button shows
    # them inside its face.
    bar = node("ProgressBtn", [600, 110], [0, 610], [img("icon/bar_bg", True), {"type": "Button"}], [
        node("ProgressTop", [446, 34], [0, -10], [dict(img("icon/bar_fill"), pivot=None)]),
        light(label("ProgressText", [300, 40], [0, -10], 26)),
        node("Box", [90, 90], [250, 0], [img("icon/task_chest")]),
        # Where collected gems fly; the milestone number stands at its top right, off the gem and
        # its level badge.
        node("ProgressIcon", [80, 80], [-250, 0], [dict(img("icon/item_2231"), raycastTarget=False)]),
        light(label("PointText", [56, 40], [-208, 32], 28))])
    bar["children"][0]["rect"].update(anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], pos=[77, -10])
    bar["children"][0]["components"][0].pop("pivot")
    return node("ArchaeologyPanel", [1080, 1920], None, [{"type": "ArchaeologyPanel"}], [
        node("black", [1080, 1920], None, [{"type": "Image", "raycastTarget": True, "color": [0, 0, 0, 0.6]}]),
        node("bg", [1080, 1920], [0, 0], [img("icon/archaeology_board_bg")], [
            label("TitleText", [600, 80], [0, 860], 48),
            label("TimeText", [400, 44], [0, 790], 28),
            label("Desc1Text", [760, 60], [0, 730], 24),
            label("DepthText", [200, 50], [-380, 790], 30),
            bar,
            node("Frame", [640, 840], [0, -100], [dict(img("icon/archaeology_board"), raycastTarget=False)]),
            node("PieceParent", [600, 800], [0, -100]),
            # Over the pieces, so it must let their taps through.
            node("Choose", [110, 110], None, [dict(img("icon/piece_choose"), raycastTarget=False)], active=False),
            node("CountBtn", [180, 90], [-360, -640], [img("icon/bar_bg")], [
                node("Icon", [100, 100], [-50, 0], [img("icon/shovel_icon")]),
                light(label("CountText", [90, 50], [40, 0], 32))]),
            node("PickBtn", [160, 110], [360, -640], [img("icon/btn_green", True), {"type": "Button"}], [
                node("PickIcon", [80, 80], [0, 10], [img("icon/shovel_icon")]),
                node("WelfareIcon", [80, 80], [0, 10], [img("icon/task_chest")], active=False),
                light(label("PickTimeText", [200, 34], [0, -45], 22))]),
            node("Chest", [140, 140], [0, -640], [img("icon/task_chest", True), {"type": "Button"}], [
                node("ChestIcon", [90, 90], None, [img()]),
                label("ChestCountText", [60, 40], [45, -50], 28)], active=False),
            button("InfoBtn", [80, 80], [-460, 860], "icon/btn_help"),
            hidden("PassBtn", [node("PassProgressIcon", [10, 10], None, [img()]),
                               node("PassProgressText", [10, 10], None, [text(10)]),
                               node("PassRed", [10, 10], None, [img()], [node("PassProgressCount", [10, 10], None, [text(10)])])]),
            hidden("CollectBtn", [node("CollectBtnText", [10, 10], None, [text(10)])]),
            node("HammeraParent", [600, 800], [0, 0]),
            node("EffectParent", [1080, 1920], [0, 0]),
            node("PrefabParent", [1080, 1920], [0, 0]),
            node("PopParent", [1080, 1920], [0, 0]),
            label("PopText", [400, 80], None, 36, active=False),
            button("CloseBtn", [90, 90], [460, 860], "icon/btn_close")])])


def piece():
    def pic(name, size, sprite=None, pos=None, active=True):
        return node(name, size, pos, [dict(img(sprite), raycastTarget=False)], active=active)
    bar = node("Progress", [100, 14], [0, -44], [dict(img("icon/cake_bar_bg"), raycastTarget=False)], [
        node("ProgressIcon", [100, 14], None, [dict(img("icon/cake_bar_fill"), raycastTarget=False, imageType="Filled",
                                                    fillMethod="Horizontal", fillAmount=0)]),
        node("Content", [100, 14]),
        pic("Item", [3, 14], "icon/bar_mark", active=False)], active=False)
    return node("ArchaeologyPiece", [100, 100], None, [{"type": "ArchaeologyPiece"}], [
        node("Raycast", [100, 100], None, [{"type": "Image", "raycastTarget": True, "color": [1, 1, 1, 0]}]),
        pic("Icon", [100, 100]),
        pic("Light", [110, 110], "icon/effect_shine", active=False),
        pic("DisableIcon", [100, 100], "icon/piece_cloud", active=False),
        pic("BoxedIcon", [100, 100], "icon/piece_box_1", active=False),
        pic("Crown", [36, 36], "icon/piece_crown", [34, 34], active=False),
        bar,
        node("PrefabParent", [100, 100])])


def shovel():
    clip = {"type": "ClipPlayer", "clips": [{"name": "TreasureHammera", "length": 0.5, "events": [
        {"time": 0.3, "function": "Blow"}, {"time": 0.45, "function": "End"}]}]}
    # It lands over the next brick, which must still take its tap.
    return node("ArchaeologyShovel", [120, 120], [0, 0],
                [dict(img("icon/shovel_icon"), raycastTarget=False), clip, {"type": "TreasureHammera"}])


# The board's tutorial: its opening, the first brick, the first two digs, the first toolbox and
# the first gem on the track. The board fills in the places it points at.
GUIDES = {
    192: (9171, "Welcome to the dig site! Dig down through the bricks to find goods and gems.", False),
    193: (9172, "This is a brick. Every brick hides goods.", True),
    194: (9173, "Tap a brick, then tap it again: a shovel knocks off one layer.", True),
    195: (9174, "Each layer gives goods. Shovels come from orders on the main board.", False),
    196: (9175, "A toolbox: tap it to take out its goods.", True),
    197: (9176, "Gems fill the track. Every milestone pays a reward!", True),
}


def guide_row(step, row):
    language, _, finger = GUIDES[step]
    row.update(IsTalk=True, LanguageId=language, IsBlack=True, IsFinger=finger, TalkPosition=[0, -300, 0])


def main():
    append_language({language: words for language, words, _ in GUIDES.values()})
    edit_guide_rows(sorted(GUIDES), guide_row)
    write("assets/panel/ArchaeologyPanel.json", board())
    write("assets/prefab/ArchaeologyPiece.json", piece())
    write("assets/prefab/ArchaeologyShovel.json", shovel())
    write("assets/prefab/SoilEffect.json",
          node("SoilEffect", [120, 120], [0, 0], [{"type": "Image", "raycastTarget": False, "sprite": "icon/effect_soil"}]))


if __name__ == "__main__":
    main()
