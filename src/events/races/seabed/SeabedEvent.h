#pragma once

#include <optional>
#include <vector>

#include "core/CommodityItem.h"
#include "engine/Math.h"
#include "events/common/MilestoneClaim.h"
#include "events/races/seabed/SeabedRules.h"

namespace game {

struct SeabedData;

// The dive's ties to the running game: its record, its nodes, the schedule's own reward, the
// oxygen of handed-in orders and the one step that records, pays and saves a node.
class SeabedEvent {
public:
    static constexpr const char* kPanel = "SeabedPanel";
    static constexpr const char* kNotice = "SeabedNoticePanel";
    static constexpr const char* kCard = "SeabedTaskItem";
    static constexpr const char* kBadge = "SeaItem";

    static SeabedData& Data();
    static const SeabedConfigs& Configs();
    static const std::vector<SeabedNode>& Nodes();
    static const MilestoneClaim::Rows& Milestones();
    static CommodityItem Network();
    static bool Running();
    static bool After();  // the game clock is at or past the schedule's end
    // The oxygen of a handed-in order, counted while the stage is Ing.
    static void UpdateSeabedData(int count);
    // Whether the orders show the oxygen badge.
    static bool BadgeShown();

    // The next due node reached, paid (its flight leaving from `from`) and saved in one step;
    // a kill in flight keeps it. Clears IsEnd once the end walk has nothing left due.
    static std::optional<SeabedRules::Arrival> ArriveAndPay(engine::Vec3 from, bool ended);
    // The end once nothing is left due: IsEnd cleared and saved.
    static void SettleEnd();
    static void RefreshCard();
};

}  // namespace game
