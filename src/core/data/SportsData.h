#pragma once

#include <string>
#include <vector>
#include "core/Activity.h"
#include "core/data/SportsItemData.h"
#include "core/data/SportsStatus.h"

namespace game {

// The Sports contest.
struct SportsData {
    int Level = 0;  // PK orders completed in this run
    int Time = 0;  // deadline of the current PK order
    int StartTime = 0;  // when the event first showed
    int People = 100;  // players still in the contest
    std::vector<int> TaskId;  // the run's six PK orders
    SportsStatus Status = SportsStatus::Start;
    std::vector<SportsItemData> Items;  // the 12 markers; entry 0 is the player
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    std::string Code = kActivityCode<Activity::Sports, 1>;

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("Time", Time);
        v("StartTime", StartTime);
        v("People", People);
        v("TaskId", TaskId);
        v("Status", Status);
        v("Items", Items);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("Code", Code);
    }
};

}  // namespace game
