/*
 * Runs the booted game and checks that the HUD's counters, level bar, offers, dots and sliding
 * zones agree with the player's saved state. Nearly every test starts with BootToHud, which lets
 * the test edit the player data before the HUD reads it, then calls HUD methods as gameplay would.
 * RunFor moves game time on, which ticks, slides and the pop-up queue depend on. A level-up takes
 * two calls, ChangeExp for the earned total and ChangeShowExp for the stars reaching the bar, and
 * its panels then open one at a time through the canvas's queue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/CheckerboardPanel.h"
#include "game/GameMgr.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/NotiveInfo.h"
#include "core/data/PlayerData.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "hud/Interface.h"
#include "ui/InterfaceDown.h"
#include "net/NetworkMgr.h"
#include "support/GameTest.h"
#include "town/TownHooks.h"
#include "ui/CanvasMgr.h"
#include "ui/FlightTargets.h"
#include "hud/EvaluatePanel.h"
#include "hud/LevelPanel.h"
#include "hud/UpgradePanel.h"

namespace {

using game::Interface;
using game::PlayerData;

// The whole game booted to its town, with the player state shaped just before the HUD's set-up.
class InterfaceTest : public testing_support::GameTest {
protected:
    // The checks in here are EXPECTs, because the ASSERT macros return without a value and cannot
    // be used in a function that returns one. A failed boot therefore still returns, possibly with
    // null, and the tests assert the pointer before they use it.
    Interface* BootToHud(const std::function<void(PlayerData&)>& shape = nullptr) {
        Boot();
        // Shaped once the game clock follows the server, before the game scene starts.
        const auto clockSet = [] { return game::UtilTools::getInstance().OffSetSeverLocalTime != 0; };
        EXPECT_TRUE(RunUntil(clockSet, 30));
        // Confirms that the first scene is still up. If the game scene had already started, the
        // HUD would have read the player data and the changes made by `shape` would come too late.
        EXPECT_EQ(engine::Scenes::activeIndex(), 0);
        if (shape) shape(game::PlayerDataManager::playerData());
        EXPECT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
        RunFor(0.5);  // the director sets the scene up on its first frame
        Interface* hud = Interface::getInstance();
        EXPECT_NE(hud, nullptr);
        return hud;
    }
    static PlayerData& Player() { return game::PlayerDataManager::playerData(); }
    static int Now() { return game::NetworkMgr::GetTime(); }
    static std::string TextOf(const engine::Text* text) { return text ? text->text() : "<none>"; }
    // Goes through the current HUD each time, so it can be used only after a boot has made one,
    // and it stays right when a test boots again.
    static game::CanvasMgr& Canvas() { return *Interface::getInstance()->canvasMgr(); }
};

TEST_F(InterfaceTest, ANewGameShowsFullEnergyAndTheCurrencies) {
    Interface* hud = BootToHud();
    ASSERT_TRUE(hud);
    EXPECT_EQ(Player().Energy, 100);
    EXPECT_EQ(TextOf(hud->energy().Text), "100");
    EXPECT_EQ(TextOf(hud->currencies().DiamondText), "200");
    EXPECT_EQ(TextOf(hud->levelBar().LevelText), "1");
    // The button is hidden at the full 100; the next test finds it shown at 95.
    EXPECT_FALSE(hud->energy().Btn->activeSelf());
    // The bottom zone waits for the town, which shows it once its sections have loaded.
    EXPECT_TRUE(RunUntil([hud] { return hud->motion().Bottom->activeSelf(); }, 30));
    EXPECT_EQ(TextOf(hud->ShopText), "Shop");
}

TEST_F(InterfaceTest, SetUpCreditsTheEnergyEarnedWhileClosedAndKeepsThePartPeriod) {
    int recovery = 0;
    Interface* hud = BootToHud([&recovery](PlayerData& player) {
        player.Energy = 90;
        // One energy comes back every 120 s, so 630 s give 5 whole points with 30 s over, and 90
        // becomes 95. The moment is kept in `recovery` because the clock moves on during the rest
        // of the boot.
        recovery = Now() - 630;
        player.EnergyRecoveryTime = recovery;
    });
    ASSERT_TRUE(hud);
    EXPECT_EQ(Player().Energy, 95);
    EXPECT_EQ(TextOf(hud->energy().Text), "95");
    EXPECT_EQ(Player().EnergyRecoveryTime, recovery + 5 * 120);  // the 30 s left over still count
    EXPECT_TRUE(hud->energy().Btn->activeSelf());
    hud->UpdateCall();
    // The next point is due at the sixth period, 720 s after `recovery`, which is 90 s after the
    // data was shaped, less the time the boot has taken since.
    EXPECT_EQ(TextOf(hud->energy().TimeText), game::UtilTools::TimeCountDown(recovery + 6 * 120 - Now()));
}

TEST_F(InterfaceTest, ASpendFromTheCapRestartsRegenerationTwoMinutesLater) {
    Interface* hud = BootToHud();
    ASSERT_TRUE(hud);
    // At the cap no point is on its way, so the period has to begin at the spend. If the old
    // recovery time stayed, the missing point could come back at once.
    hud->ChangeEnergy(-1, true, true);
    const int spent = Now();
    EXPECT_EQ(Player().Energy, 99);
    EXPECT_EQ(Player().EnergyRecoveryTime, spent);
    EXPECT_EQ(TextOf(hud->energy().Text), "99");
    // Stops 2 s short of the 120 s period, and the next 3 s carry the clock past it, so the point
    // is shown to come neither early nor late.
    RunFor(118);
    EXPECT_EQ(Player().Energy, 99);
    RunFor(3);
    EXPECT_EQ(Player().Energy, 100);
    EXPECT_EQ(TextOf(hud->energy().Text), "100");
}

TEST_F(InterfaceTest, DuringInfiniteEnergyASpendChangesNothingButStillCounts) {
    Interface* hud = BootToHud([](PlayerData& player) { player.InfiniteEnergyTime = Now() + 60; });
    ASSERT_TRUE(hud);
    EXPECT_TRUE(hud->IsEnergyInfinite());
    std::vector<int> balloon, castle;
    // The events are told the amount spent as a positive number: -5 arrives as 5. The castle's
    // hook also gets a currency type, which is 23 for energy.
    hud->seams().events.For(1028).energySpent = [&balloon](int v) { balloon.push_back(v); };
    hud->seams().events.For(1002).currency = [&castle](int type, int v) { castle.insert(castle.end(), {type, v}); };
    hud->CastleBtn->SetActive(true);
    hud->ChangeEnergy(-5, true, true);
    EXPECT_EQ(Player().Energy, 100);
    EXPECT_EQ(balloon, std::vector<int>{5});
    EXPECT_EQ(castle, (std::vector<int>{23, 5}));
    // One second more than the 60 s granted, after which the same spend is taken from the energy:
    // 100 - 5 = 95.
    RunFor(61);
    EXPECT_FALSE(hud->IsEnergyInfinite());
    hud->ChangeEnergy(-5, true, true);
    EXPECT_EQ(Player().Energy, 95);
}

TEST_F(InterfaceTest, EventEnergyChangesOnlyWhileAnEnergyBoardEventRuns) {
    Interface* hud = BootToHud();
    ASSERT_TRUE(hud);
    // No energy-board event is running yet, so the call is ignored and the energy stays at its
    // starting 50.
    hud->ChangeActivityEnergy(-3, true, true);
    EXPECT_EQ(Player().ActivityEnergy, 50);
    hud->WizardStage = game::ActivityStage::Ing;
    hud->ChangeActivityEnergy(-3, true, true);
    EXPECT_EQ(Player().ActivityEnergy, 47);
    EXPECT_EQ(Player().ActivityEnergyRecoveryTime, Now());
    // 47 + 10 would be 57.
    hud->ChangeActivityEnergy(10, false, true);  // no isUp: held at the cap
    EXPECT_EQ(Player().ActivityEnergy, 50);
}

// The flags decide where an amount goes: to the Peak count or to the gold, and on to the other
// events or not. Nothing is rebooted between cases, so each one builds on the last.
TEST_F(InterfaceTest, GoldGoesToThePeakRaceWhileItRunsAndSalesFeedNoEvent) {
    Interface* hud = BootToHud();
    ASSERT_TRUE(hud);
    int joins = 0;
    std::vector<int> castle, challenge;
    hud->seams().pointsCounted = [&joins] { ++joins; };
    hud->seams().events.For(1002).currency = [&castle](int, int v) { castle.push_back(v); };
    hud->seams().events.For(1034).progress = [&challenge](int v) { challenge.push_back(v); };
    hud->CastleBtn->SetActive(true);
    hud->ChallengeBtn->SetActive(true);
    const int gold = Player().Gold;
    struct Case {
        const char* what;
        bool peakRuns, isRevoke, isPeak;
        int value, goldGain, peakGain, joins, castleCounts;
    } const cases[] = {
        {"order gold while Peak runs", true, false, true, 30, 0, 30, 1, 1},
        {"nothing while Peak runs still joins", true, false, true, 0, 0, 0, 1, 0},
        {"a sale", false, true, false, 20, 20, 0, 0, 0},
        {"order gold without Peak", false, false, true, 10, 10, 0, 0, 1},
        {"a payment", false, false, false, -15, -15, 0, 0, 0},
    };
    // A running total, since the gold carries over from case to case: +0, +0, +20, +10, -15.
    int expectedGold = gold;
    for (const auto& c : cases) {
        hud->PeakBtn->SetActive(c.peakRuns);
        joins = 0;
        castle.clear();
        // The Peak count also carries over, so each case checks how much it grew and not its
        // value.
        const int peak = game::RecordOf(Player().PeakData).Count;
        hud->ChangeGold(c.value, false, c.isRevoke, c.isPeak, true);
        expectedGold += c.goldGain;
        EXPECT_EQ(Player().Gold, expectedGold) << c.what;
        EXPECT_EQ(Player().PeakData->Count - peak, c.peakGain) << c.what;
        EXPECT_EQ(joins, c.joins) << c.what;
        EXPECT_EQ(static_cast<int>(castle.size()), c.castleCounts) << c.what;
    }
    // This list is not cleared between cases, so it shows the whole run: the two positive order
    // amounts got through, while the zero, the sale and the payment did not.
    EXPECT_EQ(challenge, (std::vector<int>{30, 10}));
    EXPECT_EQ(TextOf(hud->currencies().GoldText), std::to_string(expectedGold));
}

TEST_F(InterfaceTest, DiamondSpendsAreTotalled) {
    Interface* hud = BootToHud();
    ASSERT_TRUE(hud);
    hud->ChangeDiamond(-30, false);
    hud->ChangeDiamond(5, true);
    // 200 to begin with, - 30 + 5 = 175. The gain does not lower the spending total, which stays
    // at 30.
    EXPECT_EQ(Player().Diamond, 175);
    EXPECT_EQ(Player().SpendDiamond, 30);
    EXPECT_EQ(TextOf(hud->currencies().DiamondText), "175");
}

TEST_F(InterfaceTest, TheDriverTicksEverySecondStopsOnPauseAndStartsOnResume) {
    Interface* hud = BootToHud();
    ASSERT_TRUE(hud);
    EXPECT_TRUE(hud->IsCountingDown());
    // This count goes up by one with each tick of the driver, which makes it a handy tick counter
    // here.
    const int ticks = Player().OutLineCount;
    RunFor(3);
    EXPECT_EQ(Player().OutLineCount, ticks + 3);
    game::GameMgr* director = game::GameMgr::getInstance();
    director->OnApplicationPause(true);
    RunFor(5);
    EXPECT_EQ(Player().OutLineCount, ticks + 3);
    director->OnApplicationPause(false);
    RunFor(2.1);
    // A lower bound: it asks that ticking has resumed, without fixing how the first tick falls
    // after a pause.
    EXPECT_GE(Player().OutLineCount, ticks + 4);
    // Starting again leaves one driver and ticks once at once.
    const int before = Player().OutLineCount;
    hud->StartCountDown();
    EXPECT_EQ(Player().OutLineCount, before + 1);
    // Just over one second, enough for one tick of one driver. A second driver left running would
    // make it before + 3.
    RunFor(1.05);
    EXPECT_EQ(Player().OutLineCount, before + 2);
}

TEST_F(InterfaceTest, UnlimitedProductionEndsTheSecondAfterItsTime) {
    Interface* hud = BootToHud();
    ASSERT_TRUE(hud);
    Player().UnlimitedTime = 1000;
    // The second named in UnlimitedTime still belongs to the period. The next one ends it and
    // leaves -1, which stands for no period.
    hud->UpdateUnlimited(1000);
    EXPECT_TRUE(Player().IsUnlimited);
    hud->UpdateUnlimited(1001);
    EXPECT_FALSE(Player().IsUnlimited);
    EXPECT_EQ(Player().UnlimitedTime, -1);
}

TEST_F(InterfaceTest, ThreeLevelsAtOncePayAndTriggerEachLevelOnceAndShowEachPanelInTurn) {
    // Emptied so that the whole list can be compared with the rewards the level-ups paid.
    Interface* hud = BootToHud([](PlayerData& player) { player.ChestData.clear(); });
    ASSERT_TRUE(hud);
    std::vector<int> orders;
    hud->seams().addTaskItem = [&orders](int id) { orders.push_back(id); };
    // Levels 1, 2 and 3 need 10, 20 and 30: 65 leaves level 4 with 5.
    hud->ChangeExp(65);
    EXPECT_EQ(Player().Level, 1);  // the bar waits for the stars
    hud->ChangeShowExp(65);
    EXPECT_EQ(Player().Level, 4);
    EXPECT_EQ(Player().Exp, 5);
    EXPECT_EQ(hud->levelBar().ShowExp, 5);
    EXPECT_EQ(hud->levelBar().LevelUpExp, 40);
    std::vector<int> paid;  // each level left pays its own row's rewards, in order
    const game::GameDataMgr* tables = game::GameMgr::getInstance()->gameDataMgr;
    ASSERT_TRUE(tables);
    // Rows 1 to 3, the levels being left; row 4 pays nothing until level 4 is left in its turn.
    for (int level = 1; level <= 3; ++level) {
        const game::GameStageInfoExcelItem* row = tables->GameStageInfoExcelData.GetExcelItem(level);
        ASSERT_TRUE(row);
        const auto& ids = row->RewardId;
        paid.insert(paid.end(), ids.begin(), ids.end());
    }
    EXPECT_EQ(Player().ChestData, paid);
    EXPECT_EQ(orders, (std::vector<int>{1, 2, 3}));
    EXPECT_GT(Player().NoviceTime, Now());  // the level-3 trigger ran though level 3 was passed
    EXPECT_FALSE(Canvas().bulletBoxes().Contains("AnnaPickPanel")) << "the Anna pack waits for level 6";

    std::vector<int> shown;
    // Each close lets the next panel open within half a second. The queue holds a single entry
    // under this name throughout, and the panels show the levels reached: 2, 3 and 4.
    for (int i = 0; i < 3; ++i) {
        RunFor(0.5);
        auto* panel = dynamic_cast<game::UpgradePanel*>(Canvas().GetPanel("UpgradePanel"));
        ASSERT_TRUE(panel && panel->node()->activeInHierarchy()) << "panel " << i;
        EXPECT_TRUE(Canvas().bulletBoxes().Contains("UpgradePanel"));
        shown.push_back(panel->ShownLevel());
        EXPECT_EQ(TextOf(panel->LevelText), std::to_string(panel->ShownLevel()));
        panel->OnClickedCloseBtn();
    }
    RunFor(0.5);
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4}));
    EXPECT_FALSE(Canvas().IsPanelActive("UpgradePanel"));
    // Level 3 passed on the way: the novice pack follows and holds the queue until it closes.
    ASSERT_TRUE(Canvas().IsPanelActive("NovicePanel"));
    EXPECT_TRUE(Canvas().bulletBoxes().Contains("UpgradePanel"));
    // The level-up entry has stayed in the queue under the novice pack, so closing the pack is
    // what finally releases it and lets later pop-ups through.
    Canvas().GetPanel("NovicePanel")->OnClickedCloseBtn();
    RunFor(0.5);
    EXPECT_FALSE(Canvas().bulletBoxes().Contains("UpgradePanel"));
    EXPECT_EQ(Player().ChestData, paid);  // closing the panels paid nothing more
}

TEST_F(InterfaceTest, LevelSixOpensTheRatingPromptWhichHoldsTheQueueUntilItCloses) {
    Interface* hud = BootToHud([](PlayerData& player) { player.Level = 5; });
    ASSERT_TRUE(hud);
    // Level 5 needs 50, so this reaches level 6 exactly.
    hud->ChangeExp(50);
    hud->ChangeShowExp(50);
    ASSERT_EQ(Player().Level, 6);
    // From level 6 on, a rise also offers the Anna pack for a while, queued after the level-up.
    EXPECT_TRUE(Canvas().bulletBoxes().Contains("AnnaPickPanel"));
    EXPECT_GT(Player().AnnaPickTime, Now());
    RunFor(0.5);
    auto* upgrade = dynamic_cast<game::UpgradePanel*>(Canvas().GetPanel("UpgradePanel"));
    ASSERT_TRUE(upgrade);
    upgrade->OnClickedCloseBtn();
    RunFor(0.5);
    auto* prompt = dynamic_cast<game::EvaluatePanel*>(Canvas().GetPanel("EvaluatePanel"));
    ASSERT_TRUE(prompt && prompt->node()->activeInHierarchy());
    // Opening the prompt does not count as rating; the value changes when the evaluate button is
    // pressed below.
    EXPECT_EQ(Player().EvaluateCount, 0);
    EXPECT_TRUE(Canvas().bulletBoxes().Contains("UpgradePanel"));

    // The presses run in order, each from the count the last one left. A star above the count
    // raises it to that star (3 gives 3), a star below changes nothing (2 leaves 3), and the star
    // equal to the count takes one off (3 gives 2, and later 5 gives 4).
    struct Press {
        int star, count;
    } const presses[] = {{3, 3}, {2, 3}, {3, 2}, {5, 5}, {1, 5}, {5, 4}};
    for (const auto& p : presses) {
        prompt->OnClickedStarBtn(p.star);
        EXPECT_EQ(prompt->Count, p.count) << "after star " << p.star;
    }
    prompt->OnClickedEvaluateBtn();
    RunFor(0.5);
    EXPECT_EQ(Player().EvaluateCount, game::EvaluatePanel::kRated);
    EXPECT_FALSE(prompt->node()->activeInHierarchy());
    EXPECT_FALSE(Canvas().bulletBoxes().Contains("UpgradePanel"));
}

// Level 1 to 2 celebrates level 1, whose row gives two rewards (1301 and 120).
TEST_F(InterfaceTest, TheLevelUpGlowsBehindEachRewardBurstsAndFliesTheRewardsToThePlayButton) {
    Interface* hud = BootToHud([](PlayerData& player) { player.Level = 1; });
    ASSERT_TRUE(hud);
    struct Flight {
        engine::Vec3 to;
        std::string sprite;
        float delay;
    };
    std::vector<Flight> flights;
    auto& routes = game::UtilTools::getInstance().rewardRoutes;
    const auto kept = routes.ItemBezier;
    routes.ItemBezier = [&flights](engine::Vec3, engine::Vec3 to, std::string sprite, float, float, bool, float delay) {
        flights.push_back({to, std::move(sprite), delay});
    };
    hud->ChangeExp(10);
    hud->ChangeShowExp(10);
    ASSERT_EQ(Player().Level, 2);
    RunFor(0.5);
    auto* panel = dynamic_cast<game::UpgradePanel*>(Canvas().GetPanel("UpgradePanel"));
    ASSERT_TRUE(panel && panel->ItemEffectList.size() == 3u);
    // The panel has three slots and this level fills two. The third glow must be off, or it would
    // shine behind an empty place.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(panel->ItemEffectList[i]->activeSelf(), i < 2) << "glow " << i;
        if (i < 2) {
            EXPECT_EQ(panel->ItemEffectList[i]->localPosition(), panel->ItemList[i]->localPosition());
        }
    }
    ASSERT_TRUE(panel->UpgradeEffect);
    EXPECT_TRUE(panel->UpgradeEffect->activeSelf());

    panel->OnClickedCloseBtn();
    // Can be set back at once because closing the panel starts all its flights before it returns;
    // the later ones wait through their delay argument, not through a later call.
    routes.ItemBezier = kept;
    EXPECT_FALSE(panel->UpgradeEffect->activeSelf());
    ASSERT_EQ(flights.size(), 2u);
    const engine::Vec3 play = hud->GetPlayBtnPosition();
    for (size_t i = 0; i < flights.size(); ++i) {
        EXPECT_EQ(flights[i].to, play) << "without the board the rewards fly to the play button";
        const engine::Node* icon = panel->ItemList[i]->Find("icon");
        EXPECT_EQ(flights[i].sprite, icon->GetComponent<engine::Image>()->sprite()) << "slot " << i << "'s picture";
        // The flights are staggered by 0.2 s: slot 0 leaves after 0.1 s and slot 1 after 0.3 s.
        EXPECT_FLOAT_EQ(flights[i].delay, 0.1f + 0.2f * static_cast<float>(i));
    }
}

TEST_F(InterfaceTest, TheTownCarriesTheDownloadWidgetsCopyAndTheLongPressIndicator) {
    ASSERT_TRUE(BootToHud());
    // A second copy of the widget that lives in the town's own canvas. Updating the one
    // InterfaceDown instance has to reach it as well.
    engine::Node* copy = engine::World::Get().Find("town/SceneCanvas/SceneDown");
    ASSERT_TRUE(copy);
    game::InterfaceDown::getInstance()->UpdateCount(4);
    EXPECT_EQ(copy->Find("SceneCountText")->GetComponent<engine::Text>()->text(), "4/13");

    int full = 0;
    game::TownHooks::Get().createAppear({540, 960}, [&full] { ++full; });
    engine::Node* appear = Canvas().PrefabParent->Find("Appear");
    ASSERT_TRUE(appear);
    EXPECT_TRUE(appear->activeSelf());
    game::TownHooks::Get().destroyAppear();
    // Letting go switches the indicator off but keeps the node, which is why the same pointer can
    // still be read here.
    EXPECT_FALSE(appear->activeSelf());
    RunFor(3);
    EXPECT_EQ(full, 0) << "a press let go opens nothing";
}

TEST_F(InterfaceTest, TheLevelPanelShowsTheBarAndTheCurrentLevelsRewards) {
    Interface* hud = BootToHud([](PlayerData& player) { player.Level = 3; player.Exp = 12; });
    ASSERT_TRUE(hud);
    // The bar is 360 wide at full and the value is held to 0..1: 0.5 gives 180 and 2.0 gives 360.
    // NaN has to give 0, and it needs its own care because every ordered comparison with NaN is
    // false.
    struct Case {
        float value, width;
    } const cases[] = {{0.5f, 180}, {1.0f, 360}, {0.0f, 0}, {std::nanf(""), 0}, {2.0f, 360}};
    for (const auto& c : cases) {
        Canvas().ShowLevelPanel(c.value);
        auto* panel = dynamic_cast<game::LevelPanel*>(Canvas().GetPanel("LevelPanel"));
        ASSERT_TRUE(panel && panel->Top);
        EXPECT_FLOAT_EQ(panel->Top->size().x, c.width) << c.value;
        EXPECT_EQ(TextOf(panel->ExpText), "12/30");
        EXPECT_EQ(TextOf(panel->LevelText), "3");
        // Level 3's row gives three rewards.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(panel->ItemList[i]->activeSelf());
        // Three rewards are laid out as a centred row, which puts the first one at -190.
        EXPECT_FLOAT_EQ(panel->ItemList[0]->localPosition().x, -190);
    }
}

TEST_F(InterfaceTest, TheMailDotMeansUnclaimedMailWithGoodsAndAnyUnclaimedMailQueuesThePanel) {
    Interface* hud = BootToHud();
    ASSERT_TRUE(hud);
    // Builds a mail whose amounts are texts, as the fields hold them: "0" stands for no currency,
    // an empty goods text for no goods, and a received mark of "1" for claimed.
    auto notice = [](const char* gold, const char* goods, const char* received) {
        game::NotiveInfo info;
        info.gold = gold;
        info.diamond = "0";
        info.physical_power = "0";
        info.goods_ids = goods;
        info.is_receive = received;
        return info;
    };
    // The second case needs the whole list to be looked at, since its first mail has no goods. The
    // third follows a case that lit the dot, so it also shows that the dot is switched off again.
    struct Case {
        const char* what;
        std::vector<game::NotiveInfo> list;
        bool queued, dot;
    } const cases[] = {
        {"unclaimed, no goods", {notice("0", "", "0")}, true, false},
        {"no goods, then goods", {notice("0", "", "0"), notice("0", "101", "0")}, true, true},
        {"claimed with goods", {notice("50", "", "1")}, false, false},
        {"nothing", {}, false, false},
    };
    Canvas().InsertBulletBoxSham("Blocker");  // keeps the mail entry waiting where the test can see it
    for (const auto& c : cases) {
        // Takes out the entry left by the case before, so that one found afterwards was queued by
        // this list.
        Canvas().RemoveBulletBox("MailPanel");
        hud->MailDataSuccess(c.list);
        EXPECT_EQ(Canvas().bulletBoxes().Contains("MailPanel"), c.queued) << c.what;
        EXPECT_EQ(hud->redDots().MailTip->activeSelf(), c.dot) << c.what;
    }
}

TEST_F(InterfaceTest, PushDotNoviceOfferAndLimitedPackFollowTheirRules) {
    Interface* hud = BootToHud([](PlayerData& player) { player.IsOldPlayer = false; });
    ASSERT_TRUE(hud);
    // The button goes away once the push level reaches 20. For the tip, push level 9 gives none at
    // player level 7 and one at level 8, and a push level of 21 gives none.
    struct Push {
        int push, level;
        bool tip;
    } const pushes[] = {{9, 7, false}, {9, 8, true}, {0, 1, true}, {21, 10, false}};
    for (const auto& c : pushes) {
        game::RecordOf(Player().PushingData).Level = c.push;
        Player().Level = c.level;
        hud->UpdatePushStatus();
        EXPECT_EQ(hud->redDots().PushBtn->activeSelf(), c.push < 20) << c.push;
        EXPECT_EQ(hud->redDots().PushBtn->Find("tip")->activeSelf(), c.tip) << c.push << " at level " << c.level;
    }

    Player().Level = 3;
    Player().NoviceTime = Now() + 100;
    hud->NoviceInit();
    ASSERT_TRUE(hud->offers().NoviceBtn->activeSelf());
    const int end = Player().NoviceTime;
    // The end second still shows the offer with "0s". One second later the time becomes -1, which
    // marks the window as over, and the button is hidden.
    hud->UpdateNoviceTime(end);
    EXPECT_EQ(TextOf(hud->offers().NoviceText), "0s");
    EXPECT_TRUE(hud->offers().NoviceBtn->activeSelf());
    hud->UpdateNoviceTime(end + 1);
    EXPECT_EQ(Player().NoviceTime, -1);
    EXPECT_FALSE(hud->offers().NoviceBtn->activeSelf());

    game::RecordOf(Player().LimitedPickData).Time = Now() + 600;
    // Both offers have time left in both rounds, so the level alone decides: 2 hides them, and
    // going on to 3 shows them again.
    for (const int level : {2, 3}) {
        Player().Level = level;
        Player().NoviceTime = Now() + 600;
        hud->NoviceInit();
        hud->UpdateLimitedPickTime(Now());
        EXPECT_EQ(hud->offers().LimitedPickBtn->activeSelf(), level > 2) << level;
        EXPECT_EQ(hud->offers().NoviceBtn->activeSelf(), level > 2) << level;
    }
}

// The button is set up at start from the saved window, not only at the level-up to 3.
TEST_F(InterfaceTest, TheNoviceButtonComesBackAfterARestartWhileItsWindowRuns) {
    struct Case {
        const char* what;
        int level;
        int untilEnd;  // NoviceTime from now; 0 stands for an unset window
        bool shown;
        int savedAfter;  // NoviceTime from now after the start; -1 stands for the ended window
    };
    const Case cases[] = {
        {"a running window at level 3", 3, 3600, true, 3600},
        {"a running window at level 7", 7, 60, true, 60},
        {"a window that ended while away", 4, -60, false, -1},
        {"a bought pack", 5, -1, false, -1},
        {"no window yet at level 2", 2, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int now = 0;
        Interface* hud = BootToHud([&](PlayerData& player) {
            // Taken at the moment the time is written, so the saved value can be compared with it
            // later, however long the boot takes.
            now = Now();
            player.Level = c.level;
            // 0 and -1 are markers and are written as they are; other values are offsets from now.
            // The "bought pack" case therefore saves -1 itself, not a moment one second ago.
            player.NoviceTime = c.untilEnd == 0 ? 0 : c.untilEnd == -1 ? -1 : now + c.untilEnd;
        });
        ASSERT_TRUE(hud);
        EXPECT_EQ(hud->offers().NoviceBtn->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_FALSE(TextOf(hud->offers().NoviceText).empty());
        }
        const int saved = Player().NoviceTime;
        // The same split on the way back: markers are compared directly, real times as their
        // distance from `now`. With 3600 the difference has to be 3600 again, so the start must
        // not have begun a new window.
        EXPECT_EQ(saved <= 0 ? saved : saved - now, c.savedAfter);
        // Gives each case its own game within one test. The last SetUp is matched by the TearDown
        // the framework runs after the test.
        TearDown();
        SetUp();
    }
}

// The shop button lies clear of the settings column's toggle, folded or unfolded: a tap on it
// opens the shop, not the column.
TEST_F(InterfaceTest, ATapOnTheShopButtonOpensTheShopWhetherTheSettingsColumnIsFoldedOrNot) {
    ASSERT_TRUE(StartInTown(testing_support::PlayerAtLevelSeven()));
    for (const bool unfold : {false, true}) {
        SCOPED_TRACE(unfold ? "unfolded" : "folded");
        // The column starts folded, so one tap before the second round unfolds it. The wait lets
        // it finish moving, because a tap during the slide would test a position in between.
        if (unfold) Run("tap GameCanvas/Interface/right/UpDownBtn\nwait 1");
        Run("tap GameCanvas/Interface/right/StoreBtn\nwait 1");
        EXPECT_TRUE(Canvas().IsPanelActive("StorePanel"));
        // Closed before the next round, or the panel left open would pass the check without the
        // second tap doing anything.
        Run("close StorePanel");
    }
}

TEST_F(InterfaceTest, SlidingBackBeforeTheSlideOutEndsSkipsItsCallback) {
    Interface* hud = BootToHud();
    ASSERT_TRUE(hud);
    const engine::Vec2 size = Canvas().GetCanvasSize();
    bool hidden = false;
    hud->HideNodeAnimation([&hidden] { hidden = true; });
    // Stops partway through the slide out, so the slide back has to take over a movement still
    // running and drop its callback.
    RunFor(0.1);
    hud->ShowNodeAnimation(nullptr, false);
    RunFor(0.5);
    EXPECT_FALSE(hidden);
    // The resting places are measured from the canvas edges: the top zone 96 below the upper edge
    // and the left zone 73 in from the left edge.
    EXPECT_FLOAT_EQ(hud->motion().Top->localPosition().y, size.y / 2 - 96);
    EXPECT_FLOAT_EQ(hud->motion().Left->localPosition().x, 73 - size.x / 2);

    hud->HideNodeAnimation([&hidden] { hidden = true; });
    RunFor(0.5);
    EXPECT_TRUE(hidden);
    bool arrived = false;
    // With true only the top zone returns, and the callback still has to run when it arrives.
    hud->ShowNodeAnimation([&arrived] { arrived = true; }, true);
    RunFor(0.5);
    EXPECT_TRUE(arrived);
    EXPECT_FLOAT_EQ(hud->motion().Top->localPosition().y, size.y / 2 - 96);
    EXPECT_FLOAT_EQ(hud->motion().Left->localPosition().x, -115 - size.x / 2);  // only the top came back
}

// A full-screen board needs the whole screen: out, every button of the left zone (both of its
// columns) is off the canvas; back in, each stands where the layout put it.
TEST_F(InterfaceTest, TheLeftZoneTakesBothItsColumnsOffTheScreenAndBack) {
    Interface* hud = BootToHud();
    ASSERT_TRUE(hud);
    const engine::Vec2 size = Canvas().GetCanvasSize();
    engine::Node* left = hud->motion().Left;
    ASSERT_TRUE(left);
    // Brings the zones in first, so that the positions noted next come from the finished layout.
    hud->ShowNodeAnimation(nullptr, false);
    RunFor(0.5);
    std::vector<std::pair<engine::Node*, float>> laid;
    for (const auto& child : left->children()) laid.push_back({child.get(), child->localPosition().x});
    // A button to the right of the zone's middle proves there is a second column. Without one, the
    // check below would pass even if the zone moved too little.
    ASSERT_TRUE(std::any_of(laid.begin(), laid.end(), [](const auto& b) { return b.second > 0; })) << "a second column";
    hud->HideNodeAnimation(nullptr);
    RunFor(0.5);
    for (const auto& [button, x] : laid) {
        // The button's right edge in canvas terms: the zone's x, plus the button's x within it,
        // plus half its width. It has to lie left of the canvas's left edge at -size.x / 2.
        const float right = left->localPosition().x + button->localPosition().x + button->size().x / 2;
        EXPECT_LT(right, -size.x / 2) << button->name();
    }
    hud->ShowNodeAnimation(nullptr, false);
    RunFor(0.5);
    for (const auto& [button, x] : laid) EXPECT_FLOAT_EQ(button->localPosition().x, x) << button->name();
}

// The guest's login button stands on the game canvas over the top zone: it leaves with the
// zones (slid or switched off) and comes back only with all of them, not with the top zone
// alone that the energy boards bring back over themselves.
TEST_F(InterfaceTest, TheGuestsLoginButtonLeavesWithTheZonesAndComesBackWithAllOfThem) {
    Interface* hud = BootToHud();
    ASSERT_TRUE(hud);
    engine::Node* login = Canvas().LoginBtn;
    ASSERT_TRUE(login);
    const engine::Vec2 size = Canvas().GetCanvasSize();
    hud->ShowNodeAnimation(nullptr, false);  // the opening story slid the zones out
    RunFor(0.5);
    const float laid = login->localPosition().y;
    // Out means that even the button's lower edge has reached the canvas's upper edge, so no strip
    // of it can still be tapped.
    const auto out = [&] { return login->localPosition().y - login->size().y / 2 >= size.y / 2; };
    ASSERT_FALSE(out());
    // The steps depend on their order, each starting where the last one ended: the top zone
    // returns alone while the others are still out, and only the step after it brings the button
    // back.
    const struct {
        const char* step;
        std::function<void()> run;
        bool out;
    } steps[] = {
        {"slid out", [&] { hud->HideNodeAnimation(nullptr); }, true},
        {"only the top back", [&] { hud->ShowNodeAnimation(nullptr, true); }, true},
        {"all back", [&] { hud->ShowNodeAnimation(nullptr, false); }, false},
        {"switched off", [&] { hud->SetNodeStatus(false); }, true},
        {"switched on", [&] { hud->SetNodeStatus(true); }, false},
    };
    for (const auto& s : steps) {
        s.run();
        RunFor(0.5);
        EXPECT_EQ(out(), s.out) << s.step;
        if (!s.out) {
            EXPECT_FLOAT_EQ(login->localPosition().y, laid) << s.step;
        }
    }
}

// The main board fills the screen to its edges and keeps only the top zone, which counts its
// energy: the side columns and the bottom buttons stood over its cells and its orders.
TEST_F(InterfaceTest, TheMainBoardKeepsOnlyTheTopZoneWhileItShows) {
    Interface* hud = BootToHud();
    ASSERT_TRUE(hud);
    const engine::Vec2 size = Canvas().GetCanvasSize();
    const auto& m = hud->motion();
    const auto expect = [&](const std::vector<float>& at, const char* when) {
        // Listed in the same order as the expected lists below; the zone number in the failure
        // message is the index here.
        const float now[] = {m.Top->localPosition().y, m.Bottom->localPosition().y, m.Left->localPosition().x, m.Right->localPosition().x};
        for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(now[i], at[i], 0.01f) << when << ": zone " << i << " (top, bottom, left, right)";
    };
    const std::vector<float> in{size.y / 2 - 96, 117 - size.y / 2, 73 - size.x / 2, size.x / 2 - 70};
    // Only the first number matches the town's list. The other three zones are moved past their
    // own edges: 280 below the bottom, 115 beyond the left and 110 beyond the right.
    const std::vector<float> board{size.y / 2 - 96, -280 - size.y / 2, -115 - size.x / 2, size.x / 2 + 110};
    Canvas().ShowCheckerboardPanel("");
    // The board need not exist as soon as it is asked for, so the test waits for it before
    // measuring and before closing it.
    ASSERT_TRUE(RunUntil([] { return game::CheckerboardPanel::Find() != nullptr; }, 5));
    RunFor(1);
    expect(board, "on the board");
    game::CheckerboardPanel::Find()->ClosePanel();
    RunFor(1);
    expect(in, "back in the town");
}

TEST_F(InterfaceTest, TheSettingsColumnTogglesAndReversesMidWay) {
    Interface* hud = BootToHud();
    ASSERT_TRUE(hud);
    hud->OnClickedUpDownBtn();
    EXPECT_TRUE(hud->motion().IsExpand);
    RunFor(0.1);
    // The flag flips with the click, not at the end of the movement, so a second click after 0.1 s
    // counts as folding. The mask then has to turn round and settle at its folded height of 180
    // instead of going on to 430.
    hud->OnClickedUpDownBtn();
    EXPECT_FALSE(hud->motion().IsExpand);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(hud->motion().SetMaskRect->size().y, 180);
    hud->OnClickedUpDownBtn();
    RunFor(0.5);
    EXPECT_FLOAT_EQ(hud->motion().SetMaskRect->size().y, 430);
    EXPECT_FLOAT_EQ(hud->motion().UpdownIcon->localEulerAngles().z, 180);
}

TEST_F(InterfaceTest, TheNoviceButtonFliesInAlongItsCurveAndLandsExactly) {
    Interface* hud = BootToHud();
    ASSERT_TRUE(hud);
    engine::Node* icon = hud->offers().NoviceBtn->Find("icon");
    // The mask is put up here by the test, and the animation is expected to take it down again
    // once it is done.
    Canvas().ShowTopMask();
    hud->NoviceBtnAnimation();
    // The background and the text are held back during the flight, so only the icon moves in, from
    // 360 left of its place.
    EXPECT_FALSE(hud->offers().NoviceBtn->Find("bg")->activeSelf());
    EXPECT_FLOAT_EQ(icon->localPosition().x, -360);
    RunFor(0.6);
    EXPECT_GT(icon->localPosition().x, -360);  // on its way
    EXPECT_LT(icon->localPosition().x, 0);
    RunFor(0.4);
    // One second after the start the icon has to stand exactly at (0, 10), not merely near the end
    // of its curve.
    EXPECT_FLOAT_EQ(icon->localPosition().x, 0);
    EXPECT_FLOAT_EQ(icon->localPosition().y, 10);
    EXPECT_TRUE(hud->offers().NoviceBtn->Find("text")->activeSelf());
    EXPECT_TRUE(Canvas().TopMask->activeSelf());  // until the shop guide starts
    RunFor(0.4);
    EXPECT_FALSE(Canvas().TopMask->activeSelf());
}

TEST_F(InterfaceTest, RewardFlightsLandOnTheHudIconsAndStarsMoveTheBar) {
    Interface* hud = BootToHud();
    ASSERT_TRUE(hud);
    game::FlightTargets targets;
    hud->ConnectFlights(targets);
    const engine::Node* space = Canvas().PrefabParent;
    // The icon's place is turned from world space into that of the node the flights live under;
    // comparing raw positions would mix two coordinate systems.
    const engine::Vec3 gold = space->InverseTransformPoint(hud->currencies().GoldIcon->position());
    EXPECT_EQ(targets.CurrencyPosition(21), gold);
    EXPECT_EQ(targets.CurrencyPosition(99), engine::Vec3{});  // no counter for that type
    EXPECT_EQ(targets.CurrencySprite(34), hud->levelBar().StarSprite);
    EXPECT_EQ(targets.CurrencySprite(22), "icon/gem");

    targets.IconAnimation(21);
    RunFor(0.1);
    targets.IconAnimation(21);  // a second landing restarts the pulse
    RunFor(0.5);
    // The icon rests at 0.7, not 1. A pulse restarted midway has to return to that size and not to
    // the one it had when it was interrupted.
    EXPECT_FLOAT_EQ(hud->currencies().GoldIcon->localScale().x, 0.7f);
    targets.IconAnimation(34);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(hud->levelBar().StarIcon->localScale().x, 1.0f);

    hud->ChangeExp(12);
    // The earned experience is in, but the shown amount stays at 0 until the stars land.
    EXPECT_EQ(targets.ShowExp(), 0);
    targets.ChangeShowExp(12);
    EXPECT_EQ(Player().Level, 2);
    EXPECT_EQ(targets.ShowExp(), 2);
    // Level 1 takes 10 of the 12 and leaves 2. Level 2 needs 20, so the bar's fill is 2 / 20 =
    // 0.1.
    EXPECT_FLOAT_EQ(hud->levelBar().LevelMaterial->GetFloat("_Ex"), 0.1f);
}

}  // namespace
