/*
 * Tests delayed calls made through ExtendTools::SetTimeOut, which queues them in the Timer
 * singleton under their owner. Callbacks append a word to one shared list, so its contents show
 * both which calls ran and in what order. RunFor moves engine time forward and is what makes calls
 * fall due. The queue itself is read through items(), a list of pairs of owner id and calls.
 */
#include "core/Timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ExtendTools.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::Node;

// Has no behaviour of its own; it is an owner that can be disabled or destroyed.
class Owner : public engine::Behaviour {};

class TimerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        owner = Node::Create("Panel")->AddComponent<Owner>();
    }
    // The time scale is static engine state, so a test that sets it to 0 must not leave it for the
    // next one.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        EngineTest::TearDown();
    }
    std::function<void()> Record(std::string what) {
        return [this, what] { ran.push_back(what); };
    }
    // Counts calls, whereas items().size() counts owners; the two differ when one owner has
    // several calls.
    size_t Pending() const {
        size_t n = 0;
        for (const auto& [key, item] : Timer::getInstance()->items()) n += item.size();
        return n;
    }

    Owner* owner = nullptr;
    std::vector<std::string> ran;
};

TEST_F(TimerTest, TimerIsOnePersistentObjectNamedAfterItsClass) {
    ExtendTools::SetTimeOut(owner, Record("a"), 0.1f);
    Node* timer = engine::World::Get().Find("[Timer]");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->sceneIndex(), engine::World::kPersistentScene);
    EXPECT_EQ(timer->GetComponent<Timer>(), Timer::getInstance());
}

TEST_F(TimerTest, ShorterDelayRunsFirstAndEachRunsOnce) {
    ExtendTools::SetTimeOut(owner, Record("half"), 0.5f);
    ExtendTools::SetTimeOut(owner, Record("fifth"), 0.2f);
    RunFor(0.3);
    EXPECT_EQ(ran, (std::vector<std::string>{"fifth"}));
    RunFor(1.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"fifth", "half"}));
    EXPECT_TRUE(Timer::getInstance()->items().empty());
}

TEST_F(TimerTest, DisabledOrDestroyedOwnerDropsTheCall) {
    ExtendTools::SetTimeOut(owner, Record("disabled"), 0.2f);
    Owner* doomed = Node::Create("Piece")->AddComponent<Owner>();
    ExtendTools::SetTimeOut(doomed, Record("destroyed"), 0.2f);

    // An owner found disabled when its call falls due loses the call for good: enabling it again
    // after 0.5 s does not bring it back.
    owner->SetEnabled(false);
    Node::Destroy(doomed->node());
    RunFor(0.5);
    owner->SetEnabled(true);
    RunFor(0.5);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(TimerTest, HiddenObjectWithEnabledOwnerStillRuns) {
    ExtendTools::SetTimeOut(owner, Record("hidden"), 0.1f);
    // Hiding the node leaves the component's own enabled flag set, and that flag decides whether
    // the call runs.
    owner->node()->SetActive(false);
    RunFor(0.2);
    EXPECT_EQ(ran, (std::vector<std::string>{"hidden"}));
}

// Two calls may share a name, and one unset removes just the earlier. An unnamed call gets a
// generated, unique name that can be used to cancel it. Unsetting a call that has already run
// changes nothing.
TEST_F(TimerTest, UnsetByNameRemovesTheEarlierCallAndNothingAfterItRan) {
    ExtendTools::SetTimeOut(owner, Record("first"), 0.1f, "Refresh");
    ExtendTools::SetTimeOut(owner, Record("second"), 0.2f, "Refresh");
    const std::string unnamed = ExtendTools::SetTimeOut(owner, Record("third"), 0.3f);
    EXPECT_FALSE(unnamed.empty());
    EXPECT_NE(unnamed, ExtendTools::SetTimeOut(owner, Record("fourth"), 0.3f));

    ExtendTools::UnsetTimeOut(owner, "Refresh");
    RunFor(0.5);
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "third", "fourth"}));

    ExtendTools::UnsetTimeOut(owner, unnamed);
    ExtendTools::UnsetTimeOut(owner, "Refresh");
    RunFor(0.5);
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(TimerTest, NoCountdownWhilePausedOrAtTimeScaleZero) {
    ExtendTools::SetTimeOut(owner, Record("a"), 0.5f);
    engine::Engine::Get().Pause();
    RunFor(2.0);
    engine::Engine::Get().Resume();
    engine::Time::SetTimeScale(0);
    RunFor(2.0);
    EXPECT_TRUE(ran.empty());

    engine::Time::SetTimeScale(1);
    // The 4 s spent paused and at scale 0 did not count, so 0.4 s is still short of the 0.5 s
    // delay and 0.6 s is past it.
    RunFor(0.4);
    EXPECT_TRUE(ran.empty());
    RunFor(0.2);
    EXPECT_EQ(ran.size(), 1u);
}

// The callback changes the list that the timer is walking. A zero delay queued behind the running
// call runs in the same frame, and cancelling the pair in front of it must not upset the walk.
TEST_F(TimerTest, CallsAddedOrCancelledFromACallbackAreHandledInTheSamePass) {
    Owner* other = Node::Create("Other")->AddComponent<Owner>();
    int64_t chainedAt = -1, firstAt = -1;
    ExtendTools::SetTimeOut(other, Record("cancelled"), 1.0f);  // its pair comes before the running one
    ExtendTools::SetTimeOut(owner, [&] {
        firstAt = engine::Time::frameCount();
        ran.push_back("first");
        ExtendTools::SetTimeOut(owner, [&] { chainedAt = engine::Time::frameCount(); }, 0);
        ExtendTools::UnsetTimeOutAll(other);
        ExtendTools::SetTimeOut(other, Record("late"), 0.05f);
    }, 0.1f);
    RunFor(0.2);
    // Both frame numbers start at -1, so without this check the comparison below would also pass
    // if neither callback ran.
    EXPECT_NE(firstAt, -1);
    EXPECT_EQ(chainedAt, firstAt);  // the new call sits behind the running one
    RunFor(0.1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "late"}));
    EXPECT_EQ(Pending(), 0u);
}

// A null owner is replaced by the Timer itself, so its instance id is the key. Clear removes the
// call that has no callback and leaves the real one to run.
TEST_F(TimerTest, TimerOwnsOwnerlessCallsAndClearDropsEmptyOnes) {
    ExtendTools::SetTimeOut(nullptr, Record("ownerless"), 0.1f);
    ExtendTools::SetTimeOut(owner, nullptr, 5.0f);
    ASSERT_EQ(Timer::getInstance()->items().size(), 2u);
    EXPECT_EQ(Timer::getInstance()->items()[0].first, Timer::getInstance()->instanceId());

    Timer::getInstance()->Clear();
    EXPECT_EQ(Pending(), 1u);
    RunFor(0.2);
    EXPECT_EQ(ran, (std::vector<std::string>{"ownerless"}));
    EXPECT_TRUE(Timer::getInstance()->items().empty());
}

}  // namespace
}  // namespace game
