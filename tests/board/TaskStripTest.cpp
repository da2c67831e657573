/*
 * Runs the task strip on a laid board and checks the live player data, and often its saved copy,
 * as orders are handed in and chest items come out. A typical test edits the player data or the
 * order rows first and then lays the pieces, because the strip takes up that state while the board
 * is laid. It then clicks a card or the chest and lets frames run for cards to leave and pop in.
 * The order rows, the player data and the event feeds are shared state: SetUp sets the first two
 * and TearDown empties the feeds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "BoardFixture.h"
#include "board/TaskItemMgr.h"
#include "board/TaskMgr.h"
#include "core/EventFeeds.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/PlayerData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "support/LogCapture.h"

namespace {

using game::PieceState;

// The shipped board and strip with orders of our own: 90001 (two 1011) and 90002 (one 1021)
// of character 1, 90003 (one 1031) of character 2.
class TaskStripTest : public board_test::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // The store has to be open before a test changes anything, since Stored() reads back what
        // the game wrote there.
        ASSERT_TRUE(engine::Prefs::Open(dataDir()));
        auto& rows = tables_.TaskItemInfoExcelData.items;
        // Without the shipped rows the next order is predictable: once 90001 is handed in, 90002
        // is the one other row of character 1.
        rows.clear();
        AddRow(90001, {1011, 1011}, 1, 7, 1);
        AddRow(90002, {1021}, 1, 9, 1);
        AddRow(90003, {1031}, 2, 11, 0);
        AddRow(600000, {1041}, 3, 20, 0);
        game::PlayerData& player = Player();
        // Fixed starting amounts give exact sums: handing in 90001 with its star value of 7 must
        // leave 107 gold.
        player.Gold = 100;
        player.Exp = 3;
        game::RecordOf(player.TaskData).List = {90001, 90003};
        // Complete names 90001 although that order is still open in List. An id here is therefore
        // no proof of a hand-in; 90002 is likewise expected in it as soon as it opens.
        game::RecordOf(player.TaskData).Complete = {90001};
        game::RecordOf(player.OperateData) = ClearedFlags();
    }
    void TearDown() override {
        // The feeds live in a singleton and outlast the test, while the recording ones refer to a
        // vector local to it. Left in place, an order in a later test would write through a
        // dangling reference.
        game::UtilTools::getInstance().eventFeeds = {};
        engine::Prefs::Close();
        BoardFixture::TearDown();
    }
    // Every event's feeds record their name and value in the order they are fed.
    using Fed = std::vector<std::pair<std::string, int>>;
    // The recording lambdas share ownership of the returned list but hold a plain reference to
    // progressFrom, which must outlive the last feed. The captured names point at string literals,
    // so copying the pointer is enough.
    static std::shared_ptr<Fed> RecordFeeds(std::vector<engine::Vec3>& progressFrom) {
        auto fed = std::make_shared<Fed>();
        game::EventFeeds& feeds = game::UtilTools::getInstance().eventFeeds;
        const std::pair<const char*, int> plain[] = {
            {"Seabed", 1006},  {"Sailboat", 1003},    {"Halloween", 1007}, {"ThanksGiving", 1011}, {"Treasure", 1008},
            {"Monopoly", 1013}, {"Draw", 1021},       {"Garden", 1030},    {"Cake", 1032},         {"Search", 1036},
            {"Archaeology", 1041}, {"Fortune", 1042}, {"Farm", 1045},      {"Dinosaur", 1046},     {"Dress", 1048}};
        for (const auto& [name, activity] : plain)
            feeds.For(activity).order = [fed, name](int value) { fed->emplace_back(name, value); };
        // Cards are fed through a slot of their own, not through a per-activity one.
        feeds.UpdateCardData = [fed](int value) { fed->emplace_back("Card", value); };
        // Activities 1007 and 1011 have a progress slot beside their order slot. Separate names
        // let a test see how the two interleave, such as Halloween 10 followed at once by
        // HalloweenProgress 4.
        const std::pair<const char*, int> placed[] = {{"HalloweenProgress", 1007}, {"ThanksGivingProgress", 1011}};
        for (const auto& [name, activity] : placed)
            feeds.For(activity).progress = [fed, &progressFrom, name](int value, engine::Vec3 at) {
                fed->emplace_back(name, value);
                progressFrom.push_back(at);
            };
        return fed;
    }
    // A set flag stands for a tutorial step still to be shown; firstMission, for example, starts
    // the mission step. Clearing these five keeps such steps out of the strip tests, and the other
    // flags keep their defaults.
    static game::UserOperateData ClearedFlags() {
        game::UserOperateData flags;
        flags.firstOpenChest = flags.firstClickChest = flags.secondClickChest = flags.card1 = false;
        flags.firstMission = false;
        return flags;
    }
    // Appends without looking for a duplicate id. Call it before Lay if the strip is to open the
    // order, and before taking a reference to a row, since growing the vector can move its
    // elements.
    void AddRow(int id, std::vector<int> targets, int avatar, int star, int random) {
        game::TaskItemInfoExcelItem row;
        row.Id = id;
        row.TargetIds = std::move(targets);
        row.TaskAvatar = avatar;
        row.MissionStar = star;
        row.Level = 1;
        row.RandomTask = random;
        tables_.TaskItemInfoExcelData.items.push_back(row);
    }
    static game::PlayerData& Player() { return game::PlayerDataManager::playerData(); }
    game::TaskMgr& Strip() const { return *board_->node()->GetComponentInChildren<game::TaskMgr>(); }
    // A null result means the strip has no card for that order, which the tests read as the card
    // having left. Look a card up again after running frames, because an earlier pointer may
    // belong to a card that is gone.
    game::TaskItemMgr* Card(int id) const {
        for (game::TaskItemMgr* card : Strip().Cards())
            if (card->GetItemId() == id) return card;
        return nullptr;
    }
    std::vector<int> CardIds() const {
        std::vector<int> ids;
        for (const game::TaskItemMgr* card : Strip().Cards()) ids.push_back(card->GetItemId());
        return ids;
    }
    // Parses the saved string, so it shows what reached the store, whereas Player() shows memory
    // alone. Tests that must prove a save compare against this.
    static std::optional<game::PlayerData> Stored() {
        return game::PlayerData::Parse(engine::Prefs::GetString(game::PlayerDataManager::savekey));
    }
};

TEST_F(TaskStripTest, HandingInAnOrderTakesItsItemsPaysItsCoinsAndOpensTheNextInOneSave) {
    // Three 1011 for an order of two reveal which ones are taken: cells 0 and 5 empty, cell 9
    // stays. The 1021 on cell 10 makes 90002 completable the moment it opens.
    Lay({{0, 1011}, {5, 1011}, {9, 1011}, {10, 1021}, {12, 1031, PieceState::Boxed}});
    ASSERT_EQ(CardIds(), (std::vector<int>{90001, 90003})) << "the completable card first";
    game::TaskItemMgr* card = Card(90001);
    EXPECT_TRUE(card->Btn->activeSelf());
    EXPECT_FALSE(Card(90003)->Btn->activeSelf()) << "a boxed piece is not held";

    card->OnClickedCompleteBtn();
    card->DoneInit();  // a second confirmation pays nothing
    const auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Gold, 107);
    EXPECT_EQ(stored->Exp, 3) << "orders pay no experience";
    // The finished order is removed and its successor appended, giving 90003, 90002. The strip
    // sorts differently and later shows the completable 90002 first.
    EXPECT_EQ(stored->TaskData->List, (std::vector<int>{90003, 90002}));
    EXPECT_EQ(stored->TaskData->Complete, (std::vector<int>{90001, 90002}));
    EXPECT_EQ(stored->CompleteTaskTime, now_);
    std::vector<int> cells;
    for (const auto& piece : stored->PieceDataList) cells.push_back(piece.Index);
    // Sorted because the test is about which cells remain, not the order in which pieces are
    // saved.
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(cells, (std::vector<int>{9, 10, 12})) << "the first two 1011 of the board are taken";

    RunFor(2.5);
    EXPECT_EQ(CardIds(), (std::vector<int>{90002, 90003})) << "the waiting order of character 1 pops in";
    EXPECT_TRUE(Card(90002)->Btn->activeSelf());
    EXPECT_FALSE(board_->IsTaskDisappear);
}

// A card handed in while it still pops up leaves like any other: the end of its pop does not
// take its way out from it.
TEST_F(TaskStripTest, AnOrderHandedInWhileItsCardPopsUpStillLeaves) {
    Lay({{0, 1011}, {5, 1011}, {10, 1021}});
    Card(90001)->OnClickedCompleteBtn();
    // Stepping single frames stops at the first one that has the new card, while its scale is
    // still below 1; a fixed wait could run past the pop. The bound of 300 ends the loop if no
    // card comes.
    for (int frame = 0; frame < 300 && !Card(90002); ++frame) RunFrames(1);
    game::TaskItemMgr* card = Card(90002);
    ASSERT_TRUE(card);
    ASSERT_LT(card->node()->localScale().x, 1.0f) << "caught in its pop";
    card->OnClickedCompleteBtn();
    RunFor(4);
    EXPECT_FALSE(Card(90002)) << "the card stays on the strip wearing its cover";
    EXPECT_EQ(Player().TaskData->Complete, (std::vector<int>{90001, 90002}));
}

TEST_F(TaskStripTest, ATargetInTheBackpackTicksAndIsTakenFromThere) {
    game::PieceData kept;
    kept.ItemId = 1011;
    // A piece kept in the backpack counts towards the order even with the Bubble status.
    kept.Status = PieceState::Bubble;
    game::RecordOf(Player().KnapsackData).List = {kept};
    Lay({{3, 1011}});
    game::TaskItemMgr* card = Card(90001);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->CompleteCount, 2);
    ASSERT_TRUE(card->Btn->activeSelf());
    // The order needs two 1011 and the board holds one, so exactly one is due from the backpack.
    EXPECT_EQ(Strip().IsUseKnapsack({1011, 1011}), (std::vector<std::pair<int, int>>{{1011, 1}}));
    card->OnClickedCompleteBtn();  // no panel manager here: the order goes in at once
    EXPECT_TRUE(Player().KnapsackData->List.empty());
    EXPECT_FALSE(At(3));
    EXPECT_EQ(Player().Gold, 107);
}

TEST_F(TaskStripTest, AnOrderWhoseItemsLeftBeforeTheConfirmationHandsNothingIn) {
    Lay({{0, 1011}, {5, 1011}});
    game::TaskItemMgr* card = Card(90001);
    ASSERT_TRUE(card->Btn->activeSelf());
    At(5)->Destroy();
    board_->DeleteIndex(5, false);
    // Calls the confirmation directly, as if it came late, after a piece had gone. With one 1011
    // left for an order of two it has to count again before paying, so gold stays at 100.
    card->DoneInit();
    EXPECT_EQ(Player().Gold, 100);
    EXPECT_EQ(Player().TaskData->List, (std::vector<int>{90001, 90003}));
    EXPECT_FALSE(card->Btn->activeSelf());
}

TEST_F(TaskStripTest, TheChestHandsOutItsLastItemOntoTheCellNearestCellOneAndKeepsItsItemsOnAFullBoard) {
    Player().ChestData = {170, 1003};
    // The piece on cell 0 blocks that cell, so once 1003 rests on cell 1 the next item has to go
    // elsewhere, here to cell 8.
    Lay({{0, 1011}});
    game::TaskMgr& strip = Strip();
    ASSERT_TRUE(strip.Chest->activeSelf());
    EXPECT_EQ(strip.ChestText->text(), "2");
    // The icon shows the item that comes out next, which is the last of ChestData: 1003 first,
    // then 170.
    EXPECT_EQ(strip.ChestIcon->sprite(), board_->Row(1003)->Icon);
    strip.OnClickedChestBtn();
    EXPECT_EQ(ItemAt(1), 1003);
    EXPECT_EQ(strip.ChestText->text(), "1");
    EXPECT_EQ(strip.ChestIcon->sprite(), board_->Row(170)->Icon);
    EXPECT_EQ(Stored()->ChestData, std::vector<int>{170});
    strip.OnClickedChestBtn();
    EXPECT_EQ(ItemAt(8), 170) << "a free cell next to cell 1";
    EXPECT_FALSE(strip.Chest->activeSelf()) << "an empty chest hides";
    strip.AddChest(1011);
    EXPECT_TRUE(strip.Chest->activeSelf());
}

// Items come out of the chest and rest over their cells' tiles, as the laid ones do.
TEST_F(TaskStripTest, ChestAndLaidItemsRestOverTheTilesOfTheirCells) {
    Player().ChestData = {170};
    Lay({{9, 1011}});
    Strip().OnClickedChestBtn();
    // Gives the item time to finish its way from the chest before positions are compared.
    RunFor(2);
    for (const int cell : {1, 9}) {
        ASSERT_NE(At(cell), nullptr) << cell;
        const engine::Node* tile = board_->node()->Find("bg/Grid/" + std::to_string(cell));
        ASSERT_NE(tile, nullptr);
        const engine::Vec3 at = At(cell)->node()->position(), centre = tile->position();
        EXPECT_NEAR(at.x, centre.x, 1) << cell;
        EXPECT_NEAR(at.y, centre.y, 1) << cell;
    }
}

TEST_F(TaskStripTest, AFullBoardKeepsTheChestsItems) {
    Player().ChestData = {170, 1003};
    std::vector<Cell> full;
    // Fills the whole board with ids 1011 to 1015 in turn, leaving no free cell for a chest item.
    for (int cell = 0; cell < game::CheckerboardPanel::kCells; ++cell) full.push_back({cell, 1011 + cell % 5});
    Lay(full);
    Strip().OnClickedChestBtn();
    EXPECT_EQ(Player().ChestData, (std::vector<int>{170, 1003}));
    EXPECT_EQ(board_->Pieces.Count(), game::CheckerboardPanel::kCells);
}

TEST_F(TaskStripTest, ChestItemsWithoutAMergeRowAreDroppedWithALogSoTheRestComeOut) {
    // Ids that are no merge item, as an older table paid them, on top of a real one.
    Player().ChestData = {1011, 21, 1021, 34};
    // The capture must exist before Lay, because the chest is repaired and the drops are logged
    // while the board is laid.
    testing_support::LogCapture log;
    Lay({});
    game::TaskMgr& strip = Strip();
    // The valid ids keep their relative order, so 1021 is now last and comes out first. Without
    // the repair, 34 would sit on top.
    EXPECT_EQ(Player().ChestData, (std::vector<int>{1011, 1021}));
    EXPECT_EQ(Stored()->ChestData, (std::vector<int>{1011, 1021})) << "the repair is saved";
    EXPECT_TRUE(log.Saw("chest item 21 has no merge item row"));
    EXPECT_TRUE(log.Saw("chest item 34 has no merge item row"));
    EXPECT_EQ(strip.ChestText->text(), "2");
    strip.OnClickedChestBtn();
    EXPECT_EQ(ItemAt(1), 1021);
    strip.AddChest(99999);
    EXPECT_EQ(Player().ChestData, std::vector<int>{1011}) << "a bad id added later never reaches the top";
    strip.OnClickedChestBtn();
    EXPECT_TRUE(Player().ChestData.empty());
    EXPECT_FALSE(strip.Chest->activeSelf());
}

TEST_F(TaskStripTest, ADailyLimitedOrderThatRanOutLeavesWithItsCard) {
    game::RecordOf(Player().TaskData).List = {90003, 600000};
    // The deadline lies 10 ahead of the test's clock, so the later jump of 11 passes it. The
    // frames run after the jump give the strip the chance to notice.
    game::RecordOf(Player().TaskLimitedData).LimitedTime = now_ + 10;
    Lay({});
    ASSERT_TRUE(Card(600000));
    EXPECT_TRUE(Card(600000)->TimeText->node()->activeSelf());
    RunFrames(31);
    EXPECT_TRUE(Card(600000)) << "still running";
    now_ += 11;
    RunFrames(31);
    EXPECT_FALSE(Card(600000));
    EXPECT_EQ(Player().TaskData->List, std::vector<int>{90003});
}

TEST_F(TaskStripTest, HoldingTwoPiecesOfAResidentItemOpensItsOrderWithACard) {
    // The row has to exist before Lay, since laying the two 1129 is what opens the order.
    AddRow(100001, {1129, 1129}, 4, 30, 0);
    Lay({{20, 1129}, {21, 1129}});
    EXPECT_EQ(Player().TaskData->List, (std::vector<int>{90001, 90003, 100001}));
    ASSERT_TRUE(Card(100001));
    EXPECT_TRUE(Card(100001)->Btn->activeSelf());
    // 100001 is completable, so its two 1129 lead, followed by the two 1011 of 90001 and the 1031
    // of 90003.
    EXPECT_EQ(board_->TaskList, (std::vector<int>{1129, 1129, 1011, 1011, 1031}))
        << "the wanted items follow the cards' order";
}

// Every event slot records its name and value; the one order pays each event once, in order.
TEST_F(TaskStripTest, AHandedInOrderFeedsEveryEventOnceInTheFixedOrder) {
    // This reference into the vector holds as long as no row is added, so the test changes the
    // existing row and does not call AddRow.
    game::TaskItemInfoExcelItem& row = tables_.TaskItemInfoExcelData.items.front();  // 90001, two 1011
    row.MissionStar = 12;
    row.OTank = 3;
    row.IslandCoin = 5;
    row.Candy = 7;
    row.Card = 1003;
    row.Match = 2;
    row.Pickaxe = 6;
    // Doubling applies to Halloween alone: from an IslandCoin of 5 it is fed 10, while
    // ThanksGiving gets 5.
    game::RecordOf(Player().HalloweenData).IsDouble = true;

    std::vector<engine::Vec3> progressFrom;
    const auto fed = RecordFeeds(progressFrom);

    Lay({{0, 1011}, {5, 1011}});
    game::TaskItemMgr* card = Card(90001);
    ASSERT_TRUE(card && card->Btn->activeSelf());
    // Read before the click, because the card leaves the strip during the frames that follow.
    const engine::Vec3 shell = card->node()->Find("Shell")->position();
    card->OnClickedCompleteBtn();
    card->DoneInit();  // a second confirmation feeds nothing
    RunFor(2.5);
    const std::vector<std::pair<std::string, int>> expected = {
        {"Seabed", 3},   {"Sailboat", 12}, {"Halloween", 10},  {"HalloweenProgress", 4}, {"ThanksGiving", 5},
        {"ThanksGivingProgress", 4},       {"Treasure", 7},    {"Monopoly", 8},          {"Draw", 6},
        {"Card", 1003},  {"Garden", 7},    {"Cake", 2},        {"Search", 7},            {"Archaeology", 6},
        {"Fortune", 7},  {"Farm", 6},      {"Dinosaur", 2},    {"Dress", 1}};
    // Comparing the whole list catches a missing, repeated or reordered feed at once, including
    // one caused by the second DoneInit.
    EXPECT_EQ(*fed, expected);
    ASSERT_EQ(progressFrom.size(), 2u);
    for (const engine::Vec3 at : progressFrom) EXPECT_EQ(at, shell) << "progress flies from the card's Shell badge";
}

// Progress that is no order's (a merge, diamonds spent) reaches the collections in their order,
// from where it was made.
TEST_F(TaskStripTest, OtherProgressReachesTheCollectionsInTheirOrder) {
    std::vector<engine::Vec3> progressFrom;
    const auto fed = RecordFeeds(progressFrom);
    // Called directly with no board laid. The order slots are recorded too, so the exact match
    // also shows that they stay silent here.
    game::UtilTools::getInstance().eventFeeds.CollectionProgress(3, {4, 5, 0});
    EXPECT_EQ(*fed, (Fed{{"HalloweenProgress", 3}, {"ThanksGivingProgress", 3}}));
    EXPECT_EQ(progressFrom, (std::vector<engine::Vec3>{{4, 5, 0}, {4, 5, 0}}));
}

// The events' cards join the strip they stand on, and a recount hands that strip to the
// events' hooks, which find their cards there by name and kind.
TEST_F(TaskStripTest, ARecountHandsTheEventsTheStripWhoseJoinedCardsItKeeps) {
    // Inside this test the local type hides the fixture's Card(int) lookup. The second type
    // differs in kind alone, to show that a matching name is not enough.
    struct Card : engine::Behaviour {};
    struct OtherCard : engine::Behaviour {};
    Lay({{0, 1011}});
    game::TaskMgr& strip = Strip();
    engine::Node* held = strip.ContentSize->AddChild("SomeTaskItem");
    Card* card = held->AddComponent<Card>();
    strip.JoinCard("SomeTaskItem", *card);

    std::vector<Card*> found;
    // The lookup runs inside the hook, on the strip passed to it, so found proves both that the
    // recount called the hook once and which strip it handed over.
    strip.hooks.checkTask = [&found](game::TaskMgr& at, const game::TaskMgr::Counts&) {
        found.push_back(at.EventCard<Card>("SomeTaskItem"));
    };
    board_->AppearNewPieceCheck(1011);
    EXPECT_EQ(found, std::vector<Card*>{card});
    EXPECT_EQ(strip.EventCard<OtherCard>("SomeTaskItem"), nullptr) << "a card of another kind under that name";
    EXPECT_EQ(strip.EventCard<Card>("OtherTaskItem"), nullptr);

    // Destroyed at once, so that the node is already gone when the next recount looks the card up.
    engine::Node::DestroyImmediate(held);
    board_->AppearNewPieceCheck(1011);
    EXPECT_EQ(found.back(), nullptr) << "a destroyed card is gone from the strip";
}

}  // namespace
