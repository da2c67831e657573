/*
 * Tests the event's shop, pass, offers, dice packs and pop-ups on a canvas put together in SetUp,
 * without booting the town. A purchase takes two steps: a tap on a buy button sends GooglePay to
 * the recording host, and Answer then delivers the platform's reply as an engine message. Tests
 * set the player's event record directly, open a panel through the canvas manager and let frames
 * or seconds pass before looking. Outcomes are read from the live record, the stored JSON, the
 * recorded host calls and the state of the panels' nodes. The schedule and the list of end
 * payments are reached through static calls, so SetUp puts the event times and that list back to a
 * known state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameDataMgr.h"
#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/TableTextSource.h"
#include "core/schedule/MonopolyInfo.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/monopoly/MonopolyConfigs.h"
#include "events/monopoly/MonopolyEvent.h"
#include "events/monopoly/MonopolyExchangeItem.h"
#include "events/monopoly/MonopolyExchangePanel.h"
#include "events/monopoly/MonopolyNoticePanel.h"
#include "events/monopoly/MonopolyPanel.h"
#include "events/monopoly/MonopolyPassItem.h"
#include "events/monopoly/MonopolyPassPanel.h"
#include "events/monopoly/MonopolyPassRewards.h"
#include "events/monopoly/MonopolyRewardPanel.h"
#include "events/monopoly/MonopolyUi.h"
#include "events/monopoly/MonopolyModule.h"
#include "hud/Interface.h"
#include "net/NativeHost.h"
#include "net/NetworkMgr.h"
#include "net/PlatfromMgr.h"
#include "support/EngineTest.h"
#include "support/GameServices.h"
#include "ui/CanvasMgr.h"

namespace {

using game::CommodityType;
using game::MonopolyData;

// Records every host call; purchases wait for the test's answer.
class RecordingHost : public game::NativeHost {
public:
    std::string Call(const std::string& operation, const std::vector<std::string>& args) override {
        calls.push_back({operation, args});
        return {};
    }
    // Searches from the newest call back, so a test that buys twice reads its latest purchase.
    // With no match it returns an empty list, and the callers' at(1) then throws and fails the
    // test.
    std::vector<std::string> Last(const std::string& operation) const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->first == operation) return it->second;
        return {};
    }
    // The code is passed without its leading A: Sent("1013_3") looks for a clickEvent whose one
    // argument is "A1013_3". A call with further arguments does not match, and the whole history
    // since set-up is searched.
    bool Sent(const std::string& code) const {
        return std::any_of(calls.begin(), calls.end(), [&code](const auto& c) {
            return c.first == "clickEvent" && c.second == std::vector<std::string>{"A" + code};
        });
    }
    std::vector<std::pair<std::string, std::vector<std::string>>> calls;
};

// The game canvas with the top bar, the event's wiring, the shipped tables, a recording host and
// the event running; the tutorial seen.
class MonopolyOffersTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(testing_support::StartGameServices(dataDir()));
        ASSERT_TRUE(tables_.Load(game::TableTextSource::AssetFolder(engine::Resources::Root().string())));
        // Installed ahead of PlatfromInit, so that anything the initialisation sends to the host
        // reaches the recorder.
        game::NativeHost::Install(host_);
        game::PlatfromMgr::getInstance()->PlatfromInit();
        engine::Node* root = engine::Node::Create("Canvas");
        root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
        engine::Node* canvas = engine::Resources::Instantiate("panel/GameCanvas", root);
        ASSERT_NE(canvas, nullptr);
        mgr_ = canvas->AddComponent<game::CanvasMgr>();
        mgr_->SetGameDataMgr(&tables_);
        engine::Node* bar = engine::Resources::Instantiate("panel/Interface", canvas);
        hud_ = bar->AddComponent<game::Interface>();
        hud_->SetCanvasMgr(mgr_);
        game::MonopolyModule::Connect(*mgr_);
        // Needed even where the bar is never tapped: the end step is run through the seams of this
        // top bar.
        game::MonopolyModule::ConnectInterface(*hud_);
        hud_->MonopolyStage = game::ActivityStage::Ing;
        Data().IsGuide = false;
        Running(true);
        // This list is not part of the fixture, so payments left by an earlier test would
        // otherwise turn up in the reward panel of the next one.
        game::MonopolyPassRewards::PaidAtEnd().clear();
        RunFrames(1);
    }
    void TearDown() override {
        // The engine is reset while the host and the player record are still in place; the two are
        // dropped afterwards.
        testing_support::ResetEngine();
        game::NativeHost::Install(nullptr);
        game::PlayerDataManager::Reset();
        engine::Prefs::Close();
        EngineTest::TearDown();
    }

    static MonopolyData& Data() { return game::RecordOf(game::Player().MonopolyData); }
    // Parses the stored text anew at each call, so a check against it fails when a change reached
    // the live record but was not saved.
    static nlohmann::json Saved() { return nlohmann::json::parse(Stored("save_player_data")); }
    // Moves the event's window around the current time. Running means from one day ago to one day
    // ahead (86400 seconds each way); ended keeps the same start and puts the end 60 seconds in
    // the past.
    static void Running(bool running) {
        game::MonopolyInfo& info = game::MonopolyUi::Schedule();
        const int now = game::NetworkMgr::GetTime();
        info.Start = now - 86400;
        info.End = running ? now + 86400 : now - 60;
    }
    // Plays the platform's part in a purchase. The result travels as the text "true" or "false",
    // and the EXPECT reports a message that was not delivered.
    static void Answer(bool success) {
        EXPECT_TRUE(engine::Application::SendMessage("AndroidMgr", "GooglePayOver", success ? "true" : "false"));
    }
    template <class P>
    P* Panel(const std::string& name) const {
        return dynamic_cast<P*>(mgr_->GetPanel(name));
    }
    bool Active(const std::string& name) const { return mgr_->IsPanelActive(name); }
    // Invokes the click handler directly and looks at neither visibility nor interactable, so
    // tests that care about those states assert them separately.
    static void Tap(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        auto* button = node->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << node->name();
        button->onClick().Invoke();
    }
    // A missing node or label gives a placeholder text, so the comparison fails with a readable
    // message instead of dereferencing null.
    static std::string TextOf(const engine::Node* node) {
        const auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    game::MonopolyPanel* OpenBoard() {
        mgr_->ShowMonopolyPanel();
        RunFrames(30);
        return game::MonopolyEvent::ShowingPanel(*mgr_);
    }
    game::MonopolyExchangePanel* OpenShop() {
        mgr_->ShowMonopolyExchangePanel();
        RunFor(1);
        return Panel<game::MonopolyExchangePanel>(game::MonopolyExchangePanel::kName);
    }
    game::MonopolyRewardPanel* OpenReward() {
        mgr_->ShowMonopolyRewardPanel();
        RunFor(1);
        return Panel<game::MonopolyRewardPanel>(game::MonopolyRewardPanel::kName);
    }
    // Counts active children instead of using childCount, as a hidden row may still be a child of
    // the content.
    static int ShownRows(const engine::Node* content) {
        int n = 0;
        for (const auto& child : content->children()) n += child->activeSelf() ? 1 : 0;
        return n;
    }
    // Null when the row or its Content is missing. Rows and goods are both counted from 0.
    static engine::Node* Cell(game::MonopolyExchangePanel& shop, int row, int good) {
        game::MonopolyExchangeItem* item = shop.Row(row);
        return item && item->Content ? item->Content->GetChild(good) : nullptr;
    }
    // Every good of stages 0 .. last bought.
    static void BuyUpTo(int last) {
        // A purchase is recorded as the good's index plus 100 times the stage. Stages past the
        // shipped list take their goods from its last row but keep their own number: with five
        // stages shipped, k = 5 reads row 4 and records 500, 501 and so on. Entries are appended
        // to whatever Exchange already holds.
        const auto& stages = game::MonopolyConfigs::Shipped().List;
        for (int k = 0; k <= last; ++k) {
            const size_t row = static_cast<size_t>(std::min<int>(k, static_cast<int>(stages.size()) - 1));
            for (int i = 0; i < static_cast<int>(stages[row].Reward.size()); ++i) Data().Exchange.push_back(i + 100 * k);
        }
    }
    // Snow reaching rows 0 .. last of the shipped pass, and `extra` points into the next.
    static int SnowTo(int last, int extra = 0) {
        // Count is what a row adds, not a running total, so the counts are summed. Counts of 10,
        // 20 and 30 would make SnowTo(2, 3) equal 63. The index last must lie within the shipped
        // rows.
        int snow = 0;
        for (int i = 0; i <= last; ++i) snow += game::MonopolyConfigs::Shipped().Vip[static_cast<size_t>(i)].Count;
        return snow + extra;
    }

    game::GameDataMgr tables_;
    std::shared_ptr<RecordingHost> host_ = std::make_shared<RecordingHost>();
    game::CanvasMgr* mgr_ = nullptr;
    game::Interface* hud_ = nullptr;
};

// --- the exchange shop

// Five stages are shipped: at stage 0 the shop shows five rows; at stage 6 eight, rows 5 to 7
// repeating row 4, rows 0 to 5 bought, row 6 open and row 7 locked.
TEST_F(MonopolyOffersTest, TheShopShowsARowPerStageAndOneLockedPastTheCurrent) {
    // The row numbers expected below rest on this count, so a change to the shipped table stops
    // the test here.
    ASSERT_EQ(game::MonopolyConfigs::Shipped().List.size(), 5u);
    game::MonopolyExchangePanel* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(ShownRows(shop->Content), 5);
    EXPECT_TRUE(shop->Row(1)->node()->Find("Content")->GetChild(0)->Find("lock")->activeSelf());
    shop->OnClickedCloseBtn();
    RunFor(1);

    // Stage and purchases are set together: being at stage 6 goes with every good of stages 0 to 5
    // bought.
    Data().Point = 6;
    BuyUpTo(5);
    shop = OpenShop();
    // Rows run from 0 to one past the current stage: 6 + 2 = 8. At stage 0 that sum is only 2, and
    // the five shipped stages set the number instead.
    ASSERT_EQ(ShownRows(shop->Content), 8);
    for (int row = 5; row <= 7; ++row) {
        EXPECT_EQ(TextOf(Cell(*shop, row, 2)->Find("price/text")), "15000") << row;
        // A repeated row shows its own number, not that of the row it copies: row 5 ends in '6'.
        // Comparing one character works while the number has a single digit.
        EXPECT_EQ(TextOf(shop->Row(row)->node()->Find("DescText")).back(), static_cast<char>('0' + row + 1));
    }
    struct Case {
        int row;
        bool complete, price, lock;
    };
    // A cell shows exactly one of the three marks, and its button can be pressed only while the
    // price is the one showing.
    for (const Case c : {Case{0, true, false, false}, Case{5, true, false, false}, Case{6, false, true, false},
                         Case{7, false, false, true}}) {
        engine::Node* cell = Cell(*shop, c.row, 0);
        EXPECT_EQ(cell->Find("complete")->activeSelf(), c.complete) << c.row;
        EXPECT_EQ(cell->Find("price")->activeSelf(), c.price) << c.row;
        EXPECT_EQ(cell->Find("lock")->activeSelf(), c.lock) << c.row;
        EXPECT_EQ(cell->GetComponent<engine::Button>()->interactable(), c.price) << c.row;
    }
}

TEST_F(MonopolyOffersTest, FourGoodsTakeTwoLinesTheFourthOnTheLeft) {
    game::MonopolyExchangePanel* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    game::MonopolyExchangeItem* row = shop->Row(1);  // the shipped second stage has four goods
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(row->Bg->sizeDelta().y, 606);
    EXPECT_FLOAT_EQ(Cell(*shop, 1, 3)->localPosition().x, -208);
    // A smaller y is lower on the screen, so the fourth good, index 3, starts a second line under
    // the first.
    EXPECT_LT(Cell(*shop, 1, 3)->localPosition().y, Cell(*shop, 1, 0)->localPosition().y);
}

// The last good of the stage raises the stage by one, puts the role on cell 1 and saves; the
// board changes over only when the shop closes.
TEST_F(MonopolyOffersTest, TheLastGoodMovesTheStageAndTheBoardFollowsOnClosing) {
    // Opened before the shop, so that there is a board whose change of stage can be watched.
    game::MonopolyPanel* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    // Goods 0 and 1 count as bought, which leaves good 2 as the last of stage 0. It costs 3000,
    // hence 5000 falling to 2000 below. The role starts on cell 9 so that its move to cell 1 can
    // be seen.
    Data().Exchange = {0, 1};
    Data().Snowball = 5000;
    Data().Grid = 9;
    game::MonopolyExchangePanel* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // The arguments are the row and the good. This call opens the confirmation box, and the buy
    // handler then acts on the good chosen here.
    shop->ShowExchangePanel(0, 2);
    EXPECT_TRUE(shop->ExchangePanel->activeSelf());
    shop->OnClickedBuyBtn();
    EXPECT_EQ(Data().Point, 1);
    EXPECT_EQ(Data().Grid, 1);
    EXPECT_EQ(Data().Snowball, 2000);
    EXPECT_EQ(Saved().at("MonopolyData").at("Point"), 1);
    EXPECT_EQ(Saved().at("MonopolyData").at("Exchange"), nlohmann::json({0, 1, 2}));
    EXPECT_EQ(ShownRows(shop->Content), 5) << "five stages already show five rows";
    // The mask is up while the next stage's locks fall, and the checks on the opened row wait
    // until it has lifted.
    EXPECT_TRUE(mgr_->TopMask->activeSelf());
    RunFor(3);
    EXPECT_FALSE(mgr_->TopMask->activeSelf()) << "the last falling lock lifts the mask";
    EXPECT_FALSE(Cell(*shop, 1, 0)->Find("lock")->activeSelf());
    // The record already says stage 1, yet the board must stay still as long as the shop is open.
    EXPECT_FALSE(engine::Tweens::IsTweening(board->Grid));
    shop->OnClickedCloseBtn();
    // A short step, so the tween is seen while it is still running.
    RunFrames(2);
    EXPECT_TRUE(engine::Tweens::IsTweening(board->Grid)) << "the board changes stage";
}

TEST_F(MonopolyOffersTest, APurchaseRecoloursAPriceNowOutOfReachAndTooFewPayNothing) {
    // Good 0 costs 1000, which takes 2500 down to 1500. Good 1's price lies between those two
    // sums, so its colour has to change although it was not the good bought.
    Data().Snowball = 2500;
    game::MonopolyExchangePanel* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // Finds the label again at each call, so the colour is read from the cell as it stands after
    // the purchase.
    const auto colour = [&] { return Cell(*shop, 0, 1)->Find("price/text")->GetComponent<engine::Text>()->color(); };
    // Colour channels run from 0 to 1, hence the division by 255. The green marks a price within
    // reach, and the red expected further down one that is out of reach.
    EXPECT_EQ(colour(), (engine::Color{30 / 255.0f, 90 / 255.0f, 40 / 255.0f, 1}));
    shop->ShowExchangePanel(0, 0);
    shop->OnClickedBuyBtn();
    EXPECT_EQ(Data().Snowball, 1500);
    EXPECT_EQ(colour(), (engine::Color{140 / 255.0f, 40 / 255.0f, 30 / 255.0f, 1}));
    EXPECT_TRUE(Cell(*shop, 0, 0)->Find("complete")->activeSelf());

    // Good 2 costs 3000 against the 1500 left, so neither the balance nor the list of purchases
    // may change.
    shop->ShowExchangePanel(0, 2);
    shop->OnClickedBuyBtn();
    EXPECT_EQ(Data().Snowball, 1500);
    EXPECT_EQ(Data().Exchange, std::vector<int>{0});
    EXPECT_TRUE(shop->ExchangePanel->activeSelf()) << "the box stays open over the toast";
}

// --- the pass

TEST_F(MonopolyOffersTest, ThePassLineRunsToTheNewPointsAndAClaimPaysOnce) {
    // Rows 0 to 2 are reached with three points to spare. Snow_Old is the total the line starts
    // from, so 0 makes it run the whole way up.
    Data().Snow = SnowTo(2, 3);
    Data().Snow_Old = 0;
    mgr_->ShowMonopolyPassPanel(nullptr);
    auto* pass = Panel<game::MonopolyPassPanel>(game::MonopolyPassPanel::kName);
    ASSERT_NE(pass, nullptr);
    RunFor(0.6);
    EXPECT_TRUE(mgr_->TopMask->activeSelf());
    // The new total is taken over near the start of the run, while the mask is still up, and not
    // when the line arrives.
    EXPECT_EQ(Data().Snow_Old, Data().Snow);
    RunFor(8);
    EXPECT_FALSE(mgr_->TopMask->activeSelf());
    EXPECT_EQ(pass->Level, 2);
    EXPECT_FLOAT_EQ(pass->MiddleTop->sizeDelta().y, pass->Distance.back() + 0.5f);
    for (int i = 0; i < 4; ++i) {
        // Free claims open on the reached rows 0 to 2. Without the pass the VIP side stays locked
        // on every row looked at, reached or not.
        EXPECT_EQ(pass->Row(i)->NormalBtn->activeSelf(), i <= 2) << i;
        EXPECT_TRUE(pass->Row(i)->VipLuck->activeSelf()) << i;
        EXPECT_FALSE(pass->Row(i)->VipBtn->activeSelf()) << i;
    }
    const int gold = game::Player().Gold;
    Tap(pass->Row(1)->NormalBtn);
    const int paid = game::Player().Gold - gold;
    EXPECT_EQ(paid, game::MonopolyConfigs::Shipped().Vip[1].Normal[0].Count);
    // A free claim is recorded as the plain row number; a VIP claim is recorded as the row number
    // plus 100.
    EXPECT_EQ(Data().PassReward, std::vector<int>{1});
    EXPECT_EQ(Saved().at("MonopolyData").at("PassReward"), nlohmann::json({1}));
    // Calls the handler itself, whether or not the button still shows, so the refusal has to come
    // from the claim record.
    pass->Row(1)->OnClickedNormalBtn();
    EXPECT_EQ(game::Player().Gold - gold, paid) << "a second tap pays nothing";
    EXPECT_TRUE(pass->Row(1)->NormalComplete->activeSelf());
}

// --- the VIP offer and the end rewards

TEST_F(MonopolyOffersTest, DuringTheEventTheOfferListsEveryRowAndItsPurchaseOpensTheVipClaims) {
    // Just the first row is reached, which sets the two rules apart: the offer adds up the rewards
    // of every row, while the purchase opens VIP claims on reached rows alone.
    Data().Snow = SnowTo(0);
    mgr_->ShowMonopolyPassPanel(nullptr);
    RunFor(4);
    auto* pass = Panel<game::MonopolyPassPanel>(game::MonopolyPassPanel::kName);
    ASSERT_NE(pass, nullptr);
    Tap(pass->VipBtn);
    RunFor(1);
    auto* offer = Panel<game::MonopolyRewardPanel>(game::MonopolyRewardPanel::kName);
    ASSERT_NE(offer, nullptr);
    const auto& rows = game::MonopolyConfigs::Shipped().Vip;
    int diamonds = 0;
    for (const auto& row : rows)
        for (const auto& r : row.Vip) diamonds += r.Type == CommodityType::Diamond ? r.Count : 0;
    ASSERT_FALSE(offer->List.empty());
    // Rewards of one type are merged, so the first entry carries the diamonds of the whole pass.
    EXPECT_EQ(offer->List[0].Type, CommodityType::Diamond);
    EXPECT_EQ(offer->List[0].Count, diamonds) << "every row's, not only the reached one's";
    EXPECT_TRUE(offer->Buy->activeSelf());
    EXPECT_FALSE(offer->Btn->activeSelf());
    EXPECT_EQ(offer->BuyText->text(), "$0.99");
    RunFor(1);
    EXPECT_EQ(offer->Content->childCount(), static_cast<int>(offer->List.size())) << "cells appear one every 0.04 s";

    Tap(offer->Buy);
    // The second argument is the product code. The host records the request without answering it,
    // and the purchase goes through once the reply below arrives.
    EXPECT_EQ(host_->Last("GooglePay").at(1), "1013_3");
    Answer(true);
    RunFor(1);
    EXPECT_TRUE(Data().IsVip);
    EXPECT_TRUE(host_->Sent("1013_3"));
    EXPECT_FALSE(Active(game::MonopolyRewardPanel::kName));
    EXPECT_FALSE(pass->VipBtn->activeSelf());
    EXPECT_TRUE(pass->Row(0)->VipBtn->activeSelf());
    EXPECT_FALSE(pass->Row(1)->VipBtn->activeSelf());
}

TEST_F(MonopolyOffersTest, AfterTheEndTheOfferOrTheCollectDecidesThePanel) {
    Running(false);
    struct Case {
        const char* name;
        int snow;
        bool vip;
        std::vector<int> claimed;
        bool open, buy;
    };
    // Two reached rows without the pass give the offer. In the second case row 0 has nothing but
    // dice on its VIP side, so the panel goes straight to collecting. In the last one 0 and 1 are
    // the free claims and 100 and 101 the VIP claims of both reached rows, so nothing remains to
    // show.
    const Case cases[] = {
        {"offer of the reached rows", SnowTo(1), false, {}, true, true},
        {"a VIP list of dice only: collect mode", SnowTo(0), false, {}, true, false},
        {"nothing left: closes as it opens", SnowTo(1), true, {0, 1, 100, 101}, false, false},
    };
    for (const Case& c : cases) {
        Data().Snow = c.snow;
        Data().IsVip = c.vip;
        Data().PassReward = c.claimed;
        // Queues an entry under the panel's own name. It has to be gone at the end of each case,
        // whether the panel was closed by its button or closed itself on opening.
        mgr_->InsertBulletBox(game::MonopolyRewardPanel::kName, [] {});
        game::MonopolyRewardPanel* panel = OpenReward();
        ASSERT_NE(panel, nullptr) << c.name;
        EXPECT_EQ(Active(game::MonopolyRewardPanel::kName), c.open) << c.name;
        if (c.open) {
            EXPECT_EQ(panel->Buy->activeSelf(), c.buy) << c.name;
            EXPECT_EQ(panel->Btn->activeSelf(), !c.buy) << c.name;
            panel->OnClickedCloseBtn();
            RunFor(1);
        }
        EXPECT_FALSE(mgr_->bulletBoxes().Contains(game::MonopolyRewardPanel::kName)) << c.name;
    }
}

// The end step pays the reached rows and records them; the reward panel then only shows them,
// so collecting pays nothing more. The pass bought after the end pays its reached VIP rewards at
// once.
TEST_F(MonopolyOffersTest, TheEndPaysTheReachedRowsAndThePanelsOnlyShowThem) {
    Running(false);
    Data().Snow = SnowTo(2);
    Data().PassReward = {1};
    const int gold = game::Player().Gold;
    // Runs the end step that the module registered with the top bar, without waiting for the
    // schedule to reach it.
    hud_->seams().events.Of(game::Id(game::Activity::Monopoly)).payout();
    const auto& rows = game::MonopolyConfigs::Shipped().Vip;
    // Row 1 was claimed beforehand, so rows 0 and 2 are paid. Their numbers are appended, which
    // gives the order 1, 0, 2.
    EXPECT_EQ(game::Player().Gold - gold, rows[0].Normal[0].Count + rows[2].Normal[0].Count);
    EXPECT_EQ(Data().PassReward, (std::vector<int>{1, 0, 2}));
    ASSERT_FALSE(game::MonopolyPassRewards::PaidAtEnd().empty());

    game::MonopolyRewardPanel* panel = OpenReward();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Buy->activeSelf()) << "without the pass: its offer";
    // Closing the offer does not close the panel: it turns to the list of what the end step paid.
    Tap(panel->Close);
    RunFor(1);
    EXPECT_TRUE(panel->Btn->activeSelf()) << "then what the end paid";
    EXPECT_TRUE(panel->ShowsPaid());
    // Read after the payout, so that any payment made by the collect button would show as a
    // difference.
    const int afterEnd = game::Player().Gold;
    Tap(panel->Btn);
    RunFor(2);
    EXPECT_EQ(game::Player().Gold, afterEnd);
    EXPECT_FALSE(Active(game::MonopolyRewardPanel::kName));

    // Bought after the end: the reached VIP rewards pay at once, once.
    const int diamonds = game::Player().Diamond;
    // The pass is still not bought, so a new opening brings the offer back.
    panel = OpenReward();
    Tap(panel->Buy);
    Answer(true);
    RunFor(1);
    int vipDiamonds = 0;
    for (int i = 0; i <= 2; ++i)
        for (const auto& r : rows[static_cast<size_t>(i)].Vip) vipDiamonds += r.Type == CommodityType::Diamond ? r.Count : 0;
    EXPECT_EQ(game::Player().Diamond - diamonds, vipDiamonds);
    // Rows 0 to 2 add 100, 101 and 102 behind the free claims, which stay as they were.
    EXPECT_EQ(Data().PassReward, (std::vector<int>{1, 0, 2, 100, 101, 102}));
    EXPECT_EQ(Saved().at("MonopolyData").at("PassReward"), nlohmann::json({1, 0, 2, 100, 101, 102}));
    EXPECT_TRUE(panel->Btn->activeSelf());
    Tap(panel->Btn);
    RunFor(2);
    EXPECT_EQ(game::Player().Diamond - diamonds, vipDiamonds) << "collecting pays nothing more";
    // With both sides of the three reached rows recorded, a further claim finds nothing to pay.
    EXPECT_TRUE(game::MonopolyPassRewards::Claim(rows, Data()).empty());
}

// --- the dice packs

TEST_F(MonopolyOffersTest, APackPaysItsGoodsAndItsPriceIsReadAtEachOpening) {
    mgr_->ShowMonopolyPackPanel();
    RunFor(1);
    game::BasePanel* pack = mgr_->GetPanel("MonopolyPackPanel");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(TextOf(pack->node()->Find("bg/Buy1Btn/Btn1Text")), "$1.99");
    EXPECT_EQ(TextOf(pack->node()->Find("bg/text1")), "6");
    // Taken once, before the first purchase, so the later differences are totals over both packs.
    const int dice = Data().Sieve, diamonds = game::Player().Diamond;
    Tap(pack->node()->Find("bg/Buy4Btn"));
    EXPECT_EQ(host_->Last("GooglePay").at(1), "1013_1_3");
    Answer(true);
    RunFor(1);
    EXPECT_EQ(Data().Sieve - dice, 34);
    EXPECT_EQ(game::Player().Diamond - diamonds, 550);
    EXPECT_FALSE(Active("MonopolyPackPanel"));

    // Changed while the panel is closed. The next opening has to show the new price, so a label
    // kept from the first opening would fail.
    game::MonopolyUi::Schedule().Pack1PriceId = 2;
    mgr_->ShowMonopolyPackPanel();
    RunFor(1);
    EXPECT_EQ(TextOf(pack->node()->Find("bg/Buy1Btn/Btn1Text")), "$7.99");
    clock().MoveWall(2);
    Tap(pack->node()->Find("bg/Buy1Btn"));
    EXPECT_EQ(host_->Last("GooglePay").at(1), "1013_1_2");
    Answer(true);
    RunFor(1);
    // Totals of both purchases: 34 + 6 = 40 dice and 550 + 100 = 650 diamonds. The first pack
    // still gives the six dice it showed at the old price.
    EXPECT_EQ(Data().Sieve - dice, 40);
    EXPECT_EQ(game::Player().Diamond - diamonds, 650);
    // Put back by hand, because the schedule is shared and SetUp restores its times but not this
    // price.
    game::MonopolyUi::Schedule().Pack1PriceId = 1;
}

// --- the pop-ups

TEST_F(MonopolyOffersTest, TheStagePopUpsModesAndItsCloseLeavesTheQueue) {
    Data().Point = 3;
    int closed = 0;
    // An unrelated entry in the queue: closing the pop-up must leave it there.
    mgr_->InsertBulletBox("Other", [] {});
    // The arguments are the rewards, the mode and a callback for the close. The counter shows that
    // the callback runs exactly once.
    mgr_->ShowMonopolySupplementPanel({{CommodityType::Gold, 0, 7}}, 0, [&closed] { ++closed; });
    RunFor(1);
    game::BasePanel* popUp = mgr_->GetPanel("MonopolySupplementPanel");
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(host_->Sent("1013_0_2"));
    EXPECT_NE(TextOf(popUp->node()->Find("bg/TitleText")).find('3'), std::string::npos);
    EXPECT_EQ(TextOf(popUp->node()->Find("bg/Content/Item0/text")), "7");
    EXPECT_FALSE(mgr_->TopMask->activeSelf());
    popUp->OnClickedCloseBtn();
    RunFor(1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(mgr_->bulletBoxes().Contains("Other"));

    // Mode 2 reuses the same panel with no rewards and no callback, so parts shown by the earlier
    // opening have to be hidden again.
    mgr_->ShowMonopolySupplementPanel({}, 2, nullptr);
    RunFor(1);
    for (const char* hidden : {"bg/Content", "bg/TitleText", "bg/CloseText", "bg/Figure", "bg/Guang"})
        EXPECT_FALSE(popUp->node()->Find(hidden)->activeSelf()) << hidden;
    EXPECT_TRUE(popUp->node()->Find("bg/Btn")->activeSelf());
}

TEST_F(MonopolyOffersTest, TheNoticeFadesItsFigureInOverThreeSeconds) {
    mgr_->ShowMonopolyNoticePanel();
    RunFrames(1);
    auto* notice = Panel<game::MonopolyNoticePanel>(game::MonopolyNoticePanel::kName);
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->Role, nullptr);
    RunFor(1.5);
    // Half of the three seconds gives half the opacity; the margin of 0.05 allows for about 0.15
    // seconds of frame timing.
    EXPECT_NEAR(notice->Role->color().a, 0.5f, 0.05f);
    RunFor(1.6);
    // By now 1.5 + 1.6 = 3.1 seconds have passed, so the fade is over and the value is exact.
    EXPECT_FLOAT_EQ(notice->Role->color().a, 1);
    // Searching backwards from position 0 gives 0 only if the text begins with Desc; the countdown
    // after it is left unchecked.
    EXPECT_EQ(notice->TimeText->text().rfind(notice->Desc, 0), 0u);
}

}  // namespace
