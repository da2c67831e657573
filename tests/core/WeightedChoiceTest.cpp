/*
 * Tests choosing by weight, both as a single index and as a list of distinct entries, along with
 * two small containers. Frequencies are counted over many draws and compared with each weight's
 * share. Lists carry a code per entry, so duplicates and wrongly drawn entries can be told apart.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/KVPair.h"
#include "core/MultiKeyDictionary.h"
#include "core/RandomSeekGoodsData.h"
#include "core/UtilTools.h"
#include "core/WeightRandom.h"
#include "engine/Random.h"

namespace game {
namespace {

// An index that was not drawn has no key in the map, so its size tells how many different results
// occurred.
std::map<int, int> Draw(const std::vector<int>& weights, int draws) {
    std::map<int, int> counts;
    for (int i = 0; i < draws; ++i) ++counts[UtilTools::WeightCalculation(weights)];
    return counts;
}

TEST(WeightCalculation, ChoosesEachIndexByItsShareOfTheSum) {
    engine::Random::InitState(12345);
    constexpr int kDraws = 20000;
    const auto halves = Draw({0, 5, 0, 5}, kDraws);
    EXPECT_EQ(halves.size(), 2u) << "weights 0 must never be chosen";
    // The margin is 0.02 * 20000 = 400 draws, so 9600 to 10400 is accepted. The fixed seed makes
    // the outcome repeatable.
    EXPECT_NEAR(halves.at(1), kDraws / 2, kDraws * 0.02);
    EXPECT_NEAR(halves.at(3), kDraws / 2, kDraws * 0.02);

    // The sum is 10, so the expected counts are 2000, 6000 and 12000.
    const auto skewed = Draw({1, 3, 6}, kDraws);
    EXPECT_NEAR(skewed.at(0), kDraws * 0.1, kDraws * 0.02);
    EXPECT_NEAR(skewed.at(1), kDraws * 0.3, kDraws * 0.02);
    EXPECT_NEAR(skewed.at(2), kDraws * 0.6, kDraws * 0.02);
}

// With no positive weight, or no weights at all, the answer is -1, so callers must check before
// indexing.
TEST(WeightCalculation, EdgeCases) {
    EXPECT_EQ(Draw({0, 0}, 50), (std::map<int, int>{{-1, 50}}));
    EXPECT_EQ(Draw({}, 5), (std::map<int, int>{{-1, 5}}));
    EXPECT_EQ(Draw({7}, 50), (std::map<int, int>{{0, 50}}));
    const int array[] = {0, 0, 4};
    EXPECT_EQ(UtilTools::WeightCalculation(std::span<const int>(array)), 2);
}

using Goods = RandomSeekGoodsData;

std::shared_ptr<std::vector<Goods>> GoodsList(const std::vector<int>& weights) {
    auto list = std::make_shared<std::vector<Goods>>();
    for (size_t i = 0; i < weights.size(); ++i) {
        Goods g;
        g.Weight = weights[i];
        g.Code = "g" + std::to_string(i);
        list->push_back(g);
    }
    return list;
}

// For a count of 0 or less, or one that reaches the list's size, the same pointer comes back:
// nothing is copied and entries of weight 0 stay in. A null list gives null.
TEST(WeightRandom, GetRandomListReturnsTheListItselfOutsideTheDrawingRange) {
    const auto list = GoodsList({1, 0, 3});
    for (const int count : {0, -1, 3, 4}) EXPECT_EQ(WeightRandom::GetRandomList(list, count), list) << count;
    EXPECT_EQ(WeightRandom::GetRandomList<Goods>(nullptr, 1), nullptr);
}

// Four entries have a positive weight and three are asked for, so a repeat or a zero entry would
// show in the set of codes.
TEST(WeightRandom, GetRandomListNeverDrawsWeightZeroNorTwice) {
    const auto list = GoodsList({0, 5, 1, 0, 9, 2, 0});
    for (int round = 0; round < 300; ++round) {
        const auto picked = WeightRandom::GetRandomList(list, 3);
        ASSERT_EQ(picked->size(), 3u);
        std::set<std::string> codes;
        for (const Goods& g : *picked) {
            EXPECT_GT(g.Weight, 0) << g.Code;
            codes.insert(g.Code);
        }
        EXPECT_EQ(codes.size(), 3u);
    }
}

TEST(WeightRandom, GetRandomListGivesEveryPositiveEntryWhenThereAreTooFew) {
    // Count 3 is below the size of 5, so drawing does happen, but it ends after the two positive
    // entries.
    const auto picked = WeightRandom::GetRandomList(GoodsList({0, 4, 0, 0, 2}), 3);
    std::set<std::string> codes;
    for (const Goods& g : *picked) codes.insert(g.Code);
    EXPECT_EQ(codes, (std::set<std::string>{"g1", "g4"}));
    EXPECT_TRUE(WeightRandom::GetRandomList(GoodsList({0, 0, 0}), 2)->empty());
}

TEST(WeightRandom, HeavierEntriesComeFirstMoreOften) {
    const auto list = GoodsList({1, 1000});
    list->push_back(Goods{});  // a third entry, weight 0, so that count 1 draws
    int heavyFirst = 0;
    for (int round = 0; round < 200; ++round)
        if (WeightRandom::GetRandomList(list, 1)->front().Code == "g1") ++heavyFirst;
    // No seed is set here, so the limit is far below the roughly 199 of 200 that weights of 1000
    // to 1 suggest.
    EXPECT_GT(heavyFirst, 150);
}

TEST(MultiKeyDictionary, IndexAddsTheInnerDictionaryAndContainsKeyAddsNothing) {
    MultiKeyDictionary<int, std::string, int> dict;
    EXPECT_FALSE(dict.ContainsKey(1, "a"));
    EXPECT_FALSE(dict.contains(1));
    // Reading through the index operator inserts an empty inner dictionary, while ContainsKey
    // leaves the outer one as it was.
    EXPECT_TRUE(dict[1].empty());
    EXPECT_TRUE(dict.contains(1));
    dict[1]["a"] = 5;
    dict[2]["b"] = 6;
    EXPECT_TRUE(dict.ContainsKey(1, "a"));
    EXPECT_FALSE(dict.ContainsKey(1, "b"));
    EXPECT_FALSE(dict.ContainsKey(3, "a"));
    EXPECT_EQ(dict.size(), 2u);
}

TEST(KVPair, TextForm) {
    EXPECT_EQ((KVPair<std::string, int>("name", 3).ToString()), "{name:3}");
    // The float is written in its short form, not as the longer decimal of its stored value.
    EXPECT_EQ((KVPair<int, float>(7, 0.1f).ToString()), "{7:0.1}");
}

}  // namespace
}  // namespace game
