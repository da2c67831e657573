/*
 * Runs turrets and missile effects against a scripted battle, so that firing can be checked
 * without a board or a moving dragon. FakeTurretScript answers the turret's questions from plain
 * fields and records what the turret asks for, while Segment supplies targets and MakeTurret
 * builds a turret from the real prefab. Time passes only through RunFor, RunFrames and RunUntil,
 * so a test sets the flags and targets first and then lets the turret act. Bullets are merely
 * recorded and never hit, so a claimed segment stays in the list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DragonFixture.h"
#include "core/AssetBundleMgr.h"
#include "engine/AssetBundle.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/loong/battle/LoongAngle.h"
#include "events/loong/battle/Missile.h"
#include "events/loong/battle/MonsterBoby.h"
#include "events/loong/battle/Turret.h"
#include "events/loong/battle/TurretScript.h"

namespace loong_battle_test {

namespace {

// IsAttacked on a segment means that it can still be chosen; a turret clears it when it takes the
// segment as its target.
struct FakeTurretScript : game::TurretScript {
    std::vector<game::MonsterBoby*> targets;
    std::vector<game::MonsterBoby*> free;
    std::function<void()> onRelease;
    bool canAttack = true;
    bool speedup = false;
    bool fullTime = false;
    int impacts = 0;
    int landed = 0;
    std::vector<int> bulletColors;
    std::vector<int> released;

    // The result refers to a member that is rebuilt on every call, so a caller must not hold on to
    // it across a second call. Filtering here is what lets one turret's claim hide a segment from
    // the others.
    const std::vector<game::MonsterBoby*>& GetAttackedList() override {
        free.clear();
        for (game::MonsterBoby* boby : targets)
            if (boby->IsAttacked) free.push_back(boby);
        return free;
    }
    bool GetIsCanAttacked() const override { return canAttack; }
    bool GetIsSpeedup() const override { return speedup; }
    bool IsFullTimeShown() const override { return fullTime; }
    engine::Vec3 ToPanel(engine::Vec3 world) const override { return world; }
    void CreateImpact(engine::Vec3) override { ++impacts; }
    void CreateBullet(engine::Vec3, engine::Vec3, int color, game::MonsterBoby&) override { bulletColors.push_back(color); }
    void ReleaseTurret(int index) override {
        released.push_back(index);
        // The hook runs inside the call, while the turret still exists, so a test can read its
        // last state.
        if (onRelease) onRelease();
    }
    void TurretLanded() override { ++landed; }
};

class TurretTest : public DragonFixture {
protected:
    // Init comes after the instantiation because it reads the flags of the script, for example
    // whether to glow; tests set those before calling this.
    game::Turret* MakeTurret(int color, int code, int slot = 2) {
        engine::Node* root = engine::Node::Create("TurretPanent");
        engine::Node* node = game::AssetBundleMgr::getInstance().GetAssestBundle(game::AssetBundleType::Loong)->Instantiate("Turret", root);
        auto* turret = node->GetComponent<game::Turret>();
        turret->Init(slot, color, code, &turrets);
        return turret;
    }
    // The segment belongs to no dragon, hence the null and the -1 values. It becomes a target at
    // once, and targets are tried as listed.
    game::MonsterBoby* Segment(int color, engine::Vec3 at) {
        engine::Node* node = engine::Node::Create("MonsterBoby");
        auto* boby = node->AddComponent<game::MonsterBoby>();
        boby->Init(color, -1, -1, nullptr, at, {});
        turrets.targets.push_back(boby);
        return boby;
    }
    static std::string CountOf(const game::Turret& turret) { return turret.CountText->text(); }

    FakeTurretScript turrets;
};

// Angles count anticlockwise from +x and stay positive, so straight down is 270 and not -90.
TEST(LoongAngleTest, PointsAlongTheAxes) {
    struct Case {
        engine::Vec3 to;
        float degrees;
    };
    for (const Case c : {Case{{0, -1, 0}, 270}, Case{{-1, 0, 0}, 180}, Case{{1, 0, 0}, 0}, Case{{0, 1, 0}, 90}})
        EXPECT_NEAR(game::GetLoongAngle({0, 0, 0}, c.to), c.degrees, 1e-4) << c.to.x << ", " << c.to.y;
}

TEST_F(TurretTest, MissileEffectsPlayTheirTimeThenCallBackAndGo) {
    using game::MissileEffectType;
    struct Case {
        MissileEffectType type;
        float seconds;
    };
    const engine::Vec3 from{0, 0, 0}, to{0, 500, 0};
    for (const Case c : {Case{MissileEffectType::Revive, 0.53f}, Case{MissileEffectType::Explosion, 0.46f},
                         Case{MissileEffectType::Smoke, 0.4f}, Case{MissileEffectType::Missile, 0.5f}}) {
        EXPECT_FLOAT_EQ(game::Missile::Duration(c.type, from, to), c.seconds);
        engine::Node* node = game::AssetBundleMgr::getInstance().GetAssestBundle(game::AssetBundleType::Loong)->Instantiate("Missile", engine::Node::Create("EffectParent"));
        const engine::NodeHandle held = node->handle();
        int calls = 0;
        node->GetComponent<game::Missile>()->Init(c.type, from, to, [&] { ++calls; });
        // Stopping 0.05 s short and then running 0.1 s brackets the end: no callback before it,
        // exactly one after it, and the node is gone by then.
        RunFor(c.seconds - 0.05);
        EXPECT_EQ(calls, 0);
        RunFor(0.1);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(held.get());
    }
}

// Codes 1, 2 and 3 give 4, 6 and 10 shots; a code outside these, such as 7, also gets 10.
TEST_F(TurretTest, SizesGiveTheirShots) {
    for (const auto& [code, text] : {std::pair{1, "x4"}, std::pair{2, "x6"}, std::pair{3, "x10"}, std::pair{7, "x10"}})
        EXPECT_EQ(CountOf(*MakeTurret(1, code)), text) << "code " << code;
}

TEST_F(TurretTest, WaitsForItsColourAndFiresOncePerTarget) {
    game::Turret* turret = MakeTurret(3, 1);
    game::MonsterBoby* other = Segment(2, {0, 300, 0});
    RunFor(0.5);
    EXPECT_TRUE(turret->IsAttacked);  // ready, with nothing of its colour to shoot
    EXPECT_EQ(turrets.landed, 1);
    game::MonsterBoby* mine = Segment(3, {0, 300, 0});
    // The second turret has the same colour but is still entering, so the first one, ready since
    // the earlier wait, gets to the segment before it.
    game::Turret* second = MakeTurret(3, 1, 3);
    RunFor(0.3);
    // The claim shows on the segment itself, and the segment of colour 2 is left alone.
    EXPECT_FALSE(mine->IsAttacked);
    EXPECT_TRUE(other->IsAttacked);
    RunFor(0.5);
    EXPECT_EQ(turrets.bulletColors, (std::vector<int>{3}));  // the second turret found it taken
    EXPECT_EQ(CountOf(*turret), "x3");
    EXPECT_EQ(CountOf(*second), "x4");
}

TEST_F(TurretTest, TheLastShotFreesTheSlot) {
    game::Turret* turret = MakeTurret(4, 1, 5);
    const engine::Handle<game::Turret> held = turret->handle<game::Turret>();
    // Six targets for four shots, so it is the ammunition that runs out and not the supply of
    // segments.
    for (int i = 0; i < 6; ++i) Segment(4, {0, 300, 0});
    std::string shown;
    turrets.onRelease = [&] { shown = CountOf(*turret); };
    ASSERT_TRUE(RunUntil([&] { return !turrets.released.empty(); }));
    EXPECT_EQ(shown, "x0");
    EXPECT_EQ(turrets.released, (std::vector<int>{5}));
    EXPECT_EQ(turrets.bulletColors.size(), 4u);
    // The turret goes away with the frame after the release, so from here on only the handle may
    // be used, not the raw pointer.
    RunFrames(1);
    EXPECT_FALSE(held.get());
}

TEST_F(TurretTest, PausedTurretsHoldFire) {
    MakeTurret(4, 1);
    Segment(4, {0, 300, 0});
    turrets.canAttack = false;
    // One second is long enough for a turret to enter and fire, as the earlier tests show, so the
    // silence comes from canAttack.
    RunFor(1.0);
    EXPECT_TRUE(turrets.bulletColors.empty());
}

TEST_F(TurretTest, GlowsWhileTheFullTimeShows) {
    turrets.fullTime = true;
    EXPECT_EQ(MakeTurret(1, 1)->EffectParent->childCount(), 1);
    turrets.fullTime = false;
    game::Turret* plain = MakeTurret(1, 1);
    EXPECT_EQ(plain->EffectParent->childCount(), 0);
    // An effect is added by hand first, so that the empty parent afterwards shows GameDestory
    // removing it.
    plain->CreateEffect();
    plain->GameDestory();
    EXPECT_EQ(plain->EffectParent->childCount(), 0);
}

TEST_F(TurretTest, SpeedupSkipsTheRearm) {
    // Each run has its own colour, so the first turret sits out the second run.
    const auto shotsIn = [&](bool speedup, int color) {
        turrets.bulletColors.clear();
        turrets.speedup = speedup;
        // Code 3 brings ten shots and the loop adds ten segments, one for each shot.
        MakeTurret(color, 3);
        for (int i = 0; i < 10; ++i) Segment(color, {0, 300, 0});
        RunFor(0.2);  // the entry
        RunFor(1.2);
        return turrets.bulletColors.size();
    };
    // The normal run has to be finished first, since both runs share one bullet list and the
    // second clears it.
    const size_t normal = shotsIn(false, 5);
    EXPECT_GT(shotsIn(true, 6), normal);
}

}  // namespace

}  // namespace loong_battle_test
