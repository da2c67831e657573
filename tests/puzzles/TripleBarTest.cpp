/*
 * Checks the tile bar's slot rules on plain data, with no panel involved. Tapped fills a bar the
 * way taps do, asking BackIndex for the slot and entering the tile there, and Kinds reads the
 * slots back from left to right. The cases then cover joining, triples leaving, the end of a
 * level, taking a tile back and the tip.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "events/puzzles/triple/TripleBar.h"

namespace {

using game::TripleBar;
using game::TriplePieceData;

constexpr int A = 1, B = 2, C = 3, D = 4;

// A bar filled by taps of the given kinds, each tile on its own cell.
TripleBar Tapped(const std::vector<int>& kinds) {
    TripleBar bar;
    int cell = 0;
    for (const int kind : kinds) {
        // The cell is the tap's number from 0, so a test can name a tile later by its place in the
        // taps; BackIndex sees the bar before the tile is in it.
        const TriplePieceData tile{kind, 0, cell++};
        bar.Enter(tile, bar.BackIndex(tile));
    }
    return bar;
}

std::vector<int> Kinds(const TripleBar& bar) {
    std::vector<int> kinds;
    for (const auto& t : bar.Operate) kinds.push_back(t.Type);
    return kinds;
}

TEST(TripleBarTest, ATileJoinsTheRightEndOfItsKind) {
    struct Case {
        std::vector<int> taps;
        std::vector<int> slots;
    };
    // In the second case the last B enters at slot 2, right after the first B, and C and D each
    // move one slot to the right.
    const Case cases[] = {
        {{A, A, B, A}, {A, A, A, B}},
        {{A, B, C, D, B}, {A, B, B, C, D}},
        {{A, B, A, B, C, A}, {A, A, A, B, B, C}},
    };
    for (const Case& c : cases) EXPECT_EQ(Kinds(Tapped(c.taps)), c.slots);
    TripleBar bar = Tapped({A, A, B});
    EXPECT_EQ(bar.BackIndex({A, 0, 9}), 2);
    // No C stands in the bar, so it goes behind the last tile, at slot 3.
    EXPECT_EQ(bar.BackIndex({C, 0, 9}), 3);
}

// A A B and a third A: the triple stands from slot 0 once all three landed; B moves up to 0.
TEST(TripleBarTest, ALandedTripleLeavesFromItsFirstSlot) {
    // The slots read A A A B, and the flags below go by slot: the last tap landed at slot 2, not
    // at the end, so the false at slot 2 is that new A.
    TripleBar bar = Tapped({A, A, B, A});
    EXPECT_TRUE(bar.LandedTriples({true, true, false, true}).empty()) << "the new A is still flying";
    EXPECT_EQ(bar.LandedTriples({true, true, true, true}), std::vector<int>{A});
    EXPECT_EQ(bar.RemoveOperate(A), 0);
    EXPECT_EQ(Kinds(bar), std::vector<int>{B});
    EXPECT_EQ(bar.OperateType, std::vector<int>{B});
    // B was the third tap and so has cell 2; it is found by its cell at its new slot 0, while cell
    // 7 was never tapped and gives -1.
    EXPECT_EQ(bar.GetWaitItemIndex({B, 0, 2}), 0);
    EXPECT_EQ(bar.GetWaitItemIndex({B, 0, 7}), -1);
}

TEST(TripleBarTest, SevenWithoutATripleEndTheLevel) {
    struct Case {
        std::vector<int> taps;
        bool finish;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6}, false},
        {{1, 2, 3, 4, 5, 6, 7}, true},
        {{1, 1, 2, 2, 3, 3, 4}, true},
        {{1, 1, 2, 2, 3, 4, 1}, false},  // the seventh completes a triple: play goes on
    };
    for (const Case& c : cases) EXPECT_EQ(Tapped(c.taps).ShouldFinish(), c.finish) << c.taps.size();
    EXPECT_TRUE(Tapped({1, 2, 3, 4, 5, 6, 7}).IsFull(7));
    // The argument is a count apart from the bar's own entries: two entries with 7 are full, six
    // entries with 6 are not.
    EXPECT_TRUE(Tapped({1, 2}).IsFull(7)) << "more than six items shown, vanishing ones too";
    EXPECT_FALSE(Tapped({1, 2, 3, 4, 5, 6}).IsFull(6));
}

TEST(TripleBarTest, BackTakesTheLatestKindThatIsNotAboutToVanish) {
    TripleBar bar = Tapped({A, B, A, B, B});
    EXPECT_EQ(bar.BackOperateIndex(), std::optional<int>{A}) << "B stands three times";
    EXPECT_EQ(bar.LastSlotOf(A), 1);
    // Slots A A B B B: the last A is at slot 1, and taking it leaves one A before the three B.
    bar.RemoveOperateType(1, A, true);
    EXPECT_EQ(bar.OperateType, (std::vector<int>{A, B, B, B}));
    EXPECT_FALSE(Tapped({A, A, A}).BackOperateIndex());
    EXPECT_FALSE(TripleBar().BackOperateIndex());
}

TEST(TripleBarTest, TipBringsTheThirdOfAPairElseTwoForASingle) {
    struct Case {
        std::vector<int> taps;
        std::vector<int> need;
    };
    // A pair wins over an earlier single, as in C A A B, which asks for one A; with singles only,
    // A C asks for two of the first. A finished triple or an empty bar asks for nothing.
    const Case cases[] = {
        {{A, B, B}, {B}},
        {{A, C}, {A, A}},
        {{C, A, A, B}, {A}},
        {{A, A, A}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Tapped(c.taps).GetTipType(), c.need) << c.taps.size();
}

}  // namespace
