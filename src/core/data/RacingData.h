#pragma once

#include <string>
#include <vector>

#include "core/Activity.h"

namespace game {

// The Racing race.
struct RacingData {
    int Level = 0;  // races finished
    int Index = 0;  // items handed in this race
    int Difficulty = 4;  // row of the rival time table
    int FinishTime = -1;  // when the race was clocked
    int Head = 0;  // rival's head picture
    std::string Name;  // rival's name
    bool IsPop = false;  // a race finished and the round intro is due
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    std::vector<int> Items;  // item asked for in each round
    std::vector<int> Times;  // rival's checkpoint times
    std::vector<int> Ranking;  // 1 won, 2 lost, per finished race
    std::string Code = kActivityCode<Activity::Racing, 1>;

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("Index", Index);
        v("Difficulty", Difficulty);
        v("FinishTime", FinishTime);
        v("Head", Head);
        v("Name", Name);
        v("IsPop", IsPop);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("Items", Items);
        v("Times", Times);
        v("Ranking", Ranking);
        v("Code", Code);
    }
};

}  // namespace game
