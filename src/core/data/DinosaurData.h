#pragma once

#include <string>
#include <vector>
#include "core/Activity.h"
#include "core/data/PieceData.h"

namespace game {

// The Dinosaur event board.
struct DinosaurData {
    int Round = 0;  // current round, 0 to 3
    int Count = 2;  // kept in the save; nothing reads it
    int New = 0;
    int Old = 0;
    int Level = 0;  // highest chain level reached minus one
    bool IsPopComplete = true;
    bool IsVip = false;
    bool IsSuperVip = false;
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    bool IsPopWelfare = true;
    int WelfareTime = -1;
    int WelfareCount = 0;
    std::string Code = kActivityCode<Activity::Dinosaur, 0>;
    std::vector<int> Get;  // claimed pass rewards: row i free, then offsets per paid track
    std::vector<int> Chest{245, 245, 245, 245, 245};  // waiting items; the last comes out first
    std::vector<PieceData> List;

    template <class V>
    void Fields(V& v) {
        v("Round", Round);
        v("Count", Count);
        v("New", New);
        v("Old", Old);
        v("Level", Level);
        v("IsPopComplete", IsPopComplete);
        v("IsVip", IsVip);
        v("IsSuperVip", IsSuperVip);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("IsPopWelfare", IsPopWelfare);
        v("WelfareTime", WelfareTime);
        v("WelfareCount", WelfareCount);
        v("Code", Code);
        v("Get", Get);
        v("Chest", Chest);
        v("List", List);
    }
};

}  // namespace game
