// Frames of the Dinosaur round change on a full 6 x 8 board: every piece is on its way into the
// vortex while the vortex shrinks. Target: median under 0.1 ms.
#include <benchmark/benchmark.h>

#include <any>

#include "BoardScene.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Canvas.h"
#include "engine/Tweens.h"
#include "events/pass_boards/dinosaur/DinosaurPanel.h"
#include "events/pass_boards/dinosaur/DinosaurRules.h"

namespace {

void LayFullThirdRound() {
    game::DinosaurData& dino = game::RecordOf(game::Player().DinosaurData);
    dino = game::DinosaurData{};
    dino.Round = 2;
    dino.Level = 11;
    for (int cell = 0; cell < 48; ++cell) {
        game::PieceData piece;
        piece.Index = cell;
        piece.ItemId = cell == game::DinosaurRules::Round(2).door ? game::DinosaurRules::kDoor : 245 + cell % 12;
        if (piece.ItemId == game::DinosaurRules::kDoor) piece.Additional = game::AdditionalType::Upgrade;
        dino.List.push_back(piece);
    }
}

void BM_DinosaurVortexFrame(benchmark::State& state) {
    static game::GameDataMgr tables;
    bench::PrepareBoardScene(tables, 1700000000);
    LayFullThirdRound();
    auto* panel = bench::OpenPanel<game::DinosaurPanel>("panel/DinosaurPanel", tables);
    panel->EventUpgrade();
    bench::RunBoardFrames(state, panel);
}
BENCHMARK(BM_DinosaurVortexFrame);

}  // namespace

BENCHMARK_MAIN();
