/*
 * Loads the town's building sections through the build manager and checks which skin each item
 * ends up in, how many sections load together, and when progress becomes savable. Loading runs
 * over frames, so a test prepares its player data, calls Init and then pumps frames until
 * CompleteCount reaches the number it waits for. The later tests need less of the town: they call
 * the UtilTools helpers directly and compare the stored records. Nodes and records are checked
 * separately, because an item can stand in one skin while its record names another.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TownFixture.h"
#include "core/ConfigMgr.h"
#include "game/GameMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/MissionInfoExcelItem.h"
#include "core/data/BuildData.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "town/BuildItemMgr.h"
#include "town/BuildMgr.h"
#include "town/BuildSection.h"
#include "town/CameraMgr.h"
#include "town/SceneMgr.h"
#include "town/SpineItem.h"

namespace town_test {
namespace {

using game::BuildData;

// Works on the live player data rather than a copy, so a record pushed here is the one the
// managers read.
class BuildMgrTest : public TownFixture {
protected:
    static game::PlayerData& player() { return game::PlayerDataManager::playerData(); }
    // Points into BuildList itself, or is null when the id has no record. A push_back on the list
    // can move its elements, so the tests ask again for each check instead of keeping the pointer.
    static BuildData* Record(int id) {
        auto& list = player().BuildList;
        auto it = std::find_if(list.begin(), list.end(), [id](const BuildData& b) { return b.ItemId == id; });
        return it == list.end() ? nullptr : &*it;
    }
    // Gives false when fifteen sections have not completed within the limit, so callers assert on
    // it before they touch an item.
    bool LoadTown() {
        build().Init();
        return RunUntil([&] { return build().CompleteCount >= 15; }, 2000);
    }
};

// Mission 6105 is the dividing line: item 6104 lies behind it and gets skin 1, item 6106 lies
// ahead and stays at 0. Item 7003 is past both the mission and the 7000 limit, so its node stands
// as 7003_0 although its record goes on wearing skin 2.
TEST_F(BuildMgrTest, SectionsLoadEachItemInTheSkinTheStoryAllows) {
    game::RecordOf(player().MissionData).MissionId = 6105;
    game::ConfigMgr::MaxBuildItemId = 7000;
    player().BuildList.push_back({7003, 2, {0, 1, 2}});
    ASSERT_TRUE(LoadTown());
    ASSERT_NE(Record(6104), nullptr);
    EXPECT_EQ(Record(6104)->UseId, 1);
    EXPECT_EQ(Record(6106)->UseId, 0);
    EXPECT_EQ(Record(7003)->UseId, 2);
    ASSERT_NE(build().GetBuildItemData(7003), nullptr);
    EXPECT_EQ(build().GetBuildItemData(7003)->node()->name(), "7003_0");
    EXPECT_EQ(build().GetBuildItemData(6100)->node()->name(), "6100_1");
    EXPECT_TRUE(build().IsBuildLoadComplete());
}

TEST_F(BuildMgrTest, FiveSectionsLoadAtATimeInOrder) {
    // No frame runs between Init and the next checks, so they see the queue as Init left it: five
    // loads under way, "five" at the front and its section still at index 0.
    build().Init();
    EXPECT_EQ(build().AsyncCount, 5);
    ASSERT_FALSE(build().AsyncList.empty());
    EXPECT_EQ(build().AsyncList.front(), "five");
    EXPECT_EQ(build().FiveSection->Index, 0);
    ASSERT_TRUE(RunUntil([&] { return build().CompleteCount >= 1; }, 500));
    EXPECT_GE(build().FiveSection->Index, 6500) << build().CompleteCount << " " << build().AsyncCount;
    // A finished section must leave the waiting list, or it could be taken for one still loading.
    EXPECT_EQ(std::count(build().AsyncList.begin(), build().AsyncList.end(), "five"), 0);
}

TEST_F(BuildMgrTest, TheFourteenthSectionShowsTheMissionButtonAndAQuitSaves) {
    game::GameMgr* director = game::GameMgr::getInstance();
    // Saving starts switched off, so finding it on after the fourteenth section shows that the
    // loading turned it on.
    director->SetIsSaveData(false);
    build().Init();
    ASSERT_TRUE(RunUntil([&] { return build().CompleteCount >= 14; }, 2000));
    EXPECT_TRUE(director->IsSaveData);
    EXPECT_NE(std::find(opened_.begin(), opened_.end(), "MissionButton"), opened_.end());
    // With the key deleted, a "BuildList" found in the store afterwards can only have been written
    // by the quit.
    engine::Prefs::DeleteKey(game::PlayerDataManager::savekey);
    director->Quit();
    EXPECT_NE(Stored(game::PlayerDataManager::savekey).find("\"BuildList\""), std::string::npos);
}

TEST_F(BuildMgrTest, ASectionKeepsANodeARewardPutUp) {
    player().BuildList.push_back({6002, 1, {0, 1}});
    // The reward puts its node up before any section loads; the load that follows must find item
    // 6002 taken and leave it alone.
    build().SpecialRewardBuild({game::CommodityType::Build, 6002, 1});
    const game::BuildItemMgr* reward = build().GetBuildItemData(6002);
    ASSERT_NE(reward, nullptr);
    ASSERT_TRUE(LoadTown());
    EXPECT_EQ(build().GetBuildItemData(6002), reward);
    // The pointer check alone would miss a second node standing beside the first, so the children
    // are counted too. The underscore in the prefix keeps a longer id such as 60021 out of the
    // count.
    int standing = 0;
    for (const auto& child : build().node()->children()) standing += child->name().rfind("6002_", 0) == 0 ? 1 : 0;
    EXPECT_EQ(standing, 1);
}

// Two parts each report their end, yet the caller must hear of it once, and the item must no
// longer be found by its id afterwards.
TEST_F(BuildMgrTest, ADisappearingNodeGoesAndCallsBackOnce) {
    ASSERT_TRUE(LoadTown());
    game::BuildItemMgr* item = build().GetBuildItemData(6001);
    ASSERT_NE(item, nullptr);
    for (game::SpineItem* part : item->SpineItems()) part->IsCall = true;  // both parts report
    camera().SetMainCameraPosition({item->FocusPos.x, item->FocusPos.y, 0}, item->FieldOfView);
    RunFrames(6);  // the off-camera check shows the parts again
    int calls = 0;
    item->Disappear([&] { ++calls; });
    RunFor(1.5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(build().GetBuildItemData(6001), nullptr);
}

// Selecting a skin needs both a mission that has been reached and a skin in GetList. At mission
// 6200 item 6300 refuses skin 2, at 6400 it takes it, and skin 5 is refused because the list holds
// 0, 1 and 2.
TEST_F(BuildMgrTest, BuildDataOperations) {
    game::RecordOf(player().MissionData).MissionId = 6200;
    player().BuildList.push_back({6300, 0, {0, 1, 2}});
    game::UtilTools::SaveBuildItemData(6300, 2);
    EXPECT_EQ(Record(6300)->UseId, 0);  // its mission is still ahead
    game::RecordOf(player().MissionData).MissionId = 6400;
    game::UtilTools::SaveBuildItemData(6300, 2);
    EXPECT_EQ(Record(6300)->UseId, 2);
    game::UtilTools::SaveBuildItemData(6300, 5);  // not owned
    EXPECT_EQ(Record(6300)->UseId, 2);
    // Granting makes the missing record first; selecting does not.
    game::UtilTools::SaveBuildItemData(6999, 1);
    EXPECT_EQ(Record(6999), nullptr);
    game::UtilTools::SaveSkinBuildItemData(6350, 3);
    ASSERT_NE(Record(6350), nullptr);
    // The new record starts with the default skin 0, and the granted 3 is added behind it.
    EXPECT_EQ(Record(6350)->GetList, (std::vector<int>{0, 3}));
    game::UtilTools::SaveCharaerData(game::CharacterType::Bao, 2);
    game::UtilTools::SetCharaerData(game::CharacterType::Bao, 2);
    EXPECT_EQ(game::UtilTools::GetCharacterData(game::CharacterType::Bao).UseId, 2);
    // Skin 3 was never granted to this character, so the selection is ignored and 2 stays worn.
    game::UtilTools::SetCharaerData(game::CharacterType::Bao, 3);
    EXPECT_EQ(game::UtilTools::GetCharacterData(game::CharacterType::Bao).UseId, 2);
}

// Skin and SkinGet are read side by side: 1 pairs with 1, 2 with 2 and 3 with 1. The skins whose
// way of getting is 1 come free, so the new list is the default 0 followed by 1 and 3.
TEST_F(BuildMgrTest, FreeSkinsComeWithANewRecord) {
    game::MissionInfoExcelItem row;
    row.Skin = {1, 2, 3};
    row.SkinGet = {1, 2, 1};
    game::UtilTools::getInstance().MissionInfo = [&](int id) { return id == 6010 ? &row : nullptr; };
    EXPECT_EQ(game::UtilTools::getInstance().GetBuildItemData(6010).GetList, (std::vector<int>{0, 1, 3}));
}

// Hiding differs from disappearing: the node is switched off, but the item itself remains. The
// mission goes into the done list before PlotPlayFinish, which is where the item looks at it.
TEST_F(BuildMgrTest, AnItemHidesOnceItsDisappearMissionIsDone) {
    ASSERT_TRUE(LoadTown());
    game::BuildItemMgr* item = build().GetBuildItemData(6004);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->node()->activeSelf());
    game::RecordOf(player().MissionData).CompleteList.push_back(6020);
    item->PlotPlayFinish();
    EXPECT_FALSE(item->node()->activeSelf());
}

}  // namespace
}  // namespace town_test
