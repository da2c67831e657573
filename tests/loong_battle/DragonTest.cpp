/*
 * Drives a dragon through its moves and checks position, speed, freezing, retreat and defeat. Most
 * tests follow one pattern: build the dragon, settle it on a point, start a move, let simulated
 * time pass and compare the head's Index or the script's counters. The run times are chosen to
 * fall just before and just after an event, so a change to the dragon's timing needs them worked
 * out again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DragonFixture.h"
#include "core/PlayerDataManager.h"
#include "core/data/PlayerData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "events/loong/battle/Monster.h"
#include "events/loong/battle/MonsterBoby.h"

namespace loong_battle_test {

namespace {

using game::Monster;

// Places and kinds are drawn at random, so 200 seeds are tried and the checks state ranges. A plan
// of 30 entries gets no buff because the earliest place is 30, one past its last entry.
TEST(DragonBuffsTest, PlacesFollowThePlanLength) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        engine::Random::InitState(seed);
        EXPECT_TRUE(Monster::BuffDataInit(200, 1).empty());
        EXPECT_TRUE(Monster::BuffDataInit(200, 2).empty());
        EXPECT_TRUE(Monster::BuffDataInit(29, 3).empty());
        EXPECT_TRUE(Monster::BuffDataInit(30, 5).empty());
        const auto sixty = Monster::BuffDataInit(60, 3);
        ASSERT_FALSE(sixty.empty());
        const int first = sixty.begin()->first;
        EXPECT_GE(first, 30);
        EXPECT_LE(first, 39);
        // The second place is 59 + c: inside 60 entries only when c is 0; the third never.
        EXPECT_EQ(sixty.size(), first == 30 ? 2u : 1u) << "seed " << seed;
        if (sixty.size() == 2) {
            EXPECT_EQ(sixty.rbegin()->first, 59);
            // Two buffs of one plan must differ in kind.
            EXPECT_NE(sixty.begin()->second, sixty.rbegin()->second);
        }
        for (const auto& [place, kind] : sixty) {
            EXPECT_GE(kind, 1);
            EXPECT_LE(kind, 5);
        }
    }
}

// Before the first step the whole chain sits on point 0 and just the offsets tell the segments
// apart; the tail is shifted 16 up.
TEST_F(DragonFixture, SetUpPilesTheChainOnTheFirstPoint) {
    MakeDragon({1, 2, 3}, 30);
    const engine::Vec3 first = dragon->List[0];
    EXPECT_EQ(dragon->Head->localPosition(), first);
    EXPECT_EQ(dragon->Tail->localPosition(), first + engine::Vec3(0, 16, 0));
    EXPECT_EQ(Offsets(), (std::vector<int>{-1, -2, -3}));
    EXPECT_EQ(Colors(), (std::vector<int>{1, 2, 3}));
    for (const game::MonsterBoby* boby : dragon->BobyList) EXPECT_EQ(boby->node()->localPosition(), first);
    // The front segment is drawn last, over the ones behind it.
    EXPECT_EQ(dragon->BobyList[0]->node()->GetSiblingIndex(), 2);
}

TEST_F(DragonFixture, RushesThenCrawlsAndSlowsNearTheEnd) {
    const int length = 40;
    MakeDragon({1, 1}, length);
    dragon->First();
    EXPECT_EQ(dragon->TimeDistance, 500);
    // With 40 points the rush ends when the head reaches index 19, as 19 + 22 = 41. The last slow
    // stretch begins at 35, as 35 + 6 = 41.
    ASSERT_TRUE(RunUntil([&] { return dragon->Index + 22 >= length + 1; }));
    EXPECT_EQ(dragon->TimeDistance, 70);
    EXPECT_EQ(dragon->GetTimeDistance() * 0.5f, 33);
    ASSERT_TRUE(RunUntil([&] { return dragon->Index + 6 >= length + 1; }, 6000));
    EXPECT_EQ(dragon->TimeDistance, 30);
    EXPECT_EQ(dragon->GetTimeDistance() * 0.5f, 16.5f);
    EXPECT_FALSE(script.roleChecks.empty());
    // Head and segments only mirror: they face the way the path runs and never turn.
    EXPECT_EQ(dragon->Head->localEulerAngles(), engine::Vec3{});
    EXPECT_EQ(dragon->Head->localScale().x, 1);
    for (const game::MonsterBoby* boby : dragon->BobyList) EXPECT_EQ(boby->Icon->node()->localEulerAngles(), engine::Vec3{});
}

TEST_F(DragonFixture, TheAttackEverySixSecondsLeavesTheStepsGoing) {
    // A path of 200 points keeps the dragon away from the end, so a failure counted here could
    // come from nothing but the attack itself.
    MakeDragon({1}, 200);
    dragon->StartMove(false);
    // Stops shortly before the six-second mark; the next 0.6 s carry the dragon across it.
    RunFor(5.9);
    const int before = dragon->Index;
    RunFor(0.6);
    EXPECT_GT(dragon->Index, before);
    EXPECT_EQ(script.fails, 0);
}

TEST_F(DragonFixture, ARetreatOnAShortPathStopsAtItsFirstPoint) {
    MakeDragon({1, 2}, 25);
    Settle(10);
    // The retreat would go back further than the 10 points behind the head, so it has to stop at 0
    // and still finish, giving the permission to fire back.
    dragon->Revive({});
    ASSERT_TRUE(RunUntil([&] { return !dragon->IsRetreating(); }));
    EXPECT_EQ(dragon->Index, 0);
    EXPECT_TRUE(script.canAttack);
}

TEST_F(DragonFixture, ThePausedDragonTakesNoStep) {
    MakeDragon({1}, 30);
    script.pause = true;
    dragon->First();
    RunFrames(30);
    EXPECT_EQ(dragon->Index, 0);
}

TEST_F(DragonFixture, TheLastPointFailsTheLevelUnlessASegmentDiesInTime) {
    MakeDragon({1, 2}, 30);
    // 29 is the last of 30 points, so StartMove has no step left and begins the final attack at
    // once.
    Settle(29);
    dragon->StartMove(false);
    EXPECT_TRUE(dragon->IsFinish);
    RunFor(1.0);
    // -1 is the front segment's offset. Its loss calls off the attack already running, so the next
    // 1.5 s pass without a failure.
    dragon->BobyAttacked(-1);
    EXPECT_FALSE(dragon->IsFinish);
    RunFor(1.5);
    EXPECT_EQ(script.fails, 0);
    // The step after the hit reaches the last point again and the attack starts over.
    RunFor(3.0);
    EXPECT_EQ(script.fails, 1);
}

TEST_F(DragonFixture, AForwardStepAskedForDuringARetreatWaitsForItsEnd) {
    MakeDragon({1, 2, 3}, 40);
    Settle(30);
    // Cleared by hand, so that finding it true later proves the end of the retreat set it.
    script.canAttack = false;
    // The target has to be set before StartRetreat. The frame run afterwards makes sure the
    // retreat is under way when the hit comes.
    dragon->SetTargetRetreat(25);
    dragon->StartRetreat();
    RunFrames(1);
    // A hit and a resume each ask for a forward step; the retreat goes on to its end.
    dragon->BobyAttacked(-3);
    dragon->GameResume();
    EXPECT_TRUE(dragon->IsRetreating());
    ASSERT_TRUE(RunUntil([&] { return !dragon->IsRetreating(); }));
    // Exactly 25 shows that neither request slipped in a forward step or cut the retreat short.
    EXPECT_EQ(dragon->Index, 25);
    EXPECT_TRUE(script.canAttack);
    // Moving forward again, the head still faced forward while it was pushed back.
    EXPECT_EQ(dragon->Head->localScale().x, 1);
    RunFor(1.0);
    EXPECT_GT(dragon->Index, 25);
}

TEST_F(DragonFixture, FreezingIcesEveryFifteenthSegmentUntilItThaws) {
    // With 31 segments the offsets run from -1 to -31, so just two multiples of 15 occur, -15 and
    // -30. The head on 40 leaves room for the whole chain on the path.
    std::vector<int> plan(31, 2);
    MakeDragon(plan, 80);
    Settle(40);
    dragon->StartIceCovered(3);
    dragon->StopMotion();
    EXPECT_FALSE(dragon->IsMove);
    EXPECT_EQ(dragon->EffectParent->childCount(), 1);
    std::vector<int> iced;
    for (const game::MonsterBoby* boby : dragon->BobyList)
        if (boby->EffectParent->childCount() > 0) iced.push_back(boby->Index);
    EXPECT_EQ(iced, (std::vector<int>{-15, -30}));
    // A move asked for while the dragon is frozen must wait for the thaw. After 2.5 of the 3
    // seconds the head is still on 40; one second later it has moved on and the ice is gone.
    dragon->StartMove(false);
    RunFor(2.5);
    EXPECT_EQ(dragon->Index, 40);
    RunFor(1.0);
    EXPECT_TRUE(dragon->IsMove);
    EXPECT_EQ(dragon->EffectParent->childCount(), 0);
    for (const game::MonsterBoby* boby : dragon->BobyList) EXPECT_EQ(boby->EffectParent->childCount(), 0);
    EXPECT_GT(dragon->Index, 40);
}

}  // namespace

}  // namespace loong_battle_test
