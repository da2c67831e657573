/*
 * Plays the event's side offers end to end: a test puts a schedule and a prepared save on the
 * local server, boots the game, drives it by taps or event feeds and reads the result from the
 * player's record. The number of days since the start picks the side that opens: the pick time on
 * day 1, the progress window on day 3, the ranking on day 4. Schedule and save must both be in
 * place before Boot. Restart stands for a kill, after which the tests look for what was paid and
 * what is still due.
 */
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
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "engine/Text.h"
#include "devserver/DevServer.h"
#include "events/common/TeamRankPanel.h"
#include "events/common/TeamRanking.h"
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
    // The extra minute puts the start clearly inside the wanted event day: for days = 1 the start
    // lies 86460 seconds back, and 86460 / 86400 floors to 1. The end stays ten days ahead, so no
    // test here runs into it.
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
        // Names the same edition that StartedDaysAgo serves, so the two strings have to change
        // together.
        data.Code = "1007_2";
        // With the start panel and the guide marked as done, the side's own pop-up is what a test
        // waits for after the boot.
        data.IsStart = false;
        data.IsGuide = false;
        // Integer division drops the time of day, which leaves the last midnight in UTC:
        // 1800000000 becomes 20833 * 86400 = 1799971200.
        save.RefreshTime = static_cast<int>(std::time(nullptr) / kDay * kDay);
        return save;
    }
    // The host goes first, then the engine's and the game's state, so the second boot can't lean
    // on anything left in memory. Panel pointers taken before the call must be fetched again
    // afterwards. The server object is not touched, so a fault set on it outlasts the restart.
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
        // Gives null when the panel is missing or has another type, so a caller that isn't sure of
        // it has to check.
        return dynamic_cast<P*>(Mgr()->GetPanel(name));
    }
    // Runs until `panel` shows, closing every other pop-up first, and its opening animation ends.
    bool WaitFor(const std::string& panel, double seconds = 40) {
        // The result is taken before the extra half second, which only lets the animation finish
        // and can't change it.
        const bool ready = WaitForPanel(panel, seconds);
        RunFor(0.5);
        return ready;
    }
    void Tap(const engine::Node* node) {
        const std::string path = node->Path();
        // The script wants the path from the canvas down, so everything before "GameCanvas" is cut
        // off. A node outside that canvas makes substr throw, as find then returns npos.
        const std::string out = Run("tap " + path.substr(path.find("GameCanvas")) + "\nwait 1");
        EXPECT_EQ(out.find("error"), std::string::npos) << out;
    }
};

TEST_F(CollectionSidesScenarioTest, APickTimeOfDayOneIsPlayedFromTheMainPanelAndAKillAfterAnOfferShowsTheNext) {
    StartedDaysAgo(1);
    PutSave(Save().ToString());
    Boot();
    ASSERT_TRUE(WaitFor("HalloweenPickPanel")) << "the pick time's pop-up";
    // The pick time lasts two days from the moment it opens. The five seconds of tolerance cover
    // the frames run between that moment and this line.
    EXPECT_NEAR(Data().PickTime, Now() + 2 * kDay, 5);
    EXPECT_FALSE(Data().IsPopPass);
    // The pointer is kept across the close below, because the same panel object shows again when
    // the main panel opens the offers.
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
    // This table and `first` are read again after Restart, so the configs have to outlive the
    // reset of the game's state.
    const auto& configs = game::HalloweenSideConfigs::Of(game::HalloweenRow::Halloween());
    ASSERT_GE(configs.Pick.List.size(), 4u);
    const auto& first = configs.Pick.List[0];
    ASSERT_TRUE(first.Free());
    // Compares addresses, not contents: the slot must point at the row in the table itself.
    EXPECT_EQ(pick->Offer(0)->Data, &first);
    EXPECT_TRUE(game::NodeLookup::IsShown(pick->Offer(1)->Lock));
    const int gold = game::Player().Gold;
    Tap(pick->Offer(0)->node()->Find("Btn"));
    // Only the first item is compared, and as gold, so this relies on the first offer paying gold
    // there. The goods' panel is still open at this point, which shows that the payment doesn't
    // wait for its close.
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
    // The slots count from the player's position, so with PickIndex at 1 slot 0 holds row 1, and
    // it is the slot without a lock.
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
    // Taken after the boot, so that only the gains fed below can make a difference.
    const int count = Data().Count;
    game::UtilTools& util = game::UtilTools::getInstance();
    // A row is reached by the running sum of the rows up to it, so this gain lands exactly on the
    // second row's threshold, and both rows pay out of one call.
    util.eventFeeds.CollectionProgress(rows[0].Count + rows[1].Count, {});
    EXPECT_EQ(Data().ProgressList, (std::vector<int>{0, 1})) << "one gain passing two rows";
    EXPECT_EQ(Data().Count, count + rows[0].Items[0].Count + rows[1].Items[0].Count);
    // A gain of 0 goes through the same payment step with no new points, so a row paid before
    // would show up here as a second payment.
    util.eventFeeds.CollectionProgress(0, {});
    EXPECT_EQ(Data().Count, count + rows[0].Items[0].Count + rows[1].Items[0].Count) << "paid once";

    int total = 0;
    for (const auto& row : rows) total += row.Count;
    // The whole track's points come on top of those already earned, so the sum passes the last row
    // whatever the table's numbers are.
    util.eventFeeds.CollectionProgress(total, {});
    // No frame has run since the gain: the end time already lies in the past, but the reset to -1
    // comes only with the tick that WaitFor lets run.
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
    // 259000 seconds are three days less 200 seconds.
    EXPECT_NEAR(Data().RankTime, Now() + 259000, 5);
    EXPECT_EQ(Data().Integral, 0);
    auto* rank = Panel<game::TeamRankPanel>("HalloweenRankPanel");
    EXPECT_TRUE(game::NodeLookup::IsShown(rank->Nodes)) << "below 50 points, the local view";
    EXPECT_EQ(rank->node()->Find("bg/TitleText")->GetComponent<engine::Text>()->text(), Mgr()->LanguageText(808))
        << "titled as its twin's, not with the gift code's text";
    // Counts anew at each call, so the same lambda serves before and after a request.
    const auto joins = [this] { return RequestsTo("/tkv1/ActivityTeam/joinTeamToRefreshIntegral").size(); };
    EXPECT_EQ(joins(), 0u);
    rank->OnClickedCloseBtn();

    // The points go through the event feed, as the ranking counts them only while it is open. 49
    // is the last value below the team's threshold.
    game::UtilTools::getInstance().eventFeeds.Of(Id(game::Activity::Halloween)).order(49);
    EXPECT_EQ(Data().Integral, 49);
    game::HalloweenSides::ShowRankPanel(game::HalloweenRow::Halloween(), *Mgr());
    RunFor(1);
    EXPECT_EQ(joins(), 0u) << "49 points ask nothing";
    // Has to close first, or the wait below would find the panel active from the earlier showing.
    rank->OnClickedCloseBtn();
    // 49 + 1 = 50 is the first value that joins a team.
    game::UtilTools::getInstance().eventFeeds.Of(Id(game::Activity::Halloween)).order(1);
    game::HalloweenSides::ShowRankPanel(game::HalloweenRow::Halloween(), *Mgr());
    ASSERT_TRUE(RunUntil([&] { return joins() >= 1 && Mgr()->IsPanelActive("HalloweenRankPanel"); }, 10));
    const auto body = nlohmann::json::parse(RequestsTo("/tkv1/ActivityTeam/joinTeamToRefreshIntegral").back().body);
    // A missing key reads as 0 and fails the comparison instead of throwing.
    EXPECT_EQ(body.value("activity_id", 0), 10010);
    EXPECT_EQ(body.value("activity_number", 0), 1007);
    // The request carries the whole score of 50, not the last gain of 1.
    EXPECT_EQ(body.value("user_current_integral", 0), 50);
    EXPECT_FALSE(game::NodeLookup::IsShown(rank->Nodes));
}

TEST_F(CollectionSidesScenarioTest, TakingAnOfferFliesItsPointsToTheBarWhichShowsThemOnceTheLastLands) {
    StartedDaysAgo(1);
    game::PlayerData save = Save();
    game::HalloweenData& data = game::RecordOf(save.HalloweenData);
    // Keeps the pick panel from popping up by itself, so that the test opens it at a moment of its
    // own choosing.
    data.IsPopPass = false;
    data.PickTime = static_cast<int>(std::time(nullptr)) + kDay;
    data.PickIndex = 2;  // a free offer of 10 points
    // 15 of the first milestone's 20 points. The offer's 10 make 25, which reaches that milestone
    // and leaves 5 of the next one's 30.
    data.PickCount = 15;
    PutSave(save.ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    CloseStartPopUps();
    Mgr()->ShowHalloweenPickPanel();
    RunFor(1);
    auto* pick = Panel<game::HalloweenPickPanel>("HalloweenPickPanel");
    ASSERT_TRUE(pick && Mgr()->IsPanelActive("HalloweenPickPanel"));
    ASSERT_EQ(pick->ProgressText->text(), "15/20");
    Tap(pick->Offer(0)->node()->Find("Btn"));
    ASSERT_TRUE(Mgr()->IsPanelActive("GetPiecePanel"));
    EXPECT_EQ(Data().PickCount, 25) << "saved with the payment";
    EXPECT_EQ(Data().GetPick, (std::vector<int>{0}));
    Mgr()->GetPanel("GetPiecePanel")->OnClickedCloseBtn();
    // Counts the visible children of the prefab parent that carry the bar's own icon. Inactive
    // children yield no image and are skipped, so hidden ones can't hold the count above zero.
    const auto flying = [pick] {
        int n = 0;
        const std::string sprite = pick->Icon->GetComponent<engine::Image>()->sprite();
        for (const auto& child : Mgr()->PrefabParent->children())
            if (const auto* image = child->activeInHierarchy() ? child->GetComponent<engine::Image>() : nullptr)
                n += image->sprite() == sprite;
        return n;
    };
    ASSERT_TRUE(RunUntil([&] { return flying() > 0; }, 2)) << "the points fly once the goods' panel is gone";
    EXPECT_EQ(pick->ProgressText->text(), "15/20") << "the bar waits for its coins";
    // Zero means landed only because the wait above has seen the points in flight; before the
    // flight the count is zero as well.
    ASSERT_TRUE(RunUntil([&] { return flying() == 0; }, 3));
    EXPECT_EQ(pick->ProgressText->text(), "5/30") << "the first milestone reached, the second being filled";
    ASSERT_TRUE(RunUntil([] { return Mgr()->IsPanelActive("GetPiecePanel"); }, 3)) << "the milestone's reward after the slide";
}

// The finish asks the server for the place; a lost answer leaves the band due until one comes.
TEST_F(CollectionSidesScenarioTest, AFailedRankingFinishIsSentAgainOnResumeAndAfterAKillAndPaysTheBandOnce) {
    StartedDaysAgo(8);
    game::PlayerData save = Save();
    game::HalloweenData& data = game::RecordOf(save.HalloweenData);
    data.IsPopRank = false;
    // The ranking ended a minute ago and was never settled, so its finish is due as soon as the
    // game runs.
    data.RankTime = static_cast<int>(std::time(nullptr)) - 60;
    data.Integral = 200;
    PutSave(save.ToString());
    constexpr const char* kJoin = "/tkv1/ActivityTeam/joinTeamToRefreshIntegral";
    const auto joins = [this, kJoin] { return RequestsTo(kJoin).size(); };
    // Set before the boot, so that the very first request already gets the error.
    server_.SetFault(kJoin, {devserver::Fault::Mode::Http500});
    Boot();
    ASSERT_TRUE(RunUntil([&] { return joins() >= 1; }, 30));
    // Three more seconds give an unwanted second request the time to turn up.
    RunFor(3);
    EXPECT_EQ(joins(), 1u) << "not again in the same run";
    EXPECT_GT(Data().RankTime, 0) << "the finish is still due";
    // Read after the failed finish, so the later difference is the band's reward alone.
    const int gold = game::Player().Gold;
    const int diamond = game::Player().Diamond;

    Run("pause\nresume\nwait 2");
    EXPECT_EQ(joins(), 2u) << "sent again when the game comes back";
    EXPECT_GT(Data().RankTime, 0);

    // Must come before Restart, or the next start's request would fail as well.
    server_.ClearFault(kJoin);
    Restart();
    ASSERT_TRUE(RunUntil([&] { return Data().RankTime == -1; }, 30)) << "sent again at the next start";
    // The place comes from the server's answer, so the expected reward is looked up by it; null
    // would mean that no band covers the place.
    const game::PeakItemConfigs* band = game::TeamRanking::Band(
        game::HalloweenSides::RankRow(game::HalloweenRow::Halloween()).bands(), Data().Ranking);
    ASSERT_NE(band, nullptr) << "place " << Data().Ranking;
    // A band may list the same currency more than once, so its items are summed. Other types of
    // goods are not compared.
    int paidGold = 0;
    int paidDiamond = 0;
    for (const game::CommodityItem& item : band->Reward) {
        if (item.Type == game::CommodityType::Gold) paidGold += item.Count;
        if (item.Type == game::CommodityType::Diamond) paidDiamond += item.Count;
    }
    EXPECT_EQ(game::Player().Gold, gold + paidGold);
    EXPECT_EQ(game::Player().Diamond, diamond + paidDiamond);

    const size_t sent = joins();
    Restart();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    RunFor(3);
    EXPECT_EQ(joins(), sent) << "nothing is due any more";
    EXPECT_EQ(game::Player().Gold, gold + paidGold) << "paid once";
    EXPECT_EQ(game::Player().Diamond, diamond + paidDiamond);
}

}  // namespace
