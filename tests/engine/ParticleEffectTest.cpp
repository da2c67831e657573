/*
 * Runs particle effects over simulated time and checks when they emit, when they count as playing
 * and when they end. Emission stops first and playing lasts until the remaining particles die, so
 * the two states are checked separately. The timing tests start from one shared short burst and
 * adjust its speed or looping.
 */
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/ParticleEffect.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ParticleEffectTest : public testing_support::EngineTest {
protected:
    // A one-second burst of ten particles a second, each living half a second.
    ParticleEffect* OneShot(Node* node) {
        auto* e = node->AddComponent<ParticleEffect>();
        e->SetLoop(false);
        e->SetDuration(1);
        e->SetEmissionRate(10);
        e->SetLifetime(0.5f);
        return e;
    }
};

TEST_F(ParticleEffectTest, OneShotStopsEmittingAfterItsDurationAndEndsWhenItsParticlesDie) {
    struct Case { float speed; double emittingUntil; };
    // Speed scales emission and lifetime alike: at 2, the one-second duration ends after 0.5 s and
    // the last particles die within another 0.25 s.
    for (const Case c : {Case{1, 1.0}, Case{2, 0.5}}) {
        auto* e = OneShot(Node::Create("Burst"));
        e->SetSimulationSpeed(c.speed);
        EXPECT_TRUE(e->isPlaying());  // plays on awake
        // Stops 0.05 s short of the end of emission; the next 0.1 s passes it by the same margin.
        RunFor(c.emittingUntil - 0.05);
        EXPECT_TRUE(e->isEmitting()) << c.speed;
        EXPECT_GT(e->particleCount(), 0);
        RunFor(0.1);
        EXPECT_FALSE(e->isEmitting()) << c.speed;
        EXPECT_TRUE(e->isPlaying()) << "particles still live";
        RunFor(0.5 / c.speed);
        EXPECT_FALSE(e->isPlaying()) << c.speed;
        EXPECT_EQ(e->particleCount(), 0);
    }
}

TEST_F(ParticleEffectTest, LoopPlaysOnUntilStoppedAndStopActionApplies) {
    Node* node = Node::Create("Glow");
    auto* e = OneShot(node);
    e->SetLoop(true);
    e->SetBurstCount(3);
    e->SetStopAction(ParticleEffect::StopAction::Destroy);
    RunFor(3.2);
    EXPECT_TRUE(e->isEmitting());
    // The clock wraps at each one-second loop, so 3.2 s reads as 0.2.
    EXPECT_NEAR(e->time(), 0.2f, 0.02f);
    e->Clear();
    EXPECT_EQ(e->particleCount(), 0);
    EXPECT_TRUE(e->isPlaying());
    // Gives new particles time to appear after Clear, so Stop finds some alive and the effect
    // plays on.
    RunFor(0.1);
    e->Stop();
    EXPECT_TRUE(e->isPlaying());
    auto handle = node->handle();
    // Outlasts the 0.5 s lifetime, so the stop action has been applied.
    RunFor(0.6);
    EXPECT_FALSE(handle) << "destroyed once its particles ran out";
}

TEST_F(ParticleEffectTest, PlayReachesChildEffectsAndPlayOnAwakeCanBeOff) {
    Node* root = Node::Create("Effect");
    Node* child = root->AddChild("Sparks");
    auto* parent = root->AddComponent<ParticleEffect>();
    auto* spark = child->AddComponent<ParticleEffect>();
    for (auto* e : {parent, spark}) {
        e->SetPlayOnAwake(false);
        // The effects already started when they were added to active nodes, before the flag was
        // turned off, so they have to be stopped explicitly.
        e->Stop(false, true);
    }
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(spark->isPlaying());
    parent->Play();
    EXPECT_TRUE(spark->isPlaying());
    parent->Stop(true, true);
    EXPECT_FALSE(spark->isPlaying());
    EXPECT_FALSE(parent->isPlaying());
}

}  // namespace
