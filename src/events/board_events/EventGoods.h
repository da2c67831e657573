#pragma once

#include "core/CommodityItem.h"

namespace engine {
class Node;
}

namespace game {

struct BoardEventRow;

// How the board events' packs and shop hand out what was paid for.
class EventGoods {
public:
    // Credits one good at once. Paid event energy lands even when the top bar would refuse it
    // (the event's stage ended while the purchase was answered): money spent is never lost.
    static void Credit(const CommodityItem& good);
    // The event board's chest icon and the icons flying into it from `from`, while it shows.
    static void FlyToChest(const BoardEventRow& spec, const engine::Node* from, int itemId, int count);
    // The event's stage is the running one on the top bar.
    static bool Running(const BoardEventRow& spec);
};

}  // namespace game
