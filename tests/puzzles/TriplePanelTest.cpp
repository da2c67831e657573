/*
 * Plays the Triple board through its panel: covering, triples in the bar, failure and revive, the
 * three props, and winning. Tests go in by pointer taps where cover matters, and by direct calls
 * to the panel's handlers where a covered tile must be taken. Picks and props start animations, so
 * a test runs the clock before it reads what has settled, or stops midway to see a state that is
 * passing. Tiles are addressed by code, on the board through ItemList and as data through List.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TripleFixture.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/puzzles/triple/TripleBoardRules.h"
#include "events/puzzles/triple/TripleChooseItem.h"
#include "events/puzzles/triple/TriplePanel.h"

namespace puzzles_test {
namespace {

using game::TripleChooseItem;
using game::TriplePanel;
using game::TriplePieceData;

class TriplePanelTest : public TripleFixture {
protected:
    // False also comes back for a tile that is not on the board, so an expectation of false says
    // nothing about whether the tile is there.
    static bool Masked(const TriplePanel& board, const std::string& code) {
        const engine::Node* tile = board.Tile(code);
        const engine::Node* mask = tile ? tile->Find("mask") : nullptr;
        return mask && mask->activeSelf();
    }
    // The board's tile of `code`, as its tap handler sees it.
    static TriplePieceData TileOf(const TriplePanel& board, const std::string& code) {
        for (const auto& [layer, tiles] : board.List)
            for (const TriplePieceData& t : tiles)
                if (game::TripleBoardRules::GetPieceCode(t) == code) return t;
        // The failure is recorded but does not stop the test, which goes on with a default piece.
        ADD_FAILURE() << code << " is not on the board";
        return {};
    }
    // A multiset keeps how many tiles there are of each kind, so a shuffle that swapped one kind
    // for another would show.
    static std::multiset<int> Kinds(const TriplePanel& board) {
        std::multiset<int> kinds;
        for (const auto& [layer, tiles] : board.List)
            for (const TriplePieceData& t : tiles) kinds.insert(t.Type);
        return kinds;
    }
    static std::set<std::string> Codes(const TriplePanel& board) {
        std::set<std::string> codes;
        for (const auto& [code, tile] : board.ItemList) codes.insert(code);
        return codes;
    }
    // One tile of each of level 2's seven kinds, taken regardless of cover.
    static void TakeSevenKinds(TriplePanel& board) {
        // The codes are taken through the handler because some lie under others, such as 0_0_18
        // under 1_1_8, and a tap on those would be ignored. Seven different kinds can form no
        // triple, so nothing leaves the bar.
        for (const char* code : {"0_0_18", "0_0_19", "0_0_20", "1_1_8", "1_1_35", "2_1_33", "3_0_60"})
            board.OnClickedItemBtn(TileOf(board, code), false);
    }
};

// Level 0: three RightBottom tiles over six None tiles. A covered tile takes no tap until its
// cover has left.
TEST_F(TriplePanelTest, TilesAreNamedByCodeAndACoveredTileIgnoresATap) {
    TriplePanel* board = OpenBoard(0);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->ItemList.size(), 9u);
    EXPECT_TRUE(Masked(*board, "0_0_38"));
    EXPECT_FALSE(Masked(*board, "1_1_26"));
    // Levels count from 0 in the data and from 1 on the screen.
    EXPECT_EQ(board->PointText->text(), "Level 1");
    TapTile("0_0_38");
    EXPECT_TRUE(board->bar.Empty());
    TapTile("1_1_26");
    EXPECT_EQ(board->bar.Operate.size(), 1u);
    EXPECT_EQ(board->ItemList.count("1_1_26"), 0u);
    EXPECT_FALSE(Masked(*board, "0_0_29")) << "its cover left";
    // Each cover is tracked on its own: taking 1_1_26 frees 0_0_29 but leaves the tiles under the
    // other two covers masked.
    EXPECT_TRUE(Masked(*board, "0_0_31")) << "still under 1_1_28";
    TapTile("0_0_29");
    EXPECT_EQ(board->bar.Operate.size(), 2u) << "a tile whose cover left takes taps again";
}

// A A B and a fourth tap of A: the triple vanishes toward 40 left of slot 0, B slides to slot 0.
TEST_F(TriplePanelTest, ATripleVanishesTowardItsFirstSlotAndTheRestSlideUp) {
    TriplePanel* board = OpenBoard(2);
    ASSERT_NE(board, nullptr);
    for (const char* code : {"3_0_20", "3_0_24", "1_1_8", "3_0_60"}) TapTile(code);
    RunFor(0.1);
    // The third A joins its own kind in slot 2 and pushes B on to slot 3, which is why B is looked
    // up there although it was picked third.
    TripleChooseItem* b = board->GetIndexWait(3);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Data.Type, 4);
    std::vector<TripleChooseItem*> triple = {board->GetIndexWait(0), board->GetIndexWait(1), board->GetIndexWait(2)};
    RunFor(0.3);
    for (TripleChooseItem* a : triple) {
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->IsDestory || !a->node()->activeSelf());
    }
    RunFor(0.5);
    for (TripleChooseItem* a : triple) EXPECT_FALSE(a->node()->activeSelf());
    EXPECT_EQ(b->Index, 0);
    // Slot 0 lies at x -238; B reaches it once the triple has gone, and takes index 0 with it.
    EXPECT_EQ(b->node()->localPosition().x, -238);
    EXPECT_EQ(board->bar.Operate.size(), 1u);
}

TEST_F(TriplePanelTest, AVanishingItemEndsFortyLeftOfTheTriplesFirstSlot) {
    TriplePanel* board = OpenBoard(2);
    ASSERT_NE(board, nullptr);
    for (const char* code : {"3_0_20", "3_0_24", "3_0_60"}) TapTile(code);
    TripleChooseItem* first = board->GetIndexWait(0);
    ASSERT_NE(first, nullptr);
    // Starting from 0 is enough, because slot 0 is already at -238 and the item ends further left.
    float lowest = 0;
    // The position is sampled frame by frame, as the item is switched off soon after its far
    // point. The limit of 40 frames ends the loop if it never is. The expected end is -238 - 40 =
    // -278.
    for (int i = 0; i < 40 && first->node()->activeSelf(); ++i) {
        RunFrames(1);
        lowest = std::min(lowest, first->node()->localPosition().x);
    }
    EXPECT_FLOAT_EQ(lowest, -278);
}

// Seven kinds fill the bar: the first three failures offer a revive, the fourth only quitting.
// A revive puts every tile back on its cell and covers what lay under it again.
TEST_F(TriplePanelTest, AFullBarFailsTheLevelAndAReviveReturnsEveryTile) {
    TriplePanel* board = OpenBoard(2);
    ASSERT_NE(board, nullptr);
    const std::set<std::string> cells = Codes(*board);
    for (int attempt = 1; attempt <= 4; ++attempt) {
        TakeSevenKinds(*board);
        RunFor(0.5);
        ASSERT_TRUE(Active("TripleFinishPanel")) << attempt;
        // A revive does not reset FinishCount; it has to keep growing for the fourth failure to be
        // told from the first three.
        EXPECT_EQ(board->FinishCount, attempt);
        EXPECT_EQ(mgr_->GetPanel("TripleFinishPanel")->node()->Find("bg/BlueBtn")->activeSelf(), attempt < 4) << attempt;
        mgr_->GetPanel("TripleFinishPanel")->OnClickedCloseBtn();
        // Revive is called directly, with nothing paid. It works after the fourth failure too: the
        // limit lies in what the finish panel offers, not in the board.
        board->Revive();
        RunFor(0.5);
        EXPECT_TRUE(board->bar.Empty());
        EXPECT_EQ(Codes(*board), cells);
        // Coming back to the right cell is not enough; the returned tile must also mask what it
        // covers, or a covered tile could be tapped.
        EXPECT_TRUE(Masked(*board, "0_0_18")) << "under 1_1_8 again";
        EXPECT_FALSE(board->IsFinish);
    }
}

TEST_F(TriplePanelTest, BackReturnsTheLastPickToItsCell) {
    TriplePanel* board = OpenBoard(0);
    ASSERT_NE(board, nullptr);
    TapTile("1_1_26");
    RunFor(0.5);
    // One Back is set so that this use brings the count to 0, which shows BackAdd and makes the
    // next press open the pack panel.
    Data().BackCount = 1;
    board->OnClickedBackBtn();
    RunFor(0.5);
    EXPECT_TRUE(board->bar.Empty());
    EXPECT_EQ(Data().BackCount, 0);
    ASSERT_NE(board->Tile("1_1_26"), nullptr);
    // The code 1_1_26 stands for layer 1 and cell 26 of the RightBottom grid, so the tile must
    // land where the rules put that cell.
    EXPECT_EQ(board->Tile("1_1_26")->localPosition().x, game::TripleBoardRules::GetPosition(game::TripleReachesType::RightBottom, 26).x);
    EXPECT_TRUE(Masked(*board, "0_0_29"));
    EXPECT_FALSE(mgr_->TopMask->activeSelf());
    EXPECT_TRUE(board->BackAdd->activeSelf());
    board->OnClickedBackBtn();
    RunFrames(2);
    EXPECT_TRUE(Active("TriplePackPanel")) << "no Back left opens the pack panel";
}

// Six singles and no vanishing: 2 + 6 = 8, the Tip acts. Four singles while a triple still
// vanishes: 2 + 7 = 9, nothing happens and nothing is spent.
TEST_F(TriplePanelTest, TheTipActsOnlyWhileTheBarCanShowWhatItBrings) {
    TriplePanel* board = OpenBoard(2);
    ASSERT_NE(board, nullptr);
    for (const char* code : {"0_0_18", "0_0_19", "0_0_20", "1_1_8", "1_1_35", "2_1_33"})
        board->OnClickedItemBtn(TileOf(*board, code), false);
    RunFor(0.5);
    board->OnClickedPromatBtn();
    EXPECT_EQ(Data().TipCount, 2);
    EXPECT_EQ(board->bar.Operate.size(), 8u);
    RunFor(1);
    // The two tiles brought in join the one of kind 1 already there: 8 - 3 = 5.
    EXPECT_EQ(board->bar.Operate.size(), 5u) << "kind 1 came in twice and vanished";

    TriplePanel* again = OpenBoard(2);
    for (const char* code : {"3_0_20", "3_0_24", "3_0_60", "0_0_18", "0_0_19", "0_0_20", "1_1_8"})
        again->OnClickedItemBtn(TileOf(*again, code), false);
    RunFor(0.25);
    // Vanishing items still count as waiting, so this reads 7 while Operate holds 4. The check
    // also proves that the quarter second stopped inside the vanishing; later the Tip would find
    // room and act.
    ASSERT_EQ(again->GetWaitCount(), 7);
    again->OnClickedPromatBtn();
    // The count lives in the player's record and not in the board, so it is still the 2 left by
    // the first half.
    EXPECT_EQ(Data().TipCount, 2);
    EXPECT_EQ(again->bar.Operate.size(), 4u);
}

TEST_F(TriplePanelTest, RefreshKeepsTheKindsAndTheCellsAndRefillsFlyAtMostEight) {
    TriplePanel* board = OpenBoard(2);
    ASSERT_NE(board, nullptr);
    const auto kinds = Kinds(*board);
    const auto cells = Codes(*board);
    board->OnClickedRefreshBtn();
    // The mask holds off input while the tiles shuffle, and must be gone again once they are back
    // at full scale.
    EXPECT_TRUE(mgr_->TopMask->activeSelf());
    RunFor(2);
    EXPECT_EQ(Kinds(*board), kinds);
    EXPECT_EQ(Codes(*board), cells);
    EXPECT_EQ(Data().RefreshCount, 2);
    EXPECT_FALSE(mgr_->TopMask->activeSelf());
    for (const std::string& code : cells) EXPECT_EQ(board->Tile(code)->localScale().x, 1) << code;

    const int tips = Data().TipCount;
    // The count is credited in full within two frames, before the icons land. Twelve tips send
    // only 8 icons, so the number flying does not tell the amount.
    board->FuncAnimation({0, 0, 0}, 1, 12);
    RunFrames(2);
    EXPECT_EQ(Data().TipCount, tips + 12);
    EXPECT_EQ(board->TipCountText->text(), std::to_string(tips + 12));
    EXPECT_EQ(Showing(*mgr_->PrefabParent, "icon/triple_tip"), 8);
    RunFor(2);
    EXPECT_EQ(Showing(*mgr_->PrefabParent, "icon/triple_tip"), 0);
}

// Emptying the board pays row 0 at once, gives back the life and saves once; the reward panel
// then opens the next level, which costs the life again.
TEST_F(TriplePanelTest, AWinPaysRecordsAndSavesThenTheNextLevelOpens) {
    // Opening the board directly spends no life, so the one given back shows as 4 becoming 5.
    Player().Life = 4;
    const int gold = Player().Gold;
    TriplePanel* board = OpenBoard(0);
    ASSERT_NE(board, nullptr);
    // The three covers go first, since a tap on a tile still under one would be ignored and the
    // board would never empty.
    for (const char* code : {"1_1_26", "1_1_28", "1_1_30", "0_0_29", "0_0_38", "0_0_41", "0_0_31", "0_0_42", "0_0_34"}) {
        TapTile(code);
        RunFor(0.3);
    }
    RunFor(0.5);
    ASSERT_TRUE(Active("GetPiecePanel"));
    EXPECT_EQ(Data().Level, 1);
    EXPECT_EQ(Player().Life, 5);
    EXPECT_EQ(Player().Gold, gold + 50);
    EXPECT_TRUE(host_->Sent("10150"));
    // The saved text is read rather than the live record, to prove that the win was written out
    // while the reward panel was still open.
    const auto saved = nlohmann::json::parse(Stored("save_player_data"));
    EXPECT_EQ(saved.at("TripleData").at("Level"), 1);
    EXPECT_EQ(saved.at("Life"), 5);

    mgr_->GetPanel("GetPiecePanel")->OnClickedCloseBtn();
    RunFor(1);
    ASSERT_NE(Board(), nullptr);
    EXPECT_EQ(Board()->Level(), 1);
    EXPECT_EQ(Player().Life, 4);
    EXPECT_EQ(game::RecordOf(Player().InterstitialData).Point, 1);
}

// A level without its file costs nothing: the life comes back and the map shows.
TEST_F(TriplePanelTest, AMissingLevelGivesTheLifeBackAndShowsTheMap) {
    Player().Life = 2;
    // Items end at 89, so 90 has no level. No life was spent on this direct call, and the one
    // given back turns 2 into 3.
    mgr_->ShowTriplePanel(90);
    RunFor(1);
    EXPECT_EQ(Player().Life, 3);
    EXPECT_EQ(Board(), nullptr);
    EXPECT_NE(Map(), nullptr);
}

}  // namespace
}  // namespace puzzles_test
