#pragma once

#include "events/common/EventCountCard.h"

namespace game {

// The colour-code game's card on the board's strip: the points held and the countdown; a tap
// opens the game.
class DrawTaskItem : public EventCountCard {
public:
    static constexpr const char* kPrefab = "prefab/DrawTaskItem";

    static DrawTaskItem* Find();

    // Also tells the board where the order cards' points fly.
    void Awake() override;

protected:
    const EventCountRow& Row() const override;
};

}  // namespace game
