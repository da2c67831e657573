/*
 * Plays special orders through the real panels and the task strip, from the offer to the payout.
 * Tests set a stage in the player record, open a board so that the strip builds itself from that
 * record, and then tap buttons or read the card's nodes. Tests that loop over cases destroy the
 * board after each one, while the panel manager and the player record live on, so whatever a case
 * leaves there must be reset or hidden before the next.
 */
#include <gtest/gtest.h>

#include "SpecialFixture.h"
#include <algorithm>

#include "board/SpecialCompletePanel.h"
#include "board/SpecialTaskItem.h"
#include "board/TaskMgr.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "ui/CanvasMgr.h"

namespace {

using game::PieceState;
using game::SpecialTaskStatus;

class SpecialPanelsTest : public board_test::SpecialFixture {
protected:
    // Looks the strip up through the current board on each call, so it needs an open board and
    // follows a newly opened one.
    game::TaskMgr& Strip() const { return *board_->node()->GetComponentInChildren<game::TaskMgr>(); }
    game::SpecialTaskStatus Stage() { return game::RecordOf(Player().SpecialTaskData).Status; }
};

// Follows one order through its stages with real taps: the offer button opens the panel, the start
// button moves it to Accept, and the last button moves it to Ing and swaps the offer button for a
// card.
TEST_F(SpecialPanelsTest, OfferStartAndLetsGoPutTheCardOnTheStrip) {
    Open({{0, 1011}});
    EXPECT_EQ(game::RecordOf(Player().SpecialTaskData).Id, 701) << "the trigger on the board offers the first row";
    EXPECT_TRUE(Strip().SpecialBtn->activeSelf());
    Strip().OnClickedSpecialBtn();
    ASSERT_TRUE(Active("SpecialPanel"));
    EXPECT_TRUE(PanelNode("SpecialPanel")->Find("bg/StartObj")->activeSelf());
    Tap("SpecialPanel", "bg/StartObj/StartBtn");
    EXPECT_EQ(Stage(), SpecialTaskStatus::Accept);
    EXPECT_TRUE(PanelNode("SpecialPanel")->Find("bg/TaskObj")->activeSelf());
    EXPECT_EQ(PanelNode("SpecialPanel")->Find("bg/TaskObj/TargetList0")->localPosition().x, -75);
    {
        const engine::Node* role = PanelNode("SpecialPanel")->Find("bg/Role");
        const engine::Node* target = PanelNode("SpecialPanel")->Find("bg/TaskObj/TargetList0");
        // The lower edge lies pivot times scaled height under the position: with pivot 0.5, height
        // 200 and scale 0.5 that is 50 below it. The target's upper edge is found the same way
        // from the rest of its height.
        const float feet = role->localPosition().y - role->pivot().y * role->sizeDelta().y * role->localScale().y;
        const float head = target->localPosition().y + (1 - target->pivot().y) * target->sizeDelta().y;
        EXPECT_GE(feet, head) << "the targets stand below the customer's feet";
    }
    // Accepting alone must not mark the order as completed; only the next tap adds 701.
    EXPECT_EQ(game::RecordOf(Player().TaskData).Complete, std::vector<int>({0}));
    Tap("SpecialPanel", "bg/TaskObj/LetBtn");
    EXPECT_EQ(Stage(), SpecialTaskStatus::Ing);
    EXPECT_EQ(game::RecordOf(Player().TaskData).Complete, std::vector<int>({0, 701}));
    EXPECT_FALSE(Strip().SpecialBtn->activeSelf());
    game::SpecialTaskItem* card = Strip().SpecialCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->node()->localPosition(), (engine::Vec3{82, -56, 0}));
    EXPECT_FALSE(card->IsComplete);
    const auto* figure = card->RoleNode ? card->RoleNode->GetComponent<engine::Image>() : nullptr;
    ASSERT_NE(figure, nullptr) << "the card draws its customer";
    EXPECT_FALSE(figure->sprite().empty());
    const auto targets = card->Targets();
    // The card may hold more target nodes than the order uses, so this asks for at least two.
    ASSERT_GE(targets.size(), 2u);
    EXPECT_EQ(targets[0]->localPosition(), (engine::Vec3{-45, -5, 0}));
    EXPECT_EQ(targets[1]->localPosition(), (engine::Vec3{45, -5, 0}));
    // The board holds just the trigger 1011, so the first target, 1012, is not yet held.
    EXPECT_FALSE(targets[0]->Find("tip")->activeSelf());
    EXPECT_NE(std::find(board_->TaskList.begin(), board_->TaskList.end(), 1021), board_->TaskList.end())
        << "the running order's targets are wanted items";
}

// Each case needs two boards, one with the order at Start for the panel and one at Ing for the
// card, because the strip shows the offer and the card at different stages.
TEST_F(SpecialPanelsTest, TheCardAndTheOfferDrawTheCustomerWhoCameInTheSkinTheyWear) {
    struct Case {
        game::CharacterType who;
        int skin;
        const char* picture;
    };
    const Case cases[] = {
        {game::CharacterType::Feier, 0, "town/role/Feier_0"},
        {game::CharacterType::Feier, 2, "town/role/Feier_2"},
        {game::CharacterType::Jacob, 0, "town/role/Jacob_0"},
        {game::CharacterType::Paul, 0, "town/role/Paul_0"},
        {game::CharacterType::William, 0, "town/role/William_0"},
        {game::CharacterType::Queen, 1, "town/role/Queen_1"},
    };
    // A missing node or image yields a text that matches no picture path, so the comparison fails
    // without a null access.
    const auto drawn = [](engine::Node* node) {
        const auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
        return image ? image->sprite() : std::string("(no picture)");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // The override points at chain_, so a change to the row here reaches the next board
        // without installing the chain again.
        chain_.List[0].RoleType = c.who;
        game::UtilTools::GetCharacterData(c.who).UseId = c.skin;
        SetSpecial(701, SpecialTaskStatus::Start);
        Open({{0, 1011}});
        Strip().OnClickedSpecialBtn();
        ASSERT_TRUE(Active("SpecialPanel"));
        EXPECT_EQ(drawn(PanelNode("SpecialPanel")->Find("bg/Role")), c.picture);
        // The panel belongs to the manager and would stay open after the board is gone.
        mgr_->GetPanel("SpecialPanel")->node()->SetActive(false);
        // board_ must not be used after this until Open lays the next board.
        engine::Node::DestroyImmediate(board_->node()->parent());
        SetSpecial(701, SpecialTaskStatus::Ing);
        Open({});
        game::SpecialTaskItem* card = Strip().SpecialCard();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(drawn(card->RoleNode), c.picture);
        EXPECT_TRUE(card->RoleNode->activeSelf());
        engine::Node::DestroyImmediate(board_->node()->parent());
    }
}

// Order 701 wants 1012, laid on the board in the state under test, and 1021, which comes from the
// backpack or not at all. Opening the board is enough to have them counted; no move is needed.
TEST_F(SpecialPanelsTest, ATargetCountsAsANormalBoardPieceOrAnyBackpackEntry) {
    struct Case {
        const char* what;
        PieceState onBoard;
        bool inBackpack;
        SpecialTaskStatus after;
    };
    const Case cases[] = {
        {"normal on the board, stored in the backpack", PieceState::Normal, true, SpecialTaskStatus::Reward},
        {"in a bubble", PieceState::Bubble, true, SpecialTaskStatus::Ing},
        {"in a box", PieceState::Boxed, true, SpecialTaskStatus::Ing},
        {"the other one missing", PieceState::Normal, false, SpecialTaskStatus::Ing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetSpecial(701, SpecialTaskStatus::Ing);
        game::PieceData stored;
        stored.ItemId = 1021;
        // The stored piece has a state other than Normal on purpose: in the backpack it counts all
        // the same.
        stored.Status = PieceState::Burial;
        // Assigning one copy or none replaces the whole list, so nothing stays from the case
        // before.
        game::RecordOf(Player().KnapsackData).List.assign(c.inBackpack ? 1 : 0, stored);
        Open({{0, 1012, c.onBoard}});
        EXPECT_EQ(Stage(), c.after);
        EXPECT_EQ(Active("SpecialCompletePanel"), c.after == SpecialTaskStatus::Reward);
        game::SpecialTaskItem* card = Strip().SpecialCard();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->IsComplete, c.after == SpecialTaskStatus::Reward);
        EXPECT_EQ(card->Btn->activeSelf(), c.after == SpecialTaskStatus::Reward);
        EXPECT_EQ(board_->Pieces.Count(), 1) << "the targets stay";
        // Left open, the panel would still read as active in the next case, where no reward is
        // due.
        if (game::BasePanel* done = mgr_->GetPanel("SpecialCompletePanel")) done->node()->SetActive(false);
        engine::Node::DestroyImmediate(board_->node()->parent());
    }
}

// Both buttons must end the same way. Starting from 100 energy and 200 diamonds, 701 pays 20 and
// 10, so 120 and 210 are right, and 140 or 220 would mean it paid twice.
TEST_F(SpecialPanelsTest, ClosingTheCompletionPaysLikeItsButtonOnceAndClearsTheChains) {
    for (const char* button : {"bg/CompleteBtn", "bg/CloseBtn"}) {
        SCOPED_TRACE(button);
        SetSpecial(701, SpecialTaskStatus::Reward);
        Player().Energy = 100;
        Player().Diamond = 200;
        game::PieceData fish;
        fish.ItemId = 1222;
        game::RecordOf(Player().KnapsackData).List = {fish};
        // The first two pieces are the order's targets and must stay; the last two belong to the
        // chain being cleared, one of them in a bubble to show that on an open board the state
        // does not matter.
        Open({{0, 1012}, {1, 1021}, {2, 1221}, {3, 1223, PieceState::Bubble}});
        mgr_->ShowSpecialCompletePanel();
        ASSERT_TRUE(Active("SpecialCompletePanel"));
        Tap("SpecialCompletePanel", button);
        // The second tap and the direct close reach a panel that has already paid, so they must
        // find nothing left to pay.
        Tap("SpecialCompletePanel", button);
        mgr_->GetPanel("SpecialCompletePanel")->OnClickedCloseBtn();
        EXPECT_EQ(Player().Energy, 120) << "above the cap, once";
        EXPECT_EQ(Player().Diamond, 210);
        EXPECT_EQ(game::RecordOf(Player().SpecialTaskData).Id, 0);
        EXPECT_FALSE(Active("SpecialCompletePanel"));
        EXPECT_EQ(ItemAt(2), 100);
        EXPECT_EQ(ItemAt(3), 100) << "every board piece of the chain";
        EXPECT_EQ(ItemAt(0), 1012);
        EXPECT_EQ(game::RecordOf(Player().KnapsackData).List.front().ItemId, 100);
        // Read from storage, to show that the payout and the clearing were saved and not just held
        // in memory.
        const game::PlayerData stored = Stored();
        EXPECT_EQ(stored.Diamond, 210);
        EXPECT_EQ(game::RecordOf(const_cast<game::PlayerData&>(stored).SpecialTaskData).Id, 0);
        // The backpack's replaced piece is kept in another list, so only the two from cells 2 and
        // 3 are counted.
        int coins = 0;
        for (const auto& saved : stored.PieceDataList) coins += saved.ItemId == 100;
        EXPECT_EQ(coins, 2) << "the saved board has them too";
        engine::Node::DestroyImmediate(board_->node()->parent());
    }
}

// The targets are centred on the card: one stands at 0, two at 45 to either side, and three 72
// apart.
TEST_F(SpecialPanelsTest, TheCardLaysOneToThreeTargets) {
    const std::vector<std::vector<float>> expected = {{0}, {-45, 45}, {-72, 0, 72}};
    for (size_t n = 0; n < expected.size(); ++n) {
        // Repeats one item id n + 1 times; equal targets still get a place each, so the id does
        // not affect the layout.
        chain_.List[0].TargetId.assign(n + 1, 1013);
        SetSpecial(701, SpecialTaskStatus::Ing);
        Open({});
        game::SpecialTaskItem* card = Strip().SpecialCard();
        ASSERT_NE(card, nullptr);
        std::vector<float> xs;
        // Hidden target nodes are skipped, so the number of positions also shows how many targets
        // the card displays.
        for (engine::Node* target : card->Targets())
            if (target->activeSelf()) xs.push_back(target->localPosition().x);
        EXPECT_EQ(xs, expected[n]);
        engine::Node::DestroyImmediate(board_->node()->parent());
    }
}

}  // namespace
