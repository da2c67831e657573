#pragma once

#include <map>
#include <vector>

#include "core/CommodityItem.h"
#include "engine/Math.h"
#include "events/magic/MagicRules.h"

namespace engine {
class Image;
class Node;
}

namespace game {

class CanvasMgr;
struct MagicData;
struct MergeItemInfoExcelItem;

// The line board's ties to the running game: its record, the pieces the board counts, the
// hand-in, the board draw with the game's random numbers and the panels' names.
class MagicEvent {
public:
    static constexpr const char* kPanel = "MagicPanel";
    static constexpr const char* kRewardPanel = "MagicRewardPanel";
    static constexpr const char* kPackPanel = "MagicPackPanel";
    static constexpr const char* kStartPanel = "MagicStartPanel";
    static constexpr const char* kDemandPanel = "MagicDemandPanel";
    static constexpr const char* kCard = "MagicTaskItem";
    static constexpr int kStartGuideStep = 109;
    static constexpr int kPanelGuideStep = 116;
    static constexpr int kSecondGuideStep = 117;
    static constexpr int kRewardGuideStep = 118;
    // Step 109 is the Racing round's too: the board keeps the step (the player presses the
    // lifted control) and says its own words.
    static constexpr int kStartGuideRow = 10902;
    static constexpr int kCellGuideRow = 10903;

    static MagicData& Data();
    static bool IsShown();
    static bool IsOver();

    // Pieces ready to hand in by item id: the main board's Normal ones, or, before the board
    // panel exists, the saved board's Normal ones.
    static std::map<int, int> PieceCounts();
    // Takes one Normal piece of `itemId` off the board (or the saved board); false when none.
    static bool TakePiece(int itemId);
    // Hands cell `cell` in: a piece goes, the cell is recorded and `rewards` are paid, saved once;
    // nothing changes when no piece could be taken. True when it was handed in.
    static bool HandIn(int cell, const std::vector<CommodityItem>& rewards);

    // The board draw of the record, saved when it changed.
    static void RefreshData(bool isRefresh);

    static const MergeItemInfoExcelItem* Item(int id);
    static int TaskCoin(int itemId);
    static void SetItemIcon(engine::Image* icon, int itemId, float box);

    // Step 109 with `lifted` raised, the finger at `finger` and the text of row `textRow`.
    static void ShowLiftedStep(CanvasMgr& mgr, engine::Node& lifted, engine::Vec3 finger, int textRow,
                               const engine::Vec3* talk = nullptr);

    // The strip card's progress and tip again, while the board shows.
    static void RefreshTaskItem();
};

}  // namespace game
