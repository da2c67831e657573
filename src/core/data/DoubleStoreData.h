#pragma once

#include <string>
#include <vector>

namespace game {

// The double-diamond period.
struct DoubleStoreData {
    int DoubleTime = -1;  // when this player's double period began
    bool IsSavaTime = true;  // the begin time is still to be taken
    bool IsStart = true;
    std::vector<int> GetList;  // packs already bought doubled
    std::string Code;

    template <class V>
    void Fields(V& v) {
        v("DoubleTime", DoubleTime);
        v("IsSavaTime", IsSavaTime);
        v("IsStart", IsStart);
        v("GetList", GetList);
        v("Code", Code);
    }
};

}  // namespace game
