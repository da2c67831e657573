#pragma once

#include <string>

namespace game {

// The piggy bank.
struct PiggyDiamondData {
    int Level = 0;  // current bank in the ladder
    int Count = 0;  // diamonds in the bank
    bool IsPop = true;  // the full-bank pop-up may still be queued
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    std::string Code;

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("Count", Count);
        v("IsPop", IsPop);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("Code", Code);
    }
};

}  // namespace game
