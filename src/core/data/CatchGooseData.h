#pragma once

#include <string>
#include <vector>

namespace game {

// The CatchGoose matching event.
struct CatchGooseData {
    int Life = 3;
    int LifeRecoveryTime = 0;
    int Level = 0;  // most stage goals reached in one round today
    int Count = 0;  // kept in the save; nothing reads it
    int DeleteCount = 0;
    int TipsCount = 0;
    int RefreshCount = 0;
    int PauseCount = 0;
    int TargetCount = 0;  // rounds won
    int RewardCount = 0;  // reward rows paid
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    bool Limit = true;  // the one-time pack is still on offer
    std::string Code;
    std::vector<int> Video{0, 0, 0, 0};  // videos watched per prop type

    template <class V>
    void Fields(V& v) {
        v("Life", Life);
        v("LifeRecoveryTime", LifeRecoveryTime);
        v("Level", Level);
        v("Count", Count);
        v("DeleteCount", DeleteCount);
        v("TipsCount", TipsCount);
        v("RefreshCount", RefreshCount);
        v("PauseCount", PauseCount);
        v("TargetCount", TargetCount);
        v("RewardCount", RewardCount);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("Limit", Limit);
        v("Code", Code);
        v("Video", Video);
    }
};

}  // namespace game
