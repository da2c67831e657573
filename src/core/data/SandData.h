/*
 * Keeps the state of one race and passes it, field by field and under a string key, to a visitor
 * given to Fields. The rivals reuse SailboatItemInfo, so the visitor must also handle a vector of
 * structs.
 */
#pragma once

#include <string>
#include <vector>
#include "core/data/SailboatItemInfo.h"

namespace game {

// The Sand race.
struct SandData {
    int Count = 0;
    int Last = 0;
    int Ranking = 0;
    int Level = 1;
    int Time = 0;
    int Difficulty = 4;  // row of the finish-time table
    int CompleteTime = 0;
    int RefreshTime = 0;
    bool IsPopNotice = true;
    bool IsGuide = true;
    bool IsStart = true;
    bool IsEnd = true;
    std::vector<int> RankList;
    std::vector<SailboatItemInfo> Data;  // the four rivals
    std::string Code;

    // Members go in by reference, so a visitor may read or overwrite them; one missing from this
    // list is never visited.
    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("Last", Last);
        v("Ranking", Ranking);
        v("Level", Level);
        v("Time", Time);
        v("Difficulty", Difficulty);
        v("CompleteTime", CompleteTime);
        v("RefreshTime", RefreshTime);
        v("IsPopNotice", IsPopNotice);
        v("IsGuide", IsGuide);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("RankList", RankList);
        v("Data", Data);
        v("Code", Code);
    }
};

}  // namespace game
