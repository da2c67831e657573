#pragma once

#include <string>
#include <vector>

#include "core/Activity.h"

namespace game {

// The Loong shooter event.
struct LoongData {
    int Level = 1;  // level played next, from 1
    int Life = 3;
    int Reward = 0;  // won levels already paid
    int LifeRecoveryTime = 0;
    bool IsBest = true;  // the pick panel's one-time offer is available
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    std::string Code = kActivityCode<Activity::Dinosaur, 0>;  // another event's number: the default new records have always had
    std::vector<int> Prop{0, 0, 0, 0};  // props owned: Insert, Reduce, Change, Full
    std::vector<int> Video{0, 0, 0, 0};  // videos watched per prop this level

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("Life", Life);
        v("Reward", Reward);
        v("LifeRecoveryTime", LifeRecoveryTime);
        v("IsBest", IsBest);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("Code", Code);
        v("Prop", Prop);
        v("Video", Video);
    }
};

}  // namespace game
