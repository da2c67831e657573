// Start-up from the loading scene to the active game scene, against the local game server on
// loopback (its full schedule of 48 events): guest login, the five start-up requests and the
// scene load, with nothing saved and with a level-30 player's save. Wall time, target under
// 1 s; also the peak memory of the process and the store's commits before the game scene
// (target: at most 3 for the level-30 player).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>
#include <random>

#include "app/EngineReset.h"
#include "app/Host.h"
#include "game/Game.h"
#include "devserver/DevServer.h"
#include "core/PlayerDataManager.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scenes.h"

namespace {

// What a returning player at level 30 has saved: past the first game, the town well on.
void StoreLevel30Save(const std::filesystem::path& dataDir) {
    game::PlayerData player;
    player.Level = 30;
    player.Gold = 54321;
    player.OperateData->firstGame = false;
    engine::Prefs::Open(dataDir);
    engine::Prefs::SetString(game::PlayerDataManager::savekey, player.ToString());
    engine::Prefs::Save();
    engine::Prefs::Close();
}

void StartupToGameScene(benchmark::State& state, bool returning) {
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    const auto dir = std::filesystem::temp_directory_path() / ("mergegame-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    devserver::DevServer server;
    if (!server.Start(0, dir / "server.db", devserver::DevServer::DefaultFixtures())) {
        state.SkipWithError("the local game server did not start");
        return;
    }
    int run = 0;
    int commits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        app::Options options;
        options.headless = true;
        options.dataDir = (dir / ("data" + std::to_string(run++))).string();
        options.serverUrl = "http://127.0.0.1:" + std::to_string(server.port());
        if (returning) StoreLevel30Save(options.dataDir);
        commits = 0;
        engine::Prefs::SetBeforeCommitForTests([&commits] { return ++commits > 0; });
        state.ResumeTiming();
        app::Host host(options);
        if (!host.Start()) {
            state.SkipWithError("the game did not start");
            break;
        }
        for (int frame = 0; frame < 60 * 60 && engine::Scenes::activeIndex() != 1; ++frame) host.loop().StepFixed();
        if (engine::Scenes::activeIndex() != 1) state.SkipWithError("the game scene never activated");
        state.PauseTiming();
        engine::Prefs::SetBeforeCommitForTests(nullptr);
        host.Shutdown();
        app::ResetEngineServices();
        game::ResetState();
        state.ResumeTiming();
    }
    server.Stop();
    std::filesystem::remove_all(dir);
    state.counters["commits"] = commits;
    // The process's peak resident memory after the runs, in MiB (the platform's figure is KiB).
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void StartupToGameScene(benchmark::State& state) { StartupToGameScene(state, false); }
BENCHMARK(StartupToGameScene)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

void StartupLevel30ToGameScene(benchmark::State& state) { StartupToGameScene(state, true); }
BENCHMARK(StartupLevel30ToGameScene)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
