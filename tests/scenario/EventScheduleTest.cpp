#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "app/ScriptRunner.h"
#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "game/GameMgr.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"

namespace {

class EventScheduleTest : public testing_support::GameTest {};

// The shipped server schedule reaches the director at start, and again each time the board opens.
TEST_F(EventScheduleTest, TheStartDispatchesTheListAndOpeningTheBoardFetchesItAgain) {
    PutSave(R"({"SettingData": {"Plot": false}, "OperateData": {"firstCanvas": false},
                "TripleData": {"BackCount": 7, "IsGuide": false, "Code": "1015_0"}})");
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    RunFor(0.5);
    game::GameMgr* director = game::GameMgr::getInstance();
    ASSERT_TRUE(director);
    EXPECT_EQ(director->BaileyData->Code, "1004_1");
    EXPECT_EQ(director->BaileyData->Item.ItemId, 101);
    EXPECT_EQ(director->FeierPassData->List.at(1).Type, game::CommodityType::Build);  // mission 6005, skin 2
    const game::PlayerData& player = game::Player();
    EXPECT_EQ(player.TripleData->Code, "1015_2");
    EXPECT_EQ(player.TripleData->BackCount, 7);
    EXPECT_FALSE(player.TripleData->IsGuide);
    ASSERT_FALSE(player.FishingData->List.empty());  // the shipped first board
    EXPECT_EQ(player.FishingData->List.front().Count, 3);  // the sea chest's first spawn count
    const size_t fetched = RequestsTo("/tkv2/Activity/index").size();

    std::ostringstream out;
    app::ScriptRunner runner(host_->loop(), out);
    std::istringstream script("open CheckerboardPanel\nwait 1.5\n");
    const auto outcome = runner.Run(script);
    ASSERT_TRUE(outcome.ok) << outcome.message << "\n" << out.str();
    EXPECT_EQ(RequestsTo("/tkv2/Activity/index").size(), fetched + 1);
    EXPECT_EQ(director->TripleData->Code, "1015_2");
}

// After an extension the end is the server's end plus what was bought; without the event's
// entry in the list the end stays, moved only by what was just bought.
TEST_F(EventScheduleTest, AnExtendedCollectionEventEndsByItsEntryAndKeepsItsEndWithoutOne) {
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    RunFor(0.5);
    game::GameMgr* director = game::GameMgr::getInstance();
    ASSERT_TRUE(director);
    auto& list = game::UtilTools::getInstance().ActivityInfos;
    const auto entry = std::find_if(list.begin(), list.end(), [](const auto& a) { return a.activity_number == 1007; });
    ASSERT_NE(entry, list.end());
    const int serverEnd = entry->end_time;
    game::Player().HalloweenData->ExtendTime = 3600;
    director->UpdateHalloween();
    EXPECT_EQ(director->HalloweenData->End, serverEnd + 3600);

    std::erase_if(list, [](const auto& a) { return a.activity_number == 1011; });
    director->ThanksgivingData->End = 1234;
    director->UpdateThanksGiving();
    EXPECT_EQ(director->ThanksgivingData->End, 1234);
    director->UpdateThanksGiving(3600);
    EXPECT_EQ(director->ThanksgivingData->End, 1234 + 3600) << "seconds just bought move the held end";
}

// Every event the shipped schedule runs today shows its HUD button to a player well on, and the
// button opens something of the event's own.
TEST_F(EventScheduleTest, EveryEventTheShippedScheduleRunsOpensFromItsHudButton) {
    game::PlayerData player = testing_support::PlayerAtLevelSeven();
    player.Level = 30;
    ASSERT_TRUE(StartInTown(player));
    const int64_t now = game::UtilTools::getInstance().Now();
    std::vector<int> running;
    for (const auto& a : game::UtilTools::getInstance().ActivityInfos)
        // The Loong board comes in its own bundle, which LoongPanelsScenarioTest serves and opens from its button.
        if (a.start_time <= now && now < a.end_time && a.activity_number != Id(game::Activity::Loong))
            running.push_back(a.activity_number);
    ASSERT_FALSE(running.empty());
    for (const int listed : {Id(game::Activity::Seabed), Id(game::Activity::Anna), Id(game::Activity::Baby)})
        EXPECT_NE(std::find(running.begin(), running.end(), listed), running.end()) << "activity " << listed << " is not scheduled";
    EXPECT_NE(std::find(running.begin(), running.end(), Id(game::Activity::Treasure)), running.end())
        << "the Treasure board runs on the shipped schedule";
    for (const int activity : running) {
        // A board closed by the last step gives the HUD's zones back in a 0.2 s slide.
        Run("close *\nwait 0.5");
        const std::string button = EventButtonPath(activity);
        if (button.empty()) {
            ADD_FAILURE() << "activity " << activity << " runs but shows no button";
            continue;
        }
        const std::set<std::string> before = ShownPanels();
        Run("tap " + button + "\nwait 3");
        const std::set<std::string> after = ShownPanels();
        EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](const std::string& n) { return !before.contains(n); }))
            << "activity " << activity << ": its button " << button << " opens nothing";
    }
}

}  // namespace
