#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/data/BalloonData.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "events/balloon/BalloonConfigs.h"
#include "events/balloon/BalloonEvent.h"
#include "events/balloon/BalloonItem.h"
#include "events/balloon/BalloonModule.h"
#include "events/balloon/BalloonPanel.h"
#include "events/balloon/BalloonStorePanel.h"
#include "events/balloon/BalloonTaskItem.h"
#include "game/GameMgr.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "support/PanelCanvasTest.h"
#include "ui/GuideConfigs.h"
#include "ui/NodeLookup.h"
#include "ui/RewardFlights.h"

namespace {

using game::BalloonEvent;
using game::BalloonItemData;

constexpr const char* kWall = "GameCanvas/panelParent/BalloonPanel/BalloonPrefab/";

// The game canvas with the darts game's wiring, its tutorial seen and its button up.
class BalloonPanelsTest : public testing_support::PanelCanvasTest {
protected:
    void SetUp() override {
        PanelCanvasTest::SetUp();
        StageEventPanels();
        game::BalloonModule::ConnectRoutes();
        game::BalloonModule::Connect(*mgr_);
        game::BalloonModule::ConnectInterface(*hud_);
        RunFrames(1);
        hud_->eventButtons().Button(Id(game::Activity::Balloon))->SetActive(true);
        Data().IsGuide = false;
    }
    static game::BalloonData& Data() { return BalloonEvent::Data(); }
    static const game::BalloonItemConfigs& Row(int level) { return BalloonEvent::Configs().List.at(static_cast<size_t>(level)); }
    game::BasePanel* Panel(const std::string& name) const { return mgr_->IsPanelActive(name) ? mgr_->GetPanel(name) : nullptr; }
    // A wall of `level` whose balloon 0 holds the first reward, balloon 1 the prize and the
    // rest nothing.
    static void WallOf(int level) {
        Data().Level = level;
        Data().List.clear();
        for (int i = 0; i < game::BalloonRules::BalloonCount(Row(level)); ++i) {
            BalloonItemData b;
            b.x = -300 + 150 * i;
            b.y = 200;
            b.Reward = i == 0 ? 0 : i == 1 ? static_cast<int>(Row(level).Items.size()) : -1;
            b.IsLast = i == 1;
            Data().List.push_back(b);
        }
    }
    game::BalloonPanel* Open() {
        mgr_->ShowBalloonPanel();
        RunFrames(30);
        return dynamic_cast<game::BalloonPanel*>(Panel(BalloonEvent::kPanel));
    }
    void Throw(int index) { Tap(kWall + std::string("Balloon") + std::to_string(index) + "/btn"); }
    static int Gold() { return Player().Gold; }
    static int GoldOf(const std::vector<game::CommodityItem>& list) {
        int gold = 0;
        for (const auto& item : list) gold += item.Type == game::CommodityType::Gold ? item.Count : 0;
        return gold;
    }
    int Balloons(const game::BalloonPanel& panel) const {
        int shown = 0;
        for (int i = 0; i < panel.BalloonPrefab->childCount(); ++i) shown += panel.BalloonPrefab->GetChild(i)->activeSelf() ? 1 : 0;
        return shown;
    }
};

// The prize ends the level at once: its row's prize is paid and saved with the hit, the other
// reward is forfeited, and a dart still flying lands on nothing, whether it lands before or after
// the next wall is up (thrown 0.05 s or 0.3 s after the prize's); its dart stays spent and the
// next wall keeps every balloon.
class BalloonLateDartTest : public BalloonPanelsTest, public ::testing::WithParamInterface<double> {};

TEST_P(BalloonLateDartTest, ThePrizeEndsTheLevelAndALateDartPaysNothing) {
    WallOf(0);
    Data().DartsCount = 2;
    const int gold = Gold();
    game::BalloonPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Throw(1);
    RunFor(GetParam());
    Throw(0);
    EXPECT_EQ(Data().DartsCount, 0);
    EXPECT_EQ(panel->DartsInFlight(), 2);
    ASSERT_TRUE(RunUntil([&] { return Active(BalloonEvent::kRewardPanel); }, 120));
    EXPECT_EQ(Data().Level, 1);
    EXPECT_EQ(Gold(), gold + GoldOf(Row(0).Last));
    const auto stored = StoredPlayer();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->BalloonData->Level, 1) << "the prize is recorded with its payment";
    EXPECT_EQ(stored->Gold, gold + GoldOf(Row(0).Last));
    mgr_->GetPanel(BalloonEvent::kRewardPanel)->OnClickedCloseBtn();
    RunFor(1.5);
    EXPECT_EQ(panel->DartsInFlight(), 0);
    EXPECT_EQ(Data().DartsCount, 0) << "the late dart's darts reward is never paid";
    EXPECT_EQ(Data().Level, 1);
    ASSERT_EQ(static_cast<int>(Data().List.size()), game::BalloonRules::BalloonCount(Row(1)));
    EXPECT_TRUE(std::none_of(Data().List.begin(), Data().List.end(), [](const BalloonItemData& b) { return b.IsEvent; }));
    EXPECT_EQ(Balloons(*panel), game::BalloonRules::BalloonCount(Row(1))) << "the next wall keeps every balloon";
}

INSTANTIATE_TEST_SUITE_P(LandingBeforeAndAfterTheNextWall, BalloonLateDartTest, ::testing::Values(0.05, 0.3));

// A hit pays its reward at once (darts to the count) and saves; an empty balloon pays nothing;
// a balloon whose dart flies takes no second tap; without darts a tap opens the store.
TEST_F(BalloonPanelsTest, AThrowSpendsADartOnceAndWithoutOneOpensTheStore) {
    WallOf(0);
    Data().DartsCount = 2;
    game::BalloonPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Throw(0);
    Throw(0);
    EXPECT_EQ(Data().DartsCount, 1) << "a second tap on a balloon in flight is ignored";
    Throw(2);
    EXPECT_EQ(Data().DartsCount, 0);
    RunFor(1.5);
    const int darts = Row(0).Items.front().Count;
    EXPECT_EQ(Data().DartsCount, darts);
    EXPECT_TRUE(Data().List[0].IsEvent && Data().List[2].IsEvent);
    EXPECT_FALSE(Data().List[1].IsEvent);
    EXPECT_EQ(panel->CountText->text(), "x" + std::to_string(darts));
    const auto stored = StoredPlayer();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->BalloonData->DartsCount, darts) << "the hit's payment is saved with it";
    Data().DartsCount = 0;
    Throw(1);
    RunFrames(30);
    EXPECT_TRUE(Active(BalloonEvent::kStorePanel));
    EXPECT_FALSE(Data().List[1].IsEvent);
    EXPECT_EQ(Data().DartsCount, 0);
    EXPECT_EQ(panel->DartsInFlight(), 0);
}

// After a purchase the buy button is covered and buying again does nothing until the free part
// is claimed, also across a close; the free button takes no tap before a purchase.
TEST_F(BalloonPanelsTest, TheStoreCoversTheBuyButtonFromAPurchaseUntilTheFreeClaim) {
    game::GameMgr* director = game::GameMgr::getInstance();
    ASSERT_TRUE(director && director->BalloonData);
    director->BalloonData->PriceId = 2;
    Data().DartsCount = 0;
    Player().Energy = 90;
    const int diamonds = Player().Diamond;
    mgr_->ShowBalloonStorePanel();
    RunFrames(30);
    auto* store = dynamic_cast<game::BalloonStorePanel*>(Panel(BalloonEvent::kStorePanel));
    ASSERT_NE(store, nullptr);
    auto* free = store->node()->Find("bg/Btn2")->GetComponent<engine::Button>();
    EXPECT_FALSE(free->interactable());
    store->OnClickedBuy2Btn();
    EXPECT_EQ(Data().DartsCount, 0);
    store->OnClickedBuy1Btn();
    const std::vector<std::string> billed = host_->Last("GooglePay");
    EXPECT_NE(std::find(billed.begin(), billed.end(), "1028_2"), billed.end());
    EXPECT_TRUE(engine::Application::SendMessage("AndroidMgr", "GooglePayOver", "true"));
    RunFrames(2);
    EXPECT_FALSE(Data().IsBuy);
    EXPECT_EQ(Data().DartsCount, 2);
    EXPECT_EQ(Player().Energy, 190) << "the pack's energy goes past 100";
    EXPECT_FALSE(game::NodeLookup::IsShown(store->Btn));
    EXPECT_TRUE(game::NodeLookup::IsShown(store->GrayBtn));
    const size_t calls = host_->calls.size();
    store->OnClickedBuy1Btn();
    EXPECT_EQ(host_->calls.size(), calls) << "no second purchase while the free part waits";
    RunFor(2);
    EXPECT_FALSE(game::NodeLookup::IsShown(store->Lock2)) << "the lock has fallen";
    store->OnClickedCloseBtn();
    RunFrames(30);
    mgr_->ShowBalloonStorePanel();
    RunFrames(30);
    EXPECT_TRUE(game::NodeLookup::IsShown(store->GrayBtn));
    EXPECT_FALSE(game::NodeLookup::IsShown(store->Lock2));
    EXPECT_TRUE(free->interactable());
    store->OnClickedBuy2Btn();
    RunFrames(30);
    EXPECT_TRUE(Data().IsBuy);
    EXPECT_EQ(Data().DartsCount, 4);
    EXPECT_EQ(Player().Diamond, diamonds + 200);
    EXPECT_FALSE(Active(BalloonEvent::kStorePanel));
}

// The last prize pays the level's prize and the final reward in the one saved step, clears the
// end flag, and the wall hands over to the final reward and the end notice, which only closes.
TEST_F(BalloonPanelsTest, TheLastPrizePaysTheFinalRewardOnceAndEndsWithTheNotice) {
    const int last = BalloonEvent::Configs().Rows() - 1;
    WallOf(last);
    Data().IsEnd = true;
    const int gold = Gold();
    const int paid = gold + GoldOf(Row(last).Last) + GoldOf(BalloonEvent::Configs().Reward);
    game::BalloonPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Throw(1);
    ASSERT_TRUE(RunUntil([&] { return Active(BalloonEvent::kRewardPanel); }, 120));
    EXPECT_EQ(Gold(), paid);
    EXPECT_FALSE(Data().IsEnd);
    const auto stored = StoredPlayer();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->Gold, paid) << "a kill before the panels close keeps the final reward";
    mgr_->GetPanel(BalloonEvent::kRewardPanel)->OnClickedCloseBtn();
    ASSERT_TRUE(RunUntil([&] { return Active("GetPiecePanel"); }, 120));
    mgr_->GetPanel("GetPiecePanel")->OnClickedCloseBtn();
    ASSERT_TRUE(RunUntil([&] { return Active(BalloonEvent::kStartPanel); }, 240));
    EXPECT_FALSE(Active(BalloonEvent::kPanel));
    EXPECT_EQ(Gold(), paid) << "the final reward is paid once";
    Tap("GameCanvas/panelParent/BalloonStartPanel/bg/Btn");
    RunFrames(30);
    EXPECT_FALSE(Active(BalloonEvent::kStartPanel));
    EXPECT_FALSE(Active(BalloonEvent::kPanel)) << "the end notice never opens the wall";
}

// Spent energy counts only while the button shows; the card follows the count and the darts.
TEST_F(BalloonPanelsTest, SpentEnergyCountsWhileTheButtonShowsAndTheCardFollows) {
    engine::Node* made = engine::Resources::Instantiate(game::BalloonTaskItem::kPrefab, mgr_->node());
    auto* card = made ? made->GetComponent<game::BalloonTaskItem>() : nullptr;
    ASSERT_NE(card, nullptr);
    struct Case {
        bool shown;
        int spend;
        int count;
        int darts;
        const char* text;
        float fill;
    };
    const Case cases[] = {{true, 0, 0, 0, "0/50", 0}, {true, 60, 10, 1, "10/50", 0.2f}, {false, 60, 10, 1, "10/50", 0.2f},
                          {true, 140, 100, 2, "50/50", 1}};
    Data().DartsCount = 0;
    Player().Energy = 1000;
    for (const Case& c : cases) {
        hud_->eventButtons().Button(Id(game::Activity::Balloon))->SetActive(c.shown);
        hud_->ChangeEnergy(-c.spend, false, false);
        card->Init();
        EXPECT_EQ(Data().Count, c.count) << c.spend;
        EXPECT_EQ(Data().DartsCount, c.darts) << c.spend;
        EXPECT_EQ(card->ProgressText->text(), c.text);
        EXPECT_FLOAT_EQ(card->Progress->fillAmount(), c.fill);
        EXPECT_EQ(game::NodeLookup::IsShown(card->CountRed), c.darts > 0);
        if (c.darts > 0) {
            EXPECT_EQ(card->CountText->text(), std::to_string(c.darts));
        }
    }
}

}  // namespace
