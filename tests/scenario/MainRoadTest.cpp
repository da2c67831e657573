#include <gtest/gtest.h>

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

// A patient player, from a save past the tutorial, buys its way to mission 6010 and level 5.
TEST(MainRoadTest, APlayerPastTheTutorialReachesMission6010AndLevel5) {
    roadplayer::RoadOptions options;
    options.seed = 1;
    options.workDir = WorkDir();
    const roadplayer::RoadFigures f = roadplayer::RoadPlayer(options).Play();
    EXPECT_TRUE(f.faults.empty()) << Faults(f);
    EXPECT_TRUE(f.reachedGoal) << "after " << f.sittings << " sittings: mission " << f.mission << ", level " << f.level
                               << ", " << f.ordersHandedIn << " orders";
}

// From a new game, the opening and the board's tutorial played, the road reaches mission 6003.
TEST(MainRoadTest, ANewGameReachesMission6003) {
    roadplayer::RoadOptions options;
    options.seed = 2;
    options.newGame = true;
    options.goalMission = 6003;
    options.goalLevel = 1;
    options.workDir = WorkDir();
    const roadplayer::RoadFigures f = roadplayer::RoadPlayer(options).Play();
    EXPECT_TRUE(f.faults.empty()) << Faults(f);
    EXPECT_TRUE(f.reachedGoal) << "after " << f.sittings << " sittings: mission " << f.mission << ", level " << f.level;
}

}  // namespace
