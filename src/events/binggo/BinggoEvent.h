#pragma once

namespace game {

class BinggoPanel;
class CanvasMgr;
struct BinggoData;
struct BinggoConfigs;

// The card's hooks into the rest of the game: points from producers, balls from rewards and
// packs, the first card at the event's start and the board's card refresh. Balls and draws
// count only while the top bar's button shows.
class BinggoEvent {
public:
    static constexpr const char* kPanel = "BinggoPanel";
    static constexpr const char* kStartPanel = "BinggoStartPanel";
    static constexpr const char* kBallSprite = "icon/ball_icon";
    static constexpr int kStartGuideStep = 150;
    static constexpr int kCardGuideStep = 151;
    static constexpr int kCellGuideStep = 152;

    static BinggoData& Data();
    static const BinggoConfigs& Configs();
    // The top bar's button is up (its own flag).
    static bool IsShown();

    // Energy spent by a producer; the board's card shows the new points.
    static void UpdateBinggoData(int value);
    static void UpdateBinggoBall(int value, bool isBuy);
    // The first card (or the next one), drawn and saved at once.
    static void UpdateBinggoCheckboardData();
    // The board's card, when the main board shows.
    static void RefreshTaskItem();

    // The panel when it is made; null otherwise (and when it is hidden, for the showing one).
    static BinggoPanel* Panel(const CanvasMgr& mgr);
    static BinggoPanel* ShowingPanel(const CanvasMgr& mgr);
};

}  // namespace game
