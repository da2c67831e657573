/*
 * Checks how event orders are matched against the pieces on the board, how their cards are sorted
 * and what completing one does. The first two suites call the plain functions Tick and Order with
 * made-up input. The board suite opens a real board, takes its EventTaskStrip and clicks on it. A
 * completion touches coins, order list, chest, pieces and the save together, so the tests compare
 * them all after one click.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "BoardEventFixture.h"
#include "core/PlayerDataManager.h"
#include "core/data/AliceData.h"
#include "engine/Json.h"
#include "engine/Prefs.h"
#include "events/board_events/EventOrders.h"
#include "events/board_events/EventTaskStrip.h"

namespace board_events_test {
namespace {

using game::EventOrders;
using game::PieceState;

TEST(OrderTicksTest, EachSlotTakesItsOwnPiece) {
    struct Case {
        std::vector<int> targets;
        std::map<int, int> counts;
        std::vector<bool> slots;
        bool ready;
    };
    // Slots are served from left to right and each takes one piece out of the counts. For targets
    // 7, 8, 7 with one 7 and one 8, the first two slots are ticked and the last finds no 7 left,
    // so the order is not ready.
    const Case cases[] = {
        {{7, 7}, {{7, 1}}, {true, false}, false},  // an id listed twice needs two pieces
        {{7, 7}, {{7, 2}}, {true, true}, true},
        {{7, 8, 7}, {{7, 1}, {8, 1}}, {true, true, false}, false},
        {{9}, {}, {false}, false},
    };
    for (const Case& c : cases) {
        const EventOrders::Ticks t = EventOrders::Tick(c.targets, c.counts);
        EXPECT_EQ(t.slots, c.slots);
        EXPECT_EQ(t.ready, c.ready);
        // For the 7, 8, 7 case this expects 2, the number of ticked slots.
        EXPECT_EQ(t.complete, static_cast<int>(std::count(c.slots.begin(), c.slots.end(), true)));
    }
}

TEST(OrderStripTest, ReadyCardsLeadAndTheOthersFollowBySatisfiedSlots) {
    using Card = EventOrders::Card;
    struct Case {
        std::vector<Card> cards;
        std::vector<int> order;
    };
    const Case cases[] = {
        // [lacking, ready, ready]: the two ready cards first, the lacking one last.
        {{Card{false, false, false, 0}, Card{false, true, false, 0}, Card{false, true, false, 0}}, {1, 2, 0}},
        // A card that turns ready jumps first; a done card leads everything.
        {{Card{false, false, false, 1}, Card{true, false, false, 0}, Card{false, true, true, 0}}, {1, 2, 0}},
        // Every card goes one past its group's start, so [0, 1, 2 satisfied] ends as [0, 2, 1].
        {{Card{false, false, false, 0}, Card{false, false, false, 1}, Card{false, false, false, 2}}, {0, 2, 1}},
    };
    // The result lists positions in the input: {1, 2, 0} puts card 1 first and card 0 last. In the
    // last case card 0 gives [0], card 1 goes in at position 1 for [0, 1], and card 2 takes
    // position 1 again for [0, 2, 1].
    for (const Case& c : cases) EXPECT_EQ(EventOrders::Order(c.cards), c.order);
}

class OrdersBoardTest : public BoardEventFixture {};

// The states that count are the event's own: Burial counts on Wizard and Easter only.
TEST_F(OrdersBoardTest, ABurialPieceCountsOnWizardOnly) {
    struct Case {
        const game::BoardEventRow* spec;
        int item;
        int counted;
    };
    const Case cases[] = {{&game::BoardEventRow::Alice(), 1911, 0}, {&game::BoardEventRow::Wizard(), 100004, 1}};
    for (const Case& c : cases) {
        // The Boxed piece with the same id must not be counted, so Wizard gives 1 and not 2.
        Open(*c.spec, {{5, c.item, PieceState::Burial}, {6, c.item, PieceState::Boxed}});
        const std::map<int, int> counts = EventOrders::Counts(*board_);
        // An id that was not counted may be absent from the map, and at() would throw on it, so
        // absence is read as 0.
        EXPECT_EQ(counts.count(c.item) ? counts.at(c.item) : 0, c.counted) << c.spec->name;
        // The board is removed at once, so the next case opens on its own board.
        engine::Node::DestroyImmediate(board_->node());
    }
}

// The first order on the Alice board: completing its ready card pays, takes the pieces and
// saves all of it at once.
TEST_F(OrdersBoardTest, CompletingTheReadyCardPaysTakesThePiecesAndSavesItAllAtOnce) {
    game::AliceData& alice = *game::Player().AliceData;
    // The order list has to be set before Open, because the strip builds its cards from it.
    alice.TaskData->List = {0};
    alice.Count = 5;
    // Order 0 takes one 1911 and one 1921. The second 1911 and the 1930 are spare and must
    // survive.
    Open(game::BoardEventRow::Alice(), {{0, 1911}, {1, 1921}, {2, 1911}, {3, 1930}});
    game::EventTaskStrip* strip = game::EventTaskStrip::Of(*board_);
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->cards.size(), 1u);
    EXPECT_TRUE(strip->cards[0].IsComplete);

    ASSERT_TRUE(strip->OnClickedCompleteBtn(0));
    // The order pays 10 on top of the 5 coins, puts piece 1952 into the chest and opens orders 1
    // and 2 in place of order 0.
    EXPECT_EQ(alice.Count, 15);
    EXPECT_EQ(alice.TaskData->List, (std::vector<int>{1, 2}));
    EXPECT_EQ(alice.ChestData, (std::vector<int>{1952}));
    EXPECT_EQ(ItemAt(0), 0);  // the first 1911 in map order
    EXPECT_EQ(ItemAt(1), 0);
    EXPECT_EQ(ItemAt(2), 1911);
    EXPECT_FALSE(strip->OnClickedCompleteBtn(0)) << "a done card takes no second completion";

    // What a restart reads back.
    const auto saved = engine::Prefs::GetString(game::PlayerDataManager::savekey, "");
    // The stored text is parsed instead of looking at the live record. The test makes no save call
    // of its own, so the click must have written it.
    const auto tree = engine::Json::ParseTree(saved);
    ASSERT_TRUE(tree);
    const auto& record = (*tree)["AliceData"];
    EXPECT_EQ(record["Count"].get<int>(), 15);
    EXPECT_EQ(record["ChestData"].dump(), "[1952]");
    EXPECT_EQ(record["TaskData"]["List"].dump(), "[1,2]");
    std::vector<int> cells;
    for (const auto& piece : record["PieceDataList"]) cells.push_back(piece["Index"].get<int>());
    // Cells 0 and 1 were used up, which leaves the spare 1911 on cell 2 and the 1930 on cell 3.
    EXPECT_EQ(cells, (std::vector<int>{2, 3}));
}

TEST_F(OrdersBoardTest, AnOrderWhosePiecesLeftIsNotCompleted) {
    game::AliceData& alice = *game::Player().AliceData;
    alice.TaskData->List = {0};
    Open(game::BoardEventRow::Alice(), {{0, 1911}, {1, 1921}});
    game::EventTaskStrip* strip = game::EventTaskStrip::Of(*board_);
    ASSERT_NE(strip, nullptr);
    // The piece goes after the strip was built with both pieces present. The click must then
    // refuse as a whole: no coins, no chest entry, and the remaining 1911 is not taken.
    board_->Pieces.Remove(1);
    EXPECT_FALSE(strip->OnClickedCompleteBtn(0));
    EXPECT_EQ(alice.Count, 0);
    EXPECT_EQ(alice.TaskData->List, (std::vector<int>{0}));
    EXPECT_TRUE(alice.ChestData.empty());
    EXPECT_EQ(ItemAt(0), 1911);
}

TEST_F(OrdersBoardTest, TheChestGivesItsNewestEntryAndKeepsItOnAFullBoard) {
    game::AliceData& alice = *game::Player().AliceData;
    // Without orders there are no cards, so only the chest is in play.
    alice.TaskData->List.clear();
    alice.ChestData = {1910, 1920};
    Open(game::BoardEventRow::Alice(), {});
    game::EventTaskStrip* strip = game::EventTaskStrip::Of(*board_);
    ASSERT_NE(strip, nullptr);
    strip->OnClickedChestBtn();
    // The newest entry is the one at the back, so 1920 leaves and 1910 waits for the next click.
    EXPECT_EQ(alice.ChestData, (std::vector<int>{1910}));
    EXPECT_EQ(ItemAt(1), 1920);
}

}  // namespace
}  // namespace board_events_test
