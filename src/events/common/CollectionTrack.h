#pragma once

#include "core/HalloweenConfigs.h"
#include "core/data/HalloweenData.h"

namespace game {

// The decoration track of a collection event, by its exchange type (0 Halloween, 1
// ThanksGiving): what the event, its exchange and the park preview read alike.
class CollectionTrack {
public:
    // The shipped track, read once; empty (logged) for another type or without its asset.
    static const HalloweenConfigs& Of(int type);
    // The player's record of the event; null for another type.
    static HalloweenData* Record(int type);

    // Decorations over all levels: the event counts as fully collected at this many.
    static int Whole(const HalloweenConfigs& track);
    static bool Bought(const HalloweenData& data, int itemId);
    // Every decoration of the current level is bought and its reward not yet paid.
    static bool LevelDue(const HalloweenConfigs& track, const HalloweenData& data);
};

}  // namespace game
