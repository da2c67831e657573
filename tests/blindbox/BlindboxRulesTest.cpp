/*
 * Checks the draw rules without a canvas, on a small table of prizes built here. A colour picks
 * among the rows that serve it by weight, a row gives a prize that is still allowed, and ten such
 * prizes make a set; the meters in the event's record then decide which boxes a single draw may
 * land on and when a guarantee is due. Some of the rules change the record they are given, so the
 * tests check the meters as well as the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/data/BlindboxData.h"
#include "engine/Random.h"
#include "events/blindbox/BlindboxConfigs.h"
#include "events/blindbox/BlindboxRules.h"

namespace {

using game::BlindboxConfigs;
using game::BlindboxData;
using game::BlindboxItemRewardConfigs;
using game::BlindboxRules;
using game::BlindboxSet;

constexpr int kGreen = 0, kYellow = 1, kColorful = 2;

BlindboxItemRewardConfigs Prize(std::string code, bool loop = false, bool guarantee = false, bool only = false) {
    BlindboxItemRewardConfigs r;
    r.Code = std::move(code);
    r.IsLoop = loop;
    r.IsGuarantee = guarantee;
    r.IsOnly = only;
    r.Item = {game::CommodityType::Gold, 0, 10};
    return r;
}

// Six rows, so that row 5 (the fallback) exists: row 0 Green only, row 1 Yellow, row 2 Colorful
// with guarantees, rows 3 and 4 weightless, row 5 the fallback.
BlindboxConfigs Rows() {
    BlindboxConfigs c;
    auto row = [&c](std::string weight, std::vector<int> types, std::vector<BlindboxItemRewardConfigs> rewards) {
        game::BlindboxItemConfigs r;
        r.Random = std::move(weight);
        r.Type = std::move(types);
        r.Reward = std::move(rewards);
        c.List.push_back(std::move(r));
    };
    // 7_1 may repeat, so this row still has a prize to give when 7_2 is won and one of the
    // only-one prizes has been used.
    row("1", {kGreen}, {Prize("7_1", true), Prize("7_2"), Prize("7_3", false, false, true), Prize("7_4", false, false, true)});
    row("2.5", {kYellow}, {Prize("6_1", true)});
    row("1", {kColorful}, {Prize("2_1", false, true), Prize("2_2", false, true)});
    row("0", {kGreen}, {Prize("3_1")});
    row("oops", {kGreen}, {Prize("3_2")});
    // With no colour and weight 0 this row is not drawn for any colour; its first prize, 4_1,
    // comes out as the fallback.
    row("0", {}, {Prize("4_1", true), Prize("4_2")});
    return c;
}

class BlindboxRulesTest : public testing::Test {
protected:
    // A fixed seed makes the random draws repeat from run to run.
    void SetUp() override { engine::Random::InitState(74); }
    BlindboxConfigs configs_ = Rows();
};

TEST_F(BlindboxRulesTest, ColoursFollowTheChancesOnAClosedRange) {
    // Each upper bound belongs to the lower colour: 0.7 is still Green and 0.95 still Yellow, and
    // the closed end 1.0 has to give Colorful.
    const std::pair<float, int> cases[] = {{0.0f, kGreen},   {0.7f, kGreen},      {0.7001f, kYellow},
                                           {0.95f, kYellow}, {0.9501f, kColorful}, {1.0f, kColorful}};
    for (const auto& [r, colour] : cases) EXPECT_EQ(BlindboxRules::ColourOf(r), colour) << r;
}

TEST_F(BlindboxRulesTest, APrizeRowIsDrawnAmongTheRowsOfTheColourByWeight) {
    std::set<int> green, yellow;
    for (int i = 0; i < 500; ++i) {
        green.insert(BlindboxRules::RandomPrizeIndex(configs_, kGreen));
        yellow.insert(BlindboxRules::RandomPrizeIndex(configs_, kYellow));
    }
    EXPECT_EQ(green, std::set<int>{0}) << "rows of weight 0 (or a weight that is not a number) are never drawn";
    EXPECT_EQ(yellow, std::set<int>{1});
    // Row 2 is the one row serving Colorful, so clearing its types in a copy leaves nothing to
    // pick.
    BlindboxConfigs none = configs_;
    none.List[2].Type.clear();
    EXPECT_EQ(BlindboxRules::RandomPrizeIndex(none, kColorful), -1) << "a colour no row serves";
}

TEST_F(BlindboxRulesTest, UniqueAndOnlyOnePrizesAreOfferedOncePerSetAndNeverAgainOnceWon) {
    const std::vector<std::string> won = {"7_2"};
    for (int set = 0; set < 50; ++set) {
        BlindboxSet boxes;
        // Boxes are added one by one, because RandomReward looks at those already in the set to
        // rule out a second offer.
        for (int k = 0; k < BlindboxRules::kBoxes; ++k)
            boxes.List.push_back(BlindboxRules::RandomReward(configs_, configs_.List[0].Reward, won, boxes));
        std::vector<std::string> codes;
        for (const auto& r : boxes.List) codes.push_back(r.Code);
        EXPECT_EQ(std::count(codes.begin(), codes.end(), "7_2"), 0) << "a won unique prize";
        const long only = std::count(codes.begin(), codes.end(), "7_3") + std::count(codes.begin(), codes.end(), "7_4");
        EXPECT_LE(only, 1) << "only-one prizes in one set";
        EXPECT_LE(std::count(codes.begin(), codes.end(), "7_3"), 1);
    }
}

TEST_F(BlindboxRulesTest, ARowWithEveryPrizeExcludedGivesRowFivesFirstPrize) {
    BlindboxSet boxes;
    // 3_1 is the row's sole prize and is passed as won, so nothing is left to choose.
    const auto prize = BlindboxRules::RandomReward(configs_, configs_.List[3].Reward, {"3_1"}, boxes);
    EXPECT_EQ(prize.Code, "4_1");
    BlindboxConfigs short_ = configs_;
    short_.List.resize(5);
    EXPECT_EQ(BlindboxRules::Fallback(short_).Item.Count, 0) << "no row 5: an empty prize, not a crash";
}

TEST_F(BlindboxRulesTest, ASetHasTenBoxesWithAPrizeOfTheirColoursRows) {
    const BlindboxSet boxes = BlindboxRules::Roll(configs_, {});
    ASSERT_EQ(boxes.TypeList.size(), 10u);
    ASSERT_EQ(boxes.List.size(), 10u);
    for (size_t k = 0; k < 10; ++k) {
        const char first = boxes.List[k].Code.front();
        // Codes starting with 7, 6 and 2 stand in the Green, Yellow and Colorful rows that carry
        // weight. 4_1 is accepted for any colour, since a row can run out of prizes allowed in the
        // set.
        const char want = boxes.TypeList[k] == kGreen ? '7' : boxes.TypeList[k] == kYellow ? '6' : '2';
        EXPECT_TRUE(first == want || boxes.List[k].Code == "4_1") << k << " " << boxes.List[k].Code;
    }
}

// The meters after the single draw's +1: the box choice allows Yellow at 10 and Colorful at 30
// and resets what it allowed, whether or not the set has such a box.
TEST_F(BlindboxRulesTest, ASingleDrawOpensAndResetsTheMetersItReaches) {
    struct Case {
        int blue, gold;
        std::vector<int> types;
        std::vector<int> boxes;
        int blueAfter, goldAfter;
    };
    // In the third case the blue meter at 10 returns to 0 though there is no Yellow box. In the
    // fourth, 3 keeps Yellow shut and 30 opens Colorful, so just box 1 is left. The last shows
    // that going past a mark, with 12 and 31, works like reaching it.
    const Case cases[] = {
        {9, 29, {kGreen, kYellow, kColorful}, {0}, 9, 29},
        {10, 29, {kGreen, kYellow, kColorful}, {0, 1}, 0, 29},
        {10, 0, {kGreen, kGreen}, {0, 1}, 0, 0},
        {3, 30, {kYellow, kColorful}, {1}, 3, 0},
        {12, 31, {kGreen, kYellow, kColorful}, {0, 1, 2}, 0, 0},
    };
    for (const Case& c : cases) {
        BlindboxData data;
        data.LotteryBlueCount = c.blue;
        data.LotteryGoldCount = c.gold;
        EXPECT_EQ(BlindboxRules::LotteryCandidates(data, c.types), c.boxes) << c.blue << "/" << c.gold;
        EXPECT_EQ(data.LotteryBlueCount, c.blueAfter);
        EXPECT_EQ(data.LotteryGoldCount, c.goldAfter);
    }
}

TEST_F(BlindboxRulesTest, ColorfulAtTwentyNineOpensInTheSameDrawAndAnAllClosedSetStillGivesABox) {
    BlindboxSet colourful;
    colourful.TypeList.assign(10, kColorful);
    BlindboxData data;
    data.LotteryGoldCount = 29;
    BlindboxRules::AddDrawn(data, 1);
    EXPECT_EQ(data.LotteryGoldCount, 30);
    const int box = BlindboxRules::ChooseBox(data, colourful);
    EXPECT_GE(box, 0);
    EXPECT_LT(box, 10);
    EXPECT_EQ(data.LotteryGoldCount, 0);
    // No Green and no meter open: still a box of the set.
    for (int i = 0; i < 20; ++i) {
        const int any = BlindboxRules::ChooseBox(data, colourful);
        EXPECT_GE(any, 0);
        EXPECT_LT(any, 10);
    }
}

TEST_F(BlindboxRulesTest, AGuaranteeIsDueFromTheMarkWhileOneIsLeft) {
    BlindboxData data;
    data.GuaranteeCount = 175;
    BlindboxRules::AddDrawn(data, 10);
    EXPECT_EQ(data.GuaranteeCount, 185);
    const auto due = BlindboxRules::ChooseGuarantee(configs_, data);
    ASSERT_TRUE(due.has_value());
    EXPECT_TRUE(due->IsGuarantee);
    data.GetList = {"2_1", "2_2"};
    EXPECT_FALSE(BlindboxRules::ChooseGuarantee(configs_, data)) << "every guarantee won";
    data.GetList.clear();
    // One draw short of the mark of 180, with both guarantees available again.
    data.GuaranteeCount = 179;
    EXPECT_FALSE(BlindboxRules::ChooseGuarantee(configs_, data));
}

TEST_F(BlindboxRulesTest, TheStripShowsUniquePrizesLeftThenRepeatableOnesFromTheStart) {
    const auto codes = [](const std::vector<BlindboxItemRewardConfigs>& list) {
        std::vector<std::string> out;
        for (const auto& r : list) out.push_back(r.Code);
        return out;
    };
    // Eight prizes that do not repeat come first in row order, then the repeatable ones; the limit
    // of 10 cuts off 4_1, which would be the eleventh. With seven won and a limit of 3, the list
    // is 4_2, 7_1, 6_1.
    const std::vector<std::string> all = {"7_2", "7_3", "7_4", "2_1", "2_2", "3_1", "3_2", "4_2", "7_1", "6_1"};
    EXPECT_EQ(codes(BlindboxRules::StripRewards(configs_, {}, 10)), all);
    EXPECT_EQ(codes(BlindboxRules::StripRewards(configs_, {"7_2", "7_3", "7_4", "2_1", "2_2", "3_1", "3_2"}, 3)),
              (std::vector<std::string>{"4_2", "7_1", "6_1"}));
}

TEST_F(BlindboxRulesTest, CodesAndLightRun) {
    EXPECT_EQ(BlindboxRules::AnalyticsCode("1017_3", 1), "1017_3_1");
    EXPECT_EQ(BlindboxRules::AnalyticsCode("1017_3", 10), "1017_3_10");
    // 21 steps for index 0 and 30 for index 9, so the run grows with the index by one step per
    // box.
    EXPECT_EQ(BlindboxRules::LightSteps(0), 21);
    EXPECT_EQ(BlindboxRules::LightSteps(9), 30);
    // It speeds up to 0.075 s at step 15, then slows from 0.072 s to 0.228 s.
    const std::pair<int, float> waits[] = {{21, 0.165f}, {30, 0.3f}, {15, 0.075f}, {14, 0.072f}, {1, 0.228f}};
    // The listed waits fit a drop of 0.015 s per step from 30 down to 15, and a rise of 0.012 s
    // per step from 14 down to 1.
    for (const auto& [n, wait] : waits) EXPECT_NEAR(BlindboxRules::LightDelay(n), wait, 1e-6f) << n;
    EXPECT_EQ(BlindboxRules::PictureOf("6_12"), "icon/blindbox_icon_6");
}

}  // namespace
