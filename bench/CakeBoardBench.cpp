// One frame of the Cake event board with every cell taken: 46 pieces and two ovens, one piece
// following the pointer, the chest's loop running. Target: median under 0.1 ms, that is more
// than 160 such frames in the 16.7 ms of one frame at 60 fps.
#include <benchmark/benchmark.h>

#include <any>

#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/TableTextSource.h"
#include "core/UtilTools.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/UiComponents.h"
#include "events/pass_boards/cake/CakePanel.h"
#include "events/pass_boards/cake/CakeRules.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "game/Game.h"
#include "BoardScene.h"

namespace {

void LayFullCakeBoard(const game::GameDataMgr& tables) {
    game::CakeData& cake = game::RecordOf(game::Player().CakeData);
    cake.List.clear();
    for (int cell = 0; cell < 48; ++cell) {
        game::PieceData piece;
        piece.Index = cell;
        piece.ItemId = cell == 10 || cell == 30 ? 1711 : 1721 + cell % 5;
        cake.List.push_back(game::CakeRules::GetCakePieceData(piece, tables));
    }
}

void BM_CakeBoardFrame(benchmark::State& state) {
    static game::GameDataMgr tables;
    bench::PrepareBoardScene(tables, 1700000000);
    LayFullCakeBoard(tables);
    auto* panel = bench::OpenPanel<game::CakePanel>("panel/CakePanel", tables);
    game::PassPiece* dragged = panel->Board().Pieces().Find(0);
    dragged->IsUpdate = true;
    dragged->TargetPosition = {120, -40, 0};
    for (auto _ : state) {
        panel->Update();
        engine::Tweens::Tick(1.0f / 60.0f, 1.0f / 60.0f);
    }
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
    engine::Node::DestroyImmediate(bench::Root(panel));
}
BENCHMARK(BM_CakeBoardFrame);

}  // namespace

BENCHMARK_MAIN();
