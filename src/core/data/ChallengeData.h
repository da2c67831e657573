#pragma once

#include <string>
#include <vector>

namespace game {

// The Challenge goal track.
struct ChallengeData {
    int Level = 0;  // tier level
    int Count = 0;  // gold gained during the event
    bool IsPop = true;
    bool IsPay = false;  // the unlock was bought
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    std::vector<int> Get;  // tiers whose reward was received
    std::string Code;

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("Count", Count);
        v("IsPop", IsPop);
        v("IsPay", IsPay);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("Get", Get);
        v("Code", Code);
    }
};

}  // namespace game
