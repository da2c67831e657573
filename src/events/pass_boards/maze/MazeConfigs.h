#pragma once

#include <vector>

#include "core/CommodityItem.h"
#include "events/pass_boards/engine/PassBoardConfigs.h"

namespace game {

// One Maze level: the target items (at most nine, laid on the target cells in order) and
// what completing the level pays.
struct MazePieceConfigs {
    std::vector<int> Items;
    std::vector<CommodityItem> Reward;

    template <class V>
    void Fields(V& v) {
        v("Items", Items);
        v("Reward", Reward);
    }
};

// The Maze event's configuration ("configs/MazeConfigs"): its pass and its level ladder.
struct MazeConfigs {
    static constexpr const char* kAsset = "configs/MazeConfigs";

    std::vector<TreasuremapItemConfigs> Pass;
    std::vector<MazePieceConfigs> Checkerboard;

    template <class V>
    void Fields(V& v) {
        v("Pass", Pass);
        v("Checkerboard", Checkerboard);
    }

    static const MazeConfigs& Shipped();
};

}  // namespace game
