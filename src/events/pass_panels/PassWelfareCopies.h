#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/CommodityItem.h"
#include "engine/Math.h"

namespace game {

class BasePanel;
class GameDataMgr;
struct BaileyActivityItemConfigs;
struct PlayerData;

// The welfare ladder's state inside an event's player record. Farm keeps its own kind as a
// count (`Scythes`), the others as chest entries (`Chest`); the other is null.
struct WelfareRecord {
    int* WelfareCount = nullptr;
    int* WelfareTime = nullptr;
    bool* IsPopWelfare = nullptr;
    std::vector<int>* Chest = nullptr;
    int* Scythes = nullptr;
};

// How the four welfare ladders differ (Cake, Dinosaur, Jigsaw, Farm).
struct WelfareCopy {
    const char* name;   // the panel class, its asset and its pop-up entry
    int activity;
    int titleRow;
    const char* board;  // the event's board panel, whose fly-in shows the own-kind rewards
    WelfareRecord (*record)(PlayerData&);
    int (*price7)();  // step 1's price id
    int (*price8)();  // step 2's price id
    const std::vector<BaileyActivityItemConfigs>& (*steps)();
    CommodityType ownType;
    std::vector<int> ownChains;  // for pieces: the chains the event keeps; empty for other kinds
    // The board's own fly-in of `count` icons from `start` (in the reward layer's space).
    void (*fly)(BasePanel& board, engine::Vec3 start, int count, const std::string& sprite);
    float ownIconScale;  // 0 keeps the fitted size

    // The reward is of the event's own kind (it stays with the event rather than the main game).
    bool IsOwn(const CommodityItem& reward, const GameDataMgr* tables) const;
    std::string Tag(int priceId) const;
};

class PassWelfareCopies {
public:
    static constexpr int kSteps = 3;
    static constexpr int kRewardsPerStep = 3;

    static std::span<const WelfareCopy> All();
    // The copy of that panel name; null (with a line) when none is.
    static const WelfareCopy* Find(const std::string& name);
};

}  // namespace game
