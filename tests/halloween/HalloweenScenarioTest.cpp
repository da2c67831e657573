/*
 * Plays the event's main path through the running game: the first meeting with its guide, the
 * purchase of a whole level, and what follows the end. The tests first trim the server's schedule,
 * then store a save, then boot, since the start works from both. They act through panels and HUD
 * taps and read the results from the live player record. The second fixture moves the event's end
 * into the past, and how far back it lies decides between the offer to extend and the final
 * payout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/HalloweenData.h"
#include "core/data/PlayerData.h"
#include "engine/Application.h"
#include "engine/Scenes.h"
#include "engine/Text.h"
#include "events/board_events/ExchangePanel.h"
#include "events/common/CollectionTrack.h"
#include "events/halloween/HalloweenItem.h"
#include "events/halloween/HalloweenPanel.h"
#include "events/halloween/HalloweenSmallPanels.h"
#include "game/Game.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"
#include "net/NetworkMgr.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"
#include "ui/GuidePanel.h"

namespace {

// The local server runs only Halloween, its shipped edition "1007_2" of sixteen days.
class HalloweenScenarioTest : public testing_support::GameTest {
protected:
    // Rewrites the schedule file in place and keeps only the listed activity numbers. An entry
    // without a number makes at() throw, so a malformed schedule stops the test here.
    void Keep(const std::set<int>& activities) {
        const auto file = dir_ / "fixtures" / "activities.json";
        // The reading stream is a temporary and closes with this statement, before the same file
        // is opened for writing.
        nlohmann::json schedule = nlohmann::json::parse(std::ifstream(file));
        auto& list = schedule.at("list");
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const nlohmann::json& e) { return !activities.count(e.at("activity_number").get<int>()); }),
                   list.end());
        // This stream is a temporary too, so the text is flushed and the file closed before the
        // server is made to read it again.
        std::ofstream(file) << schedule.dump();
        // The server reads its schedule again with the shipped edition.
        ServeActivityParam(Id(game::Activity::Halloween), "5,1007_2,2");
    }
    static game::PlayerData Save() {
        game::PlayerData save = testing_support::PlayerAtLevelSeven();
        game::RecordOf(save.HalloweenData).Code = "1007_2";
        save.RefreshTime = static_cast<int>(std::time(nullptr) / 86400 * 86400);
        return save;
    }
    static game::HalloweenData& Data() { return game::RecordOf(game::Player().HalloweenData); }
    static game::CanvasMgr* Mgr() { return game::CanvasMgr::getInstance(); }
    // Runs until `panel` shows, closing every other pop-up the start brings first.
    // `before` runs each frame until then.
    bool WaitFor(const std::string& panel, double seconds = 40, const std::function<void()>& before = nullptr) {
        return MeetPopUpsUntil([panel, before] {
            // The manager may not exist yet in the first frames of a boot, hence the null check.
            // `before` is skipped in the frame that finds the panel, so what it stored last is the
            // state just before the panel appeared.
            if (Mgr() && Mgr()->IsPanelActive(panel)) return true;
            if (before) before();
            return false;
        }, seconds, panel);
    }
    template <class P>
    static P* Panel(const std::string& name) {
        return dynamic_cast<P*>(Mgr()->GetPanel(name));
    }
    static int GuideStep() {
        const game::GuidePanel* guide = Mgr()->GetGuidePanel();
        // -1 stands for no guide on screen, so a hidden guide can't pass for one of the numbered
        // steps.
        return guide && Mgr()->GuidePanelStatus() ? guide->Index : -1;
    }
    // Buys decoration `k` of the first level through the exchange, from the main panel.
    void Buy(int k) {
        // The last purchase of a level brings the main panel back by itself, so it is opened only
        // when it isn't already there.
        if (!Mgr()->IsPanelActive("HalloweenPanel")) Mgr()->ShowHalloweenPanel();
        // An ASSERT in a helper leaves only the helper: the test goes on after a failed purchase
        // and fails at its later checks.
        ASSERT_TRUE(WaitFor("HalloweenPanel"));
        auto* main = Panel<game::HalloweenPanel>("HalloweenPanel");
        ASSERT_NE(main->Card(0), nullptr);
        main->Card(0)->OnClickedItemBtn(k);
        ASSERT_TRUE(RunUntil([] { return Mgr()->IsPanelActive("ExchangePanel"); }, 5));
        Panel<game::ExchangePanel>("ExchangePanel")->OnClickedBuyBtn();
        RunFor(1);
    }
    void Restart() {
        host_->Shutdown();
        host_.reset();
        testing_support::ResetEngine();
        game::ResetState();
        puts_.clear();
        Boot();
    }
};

TEST_F(HalloweenScenarioTest, ANewPlayerMeetsTheEventFollowsItsGuideAndBuysALevelPaidOnce) {
    Keep({1007});
    game::PlayerData save = Save();
    game::RecordOf(save.HalloweenData).IsGuide = true;
    PutSave(save.ToString());
    Boot();
    ASSERT_TRUE(WaitFor("HalloweenStartPanel")) << "the first meeting opens the start panel";
    // The flag is already cleared while the panel is open, so it doesn't depend on the player
    // closing it.
    EXPECT_FALSE(Data().IsStart);
    Panel<game::HalloweenStartPanel>("HalloweenStartPanel")->OnClickedCloseBtn();
    ASSERT_TRUE(RunUntil([] { return GuideStep() == 43; }, 40)) << "the intro plot ends on the HUD button's guide";
    Run("tap " + EventButtonPath(Id(game::Activity::Halloween)) + "\nwait 1.5");
    ASSERT_TRUE(Mgr()->IsPanelActive("HalloweenPanel")) << "the HUD button opens the main panel";
    EXPECT_EQ(GuideStep(), 44);
    // Ends the guide so that the purchases below can go straight through the panels.
    Mgr()->CloseGuidePanel();

    // Written straight into the live record in place of earning it. It has to cover three
    // decorations.
    Data().Count = 100;
    const int gold = game::Player().Gold;
    for (int k = 0; k < 3; ++k) Buy(k);
    const auto& level = game::CollectionTrack::Of(0).List.at(0);
    for (const auto& item : level.Items)
        EXPECT_NE(std::find(Data().GetList.begin(), Data().GetList.end(), item.ItemId), Data().GetList.end());
    // One price is taken for all three, so this holds as long as the first level's decorations
    // cost the same.
    EXPECT_EQ(Data().Count, 100 - 3 * level.Items[0].Count);
    EXPECT_EQ(game::UtilTools::getInstance().GetBuildItemData(level.Items[0].ItemId).UseId, level.Items[0].Index)
        << "the skin is owned and used";
    ASSERT_TRUE(WaitFor("HalloweenPanel")) << "the level's last decoration brings the main panel back";
    ASSERT_TRUE(RunUntil([] { return Data().Level == 1; }, 5));
    EXPECT_EQ(Data().GetReward, std::vector<int>{0});
    // The reward's panel opens after the level has already moved on, so the level is checked first
    // and the panel closed next.
    ASSERT_TRUE(RunUntil([] { return Mgr()->IsPanelActive("GetPiecePanel"); }, 5));
    Mgr()->GetPanel("GetPiecePanel")->OnClickedCloseBtn();
    RunFor(2);
    EXPECT_EQ(game::Player().Gold, gold + level.Rewards[0].Count);
    Panel<game::HalloweenPanel>("HalloweenPanel")->OnClickedCloseBtn();
    RunFor(1);
    // Opening the main panel again is where a complete level could be paid a second time.
    Mgr()->ShowHalloweenPanel();
    RunFor(2);
    EXPECT_EQ(game::Player().Gold, gold + level.Rewards[0].Count) << "paid once";
    EXPECT_EQ(Data().Level, 1);
}

class HalloweenEndScenarioTest : public HalloweenScenarioTest {
protected:
    // Keep runs first because it rewrites the whole schedule; the times are then set on the entry
    // that is left. The start lies 1296000 seconds, or fifteen days, back.
    void EndedAgo(int seconds) {
        Keep({1007});
        ServeActivity(1007, [seconds](nlohmann::json& entry) {
            entry["start_time"] = "now-1296000";
            entry["end_time"] = "now-" + std::to_string(seconds);
        });
    }
};

TEST_F(HalloweenEndScenarioTest, TheEndPaysCoinsAndBothMilestonesOnceAndNotAgainAfterARestart) {
    // One minute past the two days in which an extension is still offered, so the start goes
    // straight to the payout.
    EndedAgo(172800 + 60);
    game::PlayerData save = Save();
    game::HalloweenData& data = game::RecordOf(save.HalloweenData);
    data.IsStart = false;
    data.IsGuide = false;
    // 25 currency makes 2 coins, and the seven decorations below reach both milestones, which pay
    // pieces 146 and 147.
    data.Count = 25;
    data.GetList = {8001, 8002, 8003, 8004, 8005, 8006, 8007};
    PutSave(save.ToString());
    Boot();
    int gold = 0;
    // The gold is sampled in each frame until the panel shows, so other gains during the start
    // don't blur the comparison.
    ASSERT_TRUE(WaitFor("HalloweenEndPanel", 40, [&gold] { gold = game::Player().Gold; }));
    EXPECT_FALSE(Data().IsEnd);
    EXPECT_EQ(Data().Reward, (std::vector<int>{146, 147}));
    EXPECT_EQ(game::Player().Gold, gold + 2);
    EXPECT_EQ(Panel<game::HalloweenEndPanel>("HalloweenEndPanel")->CountText->text(), "2");

    Restart();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    // Ten seconds in the scene give a second end panel time to appear before its absence is
    // checked.
    RunFor(10);
    EXPECT_FALSE(Mgr()->IsPanelActive("HalloweenEndPanel")) << "a paid end is not offered again";
    EXPECT_EQ(game::Player().Gold, gold + 2);
}

TEST_F(HalloweenEndScenarioTest, AnExtensionBoughtThirtyHoursAfterTheEndRunsTwoMoreDays) {
    // 30 of the 48 hours have passed, so the offer still stands, with 18 hours left.
    EndedAgo(30 * 3600);
    game::PlayerData save = Save();
    game::RecordOf(save.HalloweenData).IsStart = false;
    game::RecordOf(save.HalloweenData).IsGuide = false;
    PutSave(save.ToString());
    Boot();
    ASSERT_TRUE(WaitFor("HalloweenExtendPanel"));
    auto* offer = Panel<game::HalloweenExtendPanel>("HalloweenExtendPanel");
    EXPECT_EQ(offer->Desc3Text->text().find("2"), std::string::npos) << "18 hours left: one day";
    ASSERT_NE(offer->Desc6Text, nullptr);
    EXPECT_EQ(offer->Desc6Text->node()->parent()->name(), "GreenBtn") << "the price is on the button that buys";
    // Read before the purchase, because buying moves this very value.
    const int serverEnd = game::GameMgr::getInstance()->HalloweenData->End;
    offer->OnClickedGreenBtn();
    // Taken right after the click, as the two days run from the purchase. The tolerances below
    // absorb the seconds that the boot and the panels took.
    const int now = static_cast<int>(game::NetworkMgr::GetTime());
    RunFor(1);
    EXPECT_NEAR(Data().ExtendTime, 280800, 5);
    // Compared exactly: the new end is the served one plus the stored extension, with no clock
    // involved.
    EXPECT_EQ(game::GameMgr::getInstance()->HalloweenData->End, serverEnd + Data().ExtendTime);
    EXPECT_NEAR(game::GameMgr::getInstance()->HalloweenData->End, now + 172800, 5);
    EXPECT_EQ(Data().Count, 200);
    EXPECT_EQ(game::Interface::getInstance()->HalloweenStage, game::ActivityStage::Ing);
    EXPECT_TRUE(WaitFor("HalloweenPanel")) << "the main panel follows";
}

}  // namespace
