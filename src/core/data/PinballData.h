#pragma once

#include <string>
#include <vector>

#include "core/Activity.h"

namespace game {

// The Pinball event.
struct PinballData {
    int Count = 3;  // balls
    int New = 0;  // progress points
    int Mul = 1;  // bet: 1, 2, 5 or 10
    std::vector<int> Get;  // progress levels paid
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    std::string Code = kActivityCode<Activity::Pinball, 0>;

    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("New", New);
        v("Mul", Mul);
        v("Get", Get);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("Code", Code);
    }
};

}  // namespace game
