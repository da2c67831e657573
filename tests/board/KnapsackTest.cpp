/*
 * Covers the backpack from the price of a slot to taking an item out again: buying, the expansion
 * item, dropping pieces on the button and refusing when there is no room. A test fills the live
 * record through Backpack(), opens the board and, where needed, the panel over it, then acts
 * through the same handlers and buttons as the game. Several tests check Stored() beside the live
 * record, and one compares the raw save string.
 */
#include <gtest/gtest.h>

#include "SpecialFixture.h"
#include "board/BuyKnapsackPanel.h"
#include "board/CheckerboardInfoBar.h"
#include "board/PieceTapAction.h"
#include "board/KnapsackPanel.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "support/LogCapture.h"
#include "ui/CanvasMgr.h"

namespace {

using game::PieceState;

class KnapsackTest : public board_test::SpecialFixture {
protected:
    // A reference into the live player data, so writing to it sets up a test directly.
    game::KnapsackData& Backpack() { return game::RecordOf(Player().KnapsackData); }
    // Gives the panel a second to come up, and returns null if no backpack panel is there, so
    // callers check the result first.
    game::KnapsackPanel* OpenBackpack() {
        mgr_->ShowKnapsackPanel();
        RunFor(1);
        return dynamic_cast<game::KnapsackPanel*>(mgr_->GetPanel(game::KnapsackPanel::kName));
    }
    std::string Price(const game::KnapsackPanel& panel) const { return panel.BuyText->text(); }
    // The default time of -1 is what a piece without a running cool-down holds.
    static game::PieceData Entry(int itemId, int index, PieceState status = PieceState::Normal, int time = -1) {
        game::PieceData data;
        data.ItemId = itemId;
        data.Index = index;
        data.Status = status;
        data.Time = time;
        return data;
    }
    void DropOnBackpack(int cell) {
        game::Piece* piece = At(cell);
        ASSERT_NE(piece, nullptr);
        // Turns the button's position into one relative to PieceParent, because the piece is
        // placed in its parent's space. The drop is then reported directly, without a drag.
        const engine::Vec3 at = board_->KnapsackBtn->localPosition() - board_->PieceParent->localPosition();
        piece->node()->SetLocalPosition(at);
        board_->KnapsackPieceIntersect(*piece);
    }
};

TEST_F(KnapsackTest, TheSlotPriceGrowsWithBoughtSlotsOnly) {
    struct Case {
        int count, additional, price;
    };
    // Slots gained from items are taken off before the price is worked out: 9 slots with 2 gained
    // cost 55, the same as 7 with none. From 6 to 9 bought slots the price climbs by 5, 10 and 15.
    for (const Case c : {Case{5, 0, 50}, Case{6, 0, 50}, Case{7, 0, 55}, Case{8, 0, 65}, Case{9, 0, 80}, Case{11, 0, 125},
                         Case{7, 2, 50}, Case{9, 2, 55}}) {
        Backpack().Count = c.count;
        Backpack().Additional = c.additional;
        EXPECT_EQ(game::BuyKnapsackPanel::BackDiamond(), c.price) << c.count << " slots, " << c.additional << " gained";
    }
}

TEST_F(KnapsackTest, BuyingSlotsOneByOne) {
    Open({});
    game::KnapsackPanel* panel = OpenBackpack();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Slots().size(), 5u);
    EXPECT_EQ(Price(*panel), "50");
    // The sixth slot leaves the price at 50, and the seventh is the first to raise it.
    const std::pair<size_t, const char*> after[] = {{6, "50"}, {7, "55"}};
    for (const auto& [slots, price] : after) {
        panel->OnClickedBuyBtn();
        ASSERT_TRUE(Active("BuyKnapsackPanel"));
        EXPECT_EQ(PanelNode("BuyKnapsackPanel")->Find("bg/BuyBtn/BtnText")->GetComponent<engine::Text>()->text(),
                  std::to_string(game::BuyKnapsackPanel::BackDiamond()));
        Tap("BuyKnapsackPanel", "bg/BuyBtn");
        RunFor(1);
        EXPECT_EQ(panel->Slots().size(), slots);
        EXPECT_EQ(Price(*panel), price);
    }
    // Both slots were paid at 50, the price shown before each press, so 100 left means the player
    // began with 200.
    EXPECT_EQ(Player().Diamond, 100);
    EXPECT_EQ(Stored().KnapsackData->Count, 7);

    testing_support::LogCapture log;
    Player().Diamond = 10;
    panel->OnClickedBuyBtn();
    // The next slot costs 55 and the player holds 10, which leaves 45 missing.
    EXPECT_TRUE(log.Contains("45 are missing"));
    EXPECT_FALSE(Active("BuyKnapsackPanel"));
    EXPECT_EQ(Backpack().Count, 7);
}

TEST_F(KnapsackTest, TheExpansionItemGivesASlotWithoutRaisingThePrice) {
    Open({{3, 156}, {4, 156}});
    for (int cell : {3, 4}) {
        DropOnBackpack(cell);
        ASSERT_TRUE(Active("BackpackExpansionPanel"));
        EXPECT_TRUE(Backpack().List.empty()) << "never stored";
        EXPECT_NE(At(cell), nullptr) << "not before it is used";
        Tap("BackpackExpansionPanel", "bg/UseBtn");
        // The second press must not count: the two items add two slots to the starting five, not
        // four.
        Tap("BackpackExpansionPanel", "bg/UseBtn");
        EXPECT_EQ(At(cell), nullptr);
    }
    EXPECT_EQ(Backpack().Count, 7);
    EXPECT_EQ(Backpack().Additional, 2);
    // 7 slots less the 2 gained are 5, which still cost 50.
    EXPECT_EQ(game::BuyKnapsackPanel::BackDiamond(), 50);

    // Closing without using leaves the item on the board.
    Open({{5, 156}});
    board_->SetChooseIndex(5);
    // A tap is the second way to this panel, beside the drop used above.
    game::CheckerboardInfoBar::Of(*board_)->tapAction().Tap(*At(5));
    ASSERT_TRUE(Active("BackpackExpansionPanel"));
    Tap("BackpackExpansionPanel", "bg/CloseBtn");
    EXPECT_NE(At(5), nullptr);
    EXPECT_EQ(Backpack().Count, 7);
}

TEST_F(KnapsackTest, DroppingOnTheButtonStoresByTheRules) {
    // Room for a single entry, so the first piece stored also makes the backpack full.
    Backpack().Count = 1;
    Open({{0, 1011}, {1, 1012, PieceState::Bubble}, {2, 1013}});
    // The bubble is tried while there is still room, so its refusal comes from its state and not
    // from a full backpack.
    DropOnBackpack(1);
    EXPECT_NE(At(1), nullptr) << "a bubble goes back";
    DropOnBackpack(0);
    EXPECT_EQ(At(0), nullptr);
    ASSERT_EQ(Backpack().List.size(), 1u);
    EXPECT_EQ(Backpack().List[0].Index, 0) << "stored as it was";
    EXPECT_EQ(Stored().KnapsackData->List.size(), 1u);

    const std::string before = engine::Prefs::GetString(game::PlayerDataManager::savekey);
    DropOnBackpack(2);
    EXPECT_NE(At(2), nullptr) << "a full backpack sends it back";
    EXPECT_EQ(Backpack().List.size(), 1u);
    EXPECT_EQ(engine::Prefs::GetString(game::PlayerDataManager::savekey), before) << "nothing saved";
}

TEST_F(KnapsackTest, TakingOutPlacesTheFirstStoredEntryNearItsCell) {
    // The first entry's cool-down ended a second ago and the last one's runs for another minute.
    // The two entries of item 1201 show which of them is taken when the panel is asked by item id.
    Backpack().List = {Entry(1201, 10, PieceState::Burial, now_ - 1), Entry(1201, 20), Entry(1202, 30, PieceState::Burial, now_ + 60)};
    Open({{10, 1011}});
    game::KnapsackPanel* panel = OpenBackpack();
    ASSERT_NE(panel, nullptr);
    panel->OnClickedItemBtn(1201);
    ASSERT_EQ(Backpack().List.size(), 2u);
    EXPECT_EQ(Backpack().List[0].Index, 20) << "the first stored one came out";
    game::Piece* out = At(9);  // cell 10 is taken; 9 is the first of its free neighbours
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->Data.ItemId, 1201);
    EXPECT_EQ(out->Data.Status, PieceState::Normal) << "its cool-down had ended";
    EXPECT_EQ(out->Data.Time, -1);
    panel->OnClickedItemBtn(1202);
    // Cell 30 is free, so this entry returns to the very cell it was stored from.
    ASSERT_NE(At(30), nullptr);
    EXPECT_EQ(At(30)->Data.Status, PieceState::Burial) << "still cooling down";
    EXPECT_EQ(At(30)->Data.Time, now_ + 60);
    EXPECT_EQ(Stored().KnapsackData->List.size(), 1u);
}

TEST_F(KnapsackTest, AFullBoardRefusesATakeOut) {
    // The board has 63 cells: 62 pieces leave one free for the item, 63 leave none. Either way 63
    // pieces are on it afterwards.
    for (int pieces : {62, 63}) {
        SCOPED_TRACE(pieces);
        std::vector<Cell> cells;
        for (int cell = 0; cell < pieces; ++cell) cells.push_back({cell, 1011});
        Backpack().List = {Entry(1021, 5)};
        Open(cells);
        game::KnapsackPanel* panel = OpenBackpack();
        ASSERT_NE(panel, nullptr);
        // The toast is added as a child of the canvas, so the change in the number of children
        // tells whether one appeared.
        const int before = mgr_->node()->childCount();
        panel->OnClickedItemBtn(1021);
        EXPECT_EQ(Backpack().List.size(), pieces == 62 ? 0u : 1u);
        EXPECT_EQ(mgr_->node()->childCount() - before, pieces == 62 ? 0 : 1) << "the board-full toast";
        if (pieces == 63) {
            EXPECT_EQ(mgr_->node()->children().back()->Find("text")->GetComponent<engine::Text>()->text(),
                      mgr_->LanguageText(game::KnapsackPanel::kBoardFullToast));
        }
        EXPECT_EQ(board_->Pieces.Count(), 63);
        panel->node()->SetActive(false);
        // The next round opens a new board and panel, so the old ones are taken out of the way
        // first.
        engine::Node::DestroyImmediate(board_->node()->parent());
    }
}

TEST_F(KnapsackTest, AToolWaitingOnItsConfirmGoesBackNotIntoTheBackpack) {
    Open({{56, 154}, {57, 1013}});
    game::Piece* tool = At(56);
    game::PieceExchangeData info;
    info.index = 57;
    tool->node()->SetLocalPosition(board_->KnapsackBtn->localPosition() - board_->PieceParent->localPosition());
    // The tool lies over the backpack button and at the same time has the piece on cell 57 as its
    // target; the target decides, and the confirm opens while the tool returns to cell 56.
    board_->ExchangePiece(*tool, info);
    EXPECT_TRUE(Backpack().List.empty());
    EXPECT_EQ(At(56), tool);
    EXPECT_TRUE(Active("DecomposePanel"));
}

}  // namespace
