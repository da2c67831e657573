// Saving and loading a late-game player record: a full board of 63 pieces, 200 completed
// orders and long lists in the records that grow with play. Targets: write under 1 ms, parse
// under 2 ms, Save with the store's commit under 5 ms. The records of 1 MB and 5 MB (the
// growing lists scaled up) are parsed at 200 MB/s or more (5 MB under 25 ms) and a 1 MB one is
// saved with its commit under 1.5 ms; ...ByTree is the reader through a parsed tree it replaced.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/PlayerDataManager.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace {

// `scale` multiplies the lists that grow with play.
game::PlayerData LateGame(int scale = 1) {
    game::PlayerData p;
    p.Gold = 987654;
    p.Level = 48;
    for (int i = 0; i < 63; ++i) {
        game::PieceData piece;
        piece.Index = i;
        piece.ItemId = 100000 + i * 13;
        piece.Count = i % 7;
        piece.Time = 1767225600 + i;
        piece.DTool = {1, 2, 3};
        p.PieceDataList.push_back(piece);
    }
    for (int i = 0; i < 200 * scale; ++i) p.TaskData->Complete.push_back(10000 + i);
    for (int i = 0; i < 20; ++i) p.TaskData->List.push_back(20000 + i);
    for (int i = 0; i < 30 * scale; ++i) p.KnapsackData->List.push_back(p.PieceDataList[static_cast<size_t>(i % 63)]);
    for (int i = 0; i < 150 * scale; ++i) p.MissionData->CompleteList.push_back(6001 + i);
    for (int i = 0; i < 60 * scale; ++i) {
        game::BuildData b;
        b.GetList = {1, 2, 3, 4};
        p.BuildList.push_back(b);
    }
    for (int i = 0; i < 25 * scale; ++i) {
        game::CharacterData c;
        c.GetList = {1, 2};
        p.CharacterDataList.push_back(c);
    }
    for (int i = 0; i < 120 * scale; ++i) p.ChestData.push_back(176 + i % 3);
    return p;
}

// Figures are compared with the 16.7 ms of a 60 fps frame: a save runs inside a button press.
void AddFrameRatio(benchmark::State& state) {
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

void PlayerDataWrite(benchmark::State& state) {
    const game::PlayerData p = LateGame();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = p.ToString();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    AddFrameRatio(state);
}
BENCHMARK(PlayerDataWrite)->Unit(benchmark::kMicrosecond);

void PlayerDataParse(benchmark::State& state) {
    const std::string text = LateGame().ToString();
    for (auto _ : state) benchmark::DoNotOptimize(game::PlayerData::Parse(text));
    AddFrameRatio(state);
}
BENCHMARK(PlayerDataParse)->Unit(benchmark::kMicrosecond);

// A late-game record of about `megabytes` MB.
game::PlayerData OfSize(double megabytes) {
    const auto one = static_cast<double>(LateGame(1).ToString().size());
    const auto step = static_cast<double>(LateGame(2).ToString().size()) - one;
    const auto scale = 1 + static_cast<int>((megabytes * 1024 * 1024 - one) / step);
    return LateGame(scale < 1 ? 1 : scale);
}

void ReportBytes(benchmark::State& state, const std::string& text) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
    AddFrameRatio(state);
}

void PlayerDataParseLarge(benchmark::State& state) {
    const std::string text = OfSize(static_cast<double>(state.range(0))).ToString();
    for (auto _ : state) benchmark::DoNotOptimize(game::PlayerData::Parse(text));
    ReportBytes(state, text);
}
BENCHMARK(PlayerDataParseLarge)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

// The game's own load reads the stored save leniently (PlayerDataManager::Init).
void PlayerDataSalvageLarge(benchmark::State& state) {
    const std::string text = OfSize(static_cast<double>(state.range(0))).ToString();
    for (auto _ : state) {
        game::PlayerData record;
        benchmark::DoNotOptimize(game::PlayerData::Salvage(text, record));
        benchmark::DoNotOptimize(record);
    }
    ReportBytes(state, text);
}
BENCHMARK(PlayerDataSalvageLarge)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

void PlayerDataWriteLarge(benchmark::State& state) {
    const game::PlayerData record = OfSize(static_cast<double>(state.range(0)));
    std::string text;
    for (auto _ : state) {
        text = record.ToString();
        benchmark::DoNotOptimize(text.data());
    }
    ReportBytes(state, text);
}
BENCHMARK(PlayerDataWriteLarge)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

void PlayerDataParseLargeByTree(benchmark::State& state) {
    const std::string text = OfSize(static_cast<double>(state.range(0))).ToString();
    for (auto _ : state) {
        game::PlayerData record;
        engine::Json::ReadTree(*engine::json_detail::ParseOrdered(text), record);
        benchmark::DoNotOptimize(record);
    }
    ReportBytes(state, text);
}
BENCHMARK(PlayerDataParseLargeByTree)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

void ManagerSave(benchmark::State& state, game::PlayerData record) {
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    // One folder per process: two runs at once must not share a settings store.
    const auto folder = std::filesystem::temp_directory_path() / ("mergegame-bench-playerdata-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    engine::Prefs::Open(folder);
    const size_t bytes = record.ToString().size();
    game::PlayerDataManager::SetPlayerData(std::make_shared<game::PlayerData>(std::move(record)));
    for (auto _ : state) {
        ++game::PlayerDataManager::playerData().Gold;  // a change, as after each game action
        game::PlayerDataManager::Save();
    }
    engine::Prefs::Close();
    std::filesystem::remove_all(folder);
    state.counters["bytes"] = static_cast<double>(bytes);
    AddFrameRatio(state);
}

void PlayerDataManagerSave(benchmark::State& state) { ManagerSave(state, LateGame()); }
BENCHMARK(PlayerDataManagerSave)->Unit(benchmark::kMicrosecond);

void PlayerDataManagerSaveLarge(benchmark::State& state) { ManagerSave(state, OfSize(static_cast<double>(state.range(0)))); }
BENCHMARK(PlayerDataManagerSaveLarge)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
