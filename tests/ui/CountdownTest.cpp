/*
 * Runs countdowns on bare components under simulated time and checks when they tick, what ends
 * them and whose they are. The timing is measured in frame numbers against a plain coroutine loop
 * on the same node, so a drift of a single frame fails.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "support/EngineTest.h"
#include "ui/Countdown.h"

namespace {

using engine::Node;
using game::Countdown;

// Has no behaviour of its own; a countdown just needs a component to belong to.
class Owner : public engine::Behaviour {};

class CountdownTest : public testing_support::EngineTest {};

// The loop every panel wrote for itself before: what the countdown must match frame for frame.
engine::Routine HandWritten(std::vector<int64_t>* frames) {
    while (true) {
        co_await engine::Seconds{1};
        frames->push_back(engine::Time::frameCount());
    }
}

TEST_F(CountdownTest, TicksAtOnceThenOnTheFramesOfAOneSecondLoopUntilStopped) {
    Node* node = Node::Create("panel");
    auto* owner = node->AddComponent<Owner>();
    auto* reference = node->AddComponent<Owner>();
    std::vector<int64_t> ticks;
    // The loop records nothing until its first second is over, so the current frame is put in by
    // hand to match the countdown's tick at the start.
    std::vector<int64_t> expected{engine::Time::frameCount()};
    reference->StartRoutine(HandWritten(&expected));
    Countdown::StartOn(*owner, [&] { ticks.push_back(engine::Time::frameCount()); });
    ASSERT_EQ(ticks.size(), 1u);
    RunFor(3.5);
    EXPECT_EQ(ticks, expected);
    // One tick at once and one after each of three full seconds; the remaining half second adds
    // none.
    EXPECT_EQ(ticks.size(), 4u);
    EXPECT_TRUE(Countdown::IsRunningOn(*owner));

    Countdown::StopOn(*owner);
    RunFor(2);
    EXPECT_EQ(ticks.size(), 4u);
    EXPECT_FALSE(Countdown::IsRunningOn(*owner));
}

TEST_F(CountdownTest, EndsWhenItsConditionFailsAndWithItsNode) {
    Node* node = Node::Create("panel");
    auto* owner = node->AddComponent<Owner>();
    int left = 3;
    // The tick at the start takes left from 3 to 2, and the next two take it to 1 and 0. At 0 the
    // condition fails and the countdown ends, long before the five seconds are over.
    Countdown::StartOn(*owner, [&] { --left; }, true, [&] { return left >= 1; });
    EXPECT_EQ(left, 2);
    RunFor(5);
    EXPECT_EQ(left, 0);
    EXPECT_FALSE(Countdown::IsRunningOn(*owner));

    int ticks = 0;
    Countdown::StartOn(*owner, [&] { ++ticks; }, false);
    EXPECT_EQ(ticks, 0);
    // Deactivating the node ends the countdown for good: switching the node on again does not
    // resume it.
    node->SetActive(false);
    node->SetActive(true);
    RunFor(3);
    EXPECT_EQ(ticks, 0);
}

TEST_F(CountdownTest, EachOwnerHasItsOwnAndATickMayRestartIt) {
    Node* node = Node::Create("panel");
    auto* first = node->AddComponent<Owner>();
    auto* second = node->AddComponent<Owner>();
    int a = 0;
    int b = 0;
    // The tick replaces the very countdown that is calling it, so the old one must not tick again
    // after the callback returns.
    Countdown::StartOn(*first, [&] {
        if (++a == 2) Countdown::StartOn(*first, [&] { a += 10; }, false);
    }, false);
    Countdown::StartOn(*second, [&] { ++b; }, false);
    EXPECT_NE(Countdown::Find(*first), Countdown::Find(*second));
    Countdown::StopOn(*second);
    RunFor(3.5);
    EXPECT_EQ(a, 12);  // ticks at 1 and 2, the restart's first tick at 3
    EXPECT_EQ(b, 0);
    // A stopped countdown leaves its component on the node, so there are still two.
    EXPECT_EQ(node->GetComponents<Countdown>().size(), 2u);

    // A copied node carries a countdown of no one: it neither ticks nor serves the copy's owner.
    Node* copy = Node::Instantiate(*node);
    auto* copied = copy->GetComponents<Owner>()[0];
    RunFor(2);
    // Two more ticks of the original add 20 to the 12. A tick from the copy would show here as
    // well, since its callback would change the same variable.
    EXPECT_EQ(a, 32);
    EXPECT_EQ(Countdown::Find(*copied), nullptr);
    int c = 0;
    Countdown::StartOn(*copied, [&] { ++c; }, false);
    RunFor(1.2);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(a, 42);
}

}  // namespace
