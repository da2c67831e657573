/*
 * Plays the Dinosaur event through its panel: seeding, orders, the door that opens at a key level,
 * the vortex to the next round, and completion. Tests write the player's record, lay a board with
 * LayDino and open the panel, which reads that record; Round and Level therefore have to be set
 * before those calls. Merges are made by dropping pieces, and the door, key and reward panel are
 * then checked at set times. A few cases skip the panel and call the seeding or order rules
 * directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PassEventFixture.h"
#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Node.h"
#include "engine/PointerEvent.h"
#include "engine/Text.h"
#include "events/pass_boards/dinosaur/DinosaurConfigs.h"
#include "events/pass_boards/dinosaur/DinosaurPanel.h"
#include "events/pass_boards/dinosaur/DinosaurRules.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "ui/CanvasMgr.h"
#include "support/LogCapture.h"
#include "ui/GetPiecePanel.h"

namespace pass_boards_test {
namespace {

using game::Activity;
using game::DinosaurRules;
using game::Id;
using game::PieceState;

class DinosaurTest : public PassEventFixture {
protected:
    // Guides are switched off after the base set-up, so that they don't come up over the board in
    // tests that are about something else.
    void SetUp() override {
        PassEventFixture::SetUp();
        Dino().IsGuide = false;
        auto& flags = game::RecordOf(game::Player().OperateData);
        flags.dinosaur1 = flags.dinosaur2 = flags.dinosaur3 = false;
    }
    game::DinosaurData& Dino() const { return game::RecordOf(game::Player().DinosaurData); }
    // The round's board: the cells given, then its door unless told otherwise.
    void LayDino(const std::vector<Cell>& cells, bool door = true) {
        Dino().List.clear();
        for (const Cell& c : cells) {
            game::PieceData data;
            data.Index = c.index;
            data.ItemId = c.itemId;
            data.Status = c.status;
            Dino().List.push_back(DinosaurRules::GetDinosaurPieceData(data, tables_));
        }
        if (!door) return;
        game::PieceData d;
        d.ItemId = DinosaurRules::kDoor;
        // The door's cell depends on the round in the record, so Round must be set before LayDino.
        // The door goes in last, and tests reach it through List.back().
        d.Index = DinosaurRules::Round(Dino().Round).door;
        Dino().List.push_back(d);
    }
    game::DinosaurPanel& Open() {
        mgr_->ShowDinosaurPanel();
        board_ = dynamic_cast<game::DinosaurPanel*>(mgr_->GetPanel("DinosaurPanel"));
        EXPECT_NE(board_, nullptr);
        return Panel();
    }
    // The static cast relies on Open having stored a DinosaurPanel in board_, so Open has to come
    // first.
    game::DinosaurPanel& Panel() const { return *static_cast<game::DinosaurPanel*>(board_); }
    const game::PassPiece* Door() const { return Panel().FirstDoor(); }
    bool DoorOpen() const { return Door() && Door()->Data.Additional == game::AdditionalType::Upgrade; }
    // Two items `merged` merge on cell 12 with the chain at `level`.
    void ExpectDoor(int level, int merged, bool opens) {
        // The level is set before Open and then raised by the merge. A piece's level here is its
        // id less 245: two 252 make 253, level 8, which opens the door; two 253 make level 9,
        // which is past it; two 251 make level 7, which is too low.
        Dino().Level = level;
        LayDino({{12, merged}, {14, merged}});
        Open();
        DropOn(14, 12);
        RunFor(1.0);
        EXPECT_EQ(DoorOpen(), opens);
        EXPECT_EQ(Shown(), nullptr);  // not before 1.2 s
        RunFor(1.0);
        const game::GetPiecePanel* shown = Shown();
        ASSERT_EQ(shown != nullptr, opens);
        if (!opens) return;
        // The key flies once the item panel is closed. After the wait the key is hidden, the door
        // glows and the finger points the player on.
        mgr_->GetPanel(game::GetPiecePanel::kName)->OnClickedCloseBtn();
        RunFor(3);
        EXPECT_TRUE(Door()->HasEffect(game::PassPiece::Effect::Upgrade));
        EXPECT_FALSE(Panel().Key->activeSelf());
        EXPECT_TRUE(Panel().Finger->activeSelf());
    }
    const game::GetPiecePanel* Shown() const {
        auto* panel = dynamic_cast<game::GetPiecePanel*>(mgr_->GetPanel(game::GetPiecePanel::kName));
        // A panel the manager still holds but that is inactive counts as not shown.
        return panel && panel->node()->activeInHierarchy() ? panel : nullptr;
    }
};

TEST_F(DinosaurTest, ANewEventOpensAFiveByFiveBoardWithItsDoorAndTheFirstEggLandsOnTheChestCell) {
    ASSERT_EQ(Dino().Chest, std::vector<int>(5, DinosaurRules::kFirstItem));
    DinosaurRules::UpdateDinosaurData(Dino(), game::DinosaurConfigs::Shipped(), tables_, 0);
    ASSERT_FALSE(Dino().List.empty());
    EXPECT_EQ(Dino().List.back().ItemId, DinosaurRules::kDoor);
    EXPECT_EQ(Dino().List.back().Index, 2);
    Open();
    EXPECT_EQ(board_->Board().Grid().Cells(), 25);
    EXPECT_EQ(Item(2), DinosaurRules::kDoor);
    // The cell must be empty beforehand, or the chest's item found there afterwards would prove
    // nothing.
    ASSERT_EQ(Item(23), 0);
    board_->OnClickedChestBtn();
    EXPECT_EQ(Item(23), DinosaurRules::kFirstItem);
    EXPECT_EQ(Dino().Chest.size(), 4u);
}

TEST_F(DinosaurTest, SeedingTakesTheLastSeedForALaterRoundAndOnlyTheFirstThreeRoundsHaveADoor) {
    game::DinosaurConfigs configs;
    // Four rounds with one seed each, 245 to 248, on configured cell 1. The item found in a record
    // thus tells which round's seed was used.
    for (int r = 0; r < 4; ++r) configs.Checkerboard.push_back({r, {{245 + r, 1, 0, PieceState::Normal}}});
    struct Case {
        int round;
        int seeded;
        int door;  // -1: none
    };
    // Round 5 has no seed of its own and falls back to the fourth, 248. Rounds from 3 on get no
    // door, written as -1.
    for (const Case& c : std::vector<Case>{{0, 245, 2}, {1, 246, 12}, {2, 247, 9}, {3, 248, -1}, {5, 248, -1}}) {
        game::DinosaurData record;
        DinosaurRules::UpdateDinosaurData(record, configs, tables_, c.round);
        ASSERT_FALSE(record.List.empty());
        EXPECT_EQ(record.List.front().ItemId, c.seeded) << c.round;
        EXPECT_EQ(record.List.front().Index, 0) << "cells count from 1 in the seed";
        const bool door = record.List.back().ItemId == DinosaurRules::kDoor;
        EXPECT_EQ(door ? record.List.back().Index : -1, c.door) << c.round;
    }
}

TEST_F(DinosaurTest, AnOrderAddsItsMatchInEggsAndPointsOnlyWhileTheEventRuns) {
    struct Case {
        bool shown;
        int match;
        size_t chest;
        int points;
    };
    for (const Case& c : std::vector<Case>{{true, 3, 8, 3}, {true, 0, 5, 0}, {false, 3, 5, 0}}) {
        // A new record for each case brings the chest back to its five first items, so Match 3
        // gives 8 and a hidden button leaves 5.
        Dino() = game::DinosaurData{};
        ShowButton(game::Id(game::Activity::Dinosaur), c.shown);
        game::UtilTools::getInstance().eventFeeds.Of(game::Id(game::Activity::Dinosaur)).order(c.match);
        EXPECT_EQ(Dino().Chest.size(), c.chest) << c.shown << " " << c.match;
        EXPECT_EQ(Dino().New, c.points);
        EXPECT_EQ(Dino().Chest.back(), DinosaurRules::kFirstItem);
    }
}

TEST_F(DinosaurTest, ReachingTheKeyLevelOpensTheDoorAndShowsItsItemAfterADelayThenTheKeyFliesToIt) {
    ExpectDoor(7, 252, true);
}

TEST_F(DinosaurTest, AJumpPastTheKeyLevelStillOpensTheDoor) { ExpectDoor(7, 253, true); }

TEST_F(DinosaurTest, BelowTheKeyLevelTheDoorStaysShut) { ExpectDoor(6, 251, false); }

TEST_F(DinosaurTest, ADoorDueWhenTheBoardOpensOpensThen) {
    // The level is already past the key level while the door is laid shut. No merge happens, so
    // opening the panel must itself catch up.
    Dino().Level = 9;
    LayDino({{12, 245}});
    Open();
    EXPECT_TRUE(DoorOpen());
}

TEST_F(DinosaurTest, TheVortexMovesEveryOtherPieceToTheChestAndBringsTheNextRoundsBoard) {
    Dino().Level = 8;
    Dino().Chest = {245};
    std::vector<Cell> ten;
    // Ten pieces on cells 5 to 14, cycling through 245, 246 and 247, so that a wrong order in the
    // chest would show.
    for (int i = 0; i < 10; ++i) ten.push_back({5 + i, 245 + (i % 3)});
    LayDino(ten);
    // Marks the door as already open; LayDino put it last in the list.
    Dino().List.back().Additional = game::AdditionalType::Upgrade;
    game::DinosaurPanel& dino = Open();
    // The expected chest contents are taken in the board's key order before the vortex clears the
    // pieces.
    std::vector<int> swallowed;
    for (const int cell : board_->Board().Pieces().Keys())
        if (Item(cell) != DinosaurRules::kDoor) swallowed.push_back(Item(cell));
    dino.EventUpgrade();
    // The round moves on at once, while the new board is checked after the animation has had time
    // to finish.
    EXPECT_EQ(Dino().Round, 1);
    RunFor(5);
    EXPECT_EQ(board_->Board().Grid().Cells(), 40);
    EXPECT_EQ(Item(12), DinosaurRules::kDoor);
    EXPECT_FALSE(DoorOpen());
    // The one item already in the chest stays in front and the ten swallowed pieces follow it,
    // hence 11 and the comparison from the second entry.
    ASSERT_EQ(Dino().Chest.size(), 11u);
    EXPECT_EQ(std::vector<int>(Dino().Chest.begin() + 1, Dino().Chest.end()), swallowed);
    const std::string label = dino.RoundText->text();
    // Rounds count from 0 in the record and from 1 on the label, so round 1 reads 2/4.
    EXPECT_EQ(label.substr(label.size() - 5), ": 2/4");
    EXPECT_EQ(Dino().List.size(), board_->Board().Pieces().Keys().size());
    // The locks of the entries reachable in round 1 are gone; the next one's stays.
    EXPECT_FALSE(dino.Items->GetChild(10)->Find("lock")->activeSelf());
    EXPECT_TRUE(dino.Items->GetChild(11)->Find("lock")->activeSelf());
}

TEST_F(DinosaurTest, ARoundsListedBoxedCellOpensFullyAndOthersOpenAsTheEngineDoes) {
    Dino().Round = 1;
    LayDino({{7, 245}, {9, 245}, {2, 246, PieceState::Boxed}, {6, 246, PieceState::Boxed}});
    Open();
    // The merge on cell 7 reaches both boxed cells. Cell 2 is on the round's list and becomes
    // Normal straight away; cell 6 is not, and stops at Disable.
    DropOn(9, 7);
    EXPECT_EQ(Piece(2)->Data.Status, PieceState::Normal);
    EXPECT_EQ(Piece(6)->Data.Status, PieceState::Disable);
}

TEST_F(DinosaurTest, TheTopOfTheChainCompletesTheEventOnce) {
    Dino().Level = 11;
    Dino().Round = 3;
    // Two 256 merge into the top of the chain, taking the level from 11 to 12. The door is left
    // out because round 3 has none.
    LayDino({{10, 256}, {11, 256}}, false);
    Open();
    DropOn(11, 10);
    EXPECT_FALSE(Panel().Key->activeSelf());  // the last round has no door to open
    {
        RunFor(3);
        EXPECT_EQ(Dino().Level, 12);
        EXPECT_FALSE(Dino().IsPopComplete);
        EXPECT_TRUE(mgr_->IsPanelActive("DinosaurStartPanel")) << "the start panel in its complete mode";
    }
    mgr_->GetPanel("DinosaurStartPanel")->OnClickedCloseBtn();
    // Closing and reopening the board at level 12 must not bring the complete panel back; the
    // frames in between let the panels close.
    Panel().OnClickedCloseBtn();
    RunFrames(30);
    Open();
    RunFor(1);
    EXPECT_FALSE(mgr_->IsPanelActive("DinosaurStartPanel"));
}

TEST_F(DinosaurTest, AMarkedPieceGoesToTheMainChestAndACurrencyPieceIsNeverMarked) {
    LayDino({{7, 1011}, {8, 100}});
    Open();
    struct Case {
        int cell;
        bool marked;
    };
    for (const Case& c : std::vector<Case>{{7, true}, {8, false}})
        EXPECT_EQ(Piece(c.cell)->HasEffect(game::PassPiece::Effect::Take), c.marked) << c.cell;
    const size_t before = game::Player().ChestData.size();
    // Two taps are needed to send the marked piece off: it leaves the board and is added at the
    // end of the main chest.
    for (int i = 0; i < 2; ++i) {
        engine::PointerEvent e;
        Piece(7)->OnPointerDown(e);
        Piece(7)->OnPointerUp(e);
    }
    EXPECT_EQ(Item(7), 0);
    ASSERT_EQ(game::Player().ChestData.size(), before + 1);
    EXPECT_EQ(game::Player().ChestData.back(), 1011);
    EXPECT_EQ(Dino().List.size(), 2u);  // the coin and the door
}

TEST_F(DinosaurTest, TheDoorNeitherDragsNorMergesAndATapBeforeItGlowsStartsNothing) {
    LayDino({{7, 245}});
    Open();
    game::PassPiece* door = Piece(2);
    ASSERT_NE(door, nullptr);
    EXPECT_FALSE(door->IsMove());
    // Even another door is refused, so the door can't be merged with its own kind.
    EXPECT_FALSE(door->IsMerge(DinosaurRules::kDoor));
    engine::PointerEvent e;
    door->OnPointerDown(e);
    door->OnBeginDrag(e);
    EXPECT_FALSE(door->IsDrag);
    door->OnPointerUp(e);
    // The second full tap covers the case where the first one merely selects the door; neither may
    // bring up the vortex panel.
    door->OnPointerDown(e);
    door->OnPointerUp(e);
    EXPECT_EQ(mgr_->GetPanel("DinosaurVortexPanel"), nullptr);
}

}  // namespace
}  // namespace pass_boards_test
