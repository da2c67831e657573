/*
 * Drives the offer panels as a player would: a test sets up the player's record, opens a panel,
 * taps a button by its node path and reads the record back. Offers for real money take two steps.
 * The tap sends a GooglePay request, whose product code the host keeps, and the goods arrive only
 * once the test answers with GooglePayOver. Offers for diamonds settle on the tap itself. Pop-ups
 * that are announced rather than opened are looked for in the canvas's queue, which tests empty
 * between checks so that an old entry cannot pass for a new one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "board/CheckerboardPanel.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "game/GameMgr.h"
#include "store/StoreActions.h"

namespace store_test {
namespace {

using OfferPanelsTest = StoreFixture;

// The first call starts the 1800-second window but opens nothing. The test then sets one flag in
// the operate record, and the same call opens the panel without moving the window.
TEST_F(OfferPanelsTest, TheDaysFirstRunOutOpensTheEnergyPackOnlyAfterAnEnergyPurchase) {
    Player().Energy = 0;
    hud_->CheckEnergyPack(-1);
    EXPECT_EQ(Player().StrengthPackData->Time, kNow + 1800);
    EXPECT_FALSE(Player().StrengthPackData->IsRefresh);
    EXPECT_FALSE(Active("StrengthPackPanel"));

    game::RecordOf(Player().OperateData).firstNotEnoughEnergyPanel = true;
    hud_->CheckEnergyPack(-1);
    ASSERT_TRUE(Active("StrengthPackPanel"));
    EXPECT_EQ(Player().StrengthPackData->Time, kNow + 1800);  // one window a day
    const std::vector<std::string> lines = {TextAt("StrengthPackPanel", "bg/1/Desc2Text"),
                                            TextAt("StrengthPackPanel", "bg/2/Desc2Text"),
                                            TextAt("StrengthPackPanel", "bg/3/Desc2Text")};
    EXPECT_EQ(lines, (std::vector<std::string>{"$1.99", "$4.99", "$7.99"}));
    EXPECT_EQ(TextAt("StrengthPackPanel", "bg/2/CountText"), "480");

    TapIn("StrengthPackPanel", "bg/2/BuyBtn");
    EXPECT_EQ(host_->Last("GooglePay").at(1), "20_7");
    Answer("GooglePayOver", true);
    // Energy started at 0, so 480 is exactly what the pack paid, the same number its CountText
    // promised.
    EXPECT_EQ(Player().Energy, 480);
    EXPECT_TRUE(Player().StrengthPackData->IsBuy);
}

// The first exchange leaves the 15 diamonds alone and brings 100 energy; the second takes 10 and
// leaves 5. The price label is read only after the free one is used up.
TEST_F(OfferPanelsTest, EnergyForDiamondsIsFreeOnceThenCostsTen) {
    Player().Diamond = 15;
    // The starting energy is remembered rather than assumed, so only the gain is checked.
    const int energy = Player().Energy;
    mgr_->ShowNotEnoughEnergyPanel();
    EXPECT_FALSE(Panel("NotEnoughEnergyPanel")->node()->Find("bg/Item1")->activeSelf());
    EXPECT_EQ(TextAt("NotEnoughEnergyPanel", "bg/Item2/text"), "x100") << "the offer says what it brings";
    EXPECT_EQ(TextAt("NotEnoughEnergyPanel", "bg/Item1/text"), "x20");
    TapIn("NotEnoughEnergyPanel", "bg/Item2/BuyBtn");
    EXPECT_EQ(Player().Diamond, 15);
    EXPECT_EQ(Player().Energy, energy + 100);
    RunFrames(2);
    mgr_->ShowNotEnoughEnergyPanel();
    EXPECT_EQ(TextAt("NotEnoughEnergyPanel", "bg/Item2/BuyBtn/GreenBtnText"), "<sprite=0> 10");
    TapIn("NotEnoughEnergyPanel", "bg/Item2/BuyBtn");
    EXPECT_EQ(Player().Diamond, 5);
}

// The purchase raises Level but leaves Count at 300, so an empty bank cannot be what stops the
// repeated answer from paying again. A second payout would push Diamond past 300 or Level past 1.
TEST_F(OfferPanelsTest, BreakingBankZeroPaysItAndTheNextBankKeepsItsDiamonds) {
    Player().Diamond = 0;
    Player().PiggyDiamondData->Count = 300;
    mgr_->ShowPiggyBankDiamondPanel();
    ASSERT_TRUE(Active("PiggyBankDiamondPanel"));
    EXPECT_TRUE(Panel("PiggyBankDiamondPanel")->node()->Find("bg/BuyBtn")->activeSelf());
    TapIn("PiggyBankDiamondPanel", "bg/BuyBtn");
    EXPECT_EQ(host_->Last("GooglePay").at(1), "21_0_1019001");
    Answer("GooglePayOver", true);
    Answer("GooglePayOver", true);  // a repeated answer pays nothing
    EXPECT_EQ(Player().Diamond, 300);
    EXPECT_EQ(Player().PiggyDiamondData->Level, 1);
    EXPECT_EQ(Player().PiggyDiamondData->Count, 300);
}

// The three counts cover a bank below its minimum of 60, one between the minimum and the cap, and
// one at the cap of 120. Exactly one of the two buttons shows each time: buying from 60 upwards,
// jumping to the board below that.
TEST_F(OfferPanelsTest, APiggyBankBelowItsMinimumLeadsToTheBoard) {
    struct Case {
        int count;
        bool buy;
        std::string desc;
    };
    for (const Case& c : {Case{20, false, "at least 60"}, Case{80, true, "80 diamonds saved"}, Case{120, true, "full"}}) {
        Player().PiggyDiamondData->Count = c.count;
        mgr_->ShowPiggyBankDiamondPanel();
        // Looked up again in each round, because the panel is closed at the end of the previous
        // one.
        const engine::Node& bg = *Panel("PiggyBankDiamondPanel")->node()->Find("bg");
        EXPECT_EQ(bg.Find("BuyBtn")->activeSelf(), c.buy) << c.count;
        EXPECT_EQ(bg.Find("JumpBtn")->activeSelf(), !c.buy) << c.count;
        EXPECT_NE(TextAt("PiggyBankDiamondPanel", "bg/Desc2Text").find(c.desc), std::string::npos) << c.count;
        Panel("PiggyBankDiamondPanel")->OnClickedCloseBtn();
        RunFrames(2);
    }
}

// Passes chosen times to the update instead of waiting, and walks one record through being too low
// in level, the announcement, the end of the activity and the end of the ladder.
TEST_F(OfferPanelsTest, ThePiggyButtonAnnouncesTheBankOnceAndEndsWithTheActivityOrTheLadder) {
    game::BlindboxInfo& info = *game::GameMgr::getInstance()->PiggyDiamondData;
    info.Start = kNow - 10;
    info.End = kNow + 100;
    info.Level = 4;
    const auto button = [this] { return hud_->eventButtons().IsShown(1019); };
    const auto queued = [this] { return mgr_->bulletBoxes().Contains("PiggyBankDiamondPanel"); };
    Player().Level = 3;
    hud_->UpdatePiggyDiamondTime(kNow);
    EXPECT_FALSE(button());  // below the activity's level: nothing
    EXPECT_FALSE(queued());

    Player().Level = 4;
    hud_->UpdatePiggyDiamondTime(kNow);
    EXPECT_TRUE(button());
    EXPECT_TRUE(queued());
    EXPECT_TRUE(host_->Sent("1019"));
    // With the entry removed, a later hit in the queue can only mean that the pop-up was queued
    // again.
    mgr_->RemoveBulletBox("PiggyBankDiamondPanel");
    hud_->UpdatePiggyDiamondTime(kNow + 1);
    EXPECT_FALSE(queued());  // announced once

    // 60 is the least the first bank can be broken at, which is enough for the tip to show.
    Player().PiggyDiamondData->Count = 60;
    hud_->SetPiggyDiamondTip();
    EXPECT_TRUE(hud_->PiggyDiamondTip->activeSelf());

    // The end is exclusive: at kNow + 100 the button is already gone. The end pop-up belongs to
    // that one second, and a second later nothing more is queued.
    hud_->UpdatePiggyDiamondTime(kNow + 100);
    EXPECT_FALSE(button());  // the end's second queues the end pop-up, once
    EXPECT_TRUE(queued());
    mgr_->RemoveBulletBox("PiggyBankDiamondPanel");
    hud_->UpdatePiggyDiamondTime(kNow + 101);
    EXPECT_FALSE(queued());

    // The time is back inside the window and Count is still 60, so it is the level alone that
    // hides both the button and the tip.
    Player().PiggyDiamondData->Level = 3;  // every bank bought
    hud_->UpdatePiggyDiamondTime(kNow);
    EXPECT_FALSE(button());
    hud_->SetPiggyDiamondTip();
    EXPECT_FALSE(hud_->PiggyDiamondTip->activeSelf());
}

// The board is created by hand and its widget refreshed through the hook registered for 1019, so
// filling and queueing are checked without playing on the board.
TEST_F(OfferPanelsTest, TheBoardsPiggyWidgetFillsAndQueuesTheFullBankOnce) {
    game::BlindboxInfo& info = *game::GameMgr::getInstance()->PiggyDiamondData;
    info.Start = kNow - 10;
    info.End = kNow + 100;
    hud_->UpdatePiggyDiamondTime(kNow);
    // The update has just announced the bank; left in the queue, that entry would look like the
    // full bank's pop-up.
    mgr_->RemoveBulletBox("PiggyBankDiamondPanel");
    engine::Node* board = engine::Resources::Instantiate("panel/CheckerboardPanel", mgr_->BottomPanelParent);
    ASSERT_NE(board, nullptr);
    // One frame lets the new board's components start before their hooks are looked up.
    RunFrames(1);
    auto* panel = board->GetComponent<game::CheckerboardPanel>();
    const game::BoardEventWidget* slot = panel ? panel->eventHooks.FindWidget(1019) : nullptr;
    ASSERT_TRUE(slot && slot->init);
    const engine::Node* widget = board->Find("bg/PiggyDiamond");
    const auto* text = widget->Find("PiggyDiamondBtnText")->GetComponent<engine::Text>();
    // The bar is 116 wide when full, and the count is capped before it is scaled: 30 of 120 gives
    // 29, while 130 counts as 120 and gives 116. The last case repeats the second to show that the
    // same full bank is not queued again.
    struct Case {
        int count;
        std::string text;
        float fill;
        bool queued;
    };
    // Bank 0 holds 60 to 120; the full bank's pop-up is queued once.
    for (const Case& c : {Case{30, "30/120", 29, false}, Case{130, "120/120", 116, true}, Case{130, "120/120", 116, false}}) {
        mgr_->RemoveBulletBox("PiggyBankDiamondPanel");
        Player().PiggyDiamondData->Count = c.count;
        slot->init(0);
        EXPECT_TRUE(widget->activeSelf());
        EXPECT_EQ(text->text(), c.text);
        EXPECT_FLOAT_EQ(widget->Find("Top")->sizeDelta().x, c.fill);
        EXPECT_EQ(mgr_->bulletBoxes().Contains("PiggyBankDiamondPanel"), c.queued) << c.count;
    }
}

// NoviceTime holds a deadline while the offer runs, here three days (259200 seconds) ahead, and
// becomes -1 once the pack is bought.
TEST_F(OfferPanelsTest, LevelThreeOpensTheNovicePackWhoseBuyEndsIt) {
    Player().Level = 3;
    hud_->LevelTriggerEvent();
    EXPECT_EQ(Player().NoviceTime, kNow + 259200);
    mgr_->ShowNovicePanel();
    ASSERT_TRUE(Active("NovicePanel"));
    EXPECT_EQ(TextAt("NovicePanel", "bg/BuyBtn/BtnText"), "$4.99");
    const int energy = Player().Energy;
    TapIn("NovicePanel", "bg/BuyBtn");
    EXPECT_EQ(host_->Last("GooglePay").at(1), "7_14");
    Answer("GooglePayOver", true);
    EXPECT_TRUE(host_->Sent("7_14"));
    EXPECT_EQ(Player().NoviceTime, -1);
    EXPECT_EQ(Player().Energy, energy + 200);
    EXPECT_EQ(std::count(Player().ChestData.begin(), Player().ChestData.end(), 1003), 3);
}

// With 4 diamonds the tap opens the shop, leaves the offer open and sends "4001" but not "4001_1".
// With 7 the same tap takes 5 and adds one magnifier.
TEST_F(OfferPanelsTest, TheMagnifierCostsFiveDiamondsOrOpensTheShop) {
    bool closed = false;
    Player().Diamond = 4;
    Player().AutoSeekCount = 0;
    // The callback writes to a local variable by reference, so it must not run after the test body
    // has ended.
    mgr_->ShowBuyMagnifierPanel(game::MagnifierType::SeekPanel, [&closed] { closed = true; });
    TapIn("BuyMagnifierPanel", "bg/DiamondPanel");
    EXPECT_TRUE(Active("StorePanel"));
    EXPECT_TRUE(Active("BuyMagnifierPanel"));
    EXPECT_EQ(Player().AutoSeekCount, 0);
    EXPECT_TRUE(host_->Sent("4001"));
    EXPECT_FALSE(host_->Sent("4001_1"));

    Player().Diamond = 7;
    TapIn("BuyMagnifierPanel", "bg/DiamondPanel");
    EXPECT_EQ(Player().Diamond, 2);
    EXPECT_EQ(Player().AutoSeekCount, 1);
    EXPECT_TRUE(Active("GetPiecePanel"));
    // Buying alone does not run the callback; it waits until the reward panel has been closed and
    // some frames have passed.
    EXPECT_FALSE(closed);
    Panel("GetPiecePanel")->OnClickedCloseBtn();
    RunFrames(60);
    EXPECT_TRUE(closed);
}

TEST_F(OfferPanelsTest, TheStartUpCheckQueuesTheLimitedPackOnce) {
    Player().Level = 3;
    // Empties the whole queue before running the check, so its result speaks only for this run.
    const auto check = [this] {
        while (!mgr_->bulletBoxes().Empty()) mgr_->RemoveBulletBox(mgr_->bulletBoxes().Names().front());
        game::StoreActions::CheckLimitedPick();
        return mgr_->bulletBoxes().Contains("LimitedPickPanel");
    };
    EXPECT_TRUE(check());
    // Showing the panel sets IsAutoPop, and the second check then queues nothing.
    mgr_->ShowLimitedPickPanel();
    EXPECT_TRUE(Player().LimitedPickData->IsAutoPop);
    EXPECT_FALSE(check());
}

// The answer may come after the panel is gone (a rebuilt canvas): the pack is still the
// player's, in the saved record. The limited pack of the moment is 120 diamonds, 100 energy and
// a chest, and the next one follows it.
TEST_F(OfferPanelsTest, APackAnsweredAfterItsPanelIsGoneStillPaysAndSaves) {
    // Energy, diamonds and chests are gains over the values before the purchase, while `limited`
    // is the Type expected afterwards.
    struct Case {
        const char* panel;
        const char* button;
        int energy, diamonds, chests, limited;
    };
    const Case cases[] = {{"DayPickPanel", "bg/Pack1/BuyBtn", 1500, 0, 0, 0},
                          {"LimitedPickPanel", "bg/BuyBtn", 100, 120, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        // Both rounds share one player, so the type is put back to 0 and the balances are read
        // afresh each time.
        game::RecordOf(Player().LimitedPickData).Type = 0;
        const int energy = Player().Energy;
        const int diamonds = Player().Diamond;
        const auto chests = std::count(Player().ChestData.begin(), Player().ChestData.end(), 1003);
        // The conversion to std::string makes this compare the text; two plain char pointers would
        // be compared by address.
        if (std::string(c.panel) == "LimitedPickPanel") mgr_->ShowLimitedPickPanel();
        else mgr_->ShowDayPickPanel();
        ASSERT_TRUE(Active(c.panel));
        TapIn(c.panel, c.button);
        // The panel goes after the request is sent and before the answer comes, so the payout
        // cannot depend on it.
        engine::Node::Destroy(Panel(c.panel)->node());
        RunFrames(1);
        Answer("GooglePayOver", true);
        NextSecond();
        // Reading the stored record rather than the live one catches a pack that was paid but
        // never saved.
        const auto stored = game::PlayerData::Parse(engine::Prefs::GetString(game::PlayerDataManager::savekey));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->Energy, energy + c.energy);
        EXPECT_EQ(stored->Diamond, diamonds + c.diamonds);
        EXPECT_EQ(std::count(stored->ChestData.begin(), stored->ChestData.end(), 1003), chests + c.chests);
        EXPECT_EQ(stored->LimitedPickData->Type, c.limited);
    }
}

}  // namespace
}  // namespace store_test
