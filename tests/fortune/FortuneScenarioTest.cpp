/*
 * Plays the event's ending through the running game: a prepared save is stored, the game boots
 * from it, and scripted taps take the last shot, collect the rewards and answer the end pop-up.
 * Player() builds that save, Data() reaches the running game's record and Saved() gives the stored
 * one to compare. The order matters: PutSave comes before Boot, and the start pop-ups are closed
 * before the event's button is tapped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/TaskItemMgr.h"
#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/FortuneData.h"
#include "core/data/PlayerData.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "engine/Text.h"
#include "events/fortune/FortuneConfigs.h"
#include "events/fortune/FortuneEvent.h"
#include "events/fortune/FortunePanel.h"
#include "events/fortune/FortuneRules.h"
#include "support/BoardScenarioTest.h"
#include "ui/CanvasMgr.h"

namespace {

constexpr const char* kRoot = "GameCanvas/panelParent/";

// Played as a player on the shipped schedule: one shot left, one fruit short of the last level,
// every cell a fruit.
class FortuneScenarioTest : public testing_support::BoardScenarioTest {
protected:
    // Builds a save, not the live player; inside these tests the running player is game::Player().
    static game::PlayerData Player() {
        game::PlayerData player = testing_support::PlayerAtLevelSeven();
        game::FortuneData& fortune = game::RecordOf(player.FortuneData);
        const auto& rows = game::FortuneEvent::Configs().List;
        fortune.Code = "1042_1";
        fortune.IsStart = false;
        fortune.Count = 1;
        fortune.Level = static_cast<int>(rows.size()) - 1;
        // A fruit of type 1 pays 5 points. With that piece in every cell, the shot completes the
        // last level wherever it lands.
        fortune.ProgressCount = game::FortuneRules::TotalCount(rows) - 5;
        fortune.List.assign(game::FortuneRules::kPieces, 1);
        return player;
    }
    // Looks the record up on each call, so no test holds a reference to it across a restart.
    static game::FortuneData& Data() { return game::RecordOf(game::PlayerDataManager::playerData().FortuneData); }
    static bool Shows(const char* panel) { return game::CanvasMgr::getInstance()->IsPanelActive(panel); }
    void CloseRewards() {
        // A failed ASSERT leaves only this helper, not the test, but it does keep the lines below
        // from using a panel that never came.
        ASSERT_TRUE(RunUntil([] { return Shows("GetPiecePanel"); }, 15)) << "a reward panel shows";
        RunFor(1);
        game::CanvasMgr::getInstance()->GetPanel("GetPiecePanel")->OnClickedCloseBtn();
    }
};

TEST_F(FortuneScenarioTest, TheLastShotPaysTheLastLevelTheBoxAndTheEndOnce) {
    const game::PlayerData start = Player();
    PutSave(start.ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    CloseStartPopUps();
    const std::string button = EventButtonPath(Id(game::Activity::Fortune));
    ASSERT_FALSE(button.empty()) << "the schedule shows the event's button";
    Run("tap " + button + "\nwait 1.5");
    ASSERT_TRUE(Shows(game::FortuneEvent::kPanel));
    // Read before the shot, so the differences at the end cover the last level and the box
    // together.
    const int gold = game::Player().Gold;
    const int diamonds = game::Player().Diamond;

    Run(std::string("tap ") + kRoot + "FortunePanel/bg/Board/Choose/top");
    CloseRewards();
    ASSERT_TRUE(RunUntil([] { return Shows("FortuneBoxPanel"); }, 10)) << "the last level hands over to the box";
    Run(std::string("wait 1\ntap ") + kRoot + "FortuneBoxPanel/bg/HideBtn");
    CloseRewards();
    ASSERT_TRUE(RunUntil([] { return Shows(game::FortuneEvent::kStartPanel); }, 10)) << "the end pop-up follows";
    EXPECT_FALSE(Shows(game::FortuneEvent::kPanel));
    Run(std::string("wait 1\ntap ") + kRoot + "FortuneStartPanel/bg/Btn\nwait 2");

    const auto& configs = game::FortuneEvent::Configs();
    const game::PlayerData saved = Saved();
    EXPECT_EQ(saved.FortuneData->Level, configs.Rows());
    EXPECT_FALSE(saved.FortuneData->IsEnd);
    // The shot took Count from 1 to 0 and the box added 5; 5 / 20 is 0, so the pop-up's button
    // pays no energy.
    EXPECT_EQ(saved.FortuneData->Count, 5) << "the box's five shots, kept: five convert to no energy";
    int wantGold = 0, wantDiamonds = 0;
    // The expected sums come from the configuration: the items of the last row plus the box's own
    // reward.
    for (const auto* list : {&configs.List.back().Items, &configs.Reward})
        for (const game::CommodityItem& item : *list) {
            if (item.Type == game::CommodityType::Gold) wantGold += item.Count;
            if (item.Type == game::CommodityType::Diamond) wantDiamonds += item.Count;
        }
    EXPECT_EQ(saved.Gold, gold + wantGold) << "the last level and the box paid once";
    EXPECT_EQ(saved.Diamond, diamonds + wantDiamonds);
    EXPECT_TRUE(EventButtonPath(Id(game::Activity::Fortune)).empty()) << "the event is over for the player";
}

// Each order card shows the shots its order earns while the event runs, and no badge once the
// event is over for the player.
TEST_F(FortuneScenarioTest, OrderCardsShowTheirShotsBadgeOnlyWhileTheEventRuns) {
    PutSave(Player().ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    CloseStartPopUps();
    ASSERT_FALSE(EventButtonPath(Id(game::Activity::Fortune)).empty()) << "the schedule shows the event's button";
    Run("open CheckerboardPanel\nwait 1");
    // Gives one entry for each card in strip order. A badge that is absent, switched off or
    // without text gives an empty string, so hidden badges still count toward the length.
    const auto badges = [] {
        std::vector<std::string> shown;
        game::TaskMgr* strip = game::TaskMgr::Find();
        for (const game::TaskItemMgr* card : strip ? strip->Cards() : std::vector<game::TaskItemMgr*>{}) {
            const engine::Node* badge = card->node()->Find(game::FortuneEvent::kBadge);
            const auto* text = badge ? badge->GetComponentInChildren<engine::Text>(true) : nullptr;
            shown.push_back(badge && badge->activeSelf() && text ? text->text() : "");
        }
        return shown;
    };
    std::vector<std::string> want;
    for (const game::TaskItemMgr* card : game::TaskMgr::Find()->Cards())
        want.push_back("x" + std::to_string(card->Info ? card->Info->Candy : 0));
    ASSERT_FALSE(want.empty()) << "the board shows orders";
    EXPECT_EQ(badges(), want);

    Data().Level = game::FortuneEvent::Configs().Rows();  // every level done: the button goes
    // The button has to be gone before the cards are refreshed, because the badges are to vanish
    // with the event.
    Run("wait 1.5");
    ASSERT_TRUE(EventButtonPath(Id(game::Activity::Fortune)).empty());
    game::TaskMgr::Find()->UpdateTaskItem();
    // Compares with as many empty strings as there were cards, so a card lost from the strip would
    // fail as well.
    EXPECT_EQ(badges(), std::vector<std::string>(want.size(), ""));
}

// A kill while the last level's reward shows: that level and the box are paid, and the next
// start offers the end still owed, once.
TEST_F(FortuneScenarioTest, AKillAtTheLastLevelsRewardLeavesTheEndForTheNextStart) {
    game::PlayerData start = Player();
    // The shot leaves 40 and the box adds 5; 45 / 20 gives the 2 energy expected after the
    // restart.
    game::RecordOf(start.FortuneData).Count = 41;
    PutSave(start.ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    CloseStartPopUps();
    Run("tap " + EventButtonPath(Id(game::Activity::Fortune)) + "\nwait 1.5");
    ASSERT_TRUE(Shows(game::FortuneEvent::kPanel));
    Run(std::string("tap ") + kRoot + "FortunePanel/bg/Board/Choose/top");
    ASSERT_TRUE(RunUntil([] { return Shows("GetPiecePanel"); }, 15));

    // Restarts with the reward panel still open, so whatever the next start knows has to have been
    // saved before that panel was closed.
    Reboot();
    ASSERT_TRUE(WaitForPanel(game::FortuneEvent::kStartPanel, 60)) << "the end is offered at the next start";
    // Read after the pop-up has appeared, so that only the payment by its button is measured.
    const int energy = game::Player().Energy;
    Run(std::string("wait 1\ntap ") + kRoot + "FortuneStartPanel/bg/Btn\nwait 2");
    EXPECT_EQ(game::Player().Energy, energy + 2) << "40 shots left and the box's 5 convert to 2 energy";
    EXPECT_FALSE(Saved().FortuneData->IsEnd);

    // The stored IsEnd is false by now, so a further start has no end left to offer.
    Reboot();
    EXPECT_FALSE(WaitForPanel(game::FortuneEvent::kStartPanel, 10)) << "paid once";
}

}  // namespace
