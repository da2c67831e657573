/*
 * Checks the board's rules on plain data: where a cell lies, which cells tiles of different types
 * overlap, which tiles are free, which level texts are refused and what a new deal keeps. ListInit
 * sorts a level's tiles into layers, and the cover, remove and insert calls then work on that one
 * changing list. Cells are numbered row by row, nine to a row for None and eight for the other
 * types used here, so an index means nothing without its type.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "events/puzzles/triple/TripleBoardRules.h"

namespace {

using game::TripleBoardRules;
using game::TripleCheckerboardData;
using game::TripleLayers;
using game::TriplePieceData;
using Type = game::TripleReachesType;

TriplePieceData Tile(int kind, int layer, int index, Type type) { return {kind, layer, index, type}; }

TEST(TripleBoardRulesTest, CellsAndPieceCodes) {
    struct Case {
        Type type;
        int index;
        float x, y;
    };
    // Cells are 80 apart, starting at -320, 320, and an offset type adds 36 to the right, downward
    // or both. RightBottom 14 is column 6, row 1 of eight: x = -320 + 480 + 36 = 196, y = 320 - 80
    // - 36 = 204. None 14 is column 5, row 1 of nine: 80, 240.
    const Case cases[] = {
        {Type::None, 0, -320, 320},        {Type::None, 80, 320, -320},    {Type::None, 14, 80, 240},
        {Type::RightBottom, 14, 196, 204}, {Type::Right, 9, -204, 240},   {Type::Bottom, 63, 240, -276},
    };
    for (const Case& c : cases) {
        const auto p = TripleBoardRules::GetPosition(c.type, c.index);
        EXPECT_EQ(p.x, c.x) << static_cast<int>(c.type) << "/" << c.index;
        EXPECT_EQ(p.y, c.y) << static_cast<int>(c.type) << "/" << c.index;
    }
    // The code is layer, type number and index; the kind, 5 here, is not in it, so a tile keeps
    // its code when its kind changes.
    EXPECT_EQ(TripleBoardRules::GetPieceCode(Tile(5, 2, 14, Type::RightBottom)), "2_1_14");
    const auto back = TripleBoardRules::CodeChangePosition("2_1_14");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->x, 196);
    EXPECT_EQ(back->y, 204);
    // Too few parts, a letter, type number 9, a negative index or trailing characters each give no
    // position instead of a wrong one.
    for (const char* bad : {"", "2_1", "2_x_3", "2_9_3", "2_1_-4", "2_1_3_", "_1_3x"})
        EXPECT_FALSE(TripleBoardRules::CodeChangePosition(bad)) << bad;
}

// Which cells of a layer a tile overlaps: the one rule behind both the cover test and the
// refresh of what lies below.
TEST(TripleBoardRulesTest, TouchedCellsOverEveryPairOfTypes) {
    struct Case {
        Type type;
        int index;
        Type layer;
        std::vector<int> cells;
    };
    // None 40 is column 4, row 4 of nine, so it meets columns 3 and 4 on rows 3 and 4 of eight: 3
    // * 8 + 3 = 27, then 28, 35 and 36. At the edges the cells outside the grid drop out, which is
    // why a corner meets a single cell.
    const Case cases[] = {
        // a None tile meets the RightBottom grid at columns x - 1 and x, rows y - 1 and y
        {Type::None, 40, Type::RightBottom, {27, 28, 35, 36}},
        {Type::None, 0, Type::RightBottom, {0}},        // column 0, row 0: only column 0, row 0
        {Type::None, 8, Type::RightBottom, {7}},        // column 8 meets column 7 only
        {Type::None, 36, Type::RightBottom, {24, 32}},  // column 0, row 4
        {Type::None, 80, Type::RightBottom, {63}},
        // a RightBottom tile always meets four None cells
        {Type::RightBottom, 0, Type::None, {0, 1, 9, 10}},
        {Type::RightBottom, 63, Type::None, {70, 71, 79, 80}},
        // equal types meet at the same index only
        {Type::None, 40, Type::None, {40}},
        {Type::RightBottom, 9, Type::RightBottom, {9}},
        // the other offsets by the same distance test
        {Type::Right, 0, Type::None, {0, 1}},
        {Type::Bottom, 0, Type::None, {0, 9}},
    };
    for (const Case& c : cases) {
        auto cells = TripleBoardRules::Touched(c.type, c.index, c.layer);
        // Sorted because the cases list their cells in ascending order; the order Touched returns
        // is not being tested.
        std::sort(cells.begin(), cells.end());
        EXPECT_EQ(cells, c.cells) << static_cast<int>(c.type) << "/" << c.index << " over " << static_cast<int>(c.layer);
    }
}

TEST(TripleBoardRulesTest, CoverComesOnlyFromHigherLayersAndLowerTilesFollow) {
    TripleCheckerboardData level;
    // RightBottom 28 on layer 1 spans None cells 31, 32, 40 and 41, so it lies over 40 on layer 0;
    // both 41 and 40 on layer 2 lie over 28. The 5 on layer 3 covers the 5 on layer 0 with nothing
    // between them, so cover reaches past the next layer.
    level.List = {Tile(1, 0, 40, Type::None), Tile(1, 1, 28, Type::RightBottom), Tile(1, 2, 41, Type::None),
                  Tile(2, 2, 40, Type::None), Tile(2, 3, 5, Type::None), Tile(2, 0, 5, Type::None)};
    TripleLayers list = TripleBoardRules::ListInit(level);
    // Captures the list by reference, so each call judges the board as it stands after the
    // removals and the insertion below.
    const auto free = [&](const TriplePieceData& t) { return TripleBoardRules::CheckTriplePieceStatus(list, t); };
    EXPECT_FALSE(free(level.List[0])) << "the RightBottom tile above covers four None cells";
    EXPECT_FALSE(free(level.List[1])) << "a None tile above covers four RightBottom cells";
    EXPECT_TRUE(free(level.List[2])) << "41 has nothing above it";
    EXPECT_TRUE(free(level.List[4]));
    EXPECT_FALSE(free(level.List[5]));

    // The layer-2 tile at 40 leaves: 40 below is still covered (by 28 above it); 28 is free.
    ASSERT_TRUE(TripleBoardRules::RemoveTripleItem(list, level.List[3]));
    EXPECT_FALSE(free(level.List[1])) << "41 on layer 2 still covers 28";
    ASSERT_TRUE(TripleBoardRules::RemoveTripleItem(list, level.List[2]));
    EXPECT_TRUE(free(level.List[1]));
    EXPECT_FALSE(free(level.List[0]));
    // Of the cells 31, 32, 40 and 41 under tile 28, only 40 holds a tile on layer 0. LowerTouched
    // names what lies below even while 28 still covers it.
    const auto below = TripleBoardRules::LowerTouched(list, level.List[1]);
    ASSERT_EQ(below.size(), 1u);
    EXPECT_EQ(below.front().Index, 40);
    EXPECT_EQ(list.count(2), 1u) << "an emptied layer keeps its entry";
    // The tile is already gone, so a second removal reports false.
    EXPECT_FALSE(TripleBoardRules::RemoveTripleItem(list, level.List[2]));

    // Insertion undoes the removal: 41 is back on layer 2 and covers 28 again.
    TripleBoardRules::InsertTripleItem(list, level.List[2]);
    EXPECT_FALSE(free(level.List[1]));
}

TEST(TripleBoardRulesTest, ALevelThatCannotBePlayedNamesItsFault) {
    struct Case {
        const char* text;
        const char* fault;  // empty: sound
    };
    // The sound level has three of one kind and a single type on each layer. The "outside" cases
    // use 81 and 64, the first indices past the None and RightBottom grids, and -1. The tile lists
    // with a cell, type or range fault hold three tiles of kind 1, so the count of the kind cannot
    // be what refuses them.
    const Case cases[] = {
        {R"({"List":[{"Type":1,"Reaches":0,"Index":0},{"Type":1,"Reaches":0,"Index":1},{"Type":1,"Reaches":1,"Index":0,"ReachesType":1}]})", ""},
        {R"({"List":[]})", "no tiles"},
        {R"({"List":[{"Type":1,"Reaches":0,"Index":0},{"Type":1,"Reaches":0,"Index":1}]})", "appears 2 times"},
        {R"({"List":[{"Type":1,"Reaches":0,"Index":0},{"Type":1,"Reaches":0,"Index":0},{"Type":1,"Reaches":0,"Index":2}]})", "share a cell"},
        {R"({"List":[{"Type":1,"Reaches":0,"Index":0},{"Type":1,"Reaches":0,"Index":1,"ReachesType":1},{"Type":1,"Reaches":0,"Index":2}]})", "two types"},
        {R"({"List":[{"Type":1,"Reaches":0,"Index":81},{"Type":1,"Reaches":0,"Index":1},{"Type":1,"Reaches":0,"Index":2}]})", "outside"},
        {R"({"List":[{"Type":1,"Reaches":1,"Index":64,"ReachesType":1},{"Type":1,"Reaches":0,"Index":1},{"Type":1,"Reaches":0,"Index":2}]})", "outside"},
        {R"({"List":[{"Type":1,"Reaches":0,"Index":-1},{"Type":1,"Reaches":0,"Index":1},{"Type":1,"Reaches":0,"Index":2}]})", "outside"},
        {"not json", "not a level"},
        {R"([1,2,3])", "not a level"},
        {R"({"List":"tiles"})", "List has the wrong type"},
        {R"({"List":[{"Type":"1","Reaches":0,"Index":0},{"Type":1,"Reaches":0,"Index":1},{"Type":1,"Reaches":0,"Index":2}]})", "wrong type"},
    };
    for (const Case& c : cases) {
        std::string fault;
        const auto level = TripleBoardRules::ReadLevel(c.text, fault);
        if (*c.fault == '\0') {
            EXPECT_TRUE(level) << c.text << ": " << fault;
        } else {
            EXPECT_FALSE(level) << c.text;
            // Only a part of the message is compared, so the text around it may change as long as
            // the named fault stays in it.
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.text << ": " << fault;
        }
    }
}

// Dealing anew keeps every cell, every layer's own type and the count of each kind, even for a
// None layer on an odd layer number.
TEST(TripleBoardRulesTest, RefreshKeepsCellsLayerTypesAndCounts) {
    TripleCheckerboardData level;
    // Three tiles each of kinds 1 and 2 over three layers; layer 1 is of type None, so a deal that
    // took the type from the layer number's parity would change its codes.
    level.List = {Tile(1, 0, 10, Type::None), Tile(2, 0, 11, Type::None), Tile(1, 1, 40, Type::None),
                  Tile(2, 1, 41, Type::None), Tile(1, 2, 3, Type::RightBottom), Tile(2, 2, 4, Type::RightBottom)};
    const TripleLayers before = TripleBoardRules::ListInit(level);
    int calls = 0;
    // Stands in for the random source with 0, 1, 2 and so on modulo n, which stays below n and
    // deals alike on each run.
    const auto dealt = TripleBoardRules::RefreshGrid(before, [&calls](int n) { return (calls++) % n; });
    std::multiset<int> kinds;
    std::set<std::string> codes;
    for (const TriplePieceData& t : dealt.List) {
        kinds.insert(t.Type);
        codes.insert(TripleBoardRules::GetPieceCode(t));
    }
    // The kinds are compared apart from the codes, since a code holds no kind: the tiles may swap
    // kinds among the cells, but neither set may change.
    EXPECT_EQ(kinds, (std::multiset<int>{1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(codes, (std::set<std::string>{"0_0_10", "0_0_11", "1_0_40", "1_0_41", "2_1_3", "2_1_4"}));
    EXPECT_TRUE(TripleBoardRules::CheckLevel(dealt).empty());
}

}  // namespace
