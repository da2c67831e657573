#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "engine/Text.h"
#include "game/Game.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"
#include "store/season/FeierPassEvents.h"
#include "store/season/FeierPassPanel.h"
#include "store/season/FeierPassRewardPanel.h"
#include "store/season/SignPanel.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"

namespace {

using game::Player;

// The shipped track: T = 20, 50, 80, ...; level 0 pays 50 gold, level 1 ten energy.
constexpr int kLevelOne = 50;

std::string Today() { return std::to_string(std::time(nullptr) / 86400 * 86400); }
std::string DayNumber() { return std::to_string(std::time(nullptr) / 86400); }

// A player past the tutorial at `level`, whose day has begun, whose limited pack has shown and
// whose sign-in has shown unless the test gives its own: no other pop-up covers the board.
std::string Save(int level, const std::string& pass, const std::string& extra = "",
                 const std::string& sign = R"({"IsPop":false})") {
    return R"({"SettingData":{"Plot":false},"Level":)" + std::to_string(level) +
           R"(,"Diamond":300,"Gold":800,"Energy":100,"RefreshTime":)" + Today() +
           R"(,"MissionData":{"MissionId":6004,"CompleteList":[6001,6002,6003]},)" +
           R"("LimitedPickData":{"Type":0,"Time":2000000000,"IsAutoPop":true},)" +
           R"("OperateData":{"firstGame":false,"first135":false,"firstCanvas":false,"firstCheckerboard":false,"firstMerge":false,)" +
           R"("firstSeekPanel":false,"firstMission":false,"firstOpenMission":false},"SignData":)" + sign + R"(,"FeierPassData":)" + pass + extra + "}";
}

class SeasonGameTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PassEnds("now+604800");
    }
    // The server lists the pass alone, started an hour ago and ending at `end` (fixture time
    // text such as "now-60"), so no other event's pop-up stands in the queue.
    void PassEnds(const std::string& end) {
        const auto file = dir_ / "fixtures" / "activities.json";
        std::ofstream(file) << R"({"list": [{"id": 6, "activity_number": 1001, "activity_param": "3,101_1,6005_2,1001_1,3",)"
                            << R"( "start_time": "now-3600", "end_time": ")" << end
                            << R"(", "is_ranking": 0, "android_version": "", "ios_version": ""}]})";
        server_.Stop();
        ASSERT_TRUE(server_.Start(0, dir_ / "server.db", dir_ / "fixtures"));
    }
    void Start(const std::string& save) {
        if (!save.empty()) PutSave(save);
        Boot();
        ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
        RunFor(1.5);
    }
    // The game quits without its closing save and starts again from what was stored.
    void Kill() {
        host_.reset();
        testing_support::ResetEngine();
        game::ResetState();
        puts_.clear();
        Start("");
    }
    static int ItemAt(int cell) {
        for (const auto& piece : Player().PieceDataList)
            if (piece.Index == cell) return piece.ItemId;
        return 0;
    }
    static game::CanvasMgr& Mgr() { return *game::CanvasMgr::getInstance(); }
    static bool Active(const std::string& panel) { return Mgr().IsPanelActive(panel); }
    static engine::Node* In(const std::string& panel, const std::string& path) {
        const game::BasePanel* p = Mgr().GetPanel(panel);
        return p ? p->node()->Find(path) : nullptr;
    }
    static bool Shown(const std::string& panel, const std::string& path) {
        const engine::Node* n = In(panel, path);
        return n && n->activeInHierarchy();
    }
    static std::string TextOf(const std::string& panel, const std::string& path) {
        const engine::Node* n = In(panel, path);
        const auto* t = n ? n->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    static void Press(const std::string& panel, const std::string& path) {
        engine::Node* n = In(panel, path);
        ASSERT_NE(n, nullptr) << path;
        n->GetComponent<engine::Button>()->onClick().Invoke();
    }
};

// The start pop-up opens the pass; the new points fill the vine level by level, a flower on
// each newly reached row, and the claim buttons stand on the reached rows.
TEST_F(SeasonGameTest, TheStartPopUpOpensThePassAndFillsTheVineToThePoints) {
    Start(Save(7, R"({"Count":50,"IsGuide":false,"Code":"1001_1"})"));
    Mgr().CheckPanelStatus("");
    ASSERT_TRUE(RunUntil([] { return Active("FeierPassPanel"); }, 3));
    EXPECT_FALSE(Player().FeierPassData->IsStart);
    EXPECT_EQ(TextOf("FeierPassPanel", "bg/middle/LevelText"), "2");
    EXPECT_EQ(TextOf("FeierPassPanel", "bg/middle/ProgressText"), "0/30");
    auto* panel = dynamic_cast<game::FeierPassPanel*>(Mgr().GetPanel("FeierPassPanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Distance, (std::vector<float>{150, 350}));
    RunFor(1.2);  // the opening and the kettle
    EXPECT_GT(panel->VineHeight(), 0);
    EXPECT_LT(panel->VineHeight(), 350);
    RunFor(6);
    EXPECT_FLOAT_EQ(panel->VineHeight(), 350);
    EXPECT_EQ(Player().FeierPassData->Old, 50);
    EXPECT_TRUE(Shown("FeierPassPanel", "bg/middle/View/Content/Items/Item/Normal/NormalBtn"));
    EXPECT_TRUE(Shown("FeierPassPanel", "bg/middle/View/Content/Items/Item1/Normal/NormalBtn"));
    EXPECT_FALSE(Shown("FeierPassPanel", "bg/middle/View/Content/Items/Item2/Normal/NormalBtn"));
    EXPECT_TRUE(Shown("FeierPassPanel", "bg/middle/View/Content/Items/Item/Vip/VipLock"));
}

// A first pass leads the player through it: the HUD button (step 17), the start button (18),
// then the card on the board (19), whose tap lets the held pop-up entry go.
TEST_F(SeasonGameTest, TheFirstPassGuidesFromTheButtonToThePanelToTheCard) {
    Start(Save(7, R"({"Code":"1001_1"})"));
    Mgr().CheckPanelStatus("");
    const std::string guide = "GameCanvas/TopPanelParent/GuidePanel";
    ASSERT_TRUE(RunUntil([] { return Mgr().GuidePanelStatus(); }, 2));
    EXPECT_TRUE(Mgr().bulletBoxes().Contains("FeierPassPanel"));
    EXPECT_FALSE(Player().FeierPassData->IsStart);
    EXPECT_NE(Run("print " + guide).find(Mgr().LanguageText(9101)), std::string::npos);
    Run("tap GameCanvas/Interface/Left/FeierPassBtn\nwait 2");
    ASSERT_TRUE(Active("FeierPassPanel"));
    EXPECT_NE(Run("print " + guide).find(Mgr().LanguageText(9102)), std::string::npos);
    Run("tap GameCanvas/panelParent/FeierPassPanel/bg/bottom/btn\nwait 3");
    EXPECT_FALSE(Player().FeierPassData->IsGuide);
    EXPECT_TRUE(Mgr().IsCheckerboardPanelStatus());
    EXPECT_NE(Run("print " + guide).find(Mgr().LanguageText(9103)), std::string::npos);
    Run("tap GameCanvas/BottomPanelParent/CheckerboardPanel/bg/CheckboardTaskParent/TaskStrip/ContentSize/FeierPass\nwait 2");
    EXPECT_TRUE(Active("FeierPassPanel"));
    EXPECT_FALSE(Mgr().bulletBoxes().Contains("FeierPassPanel"));
    EXPECT_FALSE(Mgr().GuidePanelStatus());
}

// A complete pass shows its last line and drops nothing more; its card shows c of c.
TEST_F(SeasonGameTest, ACompletePassShowsItsLastLineAndItsCardAFullBar) {
    Start(Save(7, R"({"Count":5000,"Old":5000,"IsGuide":false,"IsStart":false,"Code":"1001_1"})"));
    Run("open CheckerboardPanel\nwait 1\nopen FeierPassPanel\nwait 2");
    EXPECT_TRUE(Shown("FeierPassPanel", "bg/middle/CompleteText"));
    EXPECT_EQ(TextOf("FeierPassPanel", "bg/middle/CompleteText"), Mgr().LanguageText(327));
    EXPECT_EQ(TextOf("FeierPassPanel", "bg/middle/LevelText"), "15");
    EXPECT_EQ(TextOf("FeierPassPanel", "bg/middle/ProgressText"), "100/100");
    EXPECT_FALSE(Shown("FeierPassPanel", "bg/middle/ProgressText"));
    const std::string out = Run("print GameCanvas/BottomPanelParent/CheckerboardPanel/bg/CheckboardTaskParent/TaskStrip/ContentSize/FeierPass/ProgressText");
    EXPECT_NE(out.find("text=100/100"), std::string::npos) << out;
}

// Claiming turns the button into the claimed mark; once nothing is owed the card's button hides.
TEST_F(SeasonGameTest, AClaimMarksTheRowAndTheCardsButtonHidesWhenNothingIsOwed) {
    Start(Save(7, R"({"Count":25,"Old":25,"IsGuide":false,"IsStart":false,"Code":"1001_1"})"));
    const std::string card = "GameCanvas/BottomPanelParent/CheckerboardPanel/bg/CheckboardTaskParent/TaskStrip/ContentSize/FeierPass";
    std::string out = Run("open CheckerboardPanel\nwait 2\nprint " + card + "/Btn");
    EXPECT_NE(out.find("active=1"), std::string::npos) << out;
    const int gold = Player().Gold;
    Run("tap " + card + "/Btn\nwait 2");
    ASSERT_TRUE(Active("FeierPassPanel"));
    ASSERT_TRUE(Active("FeierPassPanel"));
    Press("FeierPassPanel", "bg/middle/View/Content/Items/Item/Normal/NormalBtn");
    EXPECT_FALSE(Shown("FeierPassPanel", "bg/middle/View/Content/Items/Item/Normal/NormalBtn"));
    EXPECT_TRUE(Shown("FeierPassPanel", "bg/middle/View/Content/Items/Item/Normal/NormalIcon"));
    EXPECT_EQ(Player().FeierPassData->Normal, std::vector<int>{0});
    EXPECT_EQ(Player().Gold, gold + 50);
    out = Run("wait 1\nprint " + card + "/Btn");
    EXPECT_NE(out.find("active=0"), std::string::npos) << out;
}

// A collected pass item counts at once, with its removal from the board, so the next save holds
// both; merges drop pass items only until the pass is complete.
TEST_F(SeasonGameTest, ACollectedPassItemCountsWithItsRemovalAndACompletePassDropsNoMore) {
    Start(Save(7, R"({"IsGuide":false,"IsStart":false,"Code":"1001_1"})",
               R"(,"PieceDataList":[{"ItemId":135,"Index":30}])"));
    Run("open CheckerboardPanel\nwait 2\ntap cell 30\ntap cell 30\npause");
    const game::PlayerData saved = Saved();
    EXPECT_EQ(saved.FeierPassData->Count, 10);
    EXPECT_TRUE(std::none_of(saved.PieceDataList.begin(), saved.PieceDataList.end(),
                             [](const auto& p) { return p.ItemId == 135; }));
    EXPECT_TRUE(game::FeierPassEvents::DropAllowed());
    Player().FeierPassData->Count = 5000;
    EXPECT_FALSE(game::FeierPassEvents::DropAllowed());
}

// During the pass the VIP offer lists the whole VIP track, equal items summed.
TEST_F(SeasonGameTest, DuringThePassTheVipOfferListsTheWholeTrack) {
    Start(Save(7, R"({"Count":0,"IsGuide":false,"IsStart":false,"Code":"1001_1"})"));
    Run("open FeierPassPanel\nwait 1.5");
    Press("FeierPassPanel", "bg/bottom/VipBtn");
    RunFor(2);
    ASSERT_TRUE(Active("FeierPassRewardPanel"));
    const auto* reward = dynamic_cast<game::FeierPassRewardPanel*>(Mgr().GetPanel("FeierPassRewardPanel"));
    ASSERT_NE(reward, nullptr);
    int gems = 0;
    for (const auto& item : reward->List)
        if (item.Type == game::CommodityType::Diamond) gems += item.Count;
    EXPECT_EQ(gems, 10 + 20 + 30 + 30 + 40 + 50);
    EXPECT_EQ(std::count_if(reward->List.begin(), reward->List.end(),
                            [](const auto& i) { return i.Type == game::CommodityType::Diamond; }), 1);
    EXPECT_EQ(static_cast<int>(reward->List.size()), reward->node()->Find("bg/Content")->childCount());
    EXPECT_EQ(TextOf("FeierPassRewardPanel", "bg/Vip/BuyBtn/VipBtnText"), "$0.99");  // price id 3
    Press("FeierPassRewardPanel", "bg/CloseBtn");
    RunFor(1);
    EXPECT_FALSE(Active("FeierPassRewardPanel"));
}

// At the end a player without VIP is offered the reached VIP rewards; closing leads to the
// unclaimed normal rewards, merged. A quit before paying offers them again, and they pay once.
TEST_F(SeasonGameTest, TheEndOffersVipThenPaysTheReachedRewardsOnceEvenAcrossAQuit) {
    PassEnds("now-60");
    Start(Save(7, R"({"Count":50,"Old":50,"IsGuide":false,"IsStart":false,"Code":"1001_1"})",
               R"(,"PieceDataList":[{"ItemId":135,"Index":30}])"));
    ASSERT_TRUE(RunUntil([] { return Active("FeierPassRewardPanel"); }, 5));
    EXPECT_EQ(ItemAt(30), 100);
    EXPECT_TRUE(Player().FeierPassData->IsEnd);
    EXPECT_TRUE(Shown("FeierPassRewardPanel", "bg/Vip"));
    Press("FeierPassRewardPanel", "bg/CloseBtn");
    EXPECT_TRUE(Shown("FeierPassRewardPanel", "bg/Reward"));
    const auto* reward = dynamic_cast<game::FeierPassRewardPanel*>(Mgr().GetPanel("FeierPassRewardPanel"));
    ASSERT_EQ(reward->List.size(), 2u);  // 50 gold and 10 energy
    EXPECT_EQ(reward->List[0].Count, 50);
    const int gold = Player().Gold;

    Kill();
    ASSERT_TRUE(RunUntil([] { return Active("FeierPassRewardPanel"); }, 5));
    Press("FeierPassRewardPanel", "bg/CloseBtn");
    Press("FeierPassRewardPanel", "bg/Reward/RewardBtn");
    EXPECT_EQ(Player().Gold, gold + 50);
    EXPECT_FALSE(Player().FeierPassData->IsEnd);
    EXPECT_TRUE(Player().FeierPassData->Normal.empty());

    Kill();
    RunFor(3);
    EXPECT_FALSE(Active("FeierPassRewardPanel"));
    EXPECT_EQ(Player().Gold, gold + 50);
}

// Buying at the end adds the reached VIP rewards to the payout.
TEST_F(SeasonGameTest, BuyingAtTheEndAddsTheReachedVipRewards) {
    PassEnds("now-60");
    Start(Save(7, R"({"Count":20,"Old":20,"IsGuide":false,"IsStart":false,"Code":"1001_1"})"));
    ASSERT_TRUE(RunUntil([] { return Active("FeierPassRewardPanel"); }, 5));
    const int gems = Player().Diamond;
    const int gold = Player().Gold;
    Press("FeierPassRewardPanel", "bg/Vip/BuyBtn");
    ASSERT_TRUE(RunUntil([] { return Player().FeierPassData->IsVip; }, 3));
    EXPECT_NE(ReadDataFile("analytics.log").find("1001_3"), std::string::npos);  // the tag of price id 3
    EXPECT_TRUE(Shown("FeierPassRewardPanel", "bg/Reward"));
    Press("FeierPassRewardPanel", "bg/Reward/RewardBtn");
    EXPECT_EQ(Player().Gold, gold + 50);
    EXPECT_EQ(Player().Diamond, gems + 10);
}

// With nothing left to pay the end closes itself; a pass that never started has no end at all.
TEST_F(SeasonGameTest, AnEndWithNothingOwedClosesItselfAndAnUnstartedPassHasNoEnd) {
    PassEnds("now-60");
    Start(Save(7, R"({"Count":20,"IsVip":true,"Normal":[0],"Vip":[0],"IsGuide":false,"IsStart":false,"Code":"1001_1"})"));
    RunFor(2);
    EXPECT_FALSE(Active("FeierPassRewardPanel"));
    EXPECT_FALSE(Mgr().bulletBoxes().Contains("FeierPassRewardPanel"));
    EXPECT_FALSE(Player().FeierPassData->IsEnd);
}

TEST_F(SeasonGameTest, APassThatNeverStartedHasNoEndPopUp) {
    PassEnds("now-60");
    Start(Save(7, R"({"Count":20,"IsGuide":false,"IsStart":true,"Code":"1001_1"})", R"(,"PieceDataList":[{"ItemId":135,"Index":30}])"));
    RunFor(2);
    EXPECT_FALSE(Active("FeierPassRewardPanel"));
    EXPECT_TRUE(Player().FeierPassData->IsEnd);
    EXPECT_EQ(ItemAt(30), 135);
}

// Level 5 gets no pop-up; reaching level 6 opens the sign-in once that day. Its close claims
// today's reward and stays open; the next close closes it, and the video pays the day again.
TEST_F(SeasonGameTest, TheSignInOpensAtLevelSixAndItsCloseClaimsToday) {
    Start(Save(5, R"({"IsGuide":false,"IsStart":false,"Code":"1001_1"})", "", R"({"IsPop":true})"));
    EXPECT_FALSE(Active("SignPanel"));
    Player().Level = 6;
    game::Interface::getInstance()->LevelTriggerEvent();
    EXPECT_TRUE(Mgr().bulletBoxes().Contains("SignPanel"));
    ASSERT_TRUE(RunUntil([] { return Active("SignPanel"); }, 2));
    EXPECT_FALSE(Player().SignData->IsPop);
    const int gold = Player().Gold;
    EXPECT_TRUE(Shown("SignPanel", "bg/item1/1"));
    Press("SignPanel", "bg/CloseBtn");
    EXPECT_TRUE(Active("SignPanel"));
    EXPECT_EQ(Player().Gold, gold + 50);
    EXPECT_EQ(Player().SignData->GetWeek, std::vector<int>{0});
    EXPECT_TRUE(Shown("SignPanel", "bg/item1/2/video"));
    Press("SignPanel", "bg/item1/2/video");
    ASSERT_TRUE(RunUntil([] { return !Player().SignData->GetVideo.empty(); }, 3));
    EXPECT_EQ(Player().Gold, gold + 100);
    EXPECT_TRUE(Shown("SignPanel", "bg/item1/2/complete"));
    Press("SignPanel", "bg/CloseBtn");
    RunFor(1);
    EXPECT_FALSE(Active("SignPanel"));
    EXPECT_EQ(Player().Gold, gold + 100);
}

// The box of the seventh day shows its contents for 3 s before then, and opens on that day.
TEST_F(SeasonGameTest, TheSeventhDaysBoxShowsItsBubbleBeforeAndOpensOnTheDay) {
    Start(Save(7, R"({"IsGuide":false,"IsStart":false,"Code":"1001_1"})",
               "", R"({"Day":)" + DayNumber() + R"(,"Accumulate":5,"IsPop":false,"GetWeek":[0]})"));
    Run("open SignPanel\nwait 1");
    EXPECT_EQ(TextOf("SignPanel", "bg/DayText"), "Day 6") << "the cycle's day beside its bar reads as a day";
    Press("SignPanel", "bg/Content/Item1/tip/icon2");
    EXPECT_TRUE(Shown("SignPanel", "bg/Reward"));
    EXPECT_TRUE(Player().SignData->GetAccumulate.empty());
    RunFor(3.8);
    EXPECT_FALSE(Shown("SignPanel", "bg/Reward"));
    Player().SignData->Accumulate = 6;
    const int gems = Player().Diamond;
    Press("SignPanel", "bg/Content/Item1/tip/icon2");
    EXPECT_EQ(Player().SignData->GetAccumulate, std::vector<int>{6});
    EXPECT_EQ(Player().Diamond, gems + 10);
    EXPECT_TRUE(Shown("SignPanel", "bg/Content/Item1/tip/complete"));
}

}  // namespace
