#pragma once

namespace game {

class CanvasMgr;
class PinballPanel;
struct PinballConfigs;
struct PinballData;

// The table's hooks into the rest of the game: the record, the shipped track, whether the top
// bar's button shows, the board card's refresh and the ball a merge may drop.
class PinballEvent {
public:
    static constexpr const char* kPanel = "PinballPanel";
    static constexpr const char* kStartPanel = "PinballStartPanel";
    static constexpr const char* kBallSprite = "icon/pinball_icon";
    static constexpr const char* kStarSprite = "icon/pinball_star_";
    static constexpr int kStartGuideStep = 173;
    static constexpr int kTableGuideStep = 174;
    static constexpr int kKnobGuideStep = 175;
    static constexpr int kScoredGuideStep = 176;
    static constexpr int kBetGuideStep = 177;

    static PinballData& Data();
    static const PinballConfigs& Configs();
    static bool IsShown();

    // A merge's chance of one ball while the button shows (the merged item's `ItemRandom`); true
    // when it dropped, after the card shows it.
    static bool MergeBall(float chance);
    // The board's card, when the main board shows.
    static void RefreshTaskItem();

    // The panel when it is made; null otherwise (and when it is hidden, for the showing one).
    static PinballPanel* Panel(const CanvasMgr& mgr);
    static PinballPanel* ShowingPanel(const CanvasMgr& mgr);
};

}  // namespace game
