/*
 * Checks what happens to a dragon's line of segments when some are removed or recoloured. The
 * tests build the line with MakeDragon, place the head with Settle, act on the dragon directly and
 * read the outcome from its list and from the counters in script. Once on the path, the segment at
 * place j stands on point Index - 1 - j, so removing one also pulls the head back and renumbers
 * the offsets. Elimination and revive finish their movement in later frames, which the tests run
 * explicitly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DragonFixture.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "events/loong/battle/Monster.h"
#include "events/loong/battle/MonsterBoby.h"

namespace loong_battle_test {

namespace {

// Reach begins at point 32 of the 60. With the head on 59 the segments stand on 58 downwards, so
// places 0 to 26 qualify, which makes 27. With the head on 40, points 39 to 32 give 8, and with it
// on 32 the first segment is still one point short.
TEST_F(DragonFixture, TargetsAreTheFrontPlacesWithinReach) {
    const int length = 60;
    MakeDragon(std::vector<int>(40, 1), length);
    struct Case {
        int head;
        size_t targets;
    };
    for (const Case c : {Case{length - 1, 27}, Case{length - 28, 0}, Case{length - 20, 8}}) {
        dragon->Index = c.head;
        EXPECT_EQ(dragon->GetAttackedList().size(), c.targets) << "head at " << c.head;
    }
    dragon->Index = length - 1;
    // Clearing IsAttacked takes a segment out of the targets although it still stands in front, so
    // the list now starts with place 1.
    dragon->BobyList[0]->IsAttacked = false;
    EXPECT_EQ(dragon->GetAttackedList().size(), 26u);
    EXPECT_EQ(dragon->GetAttackedList().front(), dragon->BobyList[1]);
}

TEST_F(DragonFixture, AHitClosesTheGapFromTheFront) {
    MakeDragon(std::vector<int>(10, 1), 40);
    Settle(20);
    std::vector<engine::Vec3> before;
    for (const game::MonsterBoby* boby : dragon->BobyList) before.push_back(boby->Position());
    game::MonsterBoby* behind = dragon->BobyList[6];
    // The head and places 0 to 4 each step back one point, while place 6 and those behind it keep
    // their points and only move up in the list.
    dragon->BobyAttacked(-6);  // place 5
    EXPECT_EQ(dragon->Index, 19);
    EXPECT_EQ(dragon->Head->localPosition(), before[0]);
    for (size_t j = 0; j < 5; ++j) EXPECT_EQ(dragon->BobyList[j]->Position(), before[j + 1]) << "place " << j;
    EXPECT_EQ(behind->Position(), before[6]);
    EXPECT_EQ(Offsets(), (std::vector<int>{-1, -2, -3, -4, -5, -6, -7, -8, -9}));
    EXPECT_EQ(script.collected, 1);
    EXPECT_EQ(script.wins, 0);
}

TEST_F(DragonFixture, AHitOnAnOffsetNoSegmentHasOnlyStops) {
    MakeDragon({1, 2}, 40);
    Settle(10);
    dragon->BobyAttacked(-7);
    EXPECT_EQ(dragon->BobyList.size(), 2u);
    EXPECT_EQ(script.collected, 0);
}

TEST_F(DragonFixture, TheLastSegmentWinsAlsoWithABuff) {
    MakeDragon({4}, 40);
    Settle(10);
    dragon->BobyList[0]->BuffIndex = 4;
    dragon->BobyAttacked(-1);
    EXPECT_EQ(script.buffs, (std::vector<int>{4}));
    EXPECT_EQ(script.wins, 1);
}

TEST_F(DragonFixture, ReorderGroupsEligibleColoursByFirstAppearance) {
    struct Case {
        std::vector<int> colors;
        std::vector<int> expected;
    };
    for (const Case& c : {Case{{3, 1, 3, 2, 1}, {3, 3, 1, 1, 2}}, Case{{2, 2, 5, 2, 5}, {2, 2, 2, 5, 5}}}) {
        MakeDragon(c.colors, 40);
        Settle(20);
        dragon->StartReorder();
        EXPECT_EQ(Colors(), c.expected);
        dragon->GameDestory();
    }
    // Targeted segments and those before the window keep their colours.
    MakeDragon({3, 1, 3, 2, 1}, 40);
    Settle(5);
    script.range = 1;  // eligible from path index 2: places 0 to 2
    dragon->BobyList[1]->IsAttacked = false;
    dragon->StartReorder();
    // With place 1 left out, the eligible colours are 3 and 3, so nothing changes. Once it counts
    // again they are 3, 1, 3 and become 3, 3, 1.
    EXPECT_EQ(Colors(), (std::vector<int>{3, 1, 3, 2, 1}));
    dragon->BobyList[1]->IsAttacked = true;
    dragon->StartReorder();
    EXPECT_EQ(Colors(), (std::vector<int>{3, 3, 1, 2, 1}));
    EXPECT_EQ(dragon->BobyList[1]->Icon->sprite(), "loong/monster_3");
}

TEST_F(DragonFixture, EliminationRemovesWhatExistsAndResumes) {
    MakeDragon({1, 6, 2, 6, 1}, 40);
    Settle(20);
    script.pause = true;
    // Four of colour 6 are asked for and two exist, so Index drops from 20 to 18 at once, while
    // the resume waits until the nodes have moved.
    dragon->SpecifyElimination(4, 6);
    EXPECT_EQ(Colors(), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(Offsets(), (std::vector<int>{-1, -2, -3}));
    EXPECT_EQ(dragon->Index, 18);
    EXPECT_EQ(script.collected, 2);
    EXPECT_EQ(script.explosions, 2);
    EXPECT_EQ(script.resumes, 0);
    RunFrames(20);  // two steps of 0.05 s
    EXPECT_EQ(script.resumes, 1);
    EXPECT_EQ(script.masksHidden, 1);
    EXPECT_EQ(dragon->Head->localPosition(), dragon->List[18]);
    EXPECT_EQ(dragon->BobyList[0]->Position(), dragon->List[17]);
}

TEST_F(DragonFixture, EliminationOfSegmentsStillWaitingMovesNothing) {
    MakeDragon({1, 1, 7, 7}, 40);
    Settle(2);  // places 2 and 3 wait on point 0
    dragon->SpecifyElimination(6, 7);
    EXPECT_EQ(script.explosions, 0);
    EXPECT_EQ(script.resumes, 1);  // at once
    EXPECT_EQ(dragon->Index, 2);
    EXPECT_EQ(Colors(), (std::vector<int>{1, 1}));
}

TEST_F(DragonFixture, AHitDuringAnEliminationEndsItsCloseUp) {
    MakeDragon({1, 6, 2, 2}, 40);
    Settle(20);
    script.pause = true;
    dragon->SpecifyElimination(1, 6);
    dragon->BobyAttacked(dragon->BobyList.back()->Index);
    // The hit itself resumes the game, and the frames run afterwards prove that the interrupted
    // elimination does not resume it a second time.
    EXPECT_EQ(script.resumes, 1);
    EXPECT_EQ(script.masksHidden, 1);
    RunFrames(10);
    EXPECT_EQ(script.resumes, 1);
}

TEST_F(DragonFixture, ReviveRemovesPerColourThenRetreats) {
    const int length = 60;
    MakeDragon({2, 5, 2, 3, 5, 2}, length);
    Settle(length - 2);
    // Seven shots of colour 2 remove the three there are, one of colour 5 removes the front one,
    // and colour 9 matches nothing. Four removals take the head from 58 to 54, from where it
    // retreats to 29.
    dragon->Revive({{2, 7}, {5, 1}, {9, 2}});
    EXPECT_EQ(Colors(), (std::vector<int>{3, 5}));
    EXPECT_EQ(script.collected, 4);
    EXPECT_EQ(dragon->Index, length - 6);
    EXPECT_TRUE(dragon->IsRetreating());
    ASSERT_TRUE(RunUntil([&] { return !dragon->IsRetreating(); }));
    EXPECT_EQ(dragon->Index, length - 31);
    dragon->Revive({{3, 1}, {5, 1}});
    EXPECT_EQ(script.wins, 1);
}

}  // namespace

}  // namespace loong_battle_test
