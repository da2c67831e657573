// Plays the main road for three seeds (or the one given after the sittings) and prints the
// sitting in which each mission was bought and each level reached, so a change of the content
// shows its effect on the pace.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "roadplayer/RoadPlayer.h"

int main(int argc, char** argv) {
    int sittings = argc > 1 ? std::atoi(argv[1]) : 200;
    // A second argument plays that seed alone.
    std::vector<uint32_t> seeds = {1u, 2u, 3u};
    if (argc > 2) seeds = {static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10))};
    int failed = 0;
    for (const uint32_t seed : seeds) {
        roadplayer::RoadOptions options;
        options.seed = seed;
        options.maxSittings = sittings;
        if (std::getenv("ROADPLAYER_TRACE")) options.trace = &std::cerr;
        options.workDir = std::filesystem::temp_directory_path() / ("roadplayer-" + std::to_string(std::random_device{}()));
        roadplayer::RoadFigures f = roadplayer::RoadPlayer(options).Play();
        std::printf("seed %u: %d sittings, %d orders, %d coins from orders, mission %d, level %d%s\n", seed, f.sittings,
                    f.ordersHandedIn, f.coinsFromOrders, f.mission, f.level, f.reachedGoal ? "" : " (goal not reached)");
        std::printf("  missions:");
        for (const auto& [mission, at] : f.missionBoughtAt) std::printf(" %d@%d", mission, at);
        std::printf("\n  levels:  ");
        for (const auto& [level, at] : f.levelReachedAt) std::printf(" %d@%d", level, at);
        std::printf("\n");
        for (const std::string& fault : f.faults) std::printf("  fault: %s\n", fault.c_str());
        failed += !f.reachedGoal || !f.faults.empty();
    }
    return failed ? 1 : 0;
}
