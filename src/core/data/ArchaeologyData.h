#pragma once

#include <string>
#include <vector>
#include "core/Activity.h"
#include "core/data/PieceData.h"

namespace game {

// The Archaeology dig-down event.
struct ArchaeologyData {
    int Count = 3;  // shovels
    int Time = 0;  // when the offer panels switch next
    int WelfareCount = 0;
    int PickType = 0;  // offer the shovel button opens: 1 welfare, 2 pack
    int ProgressCount = 0;
    int DepthCount = 8;  // configuration row in the bottom board row
    std::vector<PieceData> List;
    std::vector<PieceData> Chest;  // a stack; the last comes out first
    bool IsPopReward = true;  // the last track reward is still unpaid
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    std::string Code = kActivityCode<Activity::Alice, 0>;  // another event's number: the default new records have always had

    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("Time", Time);
        v("WelfareCount", WelfareCount);
        v("PickType", PickType);
        v("ProgressCount", ProgressCount);
        v("DepthCount", DepthCount);
        v("List", List);
        v("Chest", Chest);
        v("IsPopReward", IsPopReward);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("Code", Code);
    }
};

}  // namespace game
