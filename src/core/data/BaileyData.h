#pragma once

#include <string>
#include <vector>

namespace game {

// The Bailey milestone event.
struct BaileyData {
    int Count = 0;
    int Last = 0;  // points used up by claimed steps
    bool IsGuide = true;
    bool IsStart = true;
    bool IsEnd = true;
    std::string Code;
    std::vector<int> GetList;  // claimed rows in claiming order

    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("Last", Last);
        v("IsGuide", IsGuide);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("Code", Code);
        v("GetList", GetList);
    }
};

}  // namespace game
