#pragma once

#include <string>
#include <vector>
#include "core/Activity.h"
#include "core/data/PieceData.h"

namespace game {

// The Farm event board.
struct FarmData {
    int New = 0;
    int Old = 0;
    int Count = 2;  // scythes
    int Unlock = 0;  // highest level of the farm chain reached
    bool IsPopWelfare = true;
    int WelfareTime = -1;
    int WelfareCount = 0;
    int GrassCount = 1;  // grass plots grown
    int CattleOutputCount = 0;  // outputs the cattle pen still holds
    bool IsVip = false;
    bool IsSuperVip = false;
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    std::vector<int> Get;  // claimed pass rewards: row i free, then offsets per paid track
    std::string Code = kActivityCode<Activity::Farm, 0>;
    std::vector<int> Chest;  // waiting items; the last comes out first
    std::vector<PieceData> List;

    template <class V>
    void Fields(V& v) {
        v("New", New);
        v("Old", Old);
        v("Count", Count);
        v("Unlock", Unlock);
        v("IsPopWelfare", IsPopWelfare);
        v("WelfareTime", WelfareTime);
        v("WelfareCount", WelfareCount);
        v("GrassCount", GrassCount);
        v("CattleOutputCount", CattleOutputCount);
        v("IsVip", IsVip);
        v("IsSuperVip", IsSuperVip);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("Get", Get);
        v("Code", Code);
        v("Chest", Chest);
        v("List", List);
    }
};

}  // namespace game
