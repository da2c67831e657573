/*
 * Checks the board's arithmetic and the slot machine's draws with stages and records made by hand.
 * A roll's distance, the multiplier and the current cell decide the new position and progress;
 * stage tables decide what a cell holds and where a battery may throw. The slot tests cover the
 * path from a random number to a symbol, from three symbols to a payment, and the timing of the
 * spin. Random values are passed in or replaced by candidate lists, so results do not depend on a
 * seed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/data/MonopolyData.h"
#include "events/monopoly/MonopolyRules.h"
#include "events/monopoly/Slots.h"

namespace {

using game::CommodityItem;
using game::CommodityType;
using game::MonopolyData;
using game::MonopolyItemConfigs;
using game::MonopolyRules;
using game::Slots;

// Takes cell numbers from 1 and stores them from 0, as the stage tables do. Rows keep the given
// order and may repeat a cell, which the lookup test relies on.
MonopolyItemConfigs StageWith(std::initializer_list<std::pair<int, CommodityType>> cells) {
    MonopolyItemConfigs stage;
    for (const auto& [n, type] : cells) stage.List.push_back({n - 1, CommodityItem{type, 0, 1}});
    return stage;
}

TEST(MonopolyRulesTest, AFreshRecordHoldsTwoDiceOnCellOneAtTheFirstStage) {
    const MonopolyData data;
    EXPECT_EQ(data.Sieve, 2);
    EXPECT_EQ(data.Grid, 1);
    EXPECT_EQ(data.Mul, 1);
    EXPECT_EQ(data.Point, 0);
    // These flags mark things still to happen, so a new record starts with all three set and they
    // are cleared as the event goes on.
    EXPECT_TRUE(data.IsGuide && data.IsStart && data.IsEnd);
}

TEST(MonopolyRulesTest, ARollWrapsPastTheLastCellAndPressesTheCellsTheRoleLeaves) {
    MonopolyData data;
    data.Grid = 22;
    data.Mul = 2;
    // The return value is the cell the roll started from. The record already holds the new one
    // afterwards, and the pressed cells are worked out from the old.
    EXPECT_EQ(MonopolyRules::Move(data, 5), 22);
    EXPECT_EQ(data.Grid, 3);
    EXPECT_EQ(data.Snow, 10);
    // The start cell is included and the landing cell 3 is not, so five steps give five cells.
    EXPECT_EQ(MonopolyRules::PressedCells(22, 5), (std::vector<int>{22, 23, 24, 1, 2}));
}

TEST(MonopolyRulesTest, TheLastStageRowRepeatsAndACellIsItsFirstRow) {
    game::MonopolyConfigs configs;
    EXPECT_EQ(MonopolyRules::Stage(configs, 0), nullptr);
    configs.List = {StageWith({{3, CommodityType::Gold}}), StageWith({{3, CommodityType::Sieve}, {3, CommodityType::Gold}})};
    // Stage 7 lies past the two rows, so the last row serves; an empty list gives null instead.
    const MonopolyItemConfigs* last = MonopolyRules::Stage(configs, 7);
    ASSERT_EQ(last, &configs.List[1]);
    // Cell 3 has two rows here and the first decides, so the gold behind it is never seen. A cell
    // without a row gives null.
    EXPECT_TRUE(MonopolyRules::IsType(last, 3, CommodityType::Sieve));
    EXPECT_EQ(MonopolyRules::Cell(last, 4), nullptr);
}

TEST(MonopolyRulesTest, TheDiceTextTheMultiplierAndTheBatteryOffsets) {
    EXPECT_EQ(MonopolyRules::DiceText(19), "x19");
    EXPECT_EQ(MonopolyRules::DiceText(20), "20");
    int mul = 1;
    std::vector<int> seen;
    // The multiplier cycles 1, 2, 5 and back to 1, so the fourth tap repeats the first.
    for (int tap = 0; tap < 4; ++tap) seen.push_back(mul = MonopolyRules::NextMul(mul));
    EXPECT_EQ(seen, (std::vector<int>{2, 5, 1, 2}));
    EXPECT_EQ(MonopolyRules::BatteryOffset(12), (engine::Vec3{17, 30, 0}));
    EXPECT_EQ(MonopolyRules::BatteryOffset(13), (engine::Vec3{-12, 30, 0}));
}

TEST(MonopolyRulesTest, ABatteryThrowsThreeOrMoreCellsAwayNeverToCellOneOrTheSlotMachine) {
    const MonopolyItemConfigs stage = StageWith({{13, CommodityType::Slots}, {16, CommodityType::Slots}});
    // Cell 16 is 13, 4 and 8 away from these starts, always far enough, so just a rule against
    // slot cells could remove it.
    for (const int grid : {3, 12, 24}) {
        const std::vector<int> cells = MonopolyRules::BatteryCandidates(&stage, grid);
        ASSERT_FALSE(cells.empty());
        for (const int c : cells) {
            EXPECT_GT(std::abs(c - grid), 2) << grid;
            EXPECT_NE(c, 1);
            EXPECT_NE(c, 13) << "the first slot machine counts";
        }
        EXPECT_NE(std::find(cells.begin(), cells.end(), 16), cells.end()) << "only the first slot cell is skipped";
    }
}

TEST(MonopolyRulesTest, ThePassBarMeasuresTheCurrentLevelAndCountsUnclaimedRewards) {
    std::vector<game::FeierPassItemConfigs> track(3);
    for (auto& row : track) row.Count = 100;
    MonopolyData data;
    struct Case {
        int snow;
        bool vip;
        std::vector<int> claimed;
        float width;
        const char* text;
        int completed, unclaimed;
    };
    // Rows cost 100, so 250 completes two and fills half of the 138 wide bar, 69. With VIP, two
    // rows hold four rewards, and claiming 0 and 100 leaves two. A complete track shows a full
    // bar, not an empty next level.
    const Case cases[] = {
        {250, false, {}, 69, "50/100", 2, 2},
        {250, true, {0, 100}, 69, "50/100", 2, 2},
        {0, false, {}, 0, "0/100", 0, 0},
        {300, false, {0, 1, 2}, 138, "100/100", 3, 0},
        {999, true, {}, 138, "100/100", 3, 6},
    };
    for (const Case& c : cases) {
        data.Snow = c.snow;
        data.IsVip = c.vip;
        data.PassReward = c.claimed;
        const MonopolyRules::PassBar bar = MonopolyRules::Pass(track, data);
        EXPECT_FLOAT_EQ(bar.size.x, c.width) << c.snow;
        EXPECT_FLOAT_EQ(bar.size.y, 30);
        EXPECT_EQ(bar.text, c.text) << c.snow;
        EXPECT_EQ(bar.completed, c.completed) << c.snow;
        EXPECT_EQ(bar.unclaimed, c.unclaimed) << c.snow;
    }
}

TEST(MonopolyRulesTest, TheShopTipWantsAnAffordableGoodNotYetBought) {
    MonopolyItemConfigs stage;
    stage.Reward = {CommodityItem{CommodityType::Gold, 0, 1}, CommodityItem{CommodityType::Gold, 0, 2}};
    stage.Exchange = {100, 500};
    MonopolyData data;
    data.Point = 1;
    // Equal to the first price, so a good counts as affordable at exactly its cost.
    data.Snowball = 100;
    EXPECT_TRUE(MonopolyRules::ShopTip(&stage, data));
    data.Exchange = {100};  // good 0 of stage 1
    // Good 0 is bought and good 1 costs 500 against 100 held, so nothing is left to hint at until
    // the balance rises.
    EXPECT_FALSE(MonopolyRules::ShopTip(&stage, data));
    data.Snowball = 500;
    EXPECT_TRUE(MonopolyRules::ShopTip(&stage, data));
}

TEST(SlotsTest, TheDrawThresholdsPickTheSymbols) {
    struct Case {
        float ran;
        CommodityType type;
        int itemId, count;
    };
    // The upper end of a band belongs to it: 0.3 still draws dice and 0.31 the next symbol. Both
    // ends of the range, 0 and 1, must give a symbol.
    const Case cases[] = {
        {0.0f, CommodityType::Sieve, 0, 2},      {0.3f, CommodityType::Sieve, 0, 2},
        {0.31f, CommodityType::Piece, 110, 1},   {0.5f, CommodityType::Piece, 110, 1},
        {0.65f, CommodityType::Piece, 112, 1},   {0.75f, CommodityType::Piece, 107, 1},
        {0.76f, CommodityType::Snowball, 0, 10000}, {0.95f, CommodityType::Snowball, 0, 10000},
        {0.96f, CommodityType::Piece, 155, 1},   {1.0f, CommodityType::Piece, 155, 1},
    };
    for (const Case& c : cases) {
        const CommodityItem s = Slots::GetRandomReward(c.ran);
        EXPECT_EQ(s.Type, c.type) << c.ran;
        EXPECT_EQ(s.ItemId, c.itemId) << c.ran;
        EXPECT_EQ(s.Count, c.count) << c.ran;
    }
}

TEST(SlotsTest, ThreeEqualSymbolsPayTimesTheMultiplierAndTheRestPayItInEnergy) {
    const CommodityItem snow{CommodityType::Snowball, 0, 10000};
    const CommodityItem gem{CommodityType::Piece, 110, 1};
    const CommodityItem other{CommodityType::Piece, 112, 1};
    struct Case {
        std::vector<CommodityItem> result;
        int mul;
        CommodityType type;
        int itemId, count;
    };
    // All symbols in the mixed rows are pieces, so equality has to include the item id. A matching
    // pair earns nothing extra, wherever it stands.
    const Case cases[] = {
        {{snow, snow, snow}, 5, CommodityType::Snowball, 0, 50000},
        {{gem, gem, gem}, 2, CommodityType::Piece, 110, 2},
        {{gem, gem, other}, 2, CommodityType::Energy, 0, 2},
        {{gem, other, gem}, 5, CommodityType::Energy, 0, 5},
    };
    for (const Case& c : cases) {
        const CommodityItem pay = Slots::Payout(c.result, c.mul);
        EXPECT_EQ(pay.Type, c.type);
        EXPECT_EQ(pay.ItemId, c.itemId);
        EXPECT_EQ(pay.Count, c.count);
    }
}

TEST(SlotsTest, TheThirteenStepsSpeedUpThenSlowDown) {
    // Steps shorten by 0.04 from 0.30 to 0.10, then lengthen by 0.06 to 0.52. The loop is bounded
    // by the step count, so this table needs an entry for every step.
    const float expected[] = {0.30f, 0.26f, 0.22f, 0.18f, 0.14f, 0.10f, 0.16f, 0.22f, 0.28f, 0.34f, 0.40f, 0.46f, 0.52f};
    float total = 0;
    for (int i = 0; i < Slots::kSteps; ++i) {
        EXPECT_NEAR(Slots::StepTime(i), expected[i], 1e-6) << i;
        total += Slots::StepTime(i);
    }
    // The wider tolerance allows for float rounding piling up over the additions.
    EXPECT_NEAR(total, 3.58f, 1e-4);
}

}  // namespace
