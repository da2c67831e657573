/*
 * Checks which orders open, stay or leave, using small tables built in memory and a bare
 * PlayerData. List() makes a new OrderList for each call, so what one call leaves for the next is
 * seen in player_. ReduceTaskItem handles a completed order, and the Check and Refresh calls add
 * orders by held pieces, time or day. The last test sorts order cards and needs neither player nor
 * tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/OrderList.h"
#include "board/TaskSiblingOrder.h"
#include "core/GameDataMgr.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "engine/Random.h"
#include "game/Game.h"

namespace {

using game::OrderList;
using game::TaskItemInfoExcelItem;

class OrderListTest : public ::testing::Test {
protected:
    // The random argument picks the pool of a row. In these tests 1 marks rows opened as the next
    // order, 2 the fallback rows, 4 the rows CheckInsertTask draws from, and 0 a row in none of
    // these. Each row asks for the single item 1011.
    void Add(int id, int avatar, int level, int random, int card = 0) {
        TaskItemInfoExcelItem row;
        row.Id = id;
        row.TaskAvatar = avatar;
        row.Level = level;
        row.RandomTask = random;
        row.Card = card;
        row.TargetIds = {1011};
        tables_.TaskItemInfoExcelData.items.push_back(row);
    }
    // Dereferences the lookup without a check, so the id must have been passed to Add first.
    const TaskItemInfoExcelItem& RowOf(int id) const { return *tables_.TaskItemInfoExcelData.GetExcelItem(id); }
    game::TaskData& Task() { return game::RecordOf(player_.TaskData); }
    OrderList List() { return OrderList(player_, tables_); }

    game::PlayerData player_;
    game::GameDataMgr tables_;
};

TEST_F(OrderListTest, ACompletedNormalOrderOpensTheFirstUngivenOrderOfTheLevel) {
    Add(1, 1, 1, 1);
    Add(2, 2, 1, 1);
    Add(3, 3, 2, 1);  // above the player's level
    player_.Level = 1;
    Task().List = {1, 7};
    Task().Complete = {1};
    // Row 1 is already in Complete and row 3 is of level 2, which leaves row 2. It goes to the end
    // of the list and into Complete as soon as it opens, not when it is finished.
    EXPECT_EQ(List().ReduceTaskItem(RowOf(1), 100), -1);
    EXPECT_EQ(Task().List, (std::vector<int>{7, 2}));
    EXPECT_EQ(Task().Complete, (std::vector<int>{1, 2}));
}

TEST_F(OrderListTest, AListOfSeventeenOrdersGetsNoNextOrder) {
    Add(1, 1, 1, 1);
    Add(2, 2, 1, 1);
    // The size counts the completed order itself: 16 leaves 15 waiting and one more opens, while
    // 17 leaves 16 and nothing opens.
    for (const size_t size : {16u, 17u}) {
        Task().List.assign(size - 1, 9);
        Task().List.insert(Task().List.begin(), 1);
        Task().Complete = {1};
        List().ReduceTaskItem(RowOf(1), 100);
        const bool opened = std::find(Task().List.begin(), Task().List.end(), 2) != Task().List.end();
        EXPECT_EQ(opened, size == 16) << size;
    }
}

TEST_F(OrderListTest, AnEmptiedListTakesTheFallbackAfterTheCompletedIdAndWrapsAround) {
    Add(1, 1, 1, 0);
    Add(50, 1, 4, 2);
    Add(60, 2, 4, 2);
    Add(70, 3, 5, 2);  // another level
    player_.Level = 4;
    struct Case {
        int completed;
        int appended;
    };
    // After 1 the first fallback row of level 4 is 50, and after 50 it is 60. After 60 only 70
    // follows, which is of level 5, so the search starts over at 50.
    for (const Case c : {Case{1, 50}, Case{50, 60}, Case{60, 50}}) {
        Task().List = {c.completed};
        Task().Complete.clear();
        List().ReduceTaskItem(RowOf(c.completed), 100);
        EXPECT_EQ(Task().List, std::vector<int>{c.appended}) << c.completed;
        EXPECT_TRUE(Task().Complete.empty()) << "the fallback is not remembered as given";
    }
}

TEST_F(OrderListTest, OrdersThatOnlyLeaveAndTheAlbumChain) {
    Add(8001, 1, 1, 4);
    Add(400001, 1, 1, 0);
    Add(600001, 1, 1, 0);
    Add(200001, 1, 1, 0);
    Add(200002, 1, 1, 0);
    for (const int id : {8001, 400001, 600001}) {
        Task().List = {5, id};
        EXPECT_EQ(List().ReduceTaskItem(RowOf(id), 100), -1);
        EXPECT_EQ(Task().List, std::vector<int>{5}) << id;
    }
    Task().List = {200001};
    // A chain order returns its own id here, where the orders above return -1. With no row 200003
    // to follow 200002, the chain goes back to 200001.
    EXPECT_EQ(List().ReduceTaskItem(RowOf(200001), 100), 200001);
    EXPECT_EQ(Task().List, std::vector<int>{200002});
    List().ReduceTaskItem(RowOf(200002), 100);
    EXPECT_EQ(Task().List, std::vector<int>{200001}) << "the last chain order starts the chain again";
}

TEST_F(OrderListTest, EveryThirdOrderOfTheAlbumSeasonAddsOneSeasonOrder) {
    Add(1, 1, 1, 0);
    Add(300001, 1, 1, 0, 173);
    game::InstallSubsystems();  // the album hands the orders its season's fields
    auto& season = game::RecordOf(player_.IllustratedSeasonData);
    season.ActivityTime = 100;
    // The season order that opens is the one after this id, 300001.
    game::RecordOf(player_.IllustratedData).TaskId = 300000;
    // The list is reset in each pass, so the passes are linked only by the count in the season
    // record. The third pass adds the order, sets its end 3600 seconds after the given time and
    // returns the count to 0.
    for (int i = 0; i < 3; ++i) {
        Task().List = {1, 9};
        List().ReduceTaskItem(RowOf(1), 1000);
    }
    EXPECT_EQ(Task().List, (std::vector<int>{9, 300001}));
    EXPECT_EQ(season.Time, 1000 + 3600);
    EXPECT_EQ(season.Count, 0);
    for (int i = 0; i < 3; ++i) {
        Task().List = {1, 300001};
        List().ReduceTaskItem(RowOf(1), 1000);
    }
    EXPECT_EQ(Task().List, std::vector<int>{300001}) << "not while one is open";
}

TEST_F(OrderListTest, RandomOrdersComeOnlyAfterTheLongPauseAndOnePerNewCharacter) {
    Add(1, 1, 1, 0);
    for (int i = 0; i < 5; ++i) Add(8001 + i, 7, 1, 4);
    Add(8010, 8, 1, 4);
    player_.CompleteTaskTime = 1000;
    Task().List = {1};
    // The pause must be longer than 10800 seconds; exactly that long is not enough.
    EXPECT_TRUE(List().CheckInsertTask(1000 + 10800).empty());
    const std::vector<int> added = List().CheckInsertTask(1000 + 10801);
    ASSERT_EQ(added.size(), 2u) << "one of character 7, then the one of character 8";
    // Which of the five rows of character 7 is drawn is left to chance, so the characters are
    // compared and not the ids.
    std::set<int> characters;
    for (const int id : added) characters.insert(RowOf(id).TaskAvatar);
    EXPECT_EQ(characters, (std::set<int>{7, 8}));
    EXPECT_EQ(Task().List.size(), 3u);
    EXPECT_TRUE(Task().Complete.empty());
    EXPECT_TRUE(List().CheckInsertTask(1000 + 20000).empty()) << "three characters wait already";
}

TEST_F(OrderListTest, AResidentOrderOpensOnTwoHeldPiecesAndOnlyOnce) {
    // The argument pairs an item id with the number held; one piece is too few.
    EXPECT_TRUE(List().CheckResident({{1129, 1}}).empty());
    EXPECT_EQ(List().CheckResident({{1129, 2}, {1031, 3}}), (std::vector<int>{100000, 100001}));
    EXPECT_TRUE(List().CheckResident({{1129, 2}, {1031, 3}}).empty());
    // Being open is what holds an order back: once 100001 has left the list, two pieces of 1129
    // open it again.
    OrderList::Remove(Task().List, 100001);
    EXPECT_EQ(List().CheckResident({{1129, 2}}), std::vector<int>{100001});
}

TEST_F(OrderListTest, TheDailyLimitedOrderComesEverySecondDayAndReplacesTheLastOne) {
    Add(600000, 1, 1, 0);
    Add(600001, 1, 1, 0);
    Add(600002, 1, 1, 0);
    Add(600003, 1, 9, 0);  // above the player's level
    // A fixed seed makes the draws the same in every run.
    engine::Random::InitState(7);
    const auto& limited = game::RecordOf(player_.TaskLimitedData);
    struct Step {
        int day;
        bool drawn;
    };
    std::set<int> drawn;
    // Day 101 is one day after the draw of day 100 and draws nothing, though the old order stays
    // in the list. Days 102 and 104 are two days after the draw before them.
    for (const Step s : {Step{100, true}, Step{101, false}, Step{102, true}, Step{104, true}}) {
        EXPECT_EQ(List().RefreshLimitedTaskItem(s.day, s.day * 86400), s.drawn) << s.day;
        ASSERT_EQ(Task().List.size(), 1u) << "replaced, not doubled";
        drawn.insert(Task().List[0]);
    }
    EXPECT_EQ(drawn.size(), 3u) << "three eligible rows give three different orders";
    EXPECT_EQ(limited.LimitedDay, 104);
    EXPECT_EQ(limited.LimitedTime, 104 * 86400 + 3600);
    EXPECT_TRUE(List().RefreshLimitedTaskItem(106, 0));
    // TaskList remembers the rows already drawn. After three draws all eligible rows are used, so
    // the fourth clears the memory and leaves just its own entry.
    EXPECT_EQ(limited.TaskList.size(), 1u) << "the fourth draw starts afresh";
}

TEST_F(OrderListTest, ALimitedDrawWithNoRowAtThePlayersLevelOnlyMovesTheDay) {
    Add(600000, 1, 5, 0);
    player_.Level = 2;
    // False means that no order was added, yet the records still change: the day becomes 50 and
    // the end time 4000 + 3600 = 7600.
    EXPECT_FALSE(List().RefreshLimitedTaskItem(50, 4000));
    EXPECT_TRUE(Task().List.empty());
    EXPECT_EQ(game::RecordOf(player_.TaskLimitedData).LimitedDay, 50);
    EXPECT_EQ(game::RecordOf(player_.TaskLimitedData).LimitedTime, 7600);
}

// Cards by (id, complete, held targets); the strip puts the expected ids first to last.
TEST(TaskSiblingOrderTest, CardsSortLeavingCompleteTimedAlbumThenByHeldTargets) {
    using Card = game::TaskSiblingOrder::Card;
    struct Case {
        std::vector<Card> cards;
        std::vector<int> ids;
    };
    // The flags come in another order here than in Card, where leaving stands before complete. The
    // second field is true for every card.
    const auto card = [](int id, int held, bool complete = false, bool leaving = false) {
        return Card{id, true, leaving, complete, held};
    };
    // Held targets count only between cards that are otherwise equal: 600000 with none held still
    // precedes 200001 with one and 1 with two. Full ties, as in the last case, keep the order
    // given.
    const Case cases[] = {
        {{card(1, 0), card(2, 2), card(3, 1)}, {2, 3, 1}},
        {{card(1, 0), card(2, 1, true)}, {2, 1}},
        {{card(1, 2), card(600000, 0), card(200001, 1)}, {600000, 200001, 1}},
        {{card(1, 1), card(2, 2, false, true), card(3, 3, true)}, {2, 3, 1}},
        {{card(5, 0), card(6, 0)}, {5, 6}},
    };
    for (const Case& c : cases) {
        // Order returns positions in the cards vector, so they are turned into ids before
        // comparing.
        const std::vector<size_t> order = game::TaskSiblingOrder::Order(c.cards);
        std::vector<int> ids;
        for (const size_t i : order) ids.push_back(c.cards[i].id);
        EXPECT_EQ(ids, c.ids);
    }
}

}  // namespace
