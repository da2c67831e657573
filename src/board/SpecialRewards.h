#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/CommodityItem.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

class CanvasMgr;

// The reward nodes of the special order panels and what each reward pays. A node has an
// "icon", a "text" and a "tip" (the info mark) and is itself a button, live only for pieces.
class SpecialRewards {
public:
    static constexpr float kIconFit = 128;

    // Fills nodes 0..n-1 with the rewards and hides the rest; a piece reward's click reports
    // its index.
    static void Fill(const std::vector<engine::Node*>& nodes, const std::vector<CommodityItem>& list,
                     const std::function<void(int index)>& onPiece);
    // Pays one reward from `from` (reward-layer space) with its flight: energy (above the cap),
    // diamonds, gold (with the race count when `withRace`) or a chest item. False for any other
    // kind, which the caller handles or ignores.
    static bool Pay(const CommodityItem& reward, engine::Vec3 from, bool withRace, const std::string& sprite);
    // The sprite of a node's "icon", for the chest flight.
    static std::string IconSprite(const engine::Node* node);
    // Where a node's "icon" lies in the reward layer.
    static engine::Vec3 IconPosition(const CanvasMgr* mgr, const engine::Node* node);
};

}  // namespace game
