/*
 * Runs coroutines on a behaviour and checks, frame by frame, when each kind of wait lets them go
 * on and what ends them early. The coroutines write through pointers to the test's own locals, and
 * the test reads those between RunFrames calls, so the locals must outlive every frame that is
 * run. StartRoutine runs a coroutine up to its first wait before it returns; later steps happen
 * inside RunFrames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

using engine::Node;
using engine::Routine;

namespace {

struct Host : engine::Behaviour {};

class RoutineTest : public testing_support::EngineTest {};

Routine WaitOneSecond(std::vector<int64_t>* resumedAt) {
    co_await engine::Seconds{1};
    resumedAt->push_back(engine::Time::frameCount());
}

TEST_F(RoutineTest, OneSecondWaitResumesOnTheFirstFrameAtOrAfterOneSecond) {
    auto* host = Node::Create("host")->AddComponent<Host>();
    std::vector<int64_t> resumedAt;
    const int64_t startFrame = engine::Time::frameCount();
    host->StartRoutine(WaitOneSecond(&resumedAt));
    // 59/60 s is still short of the second, so nothing may have resumed yet.
    RunFrames(59);
    EXPECT_TRUE(resumedAt.empty());
    RunFrames(1);  // 60 frames of 1/60 s
    ASSERT_EQ(resumedAt.size(), 1u);
    EXPECT_EQ(resumedAt[0], startFrame + 60);
}

Routine Steps(std::vector<int>* log, bool* flag) {
    log->push_back(1);  // runs at once, before the first wait
    co_await engine::NextFrame();
    log->push_back(2);
    co_await engine::Until([flag] { return *flag; });
    log->push_back(3);
}

Routine Outer(std::vector<int>* log, bool* flag) {
    // Steps starts inside the same StartRoutine call, so its 1 is logged before any frame has run,
    // nested or not.
    co_await Steps(log, flag);
    log->push_back(4);
}

TEST_F(RoutineTest, NextFrameUntilAndNestedRoutines) {
    auto* host = Node::Create("host")->AddComponent<Host>();
    std::vector<int> log;
    bool flag = false;
    auto handle = host->StartRoutine(Outer(&log, &flag));
    EXPECT_EQ(log, (std::vector<int>{1}));
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    RunFrames(3);
    EXPECT_EQ(log.size(), 2u);
    flag = true;
    RunFrames(1);
    // One frame logs both 3 and 4: the outer routine goes on in the frame in which the inner one
    // ends.
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(engine::Routines::IsRunning(handle));
}

Routine Forever(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await engine::NextFrame();
    }
}

TEST_F(RoutineTest, RoutinesStopByHandleWithTheirNodeAndWithTheirOwner) {
    Node* n = Node::Create("n");
    auto* host = n->AddComponent<Host>();
    int a = 0, b = 0;
    auto ha = host->StartRoutine(Forever(&a));
    host->StartRoutine(Forever(&b));
    RunFrames(2);
    host->StopRoutine(ha);
    RunFrames(2);
    // Forever ticks once at the start and once a frame: 1 + 2 = 3 for the stopped one, 1 + 2 + 2 =
    // 5 for the other.
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);

    n->SetActive(false);  // deactivation stops every routine of the node
    n->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(b, 5);

    host->StartRoutine(Forever(&b));
    Node::DestroyImmediate(n);
    RunFrames(2);
    EXPECT_EQ(engine::Routines::Count(), 0u);

    Node* off = Node::Create("off");
    off->SetActive(false);
    // An inactive node refuses the routine, which shows as a handle that tests false.
    EXPECT_FALSE(off->AddComponent<Host>()->StartRoutine(Forever(&a)));
}

Routine StopsItself(Host* host, int* after) {
    co_await engine::NextFrame();
    host->StopAllRoutines();
    ++*after;  // the rest of this step still runs; the routine ends at its next wait
    co_await engine::NextFrame();
    ++*after;
}

TEST_F(RoutineTest, ARoutineCanStopItsOwnRoutinesSafely) {
    auto* host = Node::Create("host")->AddComponent<Host>();
    int after = 0;
    host->StartRoutine(StopsItself(host, &after));
    RunFrames(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(engine::Routines::Count(), 0u);
}

Routine Realtime(bool* done) {
    co_await engine::SecondsRealtime{0.5};
    *done = true;
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroButRealtimeOnesGoOn) {
    auto* host = Node::Create("host")->AddComponent<Host>();
    std::vector<int64_t> scaled;
    bool realtimeDone = false;
    engine::Time::SetTimeScale(0);
    host->StartRoutine(WaitOneSecond(&scaled));
    host->StartRoutine(Realtime(&realtimeDone));
    // Two real seconds pass the 0.5 s realtime wait, while the scaled clock gains nothing towards
    // its one second.
    RunFor(2);
    EXPECT_TRUE(scaled.empty());
    EXPECT_TRUE(realtimeDone);
    engine::Time::SetTimeScale(1);
    RunFor(1);
    EXPECT_EQ(scaled.size(), 1u);
}

}  // namespace
