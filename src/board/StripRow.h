#pragma once

namespace engine {
class Node;
}

namespace game {

// The strip's event widgets after the order cards stand in one row, in sibling order, each just
// past the one before, and the band grows to take them in: any number of events can run at once,
// so no widget has a place of its own there. The buttons left of the orders (mission, special,
// chest, Monopoly, the season pass) keep theirs.
class StripRow {
public:
    static constexpr float kGap = 10;

    // Lays out `band`'s shown widgets after its `Content`, `reserved` units past its end (where
    // the board's piggy bank and challenge widgets follow the orders); cheap enough for every frame.
    static void LayOut(engine::Node& band, float least_width, float reserved);
};

}  // namespace game
