/*
 * Plays the balloon event in the running game through scripted taps and compares panels, guide
 * steps and the player's record with the event's own configuration. The fixture builds one known
 * wall, which a test either stores as a save before booting or hands over as the starting player.
 * Small helpers turn the canvas state into plain values that can be compared. Panels and guide
 * steps change over time, so each tap script ends in a wait before the next state is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/BalloonData.h"
#include "core/data/PlayerData.h"
#include "engine/Scenes.h"
#include "engine/Node.h"
#include "engine/Math.h"
#include "ui/GuideItemConfigs.h"
#include "engine/Image.h"
#include "events/balloon/BalloonConfigs.h"
#include "events/balloon/BalloonEvent.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"
#include "support/GameTest.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"
#include "ui/GuidePanel.h"

namespace {

using game::BalloonEvent;

constexpr const char* kRoot = "GameCanvas/panelParent/";
constexpr const char* kGuideButton = "GameCanvas/TopPanelParent/GuidePanel/Button";

// Played as a new player of the darts game on the shipped schedule, alone on it.
class BalloonScenarioTest : public testing_support::GameTest {
protected:
    // A player well on whose darts record is new, on a wall whose balloon 2 holds the prize and
    // balloon 1 the darts reward.
    static game::PlayerData Player() {
        game::PlayerData player = testing_support::PlayerAtLevelSeven();
        // The record is taken by reference, so resetting and filling it changes `player` itself.
        // The reset drops whatever the base player had in it, balloons included.
        game::BalloonData& balloon = game::RecordOf(player.BalloonData);
        balloon = game::BalloonData{};
        balloon.Code = "1028_1";
        const game::BalloonItemConfigs& row = BalloonEvent::Configs().List.front();
        for (int i = 0; i < row.Count; ++i) {
            game::BalloonItemData b;
            // Balloons stand in one row, 200 apart: index 0 at x = -300, index 1 at -100, index 2
            // at 100.
            b.x = -300 + 200 * i;
            b.y = 100;
            // A reward is an index into the row's Items. The prize balloon takes the index one
            // past the last item, together with IsLast, and -1 marks a balloon that holds neither.
            // The row needs a Count of at least three, or no balloon would carry the prize.
            b.Reward = i == 1 ? 0 : i == 2 ? static_cast<int>(row.Items.size()) : -1;
            b.IsLast = i == 2;
            balloon.List.push_back(b);
        }
        return player;
    }
    static bool Shows(const char* panel) { return game::CanvasMgr::getInstance()->IsPanelActive(panel); }
    // Gives -1 when there is no canvas manager, no guide panel or a hidden one, so a test can poll
    // it at any moment and read -1 as "no step is showing".
    static int GuideStep() {
        const game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
        const game::GuidePanel* guide = mgr ? mgr->GetGuidePanel() : nullptr;
        return guide && guide->node()->activeInHierarchy() ? guide->Index : -1;
    }
    // The command ends in a newline so that a wait can be appended directly as the next line of
    // the script.
    static std::string Balloon(int index) {
        return std::string("tap ") + kRoot + "BalloonPanel/BalloonPrefab/Balloon" + std::to_string(index) + "/btn\n";
    }
};

// The start notice's guide leads to the wall, the wall's guide to a first throw and the store
// button; then a dart at the prize clears the first level: the save holds level 1, one dart
// fewer and the prize.
TEST_F(BalloonScenarioTest, TheNoticesGuideLeadsToTheWallAndADartAtThePrizeClearsTheLevel) {
    KeepActivities({Id(game::Activity::Balloon)});
    // The save is stored before Boot so that the game starts from this wall by its own loading
    // path.
    PutSave(Player().ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    ASSERT_TRUE(WaitForPanel(BalloonEvent::kStartPanel, 30)) << "the darts game announces itself";
    ASSERT_TRUE(RunUntil([] { return GuideStep() == BalloonEvent::kStartGuideStep; }, 5)) << "step 124 on the notice's button";
    Run(std::string("tap ") + kRoot + "BalloonStartPanel/bg/Btn\nwait 1.5");
    ASSERT_TRUE(Shows(BalloonEvent::kPanel));
    EXPECT_FALSE(Shows(BalloonEvent::kStartPanel));
    ASSERT_EQ(GuideStep(), BalloonEvent::kPanelGuideStep);
    Run(std::string("tap ") + kGuideButton + "\nwait 0.5");
    ASSERT_EQ(GuideStep(), BalloonEvent::kBalloonGuideStep) << "step 126 points at the first balloon";
    Run(Balloon(0) + "wait 1.5");
    ASSERT_EQ(GuideStep(), BalloonEvent::kLastGuideStep) << "the first hit shows the store button";
    {
        const game::GuidePanel* guide = game::CanvasMgr::getInstance()->GetGuidePanel();
        const game::BasePanel* panel = game::CanvasMgr::getInstance()->GetPanel(BalloonEvent::kPanel);
        // A missing panel or button ends up as null here and stops the test at the assertion
        // below, before the sizes are read through it.
        const engine::Node* store = panel ? panel->node()->Find("bg/StoreBtn") : nullptr;
        ASSERT_TRUE(guide && guide->Data && store);
        EXPECT_GE(guide->Data->Size.x, store->sizeDelta().x) << "the store button shows through the dim";
        EXPECT_GE(guide->Data->Size.y, store->sizeDelta().y) << "the store button shows through the dim";
    }
    Run(std::string("tap ") + kGuideButton + "\nwait 0.5");
    EXPECT_EQ(GuideStep(), -1);
    // The baselines are read after the guided first throw. Read any earlier, they would include
    // that throw's dart, and the comparison with `darts - 1` would no longer stand for the prize
    // throw alone.
    const int darts = game::Player().BalloonData->DartsCount;
    const int gold = game::Player().Gold;
    Run(Balloon(2) + "wait 1.5");
    ASSERT_TRUE(Shows(BalloonEvent::kRewardPanel));
    Run(std::string("tap ") + kRoot + "BalloonRewardPanel/bg/CloseBtn\nwait 1.5\ntap " + kRoot + "BalloonPanel/bg/CloseBtn\nwait 1");

    // The stored record is read here, not the live one, so the checks hold for what the next start
    // would load.
    const game::PlayerData saved = Saved();
    EXPECT_EQ(saved.BalloonData->Level, 1);
    EXPECT_EQ(saved.BalloonData->DartsCount, darts - 1);
    EXPECT_FALSE(saved.BalloonData->IsGuide);
    // The goods of the prize may be of several types, and just the gold ones add to the expected
    // sum: gold 50, a piece and gold 20 would make it 70.
    int prize = 0;
    for (const game::CommodityItem& item : BalloonEvent::Configs().List.front().Last)
        prize += item.Type == game::CommodityType::Gold ? item.Count : 0;
    EXPECT_EQ(saved.Gold, gold + prize);
    EXPECT_EQ(static_cast<int>(saved.BalloonData->List.size()), BalloonEvent::Configs().List.at(1).Count) << "the next wall is laid";
    EXPECT_FALSE(Shows(BalloonEvent::kStartPanel)) << "the pop-up entry went with the wall";
}

// On a wall whose first balloon holds the prize and whose top row stands as high as a layout
// puts it, the wall's bubble covers no balloon and the finger lifts the next balloon, whose
// dart teaches without ending the level.
TEST_F(BalloonScenarioTest, TheWallsStepsSpeakClearOfTheBalloonsAndPointPastThePrize) {
    game::PlayerData player = Player();
    game::BalloonData& wall = game::RecordOf(player.BalloonData);
    // Every balloon is rewritten, so the darts reward that Player() gave balloon 1 is gone as
    // well. Balloon 0 alone carries the prize, and balloon 1 becomes the plain one the finger has
    // to choose.
    for (size_t i = 0; i < wall.List.size(); ++i) {
        wall.List[i].y = 300;
        wall.List[i].IsLast = i == 0;
        wall.List[i].Reward = i == 0 ? static_cast<int>(BalloonEvent::Configs().List.front().Items.size()) : -1;
    }
    KeepActivities({Id(game::Activity::Balloon)});
    ASSERT_TRUE(StartInTown(player));
    Run("open BalloonPanel\nwait 1.5");
    const game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
    const game::GuidePanel* guide = mgr->GetGuidePanel();
    ASSERT_EQ(GuideStep(), BalloonEvent::kPanelGuideStep);
    const engine::Node* prefab = mgr->GetPanel(BalloonEvent::kPanel)->node()->Find("BalloonPrefab");
    ASSERT_TRUE(prefab && guide->TalkBg);
    // Builds a rectangle from two opposite corners in world space, which makes nodes under
    // different parents comparable. Corners (10, 20) and (110, 70) give a box at (10, 20), 100
    // wide and 50 high.
    const auto box = [](const engine::Node& n) {
        engine::Vec3 c[4];
        n.GetWorldCorners(c);
        return engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    };
    const engine::Rect bubble = box(*guide->TalkBg->node());
    for (int i = 0; i < prefab->childCount(); ++i)
        EXPECT_FALSE(box(*prefab->GetChild(i)->Find("Icon")).Overlaps(bubble)) << "the bubble covers balloon " << i;

    Run(std::string("tap ") + kGuideButton + "\nwait 0.5");
    ASSERT_EQ(GuideStep(), BalloonEvent::kBalloonGuideStep);
    const engine::Node* target = prefab->Find("Balloon1");
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(guide->Data->UpTransfrom.get(), target) << "not the prize balloon";
}

// Energy spent counts toward darts only while the event runs for the player: not before its
// start, after its end, or with every level cleared.
TEST_F(BalloonScenarioTest, SpentEnergyCountsOnlyWhileTheEventRuns) {
    game::PlayerData player = Player();
    player.BalloonData->IsStart = false;
    player.BalloonData->IsGuide = false;
    // Enough for all four cases, which spend 30 each and 120 together, so no case runs short of
    // energy.
    player.Energy = 500;
    ASSERT_TRUE(StartInTown(player));
    game::GameMgr* director = game::GameMgr::getInstance();
    game::Interface* hud = game::Interface::getInstance();
    ASSERT_TRUE(director && director->BalloonData && hud);
    const int now = game::UtilTools::getInstance().Now();
    // The loop overwrites the live schedule, so the original times are kept here; cases that don't
    // shift a time put the original back.
    const int start = director->BalloonData->Start;
    const int end = director->BalloonData->End;
    struct Case {
        const char* when;
        int start, end, level, counted;
    };
    const int rows = BalloonEvent::Configs().Rows();
    // Levels count from 0, so a level equal to the number of rows lies past the last one. Each
    // case breaks a single condition, and the running case shows one point per energy: 30 spent,
    // 30 counted.
    const Case cases[] = {{"running", start, end, 0, 30},
                          {"before the start", now + 3600, end, 0, 0},
                          {"after the end", start, now - 10, 0, 0},
                          {"every level cleared", start, end, rows, 0}};
    for (const Case& c : cases) {
        director->BalloonData->Start = c.start;
        director->BalloonData->End = c.end;
        game::Player().BalloonData->Level = c.level;
        game::Player().BalloonData->Count = 0;
        // The count starts from zero in each case, and the game runs on for a while so that the
        // top bar can follow the changed times before energy is spent.
        RunFor(1.5);
        hud->ChangeEnergy(-30, false, false);
        EXPECT_EQ(game::Player().BalloonData->Count, c.counted) << c.when;
        // An empty path stands for a button that isn't shown. The expected count doubles as the
        // sign of a running event, since it is zero in exactly the other three cases.
        EXPECT_EQ(EventButtonPath(Id(game::Activity::Balloon)).empty(), c.counted == 0) << c.when << ": the button shows while it runs";
    }
}

}  // namespace
