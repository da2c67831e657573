#pragma once

#include <vector>

#include "core/CommodityItem.h"
#include "core/data/PieceState.h"
#include "events/common/BaileyActivityConfigs.h"

namespace game {

// One piece of an event board's first layout.
struct FishinPieceConfigs {
    int ItemId = 0;
    int Index = 0;  // cell counted from 1
    int Code = 0;  // the Fishing board copies it into the piece's cover number
    PieceState Status = PieceState::Normal;

    template <class V>
    void Fields(V& v) {
        v("ItemId", ItemId);
        v("Index", Index);
        v("Code", Code);
        v("Status", Status);
    }
};

// One level of an event's pass: the points it needs on top of the rows before it and the
// reward of each track.
struct TreasuremapItemConfigs {
    int Level = 0;
    int Count = 0;
    std::vector<CommodityItem> Vip0;
    std::vector<CommodityItem> Vip1;
    std::vector<CommodityItem> Vip2;

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("Count", Count);
        v("Vip0", Vip0);
        v("Vip1", Vip1);
        v("Vip2", Vip2);
    }
};

}  // namespace game
