#pragma once

#include <vector>

#include "core/ChallengeConfigs.h"
#include "core/data/PieceState.h"
#include "events/common/BaileyActivityConfigs.h"

namespace game {

// The goods of a goods cell: the item and the state it takes on the board (or when unlocked).
struct ArchaeologyItemChildGoodsConfigs {
    int ItemId = 0;
    PieceState Status = PieceState::Normal;

    template <class V>
    void Fields(V& v) {
        v("ItemId", ItemId);
        v("Status", Status);
    }
};

// A brick: its look and one reward entry per tier, in digging order.
struct ArchaeologyItemChildBrickConfigs {
    int Type = 0;
    std::vector<ChallengeItemData> Reward;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Reward", Reward);
    }
};

// One occupied cell of a dig row; `Count` is its column, 1 to 6.
struct ArchaeologyItemChildConfigs {
    int Count = 0;
    bool IsLock = false;
    bool IsGoods = false;
    ArchaeologyItemChildGoodsConfigs Goods;
    ArchaeologyItemChildBrickConfigs Brick;

    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("IsLock", IsLock);
        v("IsGoods", IsGoods);
        v("Goods", Goods);
        v("Brick", Brick);
    }
};

// One dig row, numbered from 1; a column without an entry starts empty.
struct ArchaeologyItemConfigs {
    int Index = 0;
    std::vector<ArchaeologyItemChildConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("Index", Index);
        v("List", List);
    }
};

// The dig-down event's configuration ("configs/ArchaeologyConfigs"): the dig rows in row order
// and the progress track's milestones.
struct ArchaeologyConfigs {
    static constexpr const char* kAsset = "configs/ArchaeologyConfigs";

    std::vector<ArchaeologyItemConfigs> Items;
    std::vector<BaileyActivityItemConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("Items", Items);
        v("List", List);
    }

    // The row numbered `index`, or null.
    const ArchaeologyItemConfigs* Row(int index) const;
    // The cell of column `column` in row `index`, or null.
    const ArchaeologyItemChildConfigs* Cell(int index, int column) const;

    static const ArchaeologyConfigs& Shipped();
};

}  // namespace game
