#pragma once

#include <string>
#include <vector>

#include "core/Activity.h"

namespace game {

// The Baby track shared with a simulated partner.
struct BabyData {
    int Level = 0;  // current baby
    int Count = 10;  // tokens
    int PlayerHead = -1;  // partner's head; -1 when none
    std::string PlayerName;
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    std::vector<int> Counts;  // steps of each scheduled partner move
    std::vector<int> Times;  // due time of each partner move, ascending
    std::vector<int> GetTimes;  // moves already applied
    std::vector<int> Other;  // steps taken by the partner
    std::vector<int> Get;  // every step taken
    std::vector<int> Reward;  // sections paid
    std::string Code = kActivityCode<Activity::Jigsaw, 0>;  // another event's number: the default new records have always had

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("Count", Count);
        v("PlayerHead", PlayerHead);
        v("PlayerName", PlayerName);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("Counts", Counts);
        v("Times", Times);
        v("GetTimes", GetTimes);
        v("Other", Other);
        v("Get", Get);
        v("Reward", Reward);
        v("Code", Code);
    }
};

}  // namespace game
