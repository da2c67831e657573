#pragma once

#include "engine/Math.h"

namespace game {

class GameDataMgr;

// A main-board producer's item reached a pass event's chest: the event's strip card counts it
// and the item's icon flies from `position` to the card.
void PassChestFed(int activity, int item, engine::Vec3 position, const GameDataMgr& tables);

// The event's strip card counts again, when the main board shows.
void PassCardRefresh(int activity);

}  // namespace game
