/*
 * Checks the table that describes the seven pass events and the shared rules that read it. Lookups
 * by activity or name must lead to the same stored row, and a row in turn hands out pointers into
 * the event's save record and prices from its schedule. The reached-row rule is tried first on a
 * small track and then on the shipped ones. The rest covers which goods count as an event's own,
 * where they are kept, and that installing the modules twice moves or doubles nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <set>

#include "core/CommodityItem.h"
#include "core/PassTrack.h"
#include "core/RecordOf.h"
#include "core/schedule/EventSchedules.h"
#include "events/pass_boards/cards/PassCards.h"
#include "events/pass_panels/PassEvents.h"
#include "events/pass_panels/PassStartRows.h"
#include "game/Game.h"
#include "support/PanelCanvasTest.h"

namespace pass_panels_test {
namespace {

using game::CommodityItem;
using game::CommodityType;
using game::PassEvent;
using game::PassEvents;
using game::TreasuremapItemConfigs;

// Builds rows that matter by their Count alone: numbered from 1, with empty reward lists.
std::vector<TreasuremapItemConfigs> Track(std::initializer_list<int> counts) {
    std::vector<TreasuremapItemConfigs> rows;
    for (const int c : counts) rows.push_back({static_cast<int>(rows.size()) + 1, c, {}, {}, {}});
    return rows;
}

TEST(PassTrackRuleTest, ARowIsReachedWhenTheRunningSumIsNotAboveThePoints) {
    // The running sums are 0, 10, 30 and 35, so 29 points stay at row 1, 30 reach row 2, and
    // anything from 35 up stays at the last row.
    const auto rows = Track({0, 10, 20, 5});
    const struct {
        int points;
        int reached;
    } cases[] = {{-1, -1}, {0, 0}, {9, 0}, {10, 1}, {29, 1}, {30, 2}, {34, 2}, {35, 3}, {1000, 3}};
    for (const auto& c : cases) EXPECT_EQ(PassEvents::ReachedRow(rows, c.points), c.reached) << c.points << " points";
    // -1 stands for no row reached and also answers an empty track.
    EXPECT_EQ(PassEvents::ReachedRow({}, 50), -1);
    EXPECT_EQ(PassEvents::ReachedRow(Track({3, 4}), 2), -1) << "a first Count above the points reaches nothing";
}

class PassEventsTest : public testing_support::PanelCanvasTest {};

// Every row of every shipped track: its running sum reaches it and one point less does not.
TEST_F(PassEventsTest, EveryShippedTrackStartsAtZeroAndEachRowIsReachedAtItsRunningSum) {
    for (const PassEvent& event : PassEvents::All()) {
        const auto& rows = event.PassRows();
        ASSERT_GE(rows.size(), 12u) << event.Name;
        EXPECT_LE(rows.size(), 15u) << event.Name;
        EXPECT_EQ(rows.front().Count, 0) << event.Name;
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            const int sum = game::PassTrack::Sum(rows, i);
            EXPECT_EQ(PassEvents::ReachedRow(rows, sum), i) << event.Name << " row " << i;
            if (i > 0) {
                // This also rules out a later row with Count 0: it would share the sum of the row
                // before, and that sum would then reach the later row.
                EXPECT_EQ(PassEvents::ReachedRow(rows, sum - 1), i - 1) << event.Name << " row " << i;
            }
        }
    }
}

TEST_F(PassEventsTest, TheSevenEventsAreFoundByActivityAndName) {
    const std::set<int> activities{1032, 1046, 1038, 1045, 1029, 1031, 1020};
    std::set<int> seen;
    for (const PassEvent& event : PassEvents::All()) {
        seen.insert(event.Activity);
        // Compares addresses, so All and Find must hand out the same stored row. A second row with
        // the same activity would fail here, although the set below could not show it.
        EXPECT_EQ(PassEvents::Find(event.Activity), &event);
        EXPECT_EQ(PassEvents::Named(event.Name), &event);
        // Fishing, Maze and Treasuremap count super codes from 10000, the other four from 1000, so
        // row 3 is 10003 or 1003.
        EXPECT_EQ(event.SuperCode(3), 3 + (event.Activity == 1029 || event.Activity == 1031 || event.Activity == 1020 ? 10000 : 1000))
            << event.Name;
    }
    EXPECT_EQ(seen, activities);
    EXPECT_EQ(PassEvents::Find(1001), nullptr);
}

// Every test starts the subsystems again: each event's rows are kept once, where the panels
// registered at the first start still find them.
TEST_F(PassEventsTest, InstallingTheModulesAgainKeepsOneRowOfEachEventWhereItWas) {
    // The addresses are taken before the second installation; if it rebuilt or moved the tables,
    // pointers held by panels would dangle.
    const PassEvent* cake = PassEvents::Find(1032);
    const game::PassCardRow* card = game::PassCards::Row(1020);
    const game::PassStartRow* sixth = &game::PassStartRows::All()[5];
    game::InstallSubsystems();
    EXPECT_EQ(PassEvents::All().size(), 7u);
    EXPECT_EQ(game::PassCards::Rows().size(), 7u);
    EXPECT_EQ(game::PassStartRows::All().size(), 8u) << "five pass events' starts and the three dig boards'";
    EXPECT_EQ(PassEvents::Find(1032), cake);
    EXPECT_EQ(game::PassCards::Row(1020), card);
    EXPECT_EQ(&game::PassStartRows::All()[5], sixth);
}

// The fields of an event's own save record the table's record must point at.
struct Fields {
    const void* New;
    const void* Old;
    const void* IsVip;
    const void* IsSuperVip;
    const void* Get;
    const void* Chest;
};

// Takes the addresses from the record itself, independent of the table's accessor, so a row wired
// to another event's record or to the wrong field shows up.
template <class R>
Fields Of(std::shared_ptr<R>& held) {
    R& r = game::RecordOf(held);
    return {&r.New, &r.Old, &r.IsVip, &r.IsSuperVip, &r.Get, &r.Chest};
}

TEST_F(PassEventsTest, EachEventsRecordPointsIntoItsOwnSaveRecord) {
    game::PlayerData p;
    const struct {
        int activity;
        Fields own;
    } cases[] = {{1032, Of(p.CakeData)}, {1046, Of(p.DinosaurData)}, {1038, Of(p.JigsawData)}, {1045, Of(p.FarmData)},
                 {1029, Of(p.FishingData)}, {1031, Of(p.MazeData)}, {1020, Of(p.TreasuremapData)}};
    for (const auto& c : cases) {
        // Uses the same player data as the expected addresses above; both sides must point into
        // the same record objects.
        const game::PassRecord r = PassEvents::Find(c.activity)->Record(p);
        EXPECT_EQ(static_cast<const void*>(r.New), c.own.New) << c.activity;
        EXPECT_EQ(static_cast<const void*>(r.Old), c.own.Old) << c.activity;
        EXPECT_EQ(static_cast<const void*>(r.IsVip), c.own.IsVip) << c.activity;
        EXPECT_EQ(static_cast<const void*>(r.IsSuperVip), c.own.IsSuperVip) << c.activity;
        EXPECT_EQ(static_cast<const void*>(r.Get), c.own.Get) << c.activity;
        EXPECT_EQ(static_cast<const void*>(r.Chest), c.own.Chest) << c.activity;
        // Optional fields are null where an event lacks them: scythes belong to Farm alone, and
        // the welfare time to the four events with a ladder.
        EXPECT_EQ(r.Scythes != nullptr, c.activity == 1045) << c.activity;
        EXPECT_EQ(r.WelfareTime != nullptr, c.activity == 1032 || c.activity == 1046 || c.activity == 1038 || c.activity == 1045)
            << c.activity;
    }
    EXPECT_EQ(PassEvents::Find(1045)->Record(p).Scythes, &p.FarmData->Count);
}

TEST_F(PassEventsTest, PriceIdsComeFromEachEventsOwnScheduleFields) {
    game::EventSchedules s;
    for (auto* info : {s.CakeData.get(), s.DinosaurData.get(), s.JigsawData.get(), s.FarmData.get()}) {
        *info = {};
        // Each price id gets the number of its own field, so the result tells which field it was
        // read from.
        info->Price1Id = 1, info->Price2Id = 2, info->Price3Id = 3, info->Price4Id = 4;
        info->Price5Id = 5, info->Price6Id = 6, info->Price7Id = 7, info->Price8Id = 8;
    }
    s.FishingData->Price1Id = 1, s.FishingData->Price2Id = 2, s.FishingData->Price3Id = 3;
    s.FishingData->Price4Id = 4, s.FishingData->Price5Id = 5, s.FishingData->Price6Id = 6;
    s.MazeData->Price1Id = 1, s.MazeData->Price2Id = 2, s.MazeData->Price3Id = 3;
    s.MazeData->Price4Id = 4, s.MazeData->Price5Id = 5, s.MazeData->Price6Id = 6;
    s.TreasuremapData->Price1Id = 1, s.TreasuremapData->Price2Id = 2, s.TreasuremapData->Price3Id = 3;
    // Fishing is the odd one: VIP and super come from fields 5 and 6 and the packs from 1 to 4.
    // Treasuremap has no packs, and the last three events have no welfare prices; what is missing
    // reads 0.
    const struct {
        int activity;
        game::PassPrices expected;
    } cases[] = {{1032, {1, 2, {3, 4, 5, 6}, {7, 8}}}, {1046, {1, 2, {3, 4, 5, 6}, {7, 8}}},
                 {1038, {1, 2, {3, 4, 5, 6}, {7, 8}}}, {1045, {1, 2, {3, 4, 5, 6}, {7, 8}}},
                 {1029, {5, 6, {1, 2, 3, 4}, {0, 0}}}, {1031, {1, 2, {3, 4, 5, 6}, {0, 0}}},
                 {1020, {1, 2, {0, 0, 0, 0}, {0, 0}}}};
    for (const auto& c : cases) {
        const game::PassPrices got = PassEvents::Find(c.activity)->Prices(s);
        EXPECT_EQ(got.Vip, c.expected.Vip) << c.activity;
        EXPECT_EQ(got.Super, c.expected.Super) << c.activity;
        EXPECT_EQ(got.Packs, c.expected.Packs) << c.activity;
        EXPECT_EQ(got.Welfare, c.expected.Welfare) << c.activity;
    }
}

struct OwnCase {
    int activity;
    CommodityItem good;
    bool own;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OwnCase. Without it a failure would not name the activity and item in readable form.
void PrintTo(const OwnCase& c, std::ostream* os) {
    *os << c.activity << " item " << c.good.ItemId << " of kind " << static_cast<int>(c.good.Type);
}

// The shipped merge table: 1721 Match, 1730 Cake, 245 Dinosaur, 1743 Wine, 1744 Crop, 1713
// WaterDrop, 1717 Brief, 157 Treasure, 119 and 179 neither.
TEST_F(PassEventsTest, OwnKindsFollowEachEventsChainsTypeOrItem) {
    const CommodityItem scythe{CommodityType::Scythe, 0, 2};
    auto piece = [](int id) { return CommodityItem{CommodityType::Piece, id, 1}; };
    // Fishing goes by item id, so even diamonds with id 179 count. Farm goes by the type, so a
    // crop piece is not its own. The others go by the piece's merge type, which makes 999999, an
    // id without a merge row, nobody's own.
    const OwnCase cases[] = {
        {1032, piece(1721), true},  {1032, piece(1730), true},  {1032, piece(245), false}, {1032, scythe, false},
        {1046, piece(245), true},   {1046, piece(1721), false}, {1038, piece(1743), true}, {1038, piece(1744), true},
        {1038, piece(1730), false}, {1045, scythe, true},       {1045, piece(1744), false},
        {1029, piece(179), true},   {1029, {CommodityType::Diamond, 179, 5}, true}, {1029, piece(119), false},
        {1031, piece(1713), true},  {1031, piece(1717), false}, {1031, piece(119), false},
        {1020, piece(157), true},   {1020, piece(1713), false}, {1032, piece(999999), false},
    };
    for (const OwnCase& c : cases)
        EXPECT_EQ(PassEvents::IsOwnKind(*PassEvents::Find(c.activity), c.good, &tables_), c.own) << testing::PrintToString(c);
}

TEST_F(PassEventsTest, TheMazesItem1717IsItsOwnKindOnlyAsAWaterDrop) {
    const CommodityItem drop{CommodityType::Piece, 1717, 1};
    const PassEvent& maze = *PassEvents::Find(1031);
    EXPECT_FALSE(PassEvents::IsOwnKind(maze, drop, &tables_));
    for (auto& row : tables_.MergeItemInfoExcelData.items)
        if (row.Id == 1717) row.MergeType = 52;
    // The same item gives the other answer once its merge type has changed, so the type is read
    // from the table on each call.
    EXPECT_TRUE(PassEvents::IsOwnKind(maze, drop, &tables_));
}

TEST_F(PassEventsTest, KeepingAddsCountItemsToTheChestOrScythesToTheFarm) {
    game::PlayerData p;
    // Emptied first, so the chest can be compared as a whole below.
    game::RecordOf(p.CakeData).Chest.clear();
    game::PassRecord cake = PassEvents::Find(1032)->Record(p);
    PassEvents::Keep(*PassEvents::Find(1032), cake, {CommodityType::Piece, 1721, 12});
    // A Count of 0 adds nothing, which leaves the chest with exactly the twelve entries of 1721.
    PassEvents::Keep(*PassEvents::Find(1032), cake, {CommodityType::Piece, 1722, 0});
    EXPECT_EQ(p.CakeData->Chest, std::vector<int>(12, 1721));
    game::PassRecord farm = PassEvents::Find(1045)->Record(p);
    const size_t chest = p.FarmData->Chest.size();
    PassEvents::Keep(*PassEvents::Find(1045), farm, {CommodityType::Scythe, 0, 12});
    // The new record's 2 scythes plus 12. They go to the counter, so the chest keeps its size.
    EXPECT_EQ(p.FarmData->Count, 14);
    EXPECT_EQ(p.FarmData->Chest.size(), chest);
}

TEST_F(PassEventsTest, NoCachedBoardMeansNoFlight) {
    const PassEvent& cake = *PassEvents::Find(1032);
    EXPECT_EQ(PassEvents::CachedBoard(cake), nullptr);
    // Without a board to fly to, the call reports false, so a caller can tell that no animation is
    // running.
    EXPECT_FALSE(PassEvents::FlyToBoard(cake, {0, 0, 0}, 3, "icon/item_1721"));
}

}  // namespace
}  // namespace pass_panels_test
