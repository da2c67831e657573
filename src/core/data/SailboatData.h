#pragma once

#include <string>
#include <vector>
#include "core/data/SailboatItemInfo.h"

namespace game {

// The Sailboat race.
struct SailboatData {
    int Count = 0;  // points of the current race
    int Last = 0;  // points at which the lane was last drawn
    int Ranking = 0;  // place, 0 = first
    int Level = 1;  // current race, from 1
    int DifferentCode = 4;  // row of the finish-time table
    int Time = 0;  // start of the race
    int CompleteTime = 0;  // when the target was first reached
    int RefreshTime = 0;  // last rival rescoring
    std::vector<int> RankList;  // place of every finished race
    bool IsGuide = true;
    bool IsSecondGuide = true;
    bool IsStart = true;
    bool IsEnd = true;
    std::string Code;
    std::vector<SailboatItemInfo> Data;  // the four rivals

    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("Last", Last);
        v("Ranking", Ranking);
        v("Level", Level);
        v("DifferentCode", DifferentCode);
        v("Time", Time);
        v("CompleteTime", CompleteTime);
        v("RefreshTime", RefreshTime);
        v("RankList", RankList);
        v("IsGuide", IsGuide);
        v("IsSecondGuide", IsSecondGuide);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("Code", Code);
        v("Data", Data);
    }
};

}  // namespace game
