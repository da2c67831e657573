#pragma once

#include <string>
#include <vector>

#include "core/CommodityItem.h"
#include "events/common/BaileyActivityConfigs.h"

namespace game {

// An integer point or size of a picture.
struct DifferentPoint {
    int x = 1;
    int y = 1;

    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
    }
    bool operator==(const DifferentPoint&) const = default;
};

// One hit area of a picture: its centre and its full size, both spot events' shape.
struct DifferentEventDataConfig {
    DifferentPoint Position;
    DifferentPoint Rect;

    template <class V>
    void Fields(V& v) {
        v("Position", Position);
        v("Rect", Rect);
    }
};

// The differences of one level, in the order the hit test and the magnifier walk them.
struct DifferentEventItemConfig {
    std::vector<DifferentEventDataConfig> Items;

    template <class V>
    void Fields(V& v) {
        v("Items", Items);
    }
};

// The difference table ("configs/DifferentEventConfig"): entry L for global level L.
struct DifferentEventConfig {
    static constexpr const char* kAsset = "configs/DifferentEventConfig";
    std::vector<DifferentEventItemConfig> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }
};

// One level of a chapter: its name and the reward the map lets the player claim once won.
struct DifferentSubsectionConfigs {
    int Index = 0;
    int LanguangeId = 0;
    std::vector<CommodityItem> Reward;

    template <class V>
    void Fields(V& v) {
        v("Index", Index);
        v("LanguangeId", LanguangeId);
        v("Reward", Reward);
    }
};

struct DifferentItemConfigs {
    int Index = 0;
    int LanguangeId = 0;
    std::vector<DifferentSubsectionConfigs> Items;

    template <class V>
    void Fields(V& v) {
        v("Index", Index);
        v("LanguangeId", LanguangeId);
        v("Items", Items);
    }
};

// The chapters of the spot-the-difference event ("configs/DifferentConfig"), in display order.
struct DifferentConfig {
    static constexpr const char* kAsset = "configs/DifferentConfig";
    std::vector<DifferentItemConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }
};

// The shipped tables of both spot events, read once. The find-the-goods levels are a
// milestone table ("configs/SeekGoodsData"): a row's Count goods in its layout, its Items paid.
struct DifferentConfigs {
    static constexpr const char* kSeekGoodsAsset = "configs/SeekGoodsData";

    DifferentConfig chapters;
    DifferentEventConfig areas;
    BaileyActivityConfigs seekGoods;

    static const DifferentConfigs& Shipped();
};

}  // namespace game
