#pragma once

#include <vector>
#include "core/data/StoreSavePieceData.h"

namespace game {

// The store's daily state.
struct StoreSaveData {
    std::vector<int> GiftList;  // gift chests taken today
    std::vector<StoreSavePieceData> PieceList;  // today's piece-shop offers in slot order
    std::vector<StoreSavePieceData> DailyList;  // today's daily deals: store-table rows with their limits
    int PayTime = 0;  // next daily reset time, written after every purchase answer
    int RefreshCount = 0;
    bool RefreshVideo = false;
    bool GiftVideo = false;

    template <class V>
    void Fields(V& v) {
        v("GiftList", GiftList);
        v("PieceList", PieceList);
        v("DailyList", DailyList);
        v("PayTime", PayTime);
        v("RefreshCount", RefreshCount);
        v("RefreshVideo", RefreshVideo);
        v("GiftVideo", GiftVideo);
    }
};

}  // namespace game
