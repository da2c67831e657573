#pragma once

#include <string>
#include <vector>

#include "core/Activity.h"

namespace game {

// The Magic line board.
struct MagicData {
    int Level = 0;  // rounds finished; 3 when over
    int BuyIndex = 0;  // pack tiers bought
    bool IsEvent = true;  // the board is still covered
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    std::vector<int> Items;  // item id of each of the 25 cells
    std::vector<int> Complete;  // cells handed in, in order
    std::string Code = kActivityCode<Activity::Magic, 1>;

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("BuyIndex", BuyIndex);
        v("IsEvent", IsEvent);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("Items", Items);
        v("Complete", Complete);
        v("Code", Code);
    }
};

}  // namespace game
