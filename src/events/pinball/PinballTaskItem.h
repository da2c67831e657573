#pragma once

#include "events/common/EventCountCard.h"

namespace game {

// The table's card on the board's strip: the balls in hand and the top bar's countdown.
class PinballTaskItem : public EventCountCard {
public:
    static constexpr const char* kPrefab = "prefab/PinballTaskItem";

    // The card on the board in the scene, or null.
    static PinballTaskItem* Find();

protected:
    const EventCountRow& Row() const override;
};

}  // namespace game
