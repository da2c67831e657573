#pragma once

#include <string>

namespace engine {
class Node;
}

namespace game {

// The strip's band from its left end: the buttons left of the orders (mission, special, chest,
// then the events' own: two to a column, top then bottom; an event's card in a column of its
// own), the order cards, the running special order's card, then the event widgets in one row in
// sibling order, each just past the one before. Any of them may show or hide and any number of events
// can run at once, so nothing has a fixed place; the band grows to take them in and scrolls.
class StripRow {
public:
    static constexpr float kGap = 10;

    // Lays out `band`'s shown parts, leaving `reserved` units past the orders' end (where the
    // board's piggy bank and challenge widgets follow them) and, while there is no order card,
    // room for the board's empty-orders plate `empty_width` wide; cheap enough for every frame.
    static void LayOut(engine::Node& band, float least_width, float reserved, float empty_width = 0);
    // An event's button on the band, by its node's name, paired after the strip's own and those
    // added before it; from its module at install, a second time changing nothing.
    static void AddButton(std::string name);
    // An event's card on the band that stands between those buttons and the orders.
    static void AddCard(std::string name);
};

}  // namespace game
