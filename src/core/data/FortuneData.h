#pragma once

#include <string>
#include <vector>

#include "core/Activity.h"

namespace game {

// The Fortune grid shooter.
struct FortuneData {
    int Count = 3;  // shots
    int Level = 0;
    int WelfareCount = 0;
    int ProgressCount = 0;
    int DiamondCount = 0;  // shots bought today
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    int ChooseIndex = 12;  // marker cell; 12 is the centre
    std::vector<int> List;  // piece types of every cell but the marker's
    std::string Code = kActivityCode<Activity::Archaeology, 0>;  // another event's number: the default new records have always had

    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("Level", Level);
        v("WelfareCount", WelfareCount);
        v("ProgressCount", ProgressCount);
        v("DiamondCount", DiamondCount);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("ChooseIndex", ChooseIndex);
        v("List", List);
        v("Code", Code);
    }
};

}  // namespace game
