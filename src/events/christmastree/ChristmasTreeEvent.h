#pragma once

#include "core/CommodityItem.h"
#include "events/christmastree/ChristmasTreeRules.h"

namespace game {

class CanvasMgr;
struct ChristmasTreeData;
struct ChristmasTreeInfo;

// The trees' ties to the running game: the record and the schedule, the coin drop and its count,
// the start check, the board card's refresh and the coins' clean-up.
class ChristmasTreeEvent {
public:
    static constexpr const char* kPanel = "ChristmasTreePanel";
    static constexpr int kHudGuideStep = 61;
    static constexpr int kPanelGuideStep = 62;

    static ChristmasTreeData& Data();
    static const ChristmasTreeConfigs& Configs();
    // The schedule's item, which the configured Network rewards stand for.
    static CommodityItem Network();
    static int End();
    static bool IsShown();

    // A tapped coin of `value`: counted at once; the card shows it when the flight lands.
    static void Collected(int value);
    static void RefreshTaskItem();

    // The pending check "CheckChristmasTree": once per record, the guide or the panel.
    static void CheckChristmasTree(CanvasMgr& mgr);
    // The coins on the board (or in the stored board when none shows) and in the backpack
    // become item 100; saved.
    static void ChristmasTreeDestory();
    // After the end, a record whose start check never ran has its coins cleaned up without the
    // pop-up (the top bar's end skips it); nothing is done while no coin is left.
    static void CleanUpUnstarted(int time);

private:
    static bool HasCoins();
};

}  // namespace game
