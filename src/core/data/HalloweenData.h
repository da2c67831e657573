#pragma once

#include <string>
#include <vector>

namespace game {

// A collection event (Halloween, or ThanksGiving with the same record).
struct HalloweenData {
    int Count = 0;  // event currency
    int Level = 0;  // current item level
    bool IsPopRank = true;
    int RankTime = -1;
    int Ranking = 0;
    int Integral = 0;  // ranking points
    bool IsPopPass = true;
    int PickTime = -1;
    int PickCount = 0;
    int PickIndex = 0;
    std::vector<int> GetPick;
    bool IsPopProgress = true;
    int ProgressTime = -1;
    int ProgressCount = 0;
    int ProgressDay = -1;
    std::vector<int> ProgressList;
    bool IsPopLimited = true;
    int LimitedTime = -1;
    int LimitedDay = -1;
    int LimitedIndex = 400001;  // first limited-order id; carried to a fresh record
    bool IsPopDouble = true;
    int DoubleUpdateTime = -1;
    int DoubleDay = -1;
    bool IsDouble = false;
    int ExtendTime = 0;  // seconds the bought extension adds to the end
    bool IsGuide = true;
    bool IsNotice = true;
    bool IsExtend = true;
    bool IsStart = true;
    bool IsEnd = true;
    bool IsRefreshStart = true;
    std::string Code;
    std::vector<int> GetReward;  // item levels whose reward was paid
    std::vector<int> Reward;  // milestone items already paid
    std::vector<int> GetList;  // decorations bought

    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("Level", Level);
        v("IsPopRank", IsPopRank);
        v("RankTime", RankTime);
        v("Ranking", Ranking);
        v("Integral", Integral);
        v("IsPopPass", IsPopPass);
        v("PickTime", PickTime);
        v("PickCount", PickCount);
        v("PickIndex", PickIndex);
        v("GetPick", GetPick);
        v("IsPopProgress", IsPopProgress);
        v("ProgressTime", ProgressTime);
        v("ProgressCount", ProgressCount);
        v("ProgressDay", ProgressDay);
        v("ProgressList", ProgressList);
        v("IsPopLimited", IsPopLimited);
        v("LimitedTime", LimitedTime);
        v("LimitedDay", LimitedDay);
        v("LimitedIndex", LimitedIndex);
        v("IsPopDouble", IsPopDouble);
        v("DoubleUpdateTime", DoubleUpdateTime);
        v("DoubleDay", DoubleDay);
        v("IsDouble", IsDouble);
        v("ExtendTime", ExtendTime);
        v("IsGuide", IsGuide);
        v("IsNotice", IsNotice);
        v("IsExtend", IsExtend);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsRefreshStart", IsRefreshStart);
        v("Code", Code);
        v("GetReward", GetReward);
        v("Reward", Reward);
        v("GetList", GetList);
    }
};

}  // namespace game
