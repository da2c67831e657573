#pragma once

#include <string>
#include <vector>
#include "core/data/PieceData.h"

namespace game {

// The Fishing event board.
struct FishingData {
    int Old = 0;  // pass points the pass panel has shown
    int New = 0;  // pass points
    int Level = 0;  // last star milestone reached
    int StarCount = 0;
    bool IsVip = false;
    bool IsSuperVip = false;
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    std::string Code;
    std::vector<int> ProgressGet;  // star milestones paid
    std::vector<int> Get;  // claimed pass rewards: row i free, then offsets per paid track
    std::vector<int> GetFish;  // one entry per recorded catch
    std::vector<int> Chest{176, 176, 176, 177, 178};  // waiting items; the last comes out first
    std::vector<PieceData> List;

    template <class V>
    void Fields(V& v) {
        v("Old", Old);
        v("New", New);
        v("Level", Level);
        v("StarCount", StarCount);
        v("IsVip", IsVip);
        v("IsSuperVip", IsSuperVip);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("Code", Code);
        v("ProgressGet", ProgressGet);
        v("Get", Get);
        v("GetFish", GetFish);
        v("Chest", Chest);
        v("List", List);
    }
};

}  // namespace game
