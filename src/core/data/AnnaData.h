#pragma once

#include <string>
#include <vector>

namespace game {

// The Anna milestone event.
struct AnnaData {
    int Count = 0;  // event points
    bool IsGuide = true;
    bool IsStart = true;
    bool IsEnd = true;
    std::string Code;
    std::vector<int> GetList;  // ladder rows claimed

    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("IsGuide", IsGuide);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("Code", Code);
        v("GetList", GetList);
    }
};

}  // namespace game
