#pragma once

#include <string>
#include <vector>

#include "core/Activity.h"

namespace game {

// The season album; replaced at each new season.
struct IllustratedSeasonData {
    int Old = 0;
    int New = 0;  // pass points
    int Count = 0;  // orders since the last card order
    int Time = 0;  // expiry of the card order
    int LotteryCount = 0;  // kept in the save; nothing reads it
    bool IsPop = true;
    bool IsVip = false;
    std::vector<int> Get;  // i free, i + 100 paid
    int ActivityTime = -1;  // seconds left in the season; 0 or below when none runs
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    std::string Code = kActivityCode<Activity::Illustrated, 0>;

    template <class V>
    void Fields(V& v) {
        v("Old", Old);
        v("New", New);
        v("Count", Count);
        v("Time", Time);
        v("LotteryCount", LotteryCount);
        v("IsPop", IsPop);
        v("IsVip", IsVip);
        v("Get", Get);
        v("ActivityTime", ActivityTime);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("Code", Code);
    }
};

}  // namespace game
