/*
 * Drives the dice board panel on a live canvas and checks what a player would see, keep and lose.
 * The fixture builds canvas, top bar and event wiring, marks the event as running and hands out
 * the player's live record, which tests overwrite to set position, multiplier and dice before a
 * roll. A roll then plays out in simulated time, so checks come either after a fixed wait or
 * through a sampler that looks every small step. Results are read from the live record, from the
 * stored save and from the node tree. The engine, player data and reward routes are shared state,
 * so teardown resets them between tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/PlayerDataManager.h"
#include "core/Activity.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "events/monopoly/MonopolyEvent.h"
#include "events/monopoly/MonopolyPanel.h"
#include "events/monopoly/MonopolyRules.h"
#include "events/monopoly/Slots.h"
#include "events/monopoly/MonopolyModule.h"
#include "hud/Interface.h"
#include "support/EngineTest.h"
#include "support/GameServices.h"
#include "ui/CanvasMgr.h"

namespace {

using game::MonopolyData;
using game::MonopolyEvent;
using game::MonopolyPanel;

// The game canvas with the top bar and the board's wiring, the event running, the tutorial seen.
class MonopolyPanelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(testing_support::StartGameServices(dataDir()));
        engine::Node* root = engine::Node::Create("Canvas");
        root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
        engine::Node* canvas = engine::Resources::Instantiate("panel/GameCanvas", root);
        ASSERT_NE(canvas, nullptr);
        mgr_ = canvas->AddComponent<game::CanvasMgr>();
        engine::Node* bar = engine::Resources::Instantiate("panel/Interface", canvas);
        hud_ = bar->AddComponent<game::Interface>();
        hud_->SetCanvasMgr(mgr_);
        game::MonopolyModule::Connect(*mgr_);
        // The running stage is set by hand, and the tutorial flag cleared, before the first frame
        // runs, so that frame already sees a running event.
        hud_->MonopolyStage = game::ActivityStage::Ing;
        Data().IsGuide = false;
        RunFrames(1);
    }
    void TearDown() override {
        // The slot machine test installs a lambda here that holds a reference to one of its
        // locals. The route belongs to a singleton that outlives the test, so leaving it set would
        // let a later energy reward write to a dead variable.
        game::UtilTools::getInstance().rewardRoutes.ChangeEnergy = nullptr;
        testing_support::ResetEngine();
        game::PlayerDataManager::Reset();
        engine::Prefs::Close();
        EngineTest::TearDown();
    }

    // Returns a reference to the live record, so assignments in a test change what the panel reads
    // next.
    static MonopolyData& Data() { return game::RecordOf(game::Player().MonopolyData); }
    // Gives the panel 30 frames to appear and yields null when it is not showing, which is why
    // callers assert on the result before using it.
    MonopolyPanel* Open() {
        mgr_->ShowMonopolyPanel();
        RunFrames(30);
        return MonopolyEvent::ShowingPanel(*mgr_);
    }
    // Parses the stored text afresh on every call, so it shows what was really written and not
    // what is in memory. A missing key throws and fails the test.
    static nlohmann::json SavedRecord() {
        return nlohmann::json::parse(Stored("save_player_data")).at("MonopolyData");
    }

    // Runs in small steps for `seconds`, calling `look` after each.
    void Watch(double seconds, const std::function<void()>& look) {
        // The double sum of 0.05 steps can land just below the limit, so one extra look is
        // possible; callers should not count looks.
        for (double t = 0; t < seconds; t += kStep) {
            RunFor(kStep);
            look();
        }
    }
    // This is the sampling resolution: a state that lasts less than one step can be missed, and a
    // measured moment can be late by up to a step.
    static constexpr double kStep = 0.05;

    game::CanvasMgr* mgr_ = nullptr;
    game::Interface* hud_ = nullptr;
};

TEST_F(MonopolyPanelTest, OrdersPayDiceOnlyWhileTheEventRuns) {
    const int before = Data().Sieve;
    game::UtilTools::getInstance().eventFeeds.Of(game::Id(game::Activity::Monopoly)).order(0 + 1);
    EXPECT_EQ(Data().Sieve, before + 1);
    // The stage changes after the wiring was made, so the same feed call paying nothing shows that
    // the stage is read when the order comes in.
    hud_->MonopolyStage = game::ActivityStage::None;
    game::UtilTools::getInstance().eventFeeds.Of(game::Id(game::Activity::Monopoly)).order(0 + 1);
    EXPECT_EQ(Data().Sieve, before + 1);
}

TEST_F(MonopolyPanelTest, ThePendingCheckQueuesTheBoardOncePerEdition) {
    MonopolyEvent::CheckMonopoly(*mgr_);
    EXPECT_TRUE(mgr_->bulletBoxes().Contains(MonopolyEvent::kPanel));
    // The flag drops as soon as the board is queued, before it has been shown or closed.
    EXPECT_FALSE(Data().IsStart);
    RunFrames(30);
    ASSERT_NE(MonopolyEvent::ShowingPanel(*mgr_), nullptr);
    MonopolyEvent::ShowingPanel(*mgr_)->OnClickedCloseBtn();
    RunFrames(30);
    EXPECT_FALSE(mgr_->bulletBoxes().Contains(MonopolyEvent::kPanel));
    // The queue is empty again here, so it is the cleared start flag that must keep the board from
    // coming back.
    MonopolyEvent::CheckMonopoly(*mgr_);
    EXPECT_FALSE(mgr_->bulletBoxes().Contains(MonopolyEvent::kPanel));
}

TEST_F(MonopolyPanelTest, APanelOverTheBoardHidesTheRoleUntilItCloses) {
    MonopolyPanel* board = Open();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->Role->activeSelf());
    mgr_->ShowGetPiecePanel({game::CommodityItem{game::CommodityType::Gold, 0, 1}}, nullptr, 18);
    RunFrames(2);
    EXPECT_FALSE(board->Role->activeSelf());
    mgr_->GetPanel("GetPiecePanel")->OnClickedCloseBtn();
    // The closing panel needs time to go away before the role may return, hence more frames than
    // the two that were enough to hide it.
    RunFrames(60);
    EXPECT_TRUE(board->Role->activeSelf());
}

TEST_F(MonopolyPanelTest, ARollFromCell22EndsOnCell3AndIsSavedBeforeTheRoleMoves) {
    MonopolyPanel* board = Open();
    ASSERT_NE(board, nullptr);
    Data().Grid = 22;
    Data().Mul = 2;
    Data().Sieve = 4;
    board->Roll(5);
    // The multiplier is paid in dice inside the call itself, 4 - 2 = 2, and the mask goes up with
    // it, before any time has passed.
    EXPECT_EQ(Data().Sieve, 2);
    EXPECT_TRUE(mgr_->TopMask->activeSelf());
    RunFor(2.5);  // the die and its second
    // 22 + 5 = 27 wraps on the 24 cells to 3, and the progress grows by 5 steps times 2, giving
    // 10.
    EXPECT_EQ(SavedRecord().at("Grid"), 3);
    EXPECT_EQ(SavedRecord().at("Snow"), 10);
    RunFor(4);
    EXPECT_EQ(Data().Grid, 3);
    EXPECT_EQ(board->DiceText->text(), "x2");
}

TEST_F(MonopolyPanelTest, TooFewDiceForTheMultiplierSpendNothing) {
    MonopolyPanel* board = Open();
    ASSERT_NE(board, nullptr);
    Data().Sieve = 1;
    Data().Mul = 2;
    board->Roll(3);
    EXPECT_EQ(Data().Sieve, 1);
    // A fresh record starts on cell 1, so this means the role has not moved.
    EXPECT_EQ(Data().Grid, 1);
}

TEST_F(MonopolyPanelTest, AFlightOfTwelveFliesFiveAndCallsBackOnce) {
    MonopolyPanel* board = Open();
    ASSERT_NE(board, nullptr);
    int arrivals = 0, finished = 0;
    EXPECT_EQ(board->cells().RewardAnimation({0, 0, 0}, {100, 100, 0}, "icon/dice_icon", 1, 12, [&] { ++arrivals; },
                                             [&] { ++finished; }),
              5);
    // A count of zero starts no icon. Both flights share the counters, so a callback from this
    // empty one would push the totals below past 5 and 1.
    EXPECT_EQ(board->cells().RewardAnimation({0, 0, 0}, {100, 100, 0}, "icon/dice_icon", 1, 0, [&] { ++arrivals; },
                                             [&] { ++finished; }),
              0);
    RunFor(2);
    EXPECT_EQ(arrivals, 5);
    EXPECT_EQ(finished, 1);
}

TEST_F(MonopolyPanelTest, ADiceCellShowsTheDieAndItsCountOnTheSecondTile) {
    MonopolyPanel* board = Open();
    ASSERT_NE(board, nullptr);
    // Cell 16 of the shipped first stage pays three dice.
    engine::Node* cell = board->GridCell(16);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->Find("icon/type")->activeSelf());
    EXPECT_FALSE(cell->Find("item")->activeSelf());
    EXPECT_EQ(cell->Find("icon")->GetComponent<engine::Image>()->sprite(), "icon/monopoly_grid_2");
    // The count is part of the picture: three dice select the sprite ending in 3, not a text.
    EXPECT_EQ(cell->Find("icon/type/count")->GetComponent<engine::Image>()->sprite(), "icon/dice_icon_3");
}

// Cell 16 of the shipped first stage pays three dice: at five times that is fifteen, of which
// five fly.
TEST_F(MonopolyPanelTest, ADiceCellOfThreeAtTimesFivePaysFifteenAndFliesFive) {
    MonopolyPanel* board = Open();
    ASSERT_NE(board, nullptr);
    engine::Node& root = *mgr_->node();
    // Dice icons already on screen use the same sprite, so they are counted first and subtracted
    // from later samples.
    const int resting = testing_support::ActiveWithSprite(root, "icon/dice_icon");
    Data().Grid = 10;
    Data().Mul = 5;
    Data().Sieve = 5;
    board->Roll(6);
    int flying = 0;
    // Icons disappear as they arrive, so the highest sample is kept. The five dice paid leave 0,
    // and 3 times 5 brings the count to 15.
    Watch(8, [&] { flying = std::max(flying, testing_support::ActiveWithSprite(root, "icon/dice_icon") - resting); });
    EXPECT_EQ(Data().Grid, 16);
    EXPECT_EQ(Data().Sieve, 15);
    EXPECT_EQ(flying, 5);
    EXPECT_EQ(board->DiceText->text(), "x15");
}

// From cell 4 a roll of 3 lands on the battery of cell 7. The throw is the first draw after the
// roll, so a seed is picked whose first draw throws to the other battery (19) and whose second
// throws on to a plain cell.
TEST_F(MonopolyPanelTest, ABatteryThrowsTheRoleOnAndASecondBatteryThrowsItAgain) {
    MonopolyPanel* board = Open();
    ASSERT_NE(board, nullptr);
    const game::MonopolyItemConfigs* stage = board->GetMonopolyItemConfigs();
    ASSERT_TRUE(game::MonopolyRules::IsType(stage, 7, game::CommodityType::Battery));
    ASSERT_TRUE(game::MonopolyRules::IsType(stage, 19, game::CommodityType::Battery));
    const std::vector<int> fromFirst = game::MonopolyRules::BatteryCandidates(stage, 7);
    const std::vector<int> fromSecond = game::MonopolyRules::BatteryCandidates(stage, 19);
    // Must pick as the panel does, with one integer draw over the same candidate list. The upper
    // bound of the range is exclusive, so the index stays inside the list.
    const auto draw = [](const std::vector<int>& cells) {
        return cells[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(cells.size())))];
    };
    uint32_t seed = 0;
    for (uint32_t s = 1; s < 5000 && !seed; ++s) {
        engine::Random::InitState(s);
        // The second draw runs only if the first gave 19, which is the order in which the two
        // throws consume the generator.
        if (draw(fromFirst) == 19 && !game::MonopolyRules::IsType(stage, draw(fromSecond), game::CommodityType::Battery))
            seed = s;
    }
    ASSERT_NE(seed, 0u);
    Data().Grid = 4;
    Data().Sieve = 3;
    // Seeded directly before the roll, because any draw in between would shift the sequence the
    // search relied on.
    engine::Random::InitState(seed);
    board->Roll(3);
    std::vector<int> cells;
    Watch(20, [&] {
        // Stores a cell only when it differs from the previous one. The start cell 4 is among the
        // four because the record has not moved yet at the first look.
        if (cells.empty() || cells.back() != Data().Grid) cells.push_back(Data().Grid);
    });
    ASSERT_EQ(cells.size(), 4u) << "start, the first battery, the second, the last throw";
    EXPECT_EQ(cells[1], 7);
    EXPECT_EQ(cells[2], 19);
    const int last = cells[3];
    EXPECT_GE(std::abs(last - 19), 3);
    EXPECT_NE(last, 1);
    // Cells count from 1 but the slot index from 0, so one is taken off before comparing.
    EXPECT_NE(last - 1, game::MonopolyRules::SlotIndex(stage)) << "never the slot machine's cell";
    EXPECT_FALSE(mgr_->TopMask->activeSelf());
    EXPECT_EQ(SavedRecord().at("Grid"), last) << "each throw is stored as it is made";
}

// Cell 13 holds the slot machine. It spins, pays what its last row shows at the multiplier,
// and only when it has closed 2.2 s later lets input through again.
TEST_F(MonopolyPanelTest, TheSlotMachinePaysItsRowThenClosesAndDropsTheMask) {
    MonopolyPanel* board = Open();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(game::MonopolyRules::SlotIndex(board->GetMonopolyItemConfigs()), 12);
    int energy = 0;
    game::UtilTools::getInstance().rewardRoutes.ChangeEnergy = [&energy](int value, bool, bool) { energy += value; };
    Data().Grid = 10;
    Data().Mul = 2;
    Data().Sieve = 2;
    board->Roll(3);
    const auto rewardShown = [this] {
        const game::BasePanel* panel = mgr_->GetPanel("GetPiecePanel");
        return panel && panel->node()->activeInHierarchy();
    };
    game::Slots* slots = nullptr;
    Watch(6, [&] {
        if (!slots && board->SlotsParent) slots = board->SlotsParent->GetComponentInChildren<game::Slots>();
    });
    ASSERT_NE(slots, nullptr);
    // The machine is destroyed when it closes. The handle then yields null, whereas the raw
    // pointer would dangle, so the handle is what detects the closing.
    const engine::Handle<game::Slots> held = slots->handle<game::Slots>();
    double paidAt = -1, closedAt = -1, t = 0;
    std::vector<game::CommodityItem> row;
    Watch(12, [&] {
        t += kStep;
        // A row pays either as energy or through the reward panel, so whichever shows first marks
        // the moment of payment.
        if (paidAt < 0 && (energy > 0 || rewardShown())) {
            paidAt = t;
            // A failed assert leaves just this lambda, not the test, so the checks after the watch
            // still run.
            ASSERT_TRUE(held.get());
            // Copied while the machine still exists, since the payout is worked out after it has
            // gone.
            row = slots->Reward2;
            EXPECT_EQ(slots->Count, game::Slots::kSteps);
            EXPECT_TRUE(mgr_->TopMask->activeSelf()) << "the mask holds while the machine shows";
        }
        if (closedAt < 0 && !held.get()) closedAt = t;
    });
    ASSERT_GT(paidAt, 0);
    ASSERT_GT(closedAt, 0);
    // Both moments are known only to a 0.05 step, so the tolerance is two steps.
    EXPECT_NEAR(closedAt - paidAt, 2.2, 0.1);
    EXPECT_FALSE(mgr_->TopMask->activeSelf());
    const game::CommodityItem pay = game::Slots::Payout(row, 2);
    if (pay.Type == game::CommodityType::Energy) {
        // A row without three equal symbols pays the multiplier itself as energy, here 2.
        EXPECT_EQ(energy, 2);
    } else {
        EXPECT_TRUE(rewardShown());
        EXPECT_EQ(energy, 0);
    }
}

}  // namespace
