// Start-up from the loading scene to the active game scene, against the local game server on
// loopback (its full schedule of 48 events): guest login, the five start-up requests and the
// scene load, with nothing saved and with a level-30 player's save. Wall time, target under
// 1 s; also the peak memory of the game's process (target under 32 MiB; the server runs in a
// process of its own, as beside the shipped game) and the store's commits before the game
// scene (target: at most 3 for the level-30 player).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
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

// The local game server in a child process, forked before the game touches anything; it stops
// when the pipe to it closes.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& dir) {
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0) return;
        if (pipe(fromChild) != 0) {
            close(toChild[0]);
            close(toChild[1]);
            return;
        }
        child_ = fork();
        if (child_ == 0) {
            close(toChild[1]);
            close(fromChild[0]);
            devserver::DevServer server;
            const int port = server.Start(0, dir / "server.db", devserver::DevServer::DefaultFixtures()) ? server.port() : 0;
            const bool told = write(fromChild[1], &port, sizeof port) == static_cast<ssize_t>(sizeof port);
            char byte;
            while (told && port != 0 && read(toChild[0], &byte, 1) > 0) {
            }
            server.Stop();
            _exit(0);
        }
        close(toChild[0]);
        close(fromChild[1]);
        toChild_ = toChild[1];
        if (child_ > 0 && read(fromChild[0], &port_, sizeof port_) != static_cast<ssize_t>(sizeof port_)) port_ = 0;
        close(fromChild[0]);
    }
    ~ServerProcess() {
        if (toChild_ >= 0) close(toChild_);
        if (child_ > 0) waitpid(child_, nullptr, 0);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    int port() const { return port_; }

private:
    pid_t child_ = -1;
    int toChild_ = -1;
    int port_ = 0;
};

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
    auto server = std::make_unique<ServerProcess>(dir);
    if (server->port() == 0) {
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
        options.serverUrl = "http://127.0.0.1:" + std::to_string(server->port());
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
    server.reset();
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
