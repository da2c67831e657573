/*
 * Drives sequences through the TweenTest fixture and checks when their parts run, in which order
 * callbacks fire and who controls a nested tween. Most tests build a timeline from moves, scales,
 * intervals and callbacks, advance it with Step, and then compare node values, counters or a list
 * of recorded events. Step sizes are chosen against the timeline, so changing a duration or an
 * interval means recomputing the steps and expected values that depend on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/Node.h"

namespace tween_test {
namespace {

using namespace engine;

TEST_F(TweenTest, SequenceEventsComeInTimeOrder) {
    for (bool oneBigStep : {false, true}) {
        SCOPED_TRACE(oneBigStep ? "one big step" : "small steps");
        Node* n = Node::Create("n");
        std::vector<std::string> events;
        // Each callback copies its label but refers to the events list of the current pass, so the
        // sequence has to be finished before that list goes out of scope.
        auto note = [&events](std::string what) { return [&events, what] { events.push_back(what); }; };
        auto linear = [](TweenRef t) { return t.SetEase(Ease::Linear); };
        // A runs from 0 to 1 and B beside it from 0 to 0.5; c1 falls at 1 and C runs from 1 to
        // 1.5. The inserts do not move the end: D runs from 0.2 to 0.5 and c0 falls at 0.1. B and
        // D end together and are expected in the order they were added.
        TweenSequenceRef s = Tweens::Sequence()
                                 .Append(linear(Tweens::LocalMoveX(n, 10, 1)).OnComplete(note("A")))
                                 .Join(Tweens::Scale(n, 2, 0.5f).OnComplete(note("B")))
                                 .AppendCallback(note("c1"))
                                 .Append(linear(Tweens::LocalMoveX(n, 20, 0.5f)).OnComplete(note("C")))
                                 .Insert(0.2f, Tweens::LocalMoveY(n, 1, 0.3f).OnComplete(note("D")))
                                 .InsertCallback(0.1f, note("c0"))
                                 .OnComplete(note("sequence"));
        EXPECT_FLOAT_EQ(s.duration(), 1.5f);
        if (oneBigStep) {
            Step(5);
        } else {
            // Ten steps reach 1.25, halfway through C, which goes from 10 to 20. Four more reach
            // 1.75, past the end at 1.5.
            Step(0.125f, 10);
            EXPECT_FLOAT_EQ(n->localPosition().x, 15);  // C starts where A ended
            Step(0.125f, 4);
        }
        const std::vector<std::string> expected{"c0", "B", "D", "A", "c1", "C", "sequence"};
        EXPECT_EQ(events, expected);
        EXPECT_EQ(n->localPosition(), Vec3(20, 1, 0));
        EXPECT_FALSE(s.IsActive());
        Node::DestroyImmediate(n);
    }
}

TEST_F(TweenTest, SequenceIntervalsShiftTheTimeline) {
    Node* n = Node::Create("n");
    bool called = false;
    TweenSequenceRef s = Tweens::Sequence()
                             .Append(Tweens::LocalMoveX(n, 1, 1).SetEase(Ease::Linear))
                             .AppendInterval(0.5f)
                             .AppendCallback([&] { called = true; })
                             .PrependInterval(1);
    // The prepended second pushes everything back: the move runs from 1 to 2 and the callback
    // falls at 1 + 1 + 0.5 = 2.5. The steps below stop at 0.5, 1.5, 2.25 and 2.5.
    EXPECT_FLOAT_EQ(s.duration(), 2.5f);
    Step(0.5f);
    EXPECT_EQ(n->localPosition().x, 0);  // the nested tween waits for the sequence
    Step(1);
    EXPECT_FLOAT_EQ(n->localPosition().x, 0.5f);
    Step(0.75f);
    EXPECT_EQ(n->localPosition().x, 1);
    EXPECT_FALSE(called);
    Step(0.25f);
    EXPECT_TRUE(called);
}

TEST_F(TweenTest, NestedTweensBelongToTheirSequence) {
    Node* n = Node::Create("n");
    int completed = 0;
    TweenRef inner = Tweens::LocalMoveX(n, 4, 1).OnComplete([&] { ++completed; });
    TweenSequenceRef s = Tweens::Sequence().Append(inner).AppendCallback([&] { ++completed; }).SetId("walk");
    EXPECT_EQ(Tweens::Kill(n), 0);  // reached only through the sequence
    // Killing a nested tween on its own is refused with a log line, because its sequence controls
    // it.
    inner.Kill();
    EXPECT_TRUE(inner.IsActive());
    EXPECT_FALSE(logged.empty());

    // A tween already inside a sequence, or running, cannot be put into another.
    TweenSequenceRef other = Tweens::Sequence().Append(inner);
    TweenRef running = Tweens::LocalMoveY(n, 1, 1);
    Step(0.1f);
    other.Append(running);
    // Both refused tweens leave the timeline empty, so no time is added.
    EXPECT_EQ(other.duration(), 0);

    // Only the sequence is counted, but completing it lands the inner move on 4 and runs both the
    // inner OnComplete and the appended callback.
    EXPECT_EQ(Tweens::Kill("walk", true), 1);
    EXPECT_EQ(n->localPosition().x, 4);
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(inner.IsActive() && s.IsActive());
}

TEST_F(TweenTest, SequenceLoopsRestartOrYoyoTheTimeline) {
    struct Case { LoopType type; float endX; };
    // Both cases run four loops. Restart ends at the far end, 2, while an even number of Yoyo
    // passes ends back at 0.
    for (const Case c : {Case{LoopType::Restart, 2}, Case{LoopType::Yoyo, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Node* n = Node::Create("n");
        int calls = 0, loops = 0;
        std::vector<float> loopStarts;
        Tweens::Sequence()
            .AppendCallback([&] { loopStarts.push_back(n->localPosition().x); })
            .Append(Tweens::LocalMoveX(n, 1, 0.5f))
            .Append(Tweens::LocalMoveX(n, 2, 0.5f))
            .AppendCallback([&] { ++calls; })
            .SetLoops(4, c.type)
            .OnStepComplete([&] { ++loops; });
        Step(0.1f, 45);
        EXPECT_EQ(n->localPosition().x, c.endX);
        EXPECT_EQ(loops, 4);
        // The closing callback sits at the far end of the timeline. Yoyo reaches that point at the
        // end of loops 1 and 3 only, so it counts 2.
        EXPECT_EQ(calls, c.type == LoopType::Restart ? 4 : 2);
        if (c.type == LoopType::Restart) {
            // Each restart must put the node back at 0 before the opening callback of the new loop
            // reads it.
            EXPECT_EQ(loopStarts, std::vector<float>(4, 0.0f));
        }
        Node::DestroyImmediate(n);
    }
}

TEST_F(TweenTest, SequenceGoesOnPastADestroyedTarget) {
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    bool done = false;
    TweenSequenceRef s = Tweens::Sequence()
                             .Append(Tweens::LocalMoveX(a, 1, 0.5f))
                             .Join(Tweens::LocalMoveX(b, 1, 0.5f))
                             .Append(Tweens::Scale(a, 2, 0.5f))
                             .OnComplete([&] { done = true; });
    // A few frames get the first moves under way, so the target disappears in the middle of one
    // tween and before the later Scale on it has begun.
    RunFrames(3);
    Node::Destroy(a);
    RunFor(1.2);
    EXPECT_TRUE(done);
    EXPECT_EQ(b->localPosition().x, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequencesNestInSequences) {
    Node* n = Node::Create("n");
    std::vector<std::string> events;
    TweenSequenceRef inner = Tweens::Sequence()
                                 .Append(Tweens::LocalMoveX(n, 1, 0.5f))
                                 .AppendCallback([&] { events.push_back("inner"); });
    TweenSequenceRef outer = Tweens::Sequence()
                                 .AppendInterval(0.25f)
                                 .Append(inner)
                                 .AppendCallback([&] { events.push_back("outer"); })
                                 .SetLoops(2);
    EXPECT_FLOAT_EQ(outer.duration(), 0.75f);
    // Two loops of 0.75 take 1.5 seconds and the steps cover 2. The inner sequence has to be
    // rewound for the second loop, or its callback would be recorded just once.
    Step(0.05f, 40);
    EXPECT_EQ(events, (std::vector<std::string>{"inner", "outer", "inner", "outer"}));
    EXPECT_EQ(n->localPosition().x, 1);
}

}  // namespace
}  // namespace tween_test
