#pragma once

namespace game {

class CanvasMgr;
class MonopolyPanel;

// The dice board's hooks into the rest of the game: dice from orders, the pending check that
// opens the board once per edition, and the role hidden while something covers the board.
class MonopolyEvent {
public:
    static constexpr const char* kPanel = "MonopolyPanel";
    static constexpr const char* kBadge = "MonopolyItem";
    static constexpr int kHudGuideStep = 63;

    // Whether the event runs (the top bar's stage is Ing).
    static bool IsRunning();
    // Dice earned by a completed order; false when the event is not running. Nothing is saved
    // here: the order's own save carries them. The board's strip shows the new count.
    static bool UpdateMonopolyData(int count);
    static void CheckMonopoly(CanvasMgr& mgr);
    static void CheckMonopolyPanelStatus(const CanvasMgr& mgr);
    // The board when it is made and showing; null otherwise.
    static MonopolyPanel* ShowingPanel(const CanvasMgr& mgr);

private:
    static void ShowHudGuide(CanvasMgr& mgr);
    static bool CoversBoard(const CanvasMgr& mgr);
};

}  // namespace game
