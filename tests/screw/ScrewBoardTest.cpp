/*
 * Checks the board's rules on plain data, with no canvas or physics: where a screw goes, which
 * colour a new box takes, what a continue stores and when the board is won or lost. Make sets up a
 * board in mid-game; the tests then call one rule and read back the lists it changed, since
 * placing and pulling alter the board itself. The layer and level-path models at the end are pure
 * functions, checked by their results alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "events/puzzles/screw/ScrewBoard.h"

namespace {

using game::ScrewBoard;
using game::ScrewLayerDisplay;
using game::ScrewPath;
using Place = ScrewBoard::Place;

// A board with boxes of the given colours (the first `used` in use) and the given holes.
ScrewBoard Make(std::vector<int> boxes, std::vector<int> holes = {}, int nails = 30) {
    // BoxCount holds the boxes beyond the first, so three colours give 2. Holes not passed in keep
    // their default and count as free. NailCount starts above zero so that the end check does not
    // read a fresh board as won.
    ScrewBoard b;
    for (size_t i = 0; i < boxes.size(); ++i) b.RandomList[i] = boxes[i];
    b.BoxCount = static_cast<int>(boxes.size()) - 1;
    for (size_t i = 0; i < holes.size(); ++i) b.HoleList[i] = holes[i];
    b.NailCount = b.TargetCount = nails;
    return b;
}

TEST(ScrewBoard, AScrewGoesToTheFullestBoxOfItsColourElseTheFirstFreeHoleClaimedAtOnce) {
    ScrewBoard b = Make({3, 3, 5});
    // BoxList keeps the taken slots of a box: with slot 0 taken, box 1 is ahead of the empty box 0
    // and the next screw gets slot 1.
    b.BoxList[1] = {0};
    const Place first = b.PlaceNail(3);
    EXPECT_EQ(first.kind, Place::Box);
    EXPECT_EQ(first.index, 1) << "the fuller of the two colour-3 boxes";
    EXPECT_EQ(first.slot, 1);
    b.PlaceNail(3);  // box 1 is full now
    EXPECT_EQ(b.PlaceNail(3).index, 0);

    const Place hole = b.PlaceNail(7);
    EXPECT_EQ(hole.kind, Place::Hole);
    EXPECT_EQ(hole.index, 0);
    EXPECT_EQ(b.HoleList[0], 7) << "claimed before the flight lands";
    EXPECT_EQ(b.PlaceNail(7).index, 1);

    // Five holes are open while HoleCount is 0, and all are taken here. Colour 4 has neither box
    // nor hole, while colour 1 still fits its empty box.
    ScrewBoard full = Make({1}, {2, 2, 2, 2, 2});
    EXPECT_FALSE(full.CheckAbleEvent(4));
    EXPECT_EQ(full.PlaceNail(4).kind, Place::None);
    EXPECT_TRUE(full.CheckAbleEvent(1));
    full.HoleCount = 1;  // an extra hole opens a sixth
    EXPECT_EQ(full.PlaceNail(4).index, 5);
}

// Colour choice: holes first, then the shown screws, then storage; ties keep the order seen.
TEST(ScrewBoard, ANewBoxTakesTheMostCountedColourNoBoxHolds) {
    struct Case {
        const char* what;
        std::vector<int> boxes, holes, shown, stored;
        bool guide;
        int expected;
    };
    // A box of -1 has no colour yet and is the one being filled. In the tie row, colour 8 is
    // counted once in a hole and once in storage, 2 against 2 for colour 3, and wins because holes
    // are counted first.
    const Case cases[] = {
        {"nothing counted: the random colour", {-1}, {}, {}, {}, false, 6},
        {"the guide's first box", {-1}, {4, 4}, {4}, {}, true, 2},
        {"most counted wins", {-1}, {1}, {5, 5, 1, 5}, {}, false, 5},
        {"a tie keeps the colour seen first", {-1}, {8}, {3, 3}, {8}, false, 8},
        {"storage counts too", {-1}, {}, {1}, {9, 9}, false, 9},
        {"a colour on another box is passed over", {-1, 5}, {}, {5, 5, 5, 2}, {}, false, 2},
        {"every counted colour on a box: the most counted", {-1, 5, 2}, {}, {5, 5, 2}, {}, false, 5},
    };
    for (const Case& c : cases) {
        ScrewBoard b = Make(c.boxes, c.holes);
        b.StoredList = c.stored;
        EXPECT_EQ(b.RandomBox(c.shown, c.guide, 6), c.expected) << c.what;
    }
}

// A continue with five full holes stores five; a box that takes their colour fills from
// storage at once, and the holes' screws of that colour wait for the next such box.
TEST(ScrewBoard, AContinueStoresTheHolesAndANewBoxOfTheirColourFillsFromStorage) {
    // The odd 6 among the 4s shows that storage keeps hole order and that a pull skips other
    // colours without dropping them.
    ScrewBoard b = Make({0}, {4, 4, 6, 4, 4});
    b.IsFinish = true;
    b.Revive();
    EXPECT_FALSE(b.IsFinish);
    EXPECT_EQ(b.StoredList, (std::vector<int>{4, 4, 6, 4, 4}));
    EXPECT_EQ(b.FreeHole(), 0);

    b.HoleList[2] = 4;  // a later screw waits in a hole
    b.RandomList[0] = 4;
    const ScrewBoard::Pull pull = b.ReduceStoredList(0);
    // These are box slots, not places in storage: the 4s taken stood at 0, 1 and 3, which leaves
    // {6, 4}.
    EXPECT_EQ(pull.stored, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(pull.moved.empty()) << "the box is full from storage";
    EXPECT_TRUE(b.BoxFull(0));
    EXPECT_EQ(b.StoredList, (std::vector<int>{6, 4}));
    EXPECT_EQ(b.HoleList[2], 4);

    // Empties the box but keeps its colour 4, so the second pull finds one 4 in storage for slot 0
    // and then turns to the holes for slot 1.
    b.BoxList[0].clear();
    const ScrewBoard::Pull next = b.ReduceStoredList(0);
    EXPECT_EQ(next.stored, (std::vector<int>{0}));
    ASSERT_EQ(next.moved.size(), 1u);
    EXPECT_EQ(next.moved[0], std::make_pair(2, 1)) << "hole 2 flies to slot 1";
    EXPECT_EQ(b.HoleList[2], -1);
}

TEST(ScrewBoard, TheEndCheckWinsFailsOrWaits) {
    struct Case {
        const char* what;
        std::vector<int> holes;
        int nails;
        bool completing, settled;
        ScrewBoard::End expected;
    };
    using E = ScrewBoard::End;
    // The rows fix the order of the checks. The first has full holes as well as no screws left, so
    // a win comes before a failure; the last has no screws left either, yet a settled board
    // reports nothing more.
    const Case cases[] = {
        {"every screw boxed", {1, 1, 1, 1, 1}, 0, false, false, E::Win},
        {"a free hole", {1, 1, 1, 1}, 9, false, false, E::None},
        {"full holes", {1, 2, 3, 1, 2}, 9, false, false, E::Fail},
        {"full holes while a box completes", {1, 2, 3, 1, 2}, 9, true, false, E::None},
        {"already settled", {1, 2, 3, 1, 2}, 0, false, true, E::None},
    };
    for (const Case& c : cases) {
        ScrewBoard b = Make({7}, c.holes, c.nails);
        // Three taken slots make a full box. Its colour 7 matches no hole, so it is the full box
        // alone that holds back the failure.
        if (c.completing) b.BoxList[0] = {0, 1, 2};
        b.IsFinish = c.settled;
        EXPECT_EQ(b.CheckFinish(), c.expected) << c.what;
    }
}

TEST(ScrewBoard, TheThirdFailureIsFinalAndLeavesTheEndCheckOpen) {
    ScrewBoard b;
    EXPECT_FALSE(b.Fail());
    EXPECT_TRUE(b.IsFinish);
    // Cleared by hand, as a continue would do, so that the next failure starts from an open board.
    b.IsFinish = false;
    EXPECT_FALSE(b.Fail());
    b.IsFinish = false;
    EXPECT_TRUE(b.Fail());
    EXPECT_FALSE(b.IsFinish) << "a later end check counts again";
}

TEST(ScrewBoard, ExtraHolesAndBoxesStayCentred) {
    std::vector<float> holes, boxes;
    // The second argument is the number of extras. Two extra holes make seven, 70 apart, so the
    // first stands at -6 * 70 / 2 = -210; with none, five start at -140. Boxes stand 180 apart.
    for (int i = 0; i < ScrewBoard::kHoles; ++i) holes.push_back(ScrewBoard::HoleX(i, 2));
    for (int i = 0; i < ScrewBoard::kBoxes; ++i) boxes.push_back(ScrewBoard::BoxX(i, 3));
    EXPECT_EQ(holes.front(), -210);
    EXPECT_EQ(holes.back(), 210);
    EXPECT_EQ(boxes, (std::vector<float>{-270, -90, 90, 270}));
    EXPECT_EQ(ScrewBoard::HoleX(0, 0), -140);
}

TEST(ScrewLayerDisplay, TheTopFourLayersWithPlatesShowTheFifthIsGrey) {
    // The input is the plate count of each layer from the bottom up, while the shown indices run
    // from the top down. Layer 0 is in neither result here, so it stays hidden.
    const ScrewLayerDisplay six = ScrewLayerDisplay::Of({1, 2, 1, 1, 1, 1});
    EXPECT_EQ(six.shown, (std::vector<int>{5, 4, 3, 2}));
    EXPECT_EQ(six.grey, 1);
    const ScrewLayerDisplay fallen = ScrewLayerDisplay::Of({1, 2, 1, 1, 1, 0});
    EXPECT_EQ(fallen.shown, (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(fallen.grey, 0);
    // An empty layer takes up no place among the four. With only two layers left there is no
    // fifth, which grey reports as -1.
    const ScrewLayerDisplay gap = ScrewLayerDisplay::Of({1, 0, 1});
    EXPECT_EQ(gap.shown, (std::vector<int>{2, 0}));
    EXPECT_EQ(gap.grey, -1);
}

TEST(ScrewPath, TheFourNodesShowTheLevelsAroundThePlayersOne) {
    struct Case {
        int level;
        std::array<int, 4> numbers;
        std::array<bool, 4> complete;
        int current;
        float distance;
    };
    // The window starts one level before the player's but stays within the 70 levels: level 69
    // would start at 68 and is held at 66, which moves the current node to 3. The player's own
    // level already counts as complete.
    const Case cases[] = {
        {0, {0, 1, 2, 3}, {true, false, false, false}, 0, 108},
        {67, {66, 67, 68, 69}, {true, true, false, false}, 1, 108},
        {69, {66, 67, 68, 69}, {true, true, true, true}, 3, 188},
    };
    for (const Case& c : cases) {
        const ScrewPath path = ScrewPath::Of(c.level, 70);
        EXPECT_EQ(path.numbers, c.numbers) << c.level;
        EXPECT_EQ(path.complete, c.complete) << c.level;
        EXPECT_EQ(path.current, c.current) << c.level;
        EXPECT_EQ(path.Distance, c.distance) << c.level;
    }
    // Two of three screws give 108 * 2 / 3 = 72 of width, and 66.7 percent is cut to 66, not
    // rounded.
    EXPECT_EQ(ScrewPath::Progress(2, 3, 108), std::make_pair(66, 72.0f));
    EXPECT_EQ(ScrewPath::Progress(0, 0, 108).first, 0) << "a level without screws divides by nothing";
}

}  // namespace
