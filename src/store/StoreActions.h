#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

class BasePanel;

// The store's steps that other parts call: the day's reset, a new piece set, the limited pack's
// rotation and start-up check, and what every purchase feeds the events.
class StoreActions {
public:
    static void UpdateStoreData();
    static void StorePieceListDataInit();
    // After a special order: a new set, shown at once when the shop exists. The caller saves.
    static void RefreshStorePieceListData(const std::vector<int>& list);
    static void RefreshLimitPickData(int time);
    static void CheckLimitedPick();
    // The first-visit shop guide, once: off the board, the novice icon's flight, then the
    // guide step on the HUD's shop button.
    static void ShopGuideInit();
    // Diamonds spent in the shop count for the collection events.
    static void FeedSpentDiamonds(int value, engine::Vec3 position);
    // A bought item's picture flies from `from` to the board's chest.
    static void FlyToChest(const BasePanel& panel, const engine::Node* from, const std::string& sprite);
};

}  // namespace game
