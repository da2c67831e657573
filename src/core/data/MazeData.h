#pragma once

#include <string>
#include <vector>
#include "core/data/PieceData.h"

namespace game {

// The Maze event board.
struct MazeData {
    int Old = 0;
    int New = 0;
    int Level = 0;  // current level; the level count once all are done
    int Count = 0;  // kept in the save; nothing reads it
    int PickTime = -1;  // kept in the save; nothing reads it
    bool IsVip = false;
    bool IsSuperVip = false;
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    std::string Code;
    std::vector<int> Chest{1713, 1713};  // waiting items; the last comes out first
    std::vector<int> Get;  // claimed pass rewards: row i free, then offsets per paid track
    std::vector<PieceData> List;

    template <class V>
    void Fields(V& v) {
        v("Old", Old);
        v("New", New);
        v("Level", Level);
        v("Count", Count);
        v("PickTime", PickTime);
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
