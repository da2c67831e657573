/*
 * Boots the game against its local server with a level 7 save that holds no board data, then reads
 * what the first ticks wrote into the player's Farm and Dinosaur records. The wait ends once scene
 * 1 is active and both records have IsStart down, so the checks after it see seeded boards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Scenes.h"
#include "events/pass_boards/engine/CakeConfigs.h"
#include "events/pass_boards/dinosaur/DinosaurConfigs.h"
#include "events/pass_boards/dinosaur/DinosaurRules.h"
#include "events/pass_boards/farm/FarmRules.h"
#include "support/GameTest.h"

namespace {

// The local server runs the Farm and the Dinosaur; the HUD's first ticks seed their boards.
class FarmDinosaurScenarioTest : public testing_support::GameTest {};

TEST_F(FarmDinosaurScenarioTest, TheServersEventsSeedTheFarmAndTheDinosaurOnTheirFirstTick) {
    PutSave(R"({"Level": 7, "SettingData": {"Plot": false}, "OperateData": {"firstCanvas": false}})");
    Boot();
    ASSERT_TRUE(RunUntil([] {
        return engine::Scenes::activeIndex() == 1 && !game::Player().FarmData->IsStart && !game::Player().DinosaurData->IsStart;
    }, 30));
    const game::FarmData& farm = *game::Player().FarmData;
    EXPECT_EQ(farm.Count, 2);
    EXPECT_EQ(farm.GrassCount, 1);
    EXPECT_EQ(farm.List.size(), game::FarmRules::Shipped().Checkerboard.size());
    const game::DinosaurData& dino = *game::Player().DinosaurData;
    EXPECT_EQ(dino.Chest, std::vector<int>(5, game::DinosaurRules::kFirstItem));
    // The stored list is one longer than the first configured board because the door is appended
    // behind its cells, which is why the door is read from back().
    ASSERT_EQ(dino.List.size(), game::DinosaurConfigs::Shipped().Checkerboard.front().Checkerboard.size() + 1);
    EXPECT_EQ(dino.List.back().ItemId, game::DinosaurRules::kDoor);
    EXPECT_EQ(dino.List.back().Index, 2);
    EXPECT_GT(farm.WelfareTime, 0);
}

}  // namespace
