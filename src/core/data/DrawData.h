#pragma once

#include <string>
#include <vector>
#include "core/Activity.h"
#include "core/data/DrawItemData.h"

namespace game {

// The Draw colour-code event.
struct DrawData {
    int Level = 0;
    int Count = 4;  // colour points
    int VideoCount = 0;
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    bool IsFinish = false;  // the final reward was paid
    std::vector<int> Random;  // the hidden code
    std::vector<DrawItemData> List;  // the rows, oldest first
    std::string Code = kActivityCode<Activity::Draw, 0>;

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("Count", Count);
        v("VideoCount", VideoCount);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("IsFinish", IsFinish);
        v("Random", Random);
        v("List", List);
        v("Code", Code);
    }
};

}  // namespace game
