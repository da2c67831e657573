#pragma once

#include <string>
#include <vector>
#include "core/data/PieceData.h"

namespace game {

// The Cake event board; the Jigsaw event uses the same record.
struct CakeData {
    int New = 0;
    int Old = 0;
    int Level = -1;  // highest level reached on the board minus one
    bool IsPopWelfare = true;
    int WelfareTime = -1;
    int WelfareCount = 0;
    bool IsPopComplete = true;
    bool IsVip = false;
    bool IsSuperVip = false;
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    std::string Code;
    std::vector<int> Chest{1721, 1721, 1721, 1721, 1721};  // waiting items; the last comes out first
    std::vector<int> Get;  // claimed pass rewards: row i free, then offsets per paid track
    std::vector<PieceData> List;

    template <class V>
    void Fields(V& v) {
        v("New", New);
        v("Old", Old);
        v("Level", Level);
        v("IsPopWelfare", IsPopWelfare);
        v("WelfareTime", WelfareTime);
        v("WelfareCount", WelfareCount);
        v("IsPopComplete", IsPopComplete);
        v("IsVip", IsVip);
        v("IsSuperVip", IsSuperVip);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("Code", Code);
        v("Chest", Chest);
        v("Get", Get);
        v("List", List);
    }
};

}  // namespace game
