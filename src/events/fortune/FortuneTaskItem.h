#pragma once

#include "events/common/EventCountCard.h"

namespace game {

// The grid shooter's card on the board's strip: the shots held and the top bar's countdown;
// shots earned by orders fly to its icon.
class FortuneTaskItem : public EventCountCard {
public:
    static constexpr const char* kPrefab = "prefab/FortuneTaskItem";

    // The card on the board in the scene, or null.
    static FortuneTaskItem* Find();

    // Also tells the board where the order cards' shots fly.
    void Awake() override;

protected:
    const EventCountRow& Row() const override;
};

}  // namespace game
