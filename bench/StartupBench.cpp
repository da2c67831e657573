// Start-up from the loading scene to the active game scene, against the local game server on
// loopback, with nothing saved: guest login, the five start-up requests and the scene load.
// Wall time, target under 1 s; also the peak memory of the process.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>
#include <random>

#include "app/EngineReset.h"
#include "app/Host.h"
#include "game/Game.h"
#include "devserver/DevServer.h"
#include "engine/Log.h"
#include "engine/Scenes.h"

namespace {

void StartupToGameScene(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    const auto dir = std::filesystem::temp_directory_path() / ("mergegame-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    devserver::DevServer server;
    if (!server.Start(0, dir / "server.db", devserver::DevServer::DefaultFixtures())) {
        state.SkipWithError("the local game server did not start");
        return;
    }
    int run = 0;
    for (auto _ : state) {
        app::Options options;
        options.headless = true;
        options.dataDir = (dir / ("data" + std::to_string(run++))).string();
        options.serverUrl = "http://127.0.0.1:" + std::to_string(server.port());
        app::Host host(options);
        if (!host.Start()) {
            state.SkipWithError("the game did not start");
            break;
        }
        for (int frame = 0; frame < 60 * 60 && engine::Scenes::activeIndex() != 1; ++frame) host.loop().StepFixed();
        if (engine::Scenes::activeIndex() != 1) state.SkipWithError("the game scene never activated");
        state.PauseTiming();
        host.Shutdown();
        app::ResetEngineServices();
        game::ResetState();
        state.ResumeTiming();
    }
    server.Stop();
    std::filesystem::remove_all(dir);
    // The process's peak resident memory after the runs, in MiB (the platform's figure is KiB).
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(StartupToGameScene)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
