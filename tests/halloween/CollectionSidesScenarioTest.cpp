#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/HalloweenData.h"
#include "core/data/PlayerData.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "engine/Text.h"
#include "events/common/TeamRankPanel.h"
#include "events/halloween/HalloweenPanel.h"
#include "events/halloween/HalloweenPickPanel.h"
#include "events/halloween/HalloweenRow.h"
#include "events/halloween/HalloweenSides.h"
#include "game/Game.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"
#include "net/NetworkMgr.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace {

constexpr int kDay = 86400;

// The local server runs only Halloween, its shipped edition "1007_2", started `days` days and a
// minute ago.
class CollectionSidesScenarioTest : public testing_support::GameTest {
protected:
    void StartedDaysAgo(int days) {
        KeepActivities({Id(game::Activity::Halloween)});
        ServeActivity(Id(game::Activity::Halloween), [days](nlohmann::json& entry) {
            entry["activity_param"] = "5,1007_2,2";
            entry["start_time"] = "now-" + std::to_string(days * kDay + 60);
            entry["end_time"] = "now+" + std::to_string(10 * kDay);
        });
    }
    static game::PlayerData Save() {
        game::PlayerData save = testing_support::PlayerAtLevelSeven();
        game::HalloweenData& data = game::RecordOf(save.HalloweenData);
        data.Code = "1007_2";
        data.IsStart = false;
        data.IsGuide = false;
        save.RefreshTime = static_cast<int>(std::time(nullptr) / kDay * kDay);
        return save;
    }
    void Restart() {
        host_->Shutdown();
        host_.reset();
        testing_support::ResetEngine();
        game::ResetState();
        puts_.clear();
        Boot();
    }
    static game::HalloweenData& Data() { return game::RecordOf(game::Player().HalloweenData); }
    static game::CanvasMgr* Mgr() { return game::CanvasMgr::getInstance(); }
    static int Now() { return static_cast<int>(game::NetworkMgr::GetTime()); }
    template <class P>
    static P* Panel(const std::string& name) {
        return dynamic_cast<P*>(Mgr()->GetPanel(name));
    }
    // Runs until `panel` shows, closing every other pop-up first, and its opening animation ends.
    bool WaitFor(const std::string& panel, double seconds = 40) {
        const bool ready = RunUntil([panel] {
            game::CanvasMgr* mgr = Mgr();
            if (!mgr || engine::Scenes::activeIndex() != 1) return false;
            if (mgr->IsPanelActive(panel)) return true;
            const auto& shown = mgr->GetShowPanelList();
            if (!shown.empty() && shown.back() != panel) mgr->GetPanel(shown.back())->OnClickedCloseBtn();
            return false;
        }, seconds);
        RunFor(0.5);
        return ready;
    }
    void Tap(const engine::Node* node) {
        const std::string path = node->Path();
        const std::string out = Run("tap " + path.substr(path.find("GameCanvas")) + "\nwait 1");
        EXPECT_EQ(out.find("error"), std::string::npos) << out;
    }
};

TEST_F(CollectionSidesScenarioTest, APickTimeOfDayOneIsPlayedFromTheMainPanelAndAKillAfterAnOfferShowsTheNext) {
    StartedDaysAgo(1);
    PutSave(Save().ToString());
    Boot();
    ASSERT_TRUE(WaitFor("HalloweenPickPanel")) << "the pick time's pop-up";
    EXPECT_NEAR(Data().PickTime, Now() + 2 * kDay, 5);
    EXPECT_FALSE(Data().IsPopPass);
    auto* pick = Panel<game::HalloweenPickPanel>("HalloweenPickPanel");
    Tap(pick->node()->Find("bg/CloseBtn"));
    EXPECT_FALSE(Mgr()->IsPanelActive("HalloweenPickPanel"));

    // As a player: the HUD button, the main panel's pick button, the open offer.
    const std::string button = EventButtonPath(Id(game::Activity::Halloween));
    ASSERT_FALSE(button.empty());
    Run("tap " + button + "\nwait 1.5");
    ASSERT_TRUE(WaitFor("HalloweenPanel"));
    auto* main = Panel<game::HalloweenPanel>("HalloweenPanel");
    ASSERT_TRUE(game::NodeLookup::IsShown(main->PickBtn)) << "the pick time runs";
    Tap(main->PickBtn);
    ASSERT_TRUE(Mgr()->IsPanelActive("HalloweenPickPanel"));
    const auto& configs = game::HalloweenSideConfigs::Of(game::HalloweenRow::Halloween());
    ASSERT_GE(configs.Pick.List.size(), 4u);
    const auto& first = configs.Pick.List[0];
    ASSERT_TRUE(first.Free());
    EXPECT_EQ(pick->Offer(0)->Data, &first);
    EXPECT_TRUE(game::NodeLookup::IsShown(pick->Offer(1)->Lock));
    const int gold = game::Player().Gold;
    Tap(pick->Offer(0)->node()->Find("Btn"));
    EXPECT_EQ(game::Player().Gold, gold + first.Items[0].Count) << "the goods are paid as the offer is taken";
    EXPECT_EQ(Data().PickIndex, 1);
    EXPECT_EQ(Data().PickCount, first.Count);
    ASSERT_TRUE(Mgr()->IsPanelActive("GetPiecePanel"));

    // A kill before the goods' panel closes: the next offer is the open one, nothing paid twice.
    Restart();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    CloseStartPopUps();
    EXPECT_EQ(Data().PickIndex, 1);
    EXPECT_EQ(game::Player().Gold, gold + first.Items[0].Count);
    Mgr()->ShowHalloweenPickPanel();
    RunFor(1);
    pick = Panel<game::HalloweenPickPanel>("HalloweenPickPanel");
    ASSERT_TRUE(pick && Mgr()->IsPanelActive("HalloweenPickPanel"));
    EXPECT_EQ(pick->Offer(0)->Data, &configs.Pick.List[1]);
    EXPECT_FALSE(game::NodeLookup::IsShown(pick->Offer(0)->Lock));
}

TEST_F(CollectionSidesScenarioTest, ADayThreeWindowPaysEveryRowItPassesOnceAndSettlesWithTheWholeTrack) {
    StartedDaysAgo(3);
    PutSave(Save().ToString());
    Boot();
    ASSERT_TRUE(WaitFor("HalloweenProgressInfoPanel")) << "the window's information pops up";
    EXPECT_NEAR(Data().ProgressTime, Now() + kDay, 5);
    EXPECT_EQ(Data().ProgressDay, 3);
    Mgr()->GetPanel("HalloweenProgressInfoPanel")->OnClickedCloseBtn();

    const auto& rows = game::HalloweenSideConfigs::Of(game::HalloweenRow::Halloween()).Progress.List;
    ASSERT_GE(rows.size(), 3u);
    const int count = Data().Count;
    game::UtilTools& util = game::UtilTools::getInstance();
    util.eventFeeds.CollectionProgress(rows[0].Count + rows[1].Count, {});
    EXPECT_EQ(Data().ProgressList, (std::vector<int>{0, 1})) << "one gain passing two rows";
    EXPECT_EQ(Data().Count, count + rows[0].Items[0].Count + rows[1].Items[0].Count);
    util.eventFeeds.CollectionProgress(0, {});
    EXPECT_EQ(Data().Count, count + rows[0].Items[0].Count + rows[1].Items[0].Count) << "paid once";

    int total = 0;
    for (const auto& row : rows) total += row.Count;
    util.eventFeeds.CollectionProgress(total, {});
    EXPECT_LT(Data().ProgressTime, Now()) << "a whole track ends the window";
    ASSERT_TRUE(WaitFor("HalloweenProgressEndPanel", 5)) << "the next tick settles";
    EXPECT_EQ(Data().ProgressTime, -1);
    EXPECT_TRUE(Data().ProgressList.empty());
    const engine::Node* desc = Mgr()->GetPanel("HalloweenProgressEndPanel")->node()->Find("bg/Desc3Text");
    EXPECT_EQ(desc->GetComponent<engine::Text>()->text(), Mgr()->LanguageText(325));
}

TEST_F(CollectionSidesScenarioTest, ADayFourRankingStartsWithTheLocalViewAndJoinsTheTeamFromFiftyPoints) {
    StartedDaysAgo(4);
    PutSave(Save().ToString());  // the server's guest login gives the user id
    Boot();
    ASSERT_TRUE(WaitFor("HalloweenRankPanel")) << "the ranking's pop-up";
    EXPECT_NEAR(Data().RankTime, Now() + 259000, 5);
    EXPECT_EQ(Data().Integral, 0);
    auto* rank = Panel<game::TeamRankPanel>("HalloweenRankPanel");
    EXPECT_TRUE(game::NodeLookup::IsShown(rank->Nodes)) << "below 50 points, the local view";
    const auto joins = [this] { return RequestsTo("/tkv1/ActivityTeam/joinTeamToRefreshIntegral").size(); };
    EXPECT_EQ(joins(), 0u);
    rank->OnClickedCloseBtn();

    game::UtilTools::getInstance().eventFeeds.Of(Id(game::Activity::Halloween)).order(49);
    EXPECT_EQ(Data().Integral, 49);
    game::HalloweenSides::ShowRankPanel(game::HalloweenRow::Halloween(), *Mgr());
    RunFor(1);
    EXPECT_EQ(joins(), 0u) << "49 points ask nothing";
    rank->OnClickedCloseBtn();
    game::UtilTools::getInstance().eventFeeds.Of(Id(game::Activity::Halloween)).order(1);
    game::HalloweenSides::ShowRankPanel(game::HalloweenRow::Halloween(), *Mgr());
    ASSERT_TRUE(RunUntil([&] { return joins() >= 1 && Mgr()->IsPanelActive("HalloweenRankPanel"); }, 10));
    const auto body = nlohmann::json::parse(RequestsTo("/tkv1/ActivityTeam/joinTeamToRefreshIntegral").back().body);
    EXPECT_EQ(body.value("activity_id", 0), 10010);
    EXPECT_EQ(body.value("activity_number", 0), 1007);
    EXPECT_EQ(body.value("user_current_integral", 0), 50);
    EXPECT_FALSE(game::NodeLookup::IsShown(rank->Nodes));
}

}  // namespace
