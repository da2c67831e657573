#pragma once

#include <string>
#include <vector>

namespace game {

// The Screw puzzle event.
struct ScrewData {
    int Life = 3;
    int LifeRecoveryTime = 0;
    int Level = 0;  // levels won, also the level being played
    int HoleCount = 1;
    int HammerCount = 1;
    int BoxCount = 1;
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    std::string Code;
    std::vector<int> Video{0, 0, 0};  // pack videos taken this level, per prop

    template <class V>
    void Fields(V& v) {
        v("Life", Life);
        v("LifeRecoveryTime", LifeRecoveryTime);
        v("Level", Level);
        v("HoleCount", HoleCount);
        v("HammerCount", HammerCount);
        v("BoxCount", BoxCount);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("Code", Code);
        v("Video", Video);
    }
};

}  // namespace game
