#pragma once

#include <string>

#include "events/racing/RacingRules.h"

namespace engine {
class Image;
class Node;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class CanvasMgr;
struct MergeItemInfoExcelItem;
struct RacingData;

// The race's ties to the running game: its record, its rewards, whether its button shows, the
// making of a race, the hand-in's coins and the panels' names.
class RacingEvent {
public:
    static constexpr const char* kPanel = "RacingPanel";
    static constexpr const char* kRoundPanel = "RacingRoundPanel";
    static constexpr const char* kRankingPanel = "RacingRankingPanel";
    static constexpr const char* kRewardPanel = "RacingRewardPanel";
    static constexpr const char* kEndPanel = "RacingEndPanel";
    static constexpr const char* kCard = "RacingTaskItem";
    static constexpr int kRoundGuideStep = 109;
    static constexpr int kPanelGuideStep = 110;
    static constexpr int kCloseGuideStep = 114;

    static RacingData& Data();
    static const RacingRules::Rows& Rows();
    static bool IsShown();
    // While the Peak race's button shows, hand-in coins are Peak points.
    static bool PeakShows();
    static int Now();

    // A new race for the current level and difficulty, saved.
    static void UpdateRacingData();
    static const MergeItemInfoExcelItem* Item(int id);
    static int TaskCoin(int itemId);
    // The merge item's picture at its native size, or fitted into `box` when it is given.
    static void SetItemIcon(engine::Image* icon, int itemId, float box = 0);
    static std::string HeadSprite(int head);
    // The skeleton of `at`, loaded from "skeleton/<name>.json" on first use; null, logged, without one.
    static engine::SkeletonAnimation* Skeleton(engine::Node* at, const char* name);

    // The card again after the race changed, while the board shows.
    static void RefreshTaskItem();
};

}  // namespace game
