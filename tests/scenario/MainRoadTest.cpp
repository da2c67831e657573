#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "roadplayer/RoadPlayer.h"

namespace {

std::filesystem::path WorkDir() {
    return std::filesystem::temp_directory_path() / ("mergegame-road-" + std::to_string(std::random_device{}()));
}

std::string Faults(const roadplayer::RoadFigures& f) {
    std::string all;
    for (const std::string& fault : f.faults) all += fault + "\n";
    return all;
}

// A patient new player, story scenes on, watches every story and follows every tutorial step
// on its way to mission 6010 and level 5, whatever the draws.
class MainRoadTest : public ::testing::TestWithParam<uint32_t> {};

TEST_P(MainRoadTest, ANewPlayerReachesMission6010AndLevel5) {
    roadplayer::RoadOptions options;
    options.seed = GetParam();
    options.workDir = WorkDir();
    const roadplayer::RoadFigures f = roadplayer::RoadPlayer(options).Play();
    EXPECT_TRUE(f.faults.empty()) << Faults(f);
    EXPECT_TRUE(f.reachedGoal) << "after " << f.sittings << " sittings: mission " << f.mission << ", level " << f.level
                               << ", " << f.ordersHandedIn << " orders";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MainRoadTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
