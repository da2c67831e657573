/*
 * Boots the game with a level 7 save, waits until the fishing record carries the code "1029_1",
 * and compares the starting chest and the stored board with the shipped seed, entry by entry and
 * in the same order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/PlayerDataManager.h"
#include "engine/Scenes.h"
#include "events/pass_boards/fishing/FishingConfigs.h"
#include "support/GameTest.h"

namespace {

// The local server switches the Fishing event on; the director's start-up lays its first board.
class FishingScenarioTest : public testing_support::GameTest {};

TEST_F(FishingScenarioTest, TheServersFishingEntryGivesTheStartingChestAndTheSeededBoard) {
    PutSave(R"({"Level": 7, "SettingData": {"Plot": false}, "OperateData": {"firstCanvas": false}})");
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1 && game::Player().FishingData->Code == "1029_1"; }, 30));
    const game::FishingData& fishing = *game::Player().FishingData;
    EXPECT_EQ(fishing.Chest, (std::vector<int>{176, 176, 176, 177, 178}));
    const auto& seed = game::FishingConfigs::Shipped().Checkerboard;
    ASSERT_EQ(fishing.List.size(), seed.size());
    for (size_t i = 0; i < seed.size(); ++i) {
        // The seed numbers its cells from 1 and the record from 0, so a seed index of 1 is stored
        // as cell 0. The other fields are copied unchanged.
        EXPECT_EQ(fishing.List[i].Index, seed[i].Index - 1);
        EXPECT_EQ(fishing.List[i].ItemId, seed[i].ItemId);
        EXPECT_EQ(fishing.List[i].BoxIndex, seed[i].Code);
        EXPECT_EQ(fishing.List[i].Status, seed[i].Status);
    }
    // Boxes start with their first spawn count.
    EXPECT_EQ(fishing.List.front().Count, 3);
}

}  // namespace
