#pragma once

#include <string>
#include <vector>

namespace game {

// The permanent card album, kept across seasons.
struct IllustratedData {
    int WishCount = 0;
    int Star = 0;
    int Video = 0;  // video offers taken today
    int Diamond = 0;  // diamond offers taken today
    int TaskId = 300000;  // last card order completed
    int LotteryCount = 0;  // card-pack draws made
    std::vector<int> LotteryList{0, 0, 0};  // camera kinds received
    std::vector<int> RaffleList{0, 0, 0};  // kept in the save; nothing reads it
    std::vector<std::string> GetList;  // owned card keys, one per copy
    std::vector<std::string> NewList;  // card keys not looked at yet
    std::vector<int> RewardList;  // themes whose reward was claimed

    template <class V>
    void Fields(V& v) {
        v("WishCount", WishCount);
        v("Star", Star);
        v("Video", Video);
        v("Diamond", Diamond);
        v("TaskId", TaskId);
        v("LotteryCount", LotteryCount);
        v("LotteryList", LotteryList);
        v("RaffleList", RaffleList);
        v("GetList", GetList);
        v("NewList", NewList);
        v("RewardList", RewardList);
    }
};

}  // namespace game
