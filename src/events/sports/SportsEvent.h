#pragma once

#include <string>
#include <vector>

#include "core/data/SportsItemData.h"

namespace game {

struct PKTaskItemInfoExcelItem;
struct SportsData;

// The contest's ties to the running game: its record, the PK table, whether its button shows,
// the draws made with the game's random numbers, the event's time left and the panels' names.
class SportsEvent {
public:
    static constexpr const char* kPanel = "SportsPanel";
    static constexpr const char* kPreviewPanel = "SportsPreviewPanel";
    static constexpr const char* kBalancePanel = "SportsBalancePanel";
    static constexpr const char* kCard = "SportsTaskItem";
    static constexpr int kPanelGuideStep = 97;
    static constexpr int kCardGuideStep = 99;

    static SportsData& Data();
    static bool IsShown();
    static int Now();
    // Seconds of the event left for this player.
    static int Remaining();
    static const PKTaskItemInfoExcelItem* Row(int id);
    // The current PK order's row, or null outside a run.
    static const PKTaskItemInfoExcelItem* Current();

    static std::vector<int> GetSportsTaskId();
    static std::vector<SportsItemData> DrawContestants();
    static int DrawPeople(int level);
    static std::string HeadSprite(int head);

    // Queues the preview (after a missed deadline and the like).
    static void QueuePreview();
    // The card again, while the board shows; `withBackpack` after a completed PK order.
    static void RefreshTaskItem(bool withBackpack = false);
};

}  // namespace game
