#pragma once

#include <any>
#include <string>

#include "board/CheckerboardPanel.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/TableTextSource.h"
#include "core/UtilTools.h"
#include "core/data/PieceData.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/UiComponents.h"
#include "game/Game.h"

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
    engine::RegisterUiComponents();
    game::InstallSubsystems();
    engine::Resources::SetRoot(MG_ASSET_DIR);
    game::PoolMgr::SetLoader([](const std::string& path, engine::Node* parent) { return engine::Resources::Instantiate(path, parent); });
    static game::GameDataMgr tables;
    tables.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR));
    game::UtilTools::getInstance().Now = [] { return 1700000000; };
    engine::Node* root = engine::Node::Create("Canvas");
    root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
    auto* board = engine::Resources::Instantiate("panel/CheckerboardPanel", root)->GetComponent<game::CheckerboardPanel>();
    board->SetTables(&tables);
    board->AwakeInit();
    board->Init(std::any());
    return board;
}

}  // namespace bench
