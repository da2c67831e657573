#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/CommodityItem.h"

namespace game {

struct ChallengeData;
struct ChallengeItemConfigs;

// The Challenge track in the running game: its record, the point feed with the red dot and the
// complete pop-up, the unlock, a tier's claim and the end payout.
class ChallengeEvent {
public:
    static constexpr const char* kPanel = "ChallengePanel";

    static ChallengeData& Data();
    // The record's level in the shipped configuration; null (logged) when there is none.
    static const ChallengeItemConfigs* Row();
    static int PriceId();
    static std::string Tag();
    static bool Ended();
    // Whether the top bar's Challenge button shows.
    static bool Shown();

    // Adds the points, sets the red dot and queues the complete pop-up once.
    static void UpdateChallengeData(int value);
    // The unlock's purchase went through: recorded and saved at once, panel or not.
    static void Bought();
    // A reached, unreceived tier of a paid track: recorded, paid and saved in one step; none
    // otherwise.
    static std::optional<CommodityItem> Receive(int tier);
    // The end: a paid track's reached, unreceived tiers are recorded as received and paid, the
    // end is cleared, and all is saved once. An unpaid track pays nothing.
    static std::vector<CommodityItem> PayEnd();
    // The end declined (the close button after the end): cleared and saved.
    static void Decline();
};

}  // namespace game
