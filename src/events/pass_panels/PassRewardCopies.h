#pragma once

#include <span>
#include <string>
#include <vector>

#include "events/pass_boards/engine/PassRecord.h"
#include "events/pass_panels/PassRewardList.h"

namespace game {

struct PlayerData;
struct TreasuremapItemConfigs;

// How the end panels of the pass events differ: records, pass rows, prices and codes, and
// which leftover pieces the last step pays.
struct RewardCopy {
    const char* name;  // the panel class, its asset and its pop-up entry
    int activity;
    PassRecord (*record)(PlayerData&);
    bool* (*isEnd)(PlayerData&);
    const std::vector<TreasuremapItemConfigs>* (*rows)();  // null: no pass rewards, no offers
    int (*vipPrice)();
    int (*superPrice)();
    const char* purchasePrefix;
    const char* analyticsPrefix;
    int superOffset;
    PieceRule chestRule;
    PieceRule boardRule;

    bool HasOffers() const { return rows != nullptr; }
    const std::vector<TreasuremapItemConfigs>& Rows() const;
};

class PassRewardCopies {
public:
    static std::span<const RewardCopy> All();
    // The copy of that panel name; null (with a line) when none is.
    static const RewardCopy* Find(const std::string& name);
};

}  // namespace game
