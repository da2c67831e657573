/*
 * Feeds activity entries, as the server lists them, through the initialisers and checks the three
 * places where the outcome shows: the event schedules, the player's records and the log. Most
 * tests send single entries through Init, which reports whether the entry was accepted; the tests
 * on competing entries use Dispatch, which returns the entries it kept. The initialisers are built
 * anew for each call over the fixture's schedules and player, so a later call in a test meets what
 * an earlier one stored. A code that differs from the stored one renews the player's record and
 * saves, which is why the tests count saves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/Activity.h"
#include "core/ChallengeConfigs.h"
#include "events/pass_boards/fishing/FishingConfigs.h"
#include "events/album/IllustratedConfigs.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/MissionInfoExcelItem.h"
#include "core/data/PlayerData.h"
#include "core/schedule/EventSchedules.h"
#include "engine/Json.h"
#include "core/EventHelpers.h"
#include "core/InitialiserRows.h"
#include "game/EventInitialisers.h"
#include "hud/Interface.h"
#include "support/LogCapture.h"

namespace game {
namespace {

// The default window from 1000 to 9000 holds the fixture's clock of 5000, so an entry is running
// unless a test moves one of them. The parameter is a comma-separated text: usually the level,
// then the edition code, then what the event itself reads.
ActivityInfo Entry(int number, std::string param, int64_t start = 1000, int64_t end = 9000, int id = 0) {
    ActivityInfo info;
    info.activity_number = number;
    info.activity_param = std::move(param);
    info.start_time = start;
    info.end_time = end;
    info.id = id;
    return info;
}

// The services point back into the fixture, so a change to now, album or challenge between two
// calls is seen by the next one.
class EventInitialisersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Mission 6005 has skins 2 and 3 and no others: "6005_2" reads as a building skin, while
        // "6005_4" and "6005_9" are refused.
        mission.Id = 6005;
        mission.Skin = {2, 3};
        box.Id = 170;
        box.ItemCate = 4;
        box.SpawnNum = {4, 6};
        // The second number of a row is a cell counted from one: 1 and 4 become the indexes 0 and
        // 3 in the player's board. Piece 1031 has no merge row here, so the lookup answers null
        // for it.
        fishing.Checkerboard = {{170, 1, 7, PieceState::Normal}, {1031, 4, 1, PieceState::Disable}};
        challenge.List.resize(3);
    }

    // levelKnown and priceKnown stay unset here; the test of the log lines adds them for its range
    // checks. The lambdas hold this, so the result must not outlive the fixture.
    EventServices Services() {
        EventServices s;
        s.now = [this] { return now; };
        s.save = [this] { ++saves; };
        s.missionInfo = [this](int id) { return id == mission.Id ? &mission : nullptr; };
        s.mergeInfo = [this](int id) { return id == box.Id ? &box : nullptr; };
        // The const pointer type is spelled out, here and in the casts below, because the address
        // of a non-const member would otherwise lend a pointer to non-const.
        s.Lend<const FishingConfigs*>(Id(Activity::Fishing), &fishing);
        s.Lend(Id(Activity::Illustrated), static_cast<const IllustratedConfigs*>(&album));
        s.Lend(Id(Activity::Challenge), static_cast<const ChallengeConfigs*>(&challenge));
        return s;
    }
    // Sends one entry straight to its event, without the choice between two entries that Dispatch
    // makes.
    bool Init(const ActivityInfo& info) { return EventInitialisers(schedules, player, Services()).Init(info); }

    EventSchedules schedules;
    PlayerData player;
    MissionInfoExcelItem mission;
    MergeItemInfoExcelItem box;
    FishingConfigs fishing;
    IllustratedConfigs album;
    ChallengeConfigs challenge;
    int now = 5000;
    int saves = 0;
};

TEST_F(EventInitialisersTest, ANewTripleEditionKeepsThePropCountsAndTheTutorialAndSavesOnce) {
    player.TripleData->BackCount = 7;
    player.TripleData->IsGuide = false;
    // Level is progress within an edition, so unlike the prop count and the tutorial flag set
    // above it must be back at 0 after the renewal.
    player.TripleData->Level = 12;
    // Held as a pointer, so that the test can tell a schedule refilled in place from one replaced
    // by a new object.
    const auto kept = schedules.TripleData;
    ASSERT_TRUE(Init(Entry(1015, "1,1015_4")));
    ASSERT_TRUE(Init(Entry(1015, "1,1015_5,6")));
    EXPECT_EQ(player.TripleData->Code, "1015_5");
    EXPECT_EQ(player.TripleData->BackCount, 7);
    EXPECT_FALSE(player.TripleData->IsGuide);
    EXPECT_EQ(player.TripleData->Level, 0);
    EXPECT_EQ(saves, 2);
    // Kept schedule: the same record, refilled; a piece left out keeps its default.
    EXPECT_EQ(schedules.TripleData, kept);
    EXPECT_EQ(kept->Price1Id, 6);
    EXPECT_EQ(kept->Price2Id, 2);

    // The same code again with another level and window: the schedule takes the new values, but
    // the player's record stays the same object and nothing is saved.
    const auto record = player.TripleData;
    ASSERT_TRUE(Init(Entry(1015, "2,1015_5", 2000, 3000)));
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(player.TripleData, record);
    EXPECT_EQ(kept->Level, 2);
    EXPECT_EQ(kept->End, 3000);
}

// Each block renews a different event on the same player. The values set just before a call are
// the ones its renewal must carry over; the boards and chests come from the renewal itself.
TEST_F(EventInitialisersTest, RenewalsSeedTheFirstBoardsAndKeepWhatEachEventCarries) {
    ASSERT_TRUE(Init(Entry(1020, "1,1020_1")));
    const TreasuremapData& map = *player.TreasuremapData;
    EXPECT_EQ(map.Chest, std::vector<int>{157});
    ASSERT_EQ(map.List.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(map.List[i].ItemId, 157);
        EXPECT_EQ(map.List[i].Index, std::vector<int>({6, 13, 20})[i]);
    }

    ASSERT_TRUE(Init(Entry(1029, "5,1029_2")));
    const auto& board = player.FishingData->List;
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0].Index, 0);
    EXPECT_EQ(board[0].BoxIndex, 7);
    EXPECT_EQ(board[0].Count, 4);  // a box starts with its first spawn count
    EXPECT_EQ(board[1].Index, 3);
    EXPECT_EQ(board[1].Status, PieceState::Disable);
    EXPECT_EQ(board[1].Count, 0);
    // The parameter ends after the code, so the price is the default for a missing piece.
    EXPECT_EQ(schedules.FishingData->Price4Id, 9);

    // Four different counts, so a renewal that dropped, reset or reordered one of them would show.
    player.LoongData->Prop = {4, 0, 2, 9};
    ASSERT_TRUE(Init(Entry(1047, "8,1047_2")));
    EXPECT_EQ(player.LoongData->Prop, std::vector<int>({4, 0, 2, 9}));
    player.ScrewData->HammerCount = 5;
    ASSERT_TRUE(Init(Entry(1027, "7,1027_2")));
    EXPECT_EQ(player.ScrewData->HammerCount, 5);
    player.SailboatData->IsSecondGuide = false;
    // The entry's own id, 77, must reach the schedule; it is separate from the activity number and
    // from the edition in the code.
    ASSERT_TRUE(Init(Entry(1003, "2,1003_2", 0, 0, 77)));
    EXPECT_FALSE(player.SailboatData->IsSecondGuide);
    EXPECT_EQ(schedules.SailboatData->ActivityId, 77);
    ASSERT_TRUE(Init(Entry(1038, "5,1038_2")));
    EXPECT_EQ(player.JigsawData->Chest, std::vector<int>({1743, 1743}));
    // A new Find run forgets its scenes' finds; the story's scene keeps its progress.
    player.SeekItemData = {{7001, {2, 4}}, {6001, {0, 1}}, {7002, {}}};
    // The third piece, 101, becomes the schedule's ItemId. Of the three stored scenes 7001 and
    // 7002 go, the latter although its list is empty, and 6001 stays with its finds.
    ASSERT_TRUE(Init(Entry(1009, "6,1009_2,101")));
    ASSERT_EQ(player.SeekItemData.size(), 1u);
    EXPECT_EQ(player.SeekItemData[0].ItemId, 6001);
    EXPECT_EQ(player.SeekItemData[0].List, std::vector<int>({0, 1}));
    EXPECT_EQ(schedules.FindData->ItemId, 101);
}

TEST_F(EventInitialisersTest, ARenewedDoubleStoreKeepsItsKeyOrderAndOpensItsDayAtTheFirstDispatchInTheWindow) {
    // The clock stands inside the entry's window but past its start, so that the day can be seen
    // to open at 4000 and not at 1000.
    now = 4000;
    ASSERT_TRUE(Init(Entry(1014, "1,1014_2", 1000, 9000)));
    // Compares the written text and not the fields, because the order of the keys is part of what
    // is checked.
    EXPECT_EQ(engine::Json::Write(*player.DoubleStoreData),
              R"({"DoubleTime":4000,"IsSavaTime":false,"IsStart":true,"GetList":[],"Code":"1014_2"})");
    EXPECT_EQ(schedules.DoubleStoreData->Start, 4000);
    // The day runs its full 86400 seconds to 90400, although the entry itself ends at 9000.
    EXPECT_EQ(schedules.DoubleStoreData->End, 4000 + 86400);
    EXPECT_EQ(saves, 2);  // the renewal, then the window

    now = 6000;
    // The code is unchanged and the day has already begun, so neither the later clock nor the
    // entry's new start moves it, and there is nothing to save.
    ASSERT_TRUE(Init(Entry(1014, "1,1014_2", 5000, 7000)));
    EXPECT_EQ(schedules.DoubleStoreData->Start, 4000);
    EXPECT_EQ(saves, 2);
}

TEST_F(EventInitialisersTest, ExtensionsAndTheRaceStartMoveTheEnd) {
    // The stored code equals the entry's, so the record is kept and its 600 seconds count: 9000 +
    // 600 = 9600.
    player.HalloweenData->Code = "1007_1";
    player.HalloweenData->ExtendTime = 600;
    ASSERT_TRUE(Init(Entry(1007, "5,1007_1,3", 0, 9000)));
    EXPECT_EQ(schedules.HalloweenData->End, 9600);
    // A new edition's record has no extension; its limited order id carries over.
    player.HalloweenData->LimitedIndex = 400007;
    ASSERT_TRUE(Init(Entry(1007, "5,1007_2,3", 0, 9000)));
    EXPECT_EQ(schedules.HalloweenData->End, 9000);
    EXPECT_EQ(player.HalloweenData->LimitedIndex, 400007);

    // Here the end is not extended but replaced: it is counted from the player's own start, 20000
    // + 86400 = 106400, whatever the entry says.
    player.SportsData->Code = "1022_1";
    player.SportsData->StartTime = 20000;
    ASSERT_TRUE(Init(Entry(1022, "5,1022_1", 0, 9000)));
    EXPECT_EQ(schedules.SportsData->End, 20000 + 86400);
}

// The renewal raises the level by one only for a player who has paid, and only while a higher
// level exists.
TEST_F(EventInitialisersTest, ChallengeMovesAPayingPlayerOnOneLevelUpToTheLast) {
    struct Case {
        bool paid;
        int level;
        size_t levels;
        int expected;
    };
    // With three levels the last index is 2, so a paying player goes from 0 to 1 but stays at 2.
    // An empty level list leaves even level 4 as it was, neither raised nor cut down.
    const Case cases[] = {{true, 0, 3, 1}, {true, 2, 3, 2}, {false, 1, 3, 1}, {true, 4, 0, 4}};
    // Every case needs a code the record does not hold yet, since an unchanged code would renew
    // nothing; the player is not reset between the cases.
    int edition = 2;
    for (const Case& c : cases) {
        challenge.List.resize(c.levels);
        player.ChallengeData->IsPay = c.paid;
        player.ChallengeData->Level = c.level;
        ASSERT_TRUE(Init(Entry(1034, "8,1034_" + std::to_string(edition++))));
        EXPECT_EQ(player.ChallengeData->Level, c.expected) << c.paid << " " << c.level << " of " << c.levels;
    }
}

TEST_F(EventInitialisersTest, TheAlbumSeasonClearsOnlyItsOwnThemes) {
    // Themes 1 and 5 share the text "2", which matches the season in the code 1023_2, but only
    // theme 5 also has its flag set. Theme 6 has the flag and another season. So theme 5 alone is
    // cleared.
    album.List = {{1, false, "2", {{}, {}}, 0, 0, CardType::Normal, {}}, {5, true, "2", {{}, {}}, 0, 0, CardType::Normal, {}},
                  {6, true, "3", {{}}, 0, 0, CardType::Normal, {}}};
    IllustratedData& cards = *player.IllustratedData;
    // The repeated cards show how the two lists differ: every copy of 5_1 leaves GetList, while
    // NewList loses a single copy of 5_2 and keeps the other.
    cards.GetList = {"5_1", "1_1", "5_1", "5_2", "6_1", "5_1"};
    cards.NewList = {"5_2", "1_2", "5_2"};
    cards.RewardList = {0, 1, 2, 5};
    ASSERT_TRUE(Init(Entry(1023, "10,1023_2")));
    EXPECT_EQ(schedules.IllustratedData->Id, 2);
    EXPECT_EQ(cards.GetList, std::vector<std::string>({"1_1", "6_1"}));
    EXPECT_EQ(cards.NewList, std::vector<std::string>({"1_2", "5_2"}));
    // Theme 5 is the second in the list, position 1, so the 1 goes and the 5 stays.
    EXPECT_EQ(cards.RewardList, std::vector<int>({0, 2, 5}));  // the theme's position, not its Index
}

// A text must be two whole numbers joined by an underscore, else piece 115 x 1 takes its place.
// For a building skin the second number is the skin, and it ends up in Count.
TEST_F(EventInitialisersTest, RewardItemsReadPiecesAndListedBuildingSkins) {
    struct Case {
        const char* text;
        CommodityType type;
        int id;
        int count;
    };
    // The refused texts cover a skin the mission lacks, an empty text, a missing or unreadable
    // half, an id with no mission row, a count of zero and an id too large for an int.
    const Case cases[] = {
        {"205_3", CommodityType::Piece, 205, 3},  {"6005_2", CommodityType::Build, 6005, 2},
        {"6005_4", CommodityType::Piece, 115, 1}, {"", CommodityType::Piece, 115, 1},
        {"205", CommodityType::Piece, 115, 1},    {"x_3", CommodityType::Piece, 115, 1},
        {"205_", CommodityType::Piece, 115, 1},   {"6999_1", CommodityType::Piece, 115, 1},
        {"205_0", CommodityType::Piece, 115, 1},  {"99999999999_1", CommodityType::Piece, 115, 1},
    };
    const auto lookup = Services().missionInfo;
    for (const Case& c : cases) {
        const CommodityItem item = EventInitialisers::CheckItemExist(c.text, lookup);
        EXPECT_EQ(item.Type, c.type) << c.text;
        EXPECT_EQ(item.ItemId, c.id) << c.text;
        EXPECT_EQ(item.Count, c.count) << c.text;
    }
}

// A bad level or code refuses the entry, and so does a bad third piece in events 1007 and 1009. A
// bad price in event 1030 or a bad reward item only falls back to its default.
TEST_F(EventInitialisersTest, BadParametersSkipTheEntryOrTakeTheirDefaults) {
    struct Case {
        int number;
        const char* param;
        bool accepted;
    };
    // The entry for 1001 is refused because its code stands behind two further pieces and is
    // missing here. For 1023 the code must end in a number, since the season is read from it.
    const Case cases[] = {
        {1030, "", false},         {1030, "x,1030_2", false},   {1030, "5", false},   {1030, "5,", false},
        {1007, "5,1007_2", false}, {1007, "5,1007_2,x", false}, {1009, "5,1009_2", false},
        {1001, "3,101_1,102_1", false}, {1023, "10,1023", false}, {1023, "10,1023_x", false},
        {1030, "5,1030_2,x,,7", true},
    };
    for (const Case& c : cases) {
        // Fresh records per case: a code left by an earlier case would match the next entry and
        // hide its save.
        schedules = EventSchedules{};
        player = PlayerData{};
        saves = 0;
        EXPECT_EQ(Init(Entry(c.number, c.param)), c.accepted) << c.number << " " << c.param;
        EXPECT_EQ(saves, c.accepted ? 1 : 0) << c.param;
    }
    // The accepted entry: bad and empty pieces take their defaults, good ones are read.
    EXPECT_EQ(schedules.GardenData->Price1Id, 1);
    // In "5,1030_2,x,,7" the unreadable x gives 1, the empty piece gives 13, 7 is read as it
    // stands and the absent last price gives 3.
    EXPECT_EQ(schedules.GardenData->Price2Id, 13);
    EXPECT_EQ(schedules.GardenData->Price3Id, 7);
    EXPECT_EQ(schedules.GardenData->Price4Id, 3);
    // A refused entry leaves the schedule as it was.
    const auto before = schedules.GardenData;
    EXPECT_FALSE(Init(Entry(1030, "y,1030_3")));
    EXPECT_EQ(schedules.GardenData, before);
    EXPECT_EQ(player.GardenData->Code, "1030_2");

    ASSERT_TRUE(Init(Entry(1004, "3,1004_2,oops")));
    EXPECT_EQ(schedules.BaileyData->Item.ItemId, 115);
    // Only one of the two reward pieces is present, and the list then stays empty instead of being
    // half filled.
    ASSERT_TRUE(Init(Entry(1024, "3,1024_2,4,101_1")));
    EXPECT_TRUE(schedules.MagicData->List.empty());
    // A number that belongs to no event is refused even though its parameter is well formed.
    EXPECT_FALSE(EventInitialisers(schedules, player, Services()).Init(Entry(2001, "1,2001_1")));
}

// Each refused or defaulted parameter names its entry and its field in a log line.
TEST_F(EventInitialisersTest, ABadParameterIsNamedWithItsEntryAndField) {
    struct Case {
        int number;
        std::string param;
        bool accepted;
        std::string line;  // what the log line holds
    };
    // Six pieces that the event reads and a thousand more: the log must count all 1006 while the
    // entry is still accepted.
    std::string thousandMore = "5,1030_2,1,13,9,3";
    for (int i = 0; i < 1000; ++i) thousandMore += ",4";
    // The pairs sit on the edges of the checks: 46 is one past the last level, 2147483647 still
    // reads as a number but is out of range, and 2147483648 no longer fits an int and gets another
    // message. The code of 100000 bytes must be cut to 40 in the log.
    const Case cases[] = {
        {1030, "-1,1030_2", false, "(id 7): Level (piece 0) \"-1\" is negative; the entry is skipped"},
        {1030, "46,1030_2", false, "(id 7): Level (piece 0) \"46\" is past the last player level"},
        {1030, "2147483647,1030_2", false, "Level (piece 0) \"2147483647\" is past the last player level"},
        {1030, "2147483648,1030_2", false, "Level (piece 0) \"2147483648\" is not a whole number"},
        {1030, "5,1030_2,-3", true, "(id 7): Price1Id (piece 2) \"-3\" is negative; it takes 1"},
        {1030, "5,1030_2,2147483647", true, "Price1Id (piece 2) \"2147483647\" is not a price id; it takes 1"},
        {1030, "5,1030_2,1,13", true, "(id 7): Price3Id (piece 4) is missing; it takes 9"},
        {1007, "5,1007_2,-4", false, "(id 7): PriceId (piece 2) \"-4\" is negative; the entry is skipped"},
        {1007, "5,1007_2,2147483647", false, "PriceId (piece 2) \"2147483647\" is not a price id"},
        {1007, "5,1007_2", false, "(id 7): PriceId (piece 2) \"\" is missing; the entry is skipped"},
        {1009, "5,1009_2,-1", false, "(id 7): ItemId (piece 2) \"-1\" is negative"},
        {1013, "5,1013_2,,1", true, "(id 7): PassPriceId (piece 2) \"\" is not a whole number; it takes 3"},
        {1030, "5", false, "(id 7): Code (piece 1) is missing"},
        {1030, "5,1030_2,1,13,9,3,7", true, "(id 7): 7 pieces where the event reads 6; piece 6 on (\"7\"...) is ignored"},
        {1030, "5,1,1030_2,1,13,9,3", true, "(id 7): 7 pieces where the event reads 6"},
        {1030, thousandMore, true, "(id 7): 1006 pieces where the event reads 6"},
        {1024, "3,1024_2,4,101_1,102_1,103_1", true, "(id 7): 6 pieces where the event reads 5"},
        {1030, "5,../1030_2", false, "(id 7): Code (piece 1) \"../1030_2\" is not an event code; the entry is skipped"},
        {1030, "5," + std::string(100000, 'a'), false,
         "Code (piece 1) \"" + std::string(40, 'a') + "...\" (100000 bytes) is not an event code"},
        {1030, "5," + std::string(33, '1'), false, "is not an event code"},
        {1030, "5,1030_\xef\xbc\x92", false, "(id 7): Code (piece 1) \"1030_\xef\xbc\x92\" is not an event code"},
        {1004, "3,1004_2", true, "(id 7): reward item (piece 2) is missing; piece 115 x 1 stands in"},
        {1004, "3,1004_2,oops", true, "(id 7): reward item \"oops\" is not an item and a count"},
        {1004, "3,1004_2,6005_9", true, "(id 7): reward item \"6005_9\": mission 6005 has no skin 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param);
        schedules = EventSchedules{};
        player = PlayerData{};
        EventServices services = Services();
        // These bounds belong to the test: levels up to 45 and price ids from 1 to 20.
        services.levelKnown = [](int level) { return level <= 45; };
        services.priceKnown = [](int id) { return id >= 1 && id <= 20; };
        // Has to exist before the call below, as it is what the expected line is looked up in
        // afterwards.
        testing_support::LogCapture log;
        EXPECT_EQ(EventInitialisers(schedules, player, services).Init(Entry(c.number, c.param, 1000, 9000, 7)),
                  c.accepted);
        EXPECT_TRUE(log.Contains(c.line)) << c.line;
    }
}

// Two entries of one event: the one the player's record holds stands, else the earliest start;
// the other is logged and never renews the record.
TEST_F(EventInitialisersTest, OfTwoEntriesOfOneEventOnlyOneRunsAndNeitherRenewsByItself) {
    struct Case {
        const char* stored;  // the player's Cake code; null: no record
        int firstStart, secondStart;
        const char* standing;
    };
    // The code 1032_1 is also the beginning of 1032_19, so a comparison by prefix would pick the
    // wrong entry in one of the first two cases.
    const Case cases[] = {
        {"1032_1", 1000, 500, "1032_1"},   // the stored code, though it starts later
        {"1032_19", 1000, 500, "1032_19"},
        {"1032_7", 1000, 500, "1032_19"},  // neither: the earlier start
        {"1032_7", 500, 500, "1032_1"},    // the same start: the first
        {nullptr, 1000, 2000, "1032_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored ? c.stored : "none") + " " + c.standing);
        schedules = EventSchedules{};
        player = PlayerData{};
        saves = 0;
        if (c.stored) {
            player.CakeData->Code = c.stored;
            // Serves as a marker: a renewed record starts with 0 here, so 45 proves that the old
            // record was kept.
            player.CakeData->New = 45;
        } else {
            player.CakeData.reset();
        }
        // Another event's entry stands between the two, so a check of neighbouring entries alone
        // would miss the pair.
        const std::vector<ActivityInfo> list = {Entry(1032, "1,1032_1", c.firstStart, 9000, 1),
                                                Entry(1030, "1,1030_2"),
                                                Entry(1032, "1,1032_19", c.secondStart, 9000, 19)};
        testing_support::LogCapture log;
        const auto kept = EventInitialisers(schedules, player, Services()).Dispatch(list);
        // One entry for the Cake and the one for the Garden.
        ASSERT_EQ(kept.size(), 2u);
        EXPECT_EQ(schedules.CakeData->Code, c.standing);
        EXPECT_EQ(player.CakeData->Code, c.standing);
        // A player without a record gets one even though no code changed, so that counts as a
        // renewal too.
        const bool renewed = !c.stored || std::string(c.stored) != c.standing;
        EXPECT_EQ(player.CakeData->New, renewed ? 0 : 45);
        EXPECT_EQ(saves, 1 + (renewed ? 1 : 0));  // the Garden's new record, and the Cake's when renewed
        EXPECT_TRUE(log.Saw("a second entry of the event")) << "the skipped entry is named";
        EXPECT_EQ(std::count_if(kept.begin(), kept.end(), [](const ActivityInfo& i) { return i.activity_number == 1032; }), 1);
    }
}

// An entry that does not read never stands in for one that does, whatever its place, start or
// code; when none reads, the event is left as it was.
TEST_F(EventInitialisersTest, OfTwoEntriesOfOneEventAMalformedOneNeverStandsForAGoodOne) {
    struct Case {
        const char* first;
        const char* second;
        int firstStart;
        const char* stored;    // the player's Cake code
        const char* standing;  // null: neither reads
    };
    const Case cases[] = {
        {"x,1032_9", "1,1032_2", 1000, "1032_1", "1032_2"},
        {"1,1032_2", "x,1032_9", 1000, "1032_1", "1032_2"},
        {"x,1032_9", "1,1032_2", 500, "1032_1", "1032_2"},     // the bad one starts first
        {"x,1032_9", "1,1032_2", 1000, "1032_9", "1032_2"},    // the bad one carries the stored code
        {"1,", "1,1032_2", 1000, "1032_1", "1032_2"},          // no code
        {"-1,1032_9", "1,1032_2", 1000, "1032_1", "1032_2"},  // a negative level
        {"x,1032_9", "y,1032_2", 1000, "1032_1", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second + " from " + std::to_string(c.firstStart));
        schedules = EventSchedules{};
        player = PlayerData{};
        player.CakeData->Code = c.stored;
        // The code of an untouched schedule, which must still be there when neither entry reads.
        const std::string before = schedules.CakeData->Code;
        const std::vector<ActivityInfo> list = {Entry(1032, c.first, c.firstStart, 9000, 1),
                                                Entry(1032, c.second, 1000, 9000, 2)};
        testing_support::LogCapture log;
        const auto kept = EventInitialisers(schedules, player, Services()).Dispatch(list);
        // One entry per event is returned even when both are malformed, so being kept does not
        // mean that the entry was accepted.
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(schedules.CakeData->Code, c.standing ? c.standing : before);
        EXPECT_EQ(player.CakeData->Code, c.standing ? c.standing : c.stored);
    }
}

// A time past 2038 holds at the game clock's last second instead of wrapping into the past.
TEST_F(EventInitialisersTest, ATimePast2038HoldsAtTheClocksEnd) {
    ActivityInfo late = Entry(1030, "1,1030_2", 1000, 9000);
    // Fits the entry's 64 bits but not the schedule's int, whose largest value is 2147483647; the
    // start is in range and must pass unchanged.
    late.end_time = int64_t{5000000000};
    ASSERT_TRUE(Init(late));
    EXPECT_EQ(schedules.GardenData->End, std::numeric_limits<int>::max());
    EXPECT_EQ(schedules.GardenData->Start, 1000);
}

TEST_F(EventInitialisersTest, EveryActivityNumberHasAnInitialiserThatRenewsOnANewCode) {
    std::vector<ActivityInfo> list;
    // One parameter serves the events alike: a level, a code, and enough further pieces for those
    // that read more. Each number occurs once, so Dispatch has no entry to leave out.
    for (int n = 1001; n <= 1048; ++n) list.push_back(Entry(n, "1," + std::to_string(n) + "_9,1,1,1,1,1,1,1,1"));
    list[0].activity_param = "1,101_1,102_1,1001_9";  // the season pass's code stands third
    EventInitialisers(schedules, player, Services()).Dispatch(list);
    EXPECT_EQ(saves, 48 + 1);  // every renewal, and the double store's window opening now
    // Samples from the first number, 1001, to the last, 1048, in both the player's records and the
    // schedules.
    EXPECT_EQ(player.FeierPassData->Code, "1001_9");
    EXPECT_EQ(player.IllustratedSeasonData->Code, "1023_9");
    EXPECT_EQ(player.DressData->Code, "1048_9");
    EXPECT_EQ(schedules.ThanksgivingData->Code, "1011_9");
}

// The HUD's test of a running event: stage Ing for the staged events, else the button.
TEST_F(EventInitialisersTest, AnEditionRunsOnlyWhileItsEventRunsWithThatCode) {
    player.ScrewData->Code = "1027_3";
    player.SandData->Code = "1026_3";
    player.GardenData->Code = "1030_3";
    // Reports every event as running, so a false result below can only come from the code.
    const auto allRun = [](int) { return true; };
    struct Case {
        const char* code;
        bool running;
    };
    // Screw is expected not to run even though its code matches. The others need the player's
    // exact code: an older edition, a longer text, a text without an activity number and a number
    // past the last event all give false.
    const Case cases[] = {{"1027_3", false}, {"1026_2", false}, {"1026_3", true}, {"1030_3", true},
                          {"1030_3x", false}, {"skin_1", false}, {"", false}, {"1049_1", false}};
    for (const Case& c : cases)
        EXPECT_EQ(EventInitialisers::GetActivityStatus(c.code, player, allRun), c.running) << c.code;
    // The code matches here, so this false comes from the event not running.
    EXPECT_FALSE(EventInitialisers::GetActivityStatus("1030_3", player, [](int) { return false; }));

    Interface hud;
    // A staged event that is only announced, or already over, does not count as running.
    for (const ActivityStage stage : {ActivityStage::None, ActivityStage::Notice, ActivityStage::Ing, ActivityStage::End}) {
        hud.SandStage = stage;
        EXPECT_EQ(EventInitialisers::RunningOnHud(hud, 1026), stage == ActivityStage::Ing);
    }
}

// The modules add the rows; a number outside the activity list reads no row, never a stray one.
TEST_F(EventInitialisersTest, ARowOutsideTheActivityListIsRefused) {
    const testing_support::LogCapture log;
    // Rows are added and found through static calls, not through the fixture, so a stray row that
    // was accepted would stay for the tests that run later.
    InitialiserRows::Add(1049, InitialiserRowOf(&EventSchedules::GardenData, &PlayerData::GardenData));
    EXPECT_TRUE(log.Saw("activity 1049 has no number in the activity list; its row is dropped"));
    EXPECT_EQ(InitialiserRows::Find(1049), nullptr);
    EXPECT_FALSE(Init(Entry(1049, "1,1049_1")));
    // Shows that the null above comes from the number being outside the list, not from an empty
    // table.
    EXPECT_NE(InitialiserRows::Find(1030), nullptr);
}

TEST(EventHelpersTest, TheSeasonPassWindowIncludesBothEndsAndNeedsTheLevel) {
    // The arguments are the start, the end, the level needed, the current time and the player's
    // level. Times 100 and 200 are both inside, 99 and 201 are not, and level 4 fails in the
    // middle of the window.
    EXPECT_TRUE(EventHelpers::IsInWindow(100, 200, 5, 100, 5));
    EXPECT_TRUE(EventHelpers::IsInWindow(100, 200, 5, 200, 5));
    EXPECT_FALSE(EventHelpers::IsInWindow(100, 200, 5, 99, 5));
    EXPECT_FALSE(EventHelpers::IsInWindow(100, 200, 5, 201, 5));
    EXPECT_FALSE(EventHelpers::IsInWindow(100, 200, 5, 150, 4));
    // The sum, 2147569400, is past the largest int, so the result stops there and does not wrap to
    // a negative time.
    EXPECT_EQ(EventHelpers::AddSeconds(2147483000, 86400), 2147483647);
}

}  // namespace
}  // namespace game
