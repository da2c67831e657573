#pragma once

#include <string>
#include <vector>

namespace game {

// The Treasure ice event.
struct TreasureData {
    int Count = 1;  // hammers
    int Level = 0;  // level 0 to 4; 5 when all are done
    int VideoCount = 0;
    bool IsGuide = true;
    bool IsStart = true;
    bool IsEnd = true;
    std::string Code;
    std::vector<int> PutList;  // top-left cell of each gem
    std::vector<int> KnockedList;  // cells chiselled, in blow order
    std::vector<int> GetList;  // levels whose reward was claimed

    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("Level", Level);
        v("VideoCount", VideoCount);
        v("IsGuide", IsGuide);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("Code", Code);
        v("PutList", PutList);
        v("KnockedList", KnockedList);
        v("GetList", GetList);
    }
};

}  // namespace game
