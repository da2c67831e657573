#pragma once

#include "events/common/EventCountCard.h"

namespace game {

// The Baby card on the board's strip: the tokens in hand and the top bar's countdown; the
// producers' tokens fly to its icon.
class BabyTaskItem : public EventCountCard {
public:
    static constexpr const char* kPrefab = "prefab/BabyTaskItem";

    // The card on the board in the scene, or null.
    static BabyTaskItem* Find();

protected:
    const EventCountRow& Row() const override;
};

}  // namespace game
