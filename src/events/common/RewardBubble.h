#pragma once

#include <vector>

#include "core/CommodityItem.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

// The reward bubble of the ball events' boards and level lists: up to four goods in a row.
class RewardBubble {
public:
    // The bubble's layout for `list`.
    static void Fill(engine::Node& bubble, const std::vector<CommodityItem>& list);
    // The bubble grows in, stays 3 s and shrinks out; or shrinks out after `delay`.
    static void Pop(engine::Node* bubble);
    static void Hide(engine::Node* bubble, float delay);
    // One good in a slot with an "icon" image fitted to `fit` and a "text" count.
    static void ShowItem(engine::Node* slot, const CommodityItem& item, engine::Vec2 fit);
};

}  // namespace game
