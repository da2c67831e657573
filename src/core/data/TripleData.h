#pragma once

#include <string>
#include <vector>

namespace game {

// The Triple matching event; its lives live in PlayerData.
struct TripleData {
    int Level = 0;  // next level, counted from 0
    int Reward = 0;  // map position already shown
    int BackCount = 3;
    int TipCount = 3;
    int RefreshCount = 3;
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    std::string Code;
    std::vector<int> Video{0, 0, 0};  // pack videos taken this level, per prop

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("Reward", Reward);
        v("BackCount", BackCount);
        v("TipCount", TipCount);
        v("RefreshCount", RefreshCount);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("Code", Code);
        v("Video", Video);
    }
};

}  // namespace game
