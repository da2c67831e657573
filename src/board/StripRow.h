#pragma once

namespace engine {
class Node;
}

namespace game {

// The strip's band from its left end: the buttons left of the orders (mission, special, chest,
// the dice board's: two to a column, top then bottom; the season pass in a column of its own), the
// order cards, the running special order's card, then the event widgets in one row in sibling
// order, each just past the one before. Any of them may show or hide and any number of events
// can run at once, so nothing has a fixed place; the band grows to take them in and scrolls.
class StripRow {
public:
    static constexpr float kGap = 10;

    // Lays out `band`'s shown parts, leaving `reserved` units past the orders' end (where the
    // board's piggy bank and challenge widgets follow them) and, while there is no order card,
    // room for the board's empty-orders plate `empty_width` wide; cheap enough for every frame.
    static void LayOut(engine::Node& band, float least_width, float reserved, float empty_width = 0);
};

}  // namespace game
