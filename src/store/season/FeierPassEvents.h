#pragma once

#include "core/Activity.h"

namespace game {

class CanvasMgr;
struct FeierPassData;
struct FeierPassInfo;

// Where the pass meets the rest of the game: the start pop-up among the panel manager's pending
// checks, the drops after merges, the points of a collected pass item and the end's clean-up.
class FeierPassEvents {
public:
    static constexpr const char* kStartCode = kActivityCode<Activity::FeierPass>;
    static constexpr int kStartGuide = 17;
    static constexpr float kGuideDelay = 0.2f;

    // The player's pass and the running pass's schedule (the defaults before the server's list).
    static FeierPassData& Pass();
    static const FeierPassInfo& Schedule();

    static void CheckFeierPass(CanvasMgr& mgr);
    // A merge may drop a pass item: the pass runs for this player and is not complete.
    static bool DropAllowed();
    // The points count at once, with the item's removal from the board; the flight only shows them.
    static void CollectPoints(int count);
    static void PointsLanded();
    // Every pass item becomes a plain item, on the board when it was built, else in the save.
    static void FeierPieceDestory();
};

}  // namespace game
