#pragma once

#include <string>
#include <vector>
#include "core/data/BalloonItemData.h"

namespace game {

// The Balloon darts event.
struct BalloonData {
    int Level = 0;
    int Count = 0;  // energy toward the next dart
    int DartsCount = 2;
    std::vector<BalloonItemData> List;  // layout of the current level; empty until drawn
    bool IsBuy = true;  // the dart pack can be bought
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    std::string Code;

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("Count", Count);
        v("DartsCount", DartsCount);
        v("List", List);
        v("IsBuy", IsBuy);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("Code", Code);
    }
};

}  // namespace game
