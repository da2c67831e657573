/*
 * Places the town's characters and checks when they appear, what they play and how they react to a
 * press. Characters come into being in two ways: SetRoleDelay places those whose missions are done
 * some frames later, and BackRole with true makes one on demand, while false only looks. Timed
 * tests take samples between the expected phases instead of exactly on them, so that a frame more
 * or less does not matter.
 */
#include <gtest/gtest.h>

#include "TownFixture.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/ClipPlayer.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "town/Bao.h"
#include "town/RoleBase.h"
#include "town/RoleMgr.h"
#include "town/SceneMgr.h"

namespace town_test {
namespace {

using game::CharacterType;

class RoleMgrTest : public TownFixture {
protected:
    // Only writes the mission into the done list; nothing moves until the test calls SetRoleDelay
    // or RandomDelay.
    static void Complete(int mission) { game::RecordOf(game::PlayerDataManager::playerData().MissionData).CompleteList.push_back(mission); }
};

TEST_F(RoleMgrTest, BundleCountGatesBundleCharacters) {
    struct Case { int count; bool byPlot, byPlacement; };
    // Bao needs two bundles before a plot can call for her and three before she is placed by
    // herself. Queen is there at every count.
    for (const Case c : {Case{0, false, false}, Case{1, false, false}, Case{2, true, false}, Case{3, true, true}}) {
        // Each count gets a fresh town, since a Bao made in one round would still be found in the
        // next.
        TearDown();
        SetUp();
        bundleCount_ = c.count;
        for (int m = 6001; m <= 6012; ++m) Complete(m);
        roles().SetRoleDelay();
        RunFrames(4);
        // The look without making comes first: asking with true creates the character, after which
        // this check would succeed for any count that allows plots.
        EXPECT_EQ(roles().BackRole(CharacterType::Bao, false) != nullptr, c.byPlacement) << c.count;
        EXPECT_NE(roles().BackRole(CharacterType::Queen, false), nullptr) << c.count;  // shipped, never gated
        EXPECT_EQ(roles().BackRole(CharacterType::Bao, true) != nullptr, c.byPlot || c.byPlacement) << c.count;
    }
}

// These types give null even when creation is asked for, so callers of BackRole have to be ready
// for that.
TEST_F(RoleMgrTest, TypesWithoutAClassGiveNothing) {
    for (CharacterType t : {CharacterType::None, CharacterType::Lydia, CharacterType::Phone, CharacterType::Passerby})
        EXPECT_EQ(roles().BackRole(t, true), nullptr) << static_cast<int>(t);
}

TEST_F(RoleMgrTest, TwoPlacementsInOneFrameMakeOneCharacter) {
    Complete(6001);
    // The second request arrives while the first still waits for its frame, and together they must
    // place one Queen.
    roles().SetRoleDelay();
    roles().SetRoleDelay();
    RunFrames(4);
    // Counted among the children because BackRole returns a single character and would hide a
    // duplicate. Children without a RoleBase are passed over before their type is read.
    int queens = 0;
    for (const auto& child : roles().node()->children()) queens += child->GetComponent<game::RoleBase>() &&
                                                                     child->GetComponent<game::RoleBase>()->RoleType == CharacterType::Queen;
    EXPECT_EQ(queens, 1);
}

TEST_F(RoleMgrTest, BubblePopsInHoldsAndHides) {
    game::RoleBase* queen = roles().BackRole(CharacterType::Queen, true);
    ASSERT_NE(queen, nullptr);
    bool done = false;
    // The bubble is still at scale 0 after 0.15 seconds, growing at 0.45, full at 1.95 and hidden
    // by 2.2. The callback belongs to the hiding, so it must not have fired while the bubble is
    // held.
    queen->ShowBubble(286, 1.5f, 0, [&] { done = true; });
    engine::Node* bubble = queen->Bubble.get();
    RunFor(0.15);
    EXPECT_FLOAT_EQ(bubble->localScale().x, 0);
    RunFor(0.3);  // 0.45 s
    EXPECT_GT(bubble->localScale().x, 0);
    EXPECT_LT(bubble->localScale().x, 1);
    RunFor(1.5);  // 1.95 s
    EXPECT_FLOAT_EQ(bubble->localScale().x, 1);
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_FALSE(done);
    RunFor(0.25);  // 2.2 s
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_TRUE(done);
}

// Walking covers one unit a second, so 4 units take 4 seconds. Running halves that, and so does a
// multiplier of 2 with the Dog type. No distance at all still takes 0.1 seconds, and an unknown
// type walks at the plain pace.
TEST_F(RoleMgrTest, WalkTimeHasAFloorAndRunsAreTwiceAsFast) {
    game::RoleBase* queen = roles().BackRole(CharacterType::Queen, true);
    ASSERT_NE(queen, nullptr);
    queen->node()->SetLocalPosition({0, 0, 0});
    struct Case { engine::Vec3 to; game::WalkType type; float mul, seconds; };
    for (const Case c : {Case{{0, 0, 0}, game::WalkType::None, 1, 0.1f}, Case{{4, 0, 0}, game::WalkType::None, 1, 4},
                         Case{{4, 0, 0}, game::WalkType::Run, 1, 2}, Case{{4, 0, 0}, game::WalkType::Dog, 2, 2},
                         Case{{4, 0, 0}, static_cast<game::WalkType>(42), 1, 4}})
        EXPECT_FLOAT_EQ(queen->WalkDuration(c.to, c.type, c.mul), c.seconds) << static_cast<int>(c.type);
    EXPECT_STREQ(game::RoleBase::WalkClip(static_cast<game::WalkType>(42)), "walk");
    bool arrived = false;
    // Two units at a run take one second, which the checks at 0.9 and 1.1 seconds enclose.
    queen->Walk({2, 0, 0}, {0, 90, 0}, [&] { arrived = true; }, 0, game::WalkType::Run, 1);
    RunFor(0.9);
    EXPECT_FALSE(arrived);
    RunFor(0.2);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(queen->GetAnimationPlayName(), "run_walk");
}

TEST_F(RoleMgrTest, OnlyTheLastPlayCompletesAndAOneShotFreezes) {
    game::RoleBase* queen = roles().BackRole(CharacterType::Queen, true);
    ASSERT_NE(queen, nullptr);
    int first = 0, second = 0;
    queen->Play("talk", true, 0.5f, [&] { ++first; }, 1);
    // Replaces the first play before its half second is over. At 0.7 seconds both would be due, so
    // a count of zero for the first shows that its callback was dropped. The second does not loop,
    // and its clip is held by a speed of 0.
    queen->Play("wave", false, 0.5f, [&] { ++second; }, 1);
    RunFor(0.7);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(queen->Ani->GetState("wave")->speed, 0);
}

TEST_F(RoleMgrTest, BaoCarriesThePropOfHerClip) {
    // Must be set before Bao is asked for, because with too few bundles BackRole gives null.
    bundleCount_ = 3;
    auto* bao = dynamic_cast<game::Bao*>(roles().BackRole(CharacterType::Bao, true));
    ASSERT_NE(bao, nullptr);
    bao->Play("relax", true, 0, nullptr, 1);
    EXPECT_TRUE(bao->Ball->node()->activeSelf());
    EXPECT_EQ(bao->Ball->currentClip(), "ball");
    EXPECT_FALSE(bao->Phone->node()->activeSelf());
    bao->Play("walk", true, 0, nullptr, 1);
    EXPECT_FALSE(bao->Ball->node()->activeSelf());
}

TEST_F(RoleMgrTest, APressOpensTheSkinChoiceOnlyOutsidePlots) {
    game::RoleBase* queen = roles().BackRole(CharacterType::Queen, true);  // two skins
    game::RoleBase* paul = roles().BackRole(CharacterType::Paul, true);    // one skin
    ASSERT_TRUE(queen && paul);
    engine::PointerEvent e;
    struct Case { game::RoleBase* role; bool plot, event, shows; };
    // The choice opens when no plot runs, the character accepts events and there is more than one
    // skin. Each later case breaks one of these conditions.
    for (const Case c : {Case{queen, false, true, true}, Case{queen, true, true, false}, Case{queen, false, false, false},
                         Case{paul, false, true, false}}) {
        scene().IsPlot = c.plot;
        c.role->SetIsEvent(c.event);
        // Closes what the previous case may have opened, so the final check speaks for this press
        // alone.
        scene().HideReplacement();
        c.role->OnPointerDown(e);
        c.role->OnPointerUp(e);
        EXPECT_EQ(scene().Replacement->activeSelf(), c.shows);
    }
}

TEST_F(RoleMgrTest, IdlePosesFollowTheDoneMissions) {
    game::RoleBase* queen = roles().BackRole(CharacterType::Queen, true);
    ASSERT_NE(queen, nullptr);
    // Mission 6020 guards this pose. While it is open the character has no pose to take and is
    // hidden; once it is done she appears with "wave", which does not loop and gives way to
    // "delay".
    game::CharacterAnimationItemConfigs gated{{1, 2, 0}, 6020, {0, 0, 0}, "wave", false, 1};
    queen->RandomDelay({gated});
    EXPECT_FALSE(queen->node()->activeSelf());
    Complete(6020);
    queen->RandomDelay({gated});
    EXPECT_TRUE(queen->node()->activeSelf());
    EXPECT_EQ(queen->GetAnimationPlayName(), "wave");
    RunFor(1.2);
    EXPECT_EQ(queen->GetAnimationPlayName(), "delay");
}

}  // namespace
}  // namespace town_test
