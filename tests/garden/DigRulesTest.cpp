/*
 * Checks the dig rules as plain calculations on GardenData, without a canvas: the level table,
 * floor sizes, drawing a layout, finding uncovered animals, positions and rewards. Tiles are
 * numbered row by row from the top left, so on a floor of side n a tile lies in column tile % n
 * and row tile / n, and many expectations follow from that.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/data/GardenData.h"
#include "events/garden/DigRules.h"

namespace {

using game::DigRules;
using game::GardenData;

// A source that walks every candidate and id in turn, so a few draws cover them all.
struct Cycle {
    int k = 0;
    // With n = 3 the answers run 0, 1, 2, 0 and so on, which keeps the tests repeatable where a
    // random source would not be. n must not be 0.
    int operator()(int n) { return k++ % n; }
};

TEST(DigRulesTest, EveryCandidateOfEveryLevelLiesInsideItsFloorWithoutOverlap) {
    ASSERT_EQ(DigRules::Levels().size(), 14u);
    for (size_t level = 0; level < DigRules::Levels().size(); ++level) {
        const game::DigLevel& row = DigRules::Levels()[level];
        const int n = DigRules::GetCount(static_cast<int>(level));
        for (size_t c = 0; c < row.layouts.size(); ++c) {
            const std::vector<int>& layout = row.layouts[c];
            const std::string where = "level " + std::to_string(level) + " layout " + std::to_string(c);
            // Fatal because layout and kinds are read side by side below: entry i of one is the
            // place of entry i of the other.
            ASSERT_EQ(layout.size(), row.kinds.size()) << where;
            std::set<int> taken;
            for (size_t i = 0; i < layout.size(); ++i) {
                // The ids of one kind share a shape, so the first id stands for all of them.
                const game::DigShape shape = DigRules::ShapeOf(DigRules::IdsOf(row.kinds[i])[0]);
                const int top = layout[i];
                // For example, tile 10 on a floor of 4 is column 2, row 2; a 2 x 2 shape reaches 2
                // + 2 = 4 in both directions and just fits.
                EXPECT_LE(top % n + shape.columns, n) << where << " animal " << i << " leaves the floor sideways";
                EXPECT_LE(top / n + shape.rows, n) << where << " animal " << i << " leaves the floor downwards";
                // insert reports false for a tile that is already taken, which catches two animals
                // sharing one. A 2 x 2 shape on 10 adds 10, 11, 14 and 15.
                for (int r = 0; r < shape.rows; ++r)
                    for (int col = 0; col < shape.columns; ++col)
                        EXPECT_TRUE(taken.insert(top + col + r * n).second) << where << " animal " << i << " overlaps";
            }
        }
    }
}

TEST(DigRulesTest, FloorSizeByLevelTreatsEveryValueOutsideTheTableAsEight) {
    // The pairs sit on both sides of each change of size. 12 and 13 are real levels with 8, while
    // 14 and -1 are outside the table and fall back to it.
    const std::vector<std::pair<int, int>> cases = {{0, 4}, {1, 5}, {4, 5}, {5, 6}, {8, 6}, {9, 7},
                                                    {11, 7}, {12, 8}, {13, 8}, {14, 8}, {-1, 8}};
    for (const auto& [level, n] : cases) EXPECT_EQ(DigRules::GetCount(level), n) << "level " << level;
}

TEST(DigRulesTest, SearchDrawsOneIdPerKindAndGardenMayMixThem) {
    Cycle source;
    bool gardenMixed = false;
    // Two separate draws may give equal ids by chance, so one mixed pair in twelve Garden layouts
    // is enough, while Search has to match in each of them.
    for (int draw = 0; draw < 12; ++draw) {
        GardenData search;
        DigRules::Draw(search, true, source);
        ASSERT_EQ(search.Animal.size(), 3u);
        EXPECT_EQ(search.Animal[0], search.Animal[1]) << "both 1 x 2 ghosts of level 0 share their id";
        EXPECT_TRUE(search.Animal[2] >= 4 && search.Animal[2] <= 6);
        GardenData garden;
        DigRules::Draw(garden, false, source);
        gardenMixed = gardenMixed || garden.Animal[0] != garden.Animal[1];
    }
    EXPECT_TRUE(gardenMixed) << "Garden draws each animal's id afresh";
}

TEST(DigRulesTest, LevelThirteenHasTenAnimalsAndLevelFourteenEmptiesEveryList) {
    Cycle source;
    GardenData data;
    data.Level = 13;
    // Leftovers of an earlier level; if Draw kept them, tiles of the new floor would count as dug
    // already.
    data.GetList = {1, 2};
    data.GetAnimal = {0};
    DigRules::Draw(data, true, source);
    EXPECT_EQ(data.Animal.size(), 10u);
    EXPECT_TRUE(data.GetList.empty() && data.GetAnimal.empty()) << "a new layout starts undug";
    EXPECT_EQ(data.Animal[6], data.Animal[8]) << "Search's three 2 x 3 ghosts share an id";
    // One past the last level has no row to draw from, so the result is empty lists and not a
    // failure.
    data.Level = 14;
    DigRules::Draw(data, false, source);
    EXPECT_TRUE(data.Animal.empty() && data.AnimalCode.empty() && data.GetList.empty() && data.GetAnimal.empty());
}

TEST(DigRulesTest, AnAnimalIsUncoveredOnlyWhenItsLastTileIsDug) {
    GardenData data;
    data.Animal = {1, 2, 4};
    data.AnimalCode = {2, 5, 10};
    EXPECT_EQ(DigRules::TilesOf(data, 0), (std::vector<int>{2, 6}));
    EXPECT_EQ(DigRules::TilesOf(data, 2), (std::vector<int>{10, 11, 14, 15}));
    data.GetList = {2};
    // The answer is a position in Animal, or -1 for none. Tile 2 alone leaves tile 6 covered, so
    // nothing is reported yet.
    EXPECT_EQ(DigRules::NewlyUncovered(data), -1);
    data.GetList.push_back(6);
    EXPECT_EQ(DigRules::NewlyUncovered(data), 0);
    // Recording the find is what silences the next call; the dug tiles alone would report animal 0
    // again.
    data.GetAnimal = {0};
    EXPECT_EQ(DigRules::NewlyUncovered(data), -1) << "an animal is uncovered once";
    EXPECT_FALSE(DigRules::LevelDone(data));
    EXPECT_FLOAT_EQ(DigRules::Fill(data), 40.0f) << "a third of a level's 120";
}

TEST(DigRulesTest, TilesAndPicturesSitOnTheFloorsGrid) {
    // Four tiles span -120 to 120, which makes them 80 apart, and y grows upwards, so the first
    // row has the positive y.
    EXPECT_EQ(DigRules::TilePosition(0, 4).x, -120);
    EXPECT_EQ(DigRules::TilePosition(0, 4).y, 120);
    EXPECT_EQ(DigRules::TilePosition(15, 4).x, 120);
    EXPECT_EQ(DigRules::TilePosition(15, 4).y, -120);
    // A picture sits at the centre of its tiles: tile 10 is at (40, -40) and tile 15 at (120,
    // -120), and halfway between them is (80, -80).
    const engine::Vec3 big = DigRules::PicturePosition(4, 10, 4);  // tiles 10, 11, 14, 15
    EXPECT_FLOAT_EQ(big.x, 80);
    EXPECT_FLOAT_EQ(big.y, -80);
}

TEST(DigRulesTest, CardRewardsBecomeTheirStandInsBelowTheAlbumLevel) {
    using game::CommodityItem;
    using game::CommodityType;
    const std::vector<CommodityItem> row = {{CommodityType::Piece, 170, 1}, {CommodityType::Piece, 173, 2},
                                            {CommodityType::Gold, 0, 100}};
    struct Case {
        int playerLevel;
        int first;
        int second;
    };
    // 4 and 5 are the two sides of the limit. Below it 170 becomes 105 and 173 becomes 106, while
    // the counts and the gold stay as they are.
    for (const Case c : {Case{4, 105, 106}, Case{5, 170, 173}, Case{1, 105, 106}}) {
        const std::vector<CommodityItem> paid = DigRules::RewardList(row, c.playerLevel);
        ASSERT_EQ(paid.size(), 3u);
        EXPECT_EQ(paid[0].ItemId, c.first) << "player level " << c.playerLevel;
        EXPECT_EQ(paid[1].ItemId, c.second) << "player level " << c.playerLevel;
        EXPECT_EQ(paid[1].Count, 2);
        EXPECT_EQ(paid[2].Count, 100);
    }
    EXPECT_EQ(DigRules::EndEnergy(7), 35);
    EXPECT_EQ(DigRules::EndEnergy(0), 0);
    EXPECT_EQ(DigRules::EndEnergy(-3), 0) << "a negative count pays nothing";
}

}  // namespace
