// The dig-down end list from a full board of 48 pieces and a chest of 30: one gold entry for
// the shovels and one entry per coin, gem or energy item id, the rest left out.
// Target: median under 0.05 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/GameDataMgr.h"
#include "core/TableTextSource.h"
#include "core/data/ArchaeologyData.h"
#include "engine/Log.h"
#include "events/archaeology/ArchaeologyEnd.h"

namespace {

// Coins, gems and energy of three levels each, bricks and the board's own gems, in turn.
constexpr int kItems[] = {100, 101, 102, 110, 111, 112, 120, 121, 122, 170, 2231, 2233};

std::vector<game::PieceData> Pieces(int count) {
    std::vector<game::PieceData> list;
    for (int i = 0; i < count; ++i) {
        game::PieceData piece;
        piece.Index = i;
        piece.ItemId = kItems[static_cast<size_t>(i) % std::size(kItems)];
        list.push_back(piece);
    }
    return list;
}

void BM_ArchaeologyEndList(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    game::GameDataMgr tables;
    if (!tables.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR))) {
        state.SkipWithError("no tables");
        return;
    }
    game::ArchaeologyData data;
    data.Count = 7;
    data.List = Pieces(48);
    data.Chest = Pieces(30);
    for (auto _ : state) benchmark::DoNotOptimize(game::ArchaeologyEnd::List(data, &tables));
}

}  // namespace

BENCHMARK(BM_ArchaeologyEndList)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
