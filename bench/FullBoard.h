#pragma once

#include "core/PlayerDataManager.h"
#include "core/data/PieceData.h"

namespace bench {

// Every cell of the main board taken, as late in a game: plain pieces of nine chains and three
// automatic producers, written to the player state for the board to lay out when it opens.
inline void FillTheBoard() {
    auto& list = game::PlayerDataManager::playerData().PieceDataList;
    list.clear();
    for (int cell = 0; cell < 63; ++cell) {
        game::PieceData data;
        data.Index = cell;
        data.ItemId = cell % 21 == 0 ? 1201 : 1011 + cell % 9;
        data.Count = cell % 21 == 0 ? 4 : 0;
        list.push_back(data);
    }
}

}  // namespace bench
