#pragma once

#include <any>
#include <string>

#include <benchmark/benchmark.h>

#include "core/GameDataMgr.h"
#include "core/PoolMgr.h"
#include "core/TableTextSource.h"
#include "core/UtilTools.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/UiComponents.h"
#include "game/Game.h"
#include "ui/BasePanel.h"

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

// The shipped panel `path` opened as the game opens it, under a canvas root of its own (the
// caller destroys `Root(panel)`), reading `tables`.
template <class Panel>
Panel* OpenPanel(const char* path, const game::GameDataMgr& tables) {
    engine::Node* root = engine::Node::Create("Canvas");
    root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
    auto* panel = engine::Resources::Instantiate(path, root)->GetComponent<Panel>();
    panel->SetTables(&tables);
    panel->AwakeInit();
    panel->Init(std::any());
    return panel;
}

inline engine::Node* Root(const game::BasePanel* panel) { return panel->node()->parent(); }

// Frames of a pass board with something on its way: ticks short enough that it stays under way
// for the whole run. Counts the pieces, then closes the panel's scene.
template <class Panel>
void RunBoardFrames(benchmark::State& state, Panel* panel) {
    for (auto _ : state) {
        panel->Update();
        engine::Tweens::Tick(1e-7f, 1e-7f);
    }
    state.counters["pieces"] = panel->Board().Pieces().Count();
    engine::Node::DestroyImmediate(Root(panel));
}

}  // namespace bench
