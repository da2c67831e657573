#pragma once

#include <any>
#include <string>

#include "board/CheckerboardPanel.h"
#include "core/PlayerDataManager.h"
#include "core/data/PieceData.h"
#include "engine/Canvas.h"
#include "BoardScene.h"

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

// The shipped board panel opened over the player state as it stands, under a canvas root of
// its own (the caller destroys the root's node), with the shipped tables and a fixed clock.
inline game::CheckerboardPanel* OpenBoard() {
    static game::GameDataMgr tables;
    PrepareBoardScene(tables, 1700000000);
    return OpenPanel<game::CheckerboardPanel>("panel/CheckerboardPanel", tables);
}

}  // namespace bench
