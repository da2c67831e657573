#pragma once

#include <string>
#include <vector>

namespace game {

// The Find event.
struct FindData {
    bool IsGuide = true;
    bool IsStart = true;
    bool IsEnd = true;
    std::string Code;
    std::vector<int> GetList;  // levels whose reward was claimed

    template <class V>
    void Fields(V& v) {
        v("IsGuide", IsGuide);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("Code", Code);
        v("GetList", GetList);
    }
};

}  // namespace game
