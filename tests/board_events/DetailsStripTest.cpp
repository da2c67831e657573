/*
 * Checks the details strip at two levels. The plain tests call its static functions with a stub
 * text source and need no board, while the fixture tests open one, choose a cell and press the
 * strip's buttons, then compare gold, diamonds, cells and chest. A choice has to come before a
 * sale or a speed-up, because the handlers take no cell. The extra table rows are added in SetUp,
 * ahead of any board.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardEventFixture.h"
#include "core/PlayerDataManager.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/board_events/EventDetailsStrip.h"

namespace board_events_test {
namespace {

using game::EventDetailsStrip;
using game::PieceFunctionType;
using game::PieceState;

// Stands in for the language table: row 23 comes back as "<23>", so an expected text shows which
// rows were used and in what order they were joined.
std::string Row(int r) { return "<" + std::to_string(r) + ">"; }

// The sign of shopCoin decides the button of a plain Normal piece in the cases below: 40 gives
// sell, 0 gives delete and -1 gives neither.
game::MergeItemInfoExcelItem Item(int id, PieceFunctionType kind, int shopCoin) {
    game::MergeItemInfoExcelItem row;
    row.Id = id;
    row.ItemCate = static_cast<int>(kind);
    row.Level = 1;
    row.MaxLevel = 3;
    row.MergeType = 190;
    row.Icon = "icon/item_1910";
    row.ShopCoin = shopCoin;
    row.Shop = {2};
    return row;
}

TEST(DetailsStripDescribeTest, EachStateAndKindShowsItsButtonsAndText) {
    struct Case {
        const char* what;
        PieceFunctionType kind;
        PieceState state;
        int shopCoin;
        int time;
        std::vector<int> cdGems;
        int buttons;
        bool sell, del, speed, bubble, unlock;
        std::string desc;
    };
    // The state comes before the price: the disabled piece is worth 40 coins and still gets no
    // button. A cooling tool with Time 50 has delete alone while CDGems is empty, and one entry in
    // CDGems adds the speed button, which makes 2.
    const Case cases[] = {
        {"bubble", PieceFunctionType::Normal, PieceState::Bubble, 0, -1, {}, 2, false, false, true, true, false, "<42>"},
        {"locked box", PieceFunctionType::Box, PieceState::Unlock, 0, -1, {}, 1, false, false, false, false, true, "<23><27>"},
        {"sold for coins", PieceFunctionType::Normal, PieceState::Normal, 40, -1, {}, 1, true, false, false, false, false, "<23>"},
        {"deleted", PieceFunctionType::Normal, PieceState::Normal, 0, -1, {}, 1, false, true, false, false, false, "<23>"},
        {"kept", PieceFunctionType::Normal, PieceState::Normal, -1, -1, {}, 0, false, false, false, false, false, "<23>"},
        {"disabled", PieceFunctionType::Normal, PieceState::Disable, 40, -1, {}, 0, false, false, false, false, false, "<23>"},
        {"tool cooling without gems", PieceFunctionType::Tool, PieceState::Normal, 0, 50, {}, 1, false, true, false, false, false, "<23>"},
        {"tool cooling", PieceFunctionType::Tool, PieceState::Normal, 0, 50, {5}, 2, false, true, true, false, false, "<23>"},
        {"prop", PieceFunctionType::Prop, PieceState::Normal, 0, -1, {}, 0, false, false, false, false, false, "<22>,<433>"},
    };
    for (const Case& c : cases) {
        game::MergeItemInfoExcelItem row = Item(1990, c.kind, c.shopCoin);
        row.CDGems = c.cdGems;
        game::PieceData data;
        data.ItemId = row.Id;
        data.Status = c.state;
        data.Time = c.time;
        const EventDetailsStrip::View v = EventDetailsStrip::Describe(game::BoardEventRow::Alice(), data, row, 0, Row);
        EXPECT_EQ(v.Buttons(), c.buttons) << c.what;
        EXPECT_EQ(v.sell, c.sell) << c.what;
        EXPECT_EQ(v.del, c.del) << c.what;
        EXPECT_EQ(v.speed, c.speed) << c.what;
        EXPECT_EQ(v.bubble, c.bubble) << c.what;
        EXPECT_EQ(v.unlock, c.unlock) << c.what;
        EXPECT_EQ(v.desc, c.desc) << c.what;
    }
}

TEST(DetailsStripToolsTest, TheWaveFromTheCornerBlocksInputAndReachesTheFarCell) {
    // The board is 7 cells wide and 9 high, and the wave takes 0.08 s per step, counting rows plus
    // columns. From cell 0 to cell 62 that is 8 + 6 = 14 steps, or 1.12 s. Input stays blocked one
    // step longer, 15 * 0.08 = 1.2 s. Cell 31 is the middle, row 4 and column 3, so its farthest
    // corner is only 7 steps away and the block lasts 0.64 s.
    EXPECT_NEAR(EventDetailsStrip::WaveFrom(0).block, 1.2f, 1e-5);
    EXPECT_NEAR(EventDetailsStrip::WaveDelay(0, 62), 1.12f, 1e-5);
    EXPECT_NEAR(EventDetailsStrip::WaveFrom(31).block, (3 + 4 + 1) * 0.08f, 1e-5);
    EXPECT_EQ(EventDetailsStrip::BackLanuage(game::CheckerboardPanelTextType::Bat, 3, Row), "<sprite=0>+3");
    EXPECT_EQ(EventDetailsStrip::BackLanuage(game::CheckerboardPanelTextType::NoUnlock, 0, Row), "<133>");
}

// Adds one sellable item worth 40 coins and one that demands two of 1910 and one of 1920, both
// missing from the shipped table's ids used elsewhere here.
class DetailsStripTest : public BoardEventFixture {
protected:
    static constexpr int kSold = 1990;
    static constexpr int kDemand = 1991;

    void SetUp() override {
        BoardEventFixture::SetUp();
        AddRow(Item(kSold, PieceFunctionType::Normal, 40));
        game::MergeItemInfoExcelItem demand = Item(kDemand, PieceFunctionType::DTool, 0);
        demand.Input = {1910, 1910, 1920};
        AddRow(demand);
        game::Player().AliceData->TaskData->List.clear();
        // Lets a test call Record before it opens a board, as the demand test does.
        spec_ = &game::BoardEventRow::Alice();
    }
    EventDetailsStrip& Strip() { return *EventDetailsStrip::Of(*board_); }
    void Sell(int cell) {
        // The sell handler works on the chosen cell, so the choice must be made first.
        board_->SetChooseIndex(cell);
        Strip().OnClickedSellBtn();
    }
};

TEST_F(DetailsStripTest, ASaleForFortyPaysAndItsUndoTakesItBackOntoTheOldOrTheNearestCell) {
    game::Player().Gold = 100;
    Open(game::BoardEventRow::Alice(), {{10, kSold}});
    Sell(10);
    EXPECT_EQ(game::Player().Gold, 140);
    EXPECT_EQ(ItemAt(10), 0);
    EXPECT_EQ(Strip().shown.desc, board_->Language(EventDetailsStrip::kSoldRow));
    Strip().onClickedRevokeBtn();
    EXPECT_EQ(game::Player().Gold, 100);
    EXPECT_EQ(ItemAt(10), kSold);
    EXPECT_EQ(board_->ChooseIndex, 10);

    // Its cell refilled meanwhile: the nearest free one.
    Sell(10);
    // Gold is back at 140 here, and the undo takes the 40 again although the old cell is occupied.
    // The piece that moved in keeps cell 10.
    board_->CreatePiece(Record(1910), 10, false, false, -1);
    Strip().onClickedRevokeBtn();
    EXPECT_EQ(game::Player().Gold, 100);
    EXPECT_EQ(ItemAt(10), 1910);
    EXPECT_EQ(board_->Pieces.Count(), 2);
    EXPECT_NE(board_->ChooseIndex, 10);
    // The undo selects the piece it restores, so ChooseIndex leads to the new cell without the
    // test fixing which one it is.
    EXPECT_EQ(ItemAt(board_->ChooseIndex), kSold);
}

// Pressed as a player presses them: on each board the strip's sell and undo buttons take the
// touch (no button of the board lies over them) and a shipped plain item sells for its coins.
TEST_F(DetailsStripTest, OnEachBoardTheSellAndUndoButtonsTakeThePressAndAShippedItemSells) {
    const struct {
        const game::BoardEventRow& spec;
        int item;
        int coins;
    } cases[] = {{game::BoardEventRow::Alice(), 1912, 9},
                 {game::BoardEventRow::Wizard(), 100004, 16},
                 {game::BoardEventRow::Easter(), 100068, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spec.name);
        game::Player().Gold = 100;
        Open(c.spec, {{30, c.item}});
        // Taps go by node path rather than by calling the handlers, so a node lying over a button
        // would make the case fail.
        Tap(At(30)->node()->Path());
        const std::string buttons = board_->node()->Path() + "/bg/Strip/BtnParent/";
        Tap(buttons + "SellBtn");
        EXPECT_EQ(game::Player().Gold, 100 + c.coins);
        EXPECT_EQ(ItemAt(30), 0);
        RunFor(2);
        Tap(buttons + "RevokeBtn");
        EXPECT_EQ(game::Player().Gold, 100);
        EXPECT_EQ(ItemAt(30), c.item);
        // Closes this event's board before the next one opens on the same canvas.
        board_->OnClickedCloseBtn();
        RunFor(1);
    }
}

TEST_F(DetailsStripTest, AnUndoOnAFullBoardGoesToTheChestAndOneTheGoldCannotPayIsRefused) {
    game::Player().Gold = 100;
    std::vector<Cell> cells;
    for (int cell = 0; cell < 63; ++cell) cells.push_back({cell, cell == 10 ? kSold : 1910});
    Open(game::BoardEventRow::Alice(), cells);
    Sell(10);
    // Fills the cell the sale freed, so all 63 are taken again and the undo finds no room. The
    // item then goes to ChestData, the 40 gold are still taken back (140 to 100), and no cell is
    // left chosen.
    board_->CreatePiece(Record(1910), 10, false, false, -1);
    Strip().onClickedRevokeBtn();
    EXPECT_EQ(game::Player().AliceData->ChestData, (std::vector<int>{kSold}));
    EXPECT_EQ(game::Player().Gold, 100);
    EXPECT_EQ(board_->ChooseIndex, -1);

    // Destroying the piece and removing its map entry are two separate steps; both are done so
    // that cell 20 can take the new piece.
    At(20)->Destroy();
    board_->Pieces.Remove(20);
    board_->CreatePiece(Record(kSold), 20, false, false, -1);
    Sell(20);
    EXPECT_EQ(game::Player().Gold, 140);
    // Less than the 40 the sale paid. The refused undo changes neither gold nor board, and
    // DeletePiece keeps the sold item.
    game::Player().Gold = 30;
    Strip().onClickedRevokeBtn();
    EXPECT_EQ(game::Player().Gold, 30) << "gold never goes below 0";
    EXPECT_TRUE(Strip().DeletePiece.has_value());
    EXPECT_EQ(ItemAt(20), 0);
}

TEST_F(DetailsStripTest, TheDemandWidgetCountsDeliveredItemsAndColoursTheCompleteOnes) {
    game::PieceData data = Record(kDemand);
    data.Index = 3;
    // DTool holds what is still owed, not what was delivered. Of the input 1910, 1910, 1920 one
    // 1910 is left, so 1910 shows 2 - 1 = 1 of 2 in white, and 1920 shows 1 - 0 = 1 of 1 in the
    // delivered colour. The two equal inputs share one entry, which is why there are 2 demands and
    // not 3.
    data.DTool = {1910};
    OpenRecords(game::BoardEventRow::Alice(), {data});
    board_->SetChooseIndex(3);
    board_->BtnInit(At(3));
    ASSERT_EQ(Strip().shown.demands.size(), 2u);
    const struct {
        const char* path;
        const char* text;
        engine::Color colour;
    } expected[] = {{"DTool/text1", "1/2", engine::Color::White()}, {"DTool/text2", "1/1", EventDetailsStrip::kDeliveredColor}};
    for (const auto& e : expected) {
        engine::Node* n = Strip().node()->Find(e.path);
        ASSERT_NE(n, nullptr) << e.path;
        const auto* t = n->GetComponent<engine::Text>();
        EXPECT_EQ(t->text(), e.text);
        EXPECT_EQ(t->color(), e.colour);
    }
    EXPECT_EQ(EventDetailsStrip::kDeliveredColor, (engine::Color{250 / 255.f, 246 / 255.f, 0, 1}));
}

TEST_F(DetailsStripTest, ASpeedUpWithoutTheDiamondsSpendsNothing) {
    game::PieceData data = Record(1952);
    data.Index = 4;
    data.Status = PieceState::Burial;
    data.Time = now_ + 600;
    OpenRecords(game::BoardEventRow::Alice(), {data});
    // Below the price of 5 that the second press pays (50 to 45). The refused press must leave the
    // piece in Burial, so that the same chosen cell can be pressed again.
    game::Player().Diamond = 2;
    board_->SetChooseIndex(4);
    Strip().OnClickedSpeedBtn();
    EXPECT_EQ(game::Player().Diamond, 2);
    EXPECT_EQ(StateAt(4), PieceState::Burial);
    game::Player().Diamond = 50;
    Strip().OnClickedSpeedBtn();
    EXPECT_EQ(game::Player().Diamond, 45);
    EXPECT_NE(StateAt(4), PieceState::Burial);
}

}  // namespace
}  // namespace board_events_test
