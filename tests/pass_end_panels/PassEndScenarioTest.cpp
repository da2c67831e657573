/*
 * Plays the end of the Cake event through a full boot: the local server reports the event as
 * ended, and the end panel must offer, pay out and then stay away. The save is written before the
 * boot, and a restart clears the game's state in memory, so what a second run knows comes from
 * storage. One test collects and expects no panel afterwards, while the other quits before
 * collecting and expects it again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Scenes.h"
#include "events/pass_boards/engine/CakeConfigs.h"
#include "events/pass_panels/PassRewardPanel.h"
#include "app/UiProbe.h"
#include "game/Game.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"

namespace {

constexpr int kCoin = 100;

// The local server ends the Cake event for a player who had played it.
class PassEndScenarioTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Only the Cake runs, so no other event's pop-up stands before its end.
        const auto file = dir_ / "fixtures" / "activities.json";
        // The whole schedule is read before the same file is opened for writing, which empties it.
        // The reading stream is a temporary and is closed by the end of this statement.
        nlohmann::json schedule = nlohmann::json::parse(std::ifstream(file));
        auto& list = schedule.at("list");
        list.erase(std::remove_if(list.begin(), list.end(), [](const nlohmann::json& e) { return e.at("activity_number") != 1032; }),
                   list.end());
        std::ofstream(file) << schedule.dump();
        // Set after the schedule has been cut down to this one event.
        ServeEndedActivity(1032);
    }
    // Three rows in, the first free reward claimed, two coins waiting in the event's chest.
    static game::PlayerData Save() {
        game::PlayerData save = testing_support::PlayerAtLevelSeven();
        game::CakeData& cake = game::RecordOf(save.CakeData);
        const auto& rows = game::CakeConfigs::Shipped().Pass;
        cake.Code = "1032_1";
        cake.IsStart = false;
        // The points are the sum of the first three rows, because each count is the cost of its
        // own row. That reaches rows 0, 1 and 2 exactly.
        cake.New = rows[0].Count + rows[1].Count + rows[2].Count;
        // Holds row indexes counted from zero, so row 0 is taken and rows 1 and 2 are still owed.
        cake.Get = {0};
        cake.Chest = {kCoin, kCoin};
        // An empty board leaves only the unclaimed rows and the two chest coins to be paid.
        cake.List.clear();
        return save;
    }
    // Runs until the end panel shows, meeting whatever other pop-up the start brings first as a
    // player does.
    game::PassRewardPanel* WaitForTheEndPanel() {
        // Returns null when the panel never shows, which the tests assert on before using it.
        if (!WaitForPanel("CakeRewardPanel")) return nullptr;
        return dynamic_cast<game::PassRewardPanel*>(game::CanvasMgr::getInstance()->GetPanel("CakeRewardPanel"));
    }
    // Takes the running game down and starts it again. The host goes first, while the engine and
    // game state it uses still exist, and those are reset before the new boot.
    void Restart() {
        host_->Shutdown();
        host_.reset();
        testing_support::ResetEngine();
        game::ResetState();
        puts_.clear();
        Boot();
    }
    static const game::CakeData& Cake() { return game::RecordOf(game::Player().CakeData); }
};

TEST_F(PassEndScenarioTest, TheEndPanelPassesBothOffersAndPaysWhatIsLeftOnce) {
    PutSave(Save().ToString());
    Boot();
    game::PassRewardPanel* panel = WaitForTheEndPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Type, game::PassRewardPanel::kVipOffer);
    EXPECT_TRUE(Cake().IsEnd) << "opening pays nothing, so the end stays";
    const int gold = game::Player().Gold;
    // Coins are chest items and are counted apart from the gold balance, so both need a starting
    // value from before the payout.
    const auto coins = std::count(game::Player().ChestData.begin(), game::Player().ChestData.end(), kCoin);
    // Quitting an offer moves on to the next page instead of closing the panel, so two quits lead
    // from the first offer over the second to the final page.
    panel->OnClickedQuitBtn();
    RunFor(0.5);
    EXPECT_EQ(panel->Type, game::PassRewardPanel::kSuperOffer);
    panel->OnClickedQuitBtn();
    RunFor(0.5);
    // Collecting on any other page would make the sums that follow meaningless, so the test stops
    // here if the page is wrong.
    ASSERT_EQ(panel->Type, game::PassRewardPanel::kFinal);
    panel->OnClickedCollectBtn();
    RunFor(3);
    const auto& rows = game::CakeConfigs::Shipped().Pass;
    int free = 0;
    // Starts at 1 because row 0 was already claimed, and adds up only the gold in the free column.
    for (int i = 1; i < 3; ++i)
        for (const auto& r : rows[static_cast<size_t>(i)].Vip0)
            if (r.Type == game::CommodityType::Gold) free += r.Count;
    EXPECT_EQ(game::Player().Gold, gold + free) << "rows 1 and 2's free gold";
    EXPECT_EQ(std::count(game::Player().ChestData.begin(), game::Player().ChestData.end(), kCoin), coins + 2);
    const std::string stored = app::UiProbe::StoredText("save_player_data");
    EXPECT_NE(stored.find("\"IsEnd\":false"), std::string::npos);

    Restart();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    // A missing panel proves something only after it has had time to appear, hence the extra
    // seconds in the scene.
    RunFor(5);
    EXPECT_FALSE(game::CanvasMgr::getInstance()->IsPanelActive("CakeRewardPanel")) << "paid once";
}

TEST_F(PassEndScenarioTest, ARunEndedBeforeCollectingSeesThePanelAgain) {
    PutSave(Save().ToString());
    Boot();
    ASSERT_NE(WaitForTheEndPanel(), nullptr);
    // Saves while the panel is open and nothing is collected, so the ended state is what the next
    // run finds.
    game::PlayerDataManager::Save();
    Restart();
    game::PassRewardPanel* again = WaitForTheEndPanel();
    ASSERT_NE(again, nullptr);
    // The panel begins again at the first offer.
    EXPECT_EQ(again->Type, game::PassRewardPanel::kVipOffer);
}

}  // namespace
