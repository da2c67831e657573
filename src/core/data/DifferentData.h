#pragma once

#include <string>
#include <vector>

namespace game {

// The spot-the-difference event.
struct DifferentData {
    int Life = 3;
    int LifeRecoveryTime = 0;
    int PropCount = 3;  // magnifiers
    int Level = 0;  // next level, also levels won
    int VideoCount = 0;
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    std::string Code;
    std::vector<int> GetList;  // levels whose reward was claimed

    template <class V>
    void Fields(V& v) {
        v("Life", Life);
        v("LifeRecoveryTime", LifeRecoveryTime);
        v("PropCount", PropCount);
        v("Level", Level);
        v("VideoCount", VideoCount);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("Code", Code);
        v("GetList", GetList);
    }
};

}  // namespace game
