#pragma once

#include <string>

#include "core/GameDataMgr.h"
#include "core/PoolMgr.h"
#include "core/TableTextSource.h"
#include "core/UtilTools.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/UiComponents.h"
#include "game/Game.h"

namespace bench {

// What a board benchmark needs before its panel: the component classes, the shipped assets
// and tables, the pools and a fixed game clock.
inline void PrepareBoardScene(game::GameDataMgr& tables, int now) {
    engine::RegisterUiComponents();
    game::InstallSubsystems();
    engine::Resources::SetRoot(MG_ASSET_DIR);
    game::PoolMgr::SetLoader([](const std::string& path, engine::Node* parent) { return engine::Resources::Instantiate(path, parent); });
    tables.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR));
    game::UtilTools::getInstance().Now = [now] { return now; };
}

}  // namespace bench
