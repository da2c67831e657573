#pragma once

#include <string>
#include <vector>

#include "core/CommodityItem.h"

namespace game {

// One gem of a wall: its placeholder and arrival effects on the wall picture (prefab names),
// its icon on the board and its size in cells.
struct TreasureItemsGridConfigs {
    std::string Effect;
    std::string Mosaic;
    std::string Icon;
    int X = 1;
    int Y = 1;

    template <class V>
    void Fields(V& v) {
        v("Effect", Effect);
        v("Mosaic", Mosaic);
        v("Icon", Icon);
        v("X", X);
        v("Y", Y);
    }
};

// One level: its reward (a Type 4 entry stands for the server's prize), the side of its grid,
// the board's background, the wall's prize box and the gems in gem order.
struct TreasureItemsConfigs {
    std::vector<CommodityItem> Reward;
    int GridCount = 0;
    std::string Bg;
    std::string Box;
    std::vector<TreasureItemsGridConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("Reward", Reward);
        v("GridCount", GridCount);
        v("Bg", Bg);
        v("Box", Box);
        v("List", List);
    }
};

// The ice walls, row L for level L.
struct TreasureConfigs {
    std::vector<TreasureItemsConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }
};

}  // namespace game
