// Start-up in the desktop window: from starting the game's process to its first drawn frame of
// the game scene, which then takes input, against the local game server on loopback with nothing
// saved. Pictures are drawn lazily, within a time budget per frame, so they never hold up that
// frame. Target: median under 0.3 s. The process writes a line once that frame is drawn (the
// runner's `ready` step, then `print`); the time to that line is the figure.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "engine/Log.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Runs the game with `args` and returns the seconds until its first line on stdout, or a negative
// number when it wrote none within the limit; the process is then left to quit by itself.
double SecondsToFirstLine(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    double seconds = -1;
    if (spawned == 0) {
        pollfd fd{out[0], POLLIN, 0};
        char c = 0;
        if (poll(&fd, 1, 30000) > 0 && read(out[0], &c, 1) == 1) seconds = std::chrono::duration<double>(Clock::now() - start).count();
        else kill(pid, SIGTERM);
        // The rest of its output is drained so the quit (and its save) is not blocked on a full pipe.
        for (char buffer[256]; read(out[0], buffer, sizeof buffer) > 0;) {}
        int status = 0;
        waitpid(pid, &status, 0);
    }
    close(out[0]);
    return seconds;
}

void StartToFirstGameFrame(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The sanitizers' exit-time leak report is no part of the start.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 0);
    const auto dir = std::filesystem::temp_directory_path() / ("mergegame-winstart-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    devserver::DevServer server;
    if (!server.Start(0, dir / "server.db", devserver::DevServer::DefaultFixtures())) {
        state.SkipWithError("the local game server did not start");
        return;
    }
    const std::string script = (dir / "ready.txt").string();
    std::ofstream(script) << "ready\nprint GameCanvas\nquit\n";
    int run = 0;
    for (auto _ : state) {
        const std::string data = (dir / ("data" + std::to_string(run++))).string();
        const double seconds = SecondsToFirstLine({MG_MERGEGAME_EXE, "--data", data, "--server",
                                                   "http://127.0.0.1:" + std::to_string(server.port()), "--script", script});
        if (seconds < 0) {
            state.SkipWithError("the game scene was never drawn");
            break;
        }
        state.SetIterationTime(seconds);
    }
    server.Stop();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(StartToFirstGameFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
