#pragma once

#include <string>
#include <vector>

namespace game {

// The Seabed milestone event.
struct SeabedData {
    int Count = 0;
    int Last = 0;  // threshold of the last node reached
    bool IsGuide = true;
    bool IsStart = true;
    bool IsEnd = true;
    std::string Code;
    std::vector<int> GetList;  // milestones reached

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
