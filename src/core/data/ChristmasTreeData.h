#pragma once

#include <string>
#include <vector>

namespace game {

// The ChristmasTree event.
struct ChristmasTreeData {
    int Count = 0;  // coins toward the current tree
    int Round = 0;  // current tree
    bool IsGuide = true;
    bool IsStart = true;
    bool IsEnd = true;
    std::string Code;
    std::vector<int> GetList;  // milestones received: Round x 100 + index

    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("Round", Round);
        v("IsGuide", IsGuide);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("Code", Code);
        v("GetList", GetList);
    }
};

}  // namespace game
