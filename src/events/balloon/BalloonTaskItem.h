#pragma once

#include "events/common/EventCountCard.h"

namespace game {

// The darts game's card on the board's strip: the energy toward the next dart, the darts held
// and the top bar's countdown.
class BalloonTaskItem : public EventCountCard {
public:
    static constexpr const char* kPrefab = "prefab/BalloonTaskItem";

    // The card on the board in the scene, or null.
    static BalloonTaskItem* Find();

protected:
    const EventCountRow& Row() const override;
};

}  // namespace game
