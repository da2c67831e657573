#pragma once

#include <string>
#include <vector>
#include "core/Activity.h"
#include "core/data/PieceData.h"

namespace game {

// The Treasuremap event board.
struct TreasuremapData {
    int Old = 0;
    int New = 0;
    int Stage = 0;  // stage rewards claimed
    int Time = -1;  // start of the role-reward period, seconds after the event start
    int PackTime = 0;  // when the pack offer closes
    bool IsVip = false;
    bool IsSuperVip = false;
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    bool IsRefreshTime = true;  // Time is still to be set
    std::vector<int> Get;  // claimed pass rewards: row i free, then offsets per paid track
    std::vector<int> Chest;
    std::vector<PieceData> List;
    std::vector<int> LevelAnimation;  // map chain levels already celebrated
    std::string Code = kActivityCode<Activity::Treasuremap, 0>;

    template <class V>
    void Fields(V& v) {
        v("Old", Old);
        v("New", New);
        v("Stage", Stage);
        v("Time", Time);
        v("PackTime", PackTime);
        v("IsVip", IsVip);
        v("IsSuperVip", IsSuperVip);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("IsRefreshTime", IsRefreshTime);
        v("Get", Get);
        v("Chest", Chest);
        v("List", List);
        v("LevelAnimation", LevelAnimation);
        v("Code", Code);
    }
};

}  // namespace game
