#pragma once

#include <functional>

namespace game {

// What a handed-in order (and a PK order) pays the four dig events: tools to each one that runs
// for the player (Treasure until five level rewards are claimed, Garden and Search through
// their fourteenth level, the dig-down while its button shows). Also answers the order cards'
// badges "TreasureItem", "GardenItem", "SearchItem" and "Hammer". The hooks do not save: the
// order's own save comes first and the tools go with the next one.
class DigOrders {
public:
    // Fills the order feeds (each scene) and the badges (once per process).
    static void Install();
    // Whether an order pays `activity`'s tools now.
    static bool Pays(int activity);
    // Adds `count` tools when it pays and refreshes the event's card while the main board shows.
    static void Pay(int activity, int count);
    // The event's card refresh after a payment; each event's module sets its own.
    static void OnPaid(int activity, std::function<void()> refresh);
};

}  // namespace game
