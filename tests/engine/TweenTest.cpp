/*
 * Exercises single tweens from creation to their end: landing values, easing, delays, loops,
 * killing, pausing and faults in callbacks. Tests start a tween through Tweens, configure it by
 * chained setters and advance time with Step, or with RunFrames and RunFor where frames or the
 * time scale matter. They then compare the target's value, the callbacks that ran and the state
 * seen through the TweenRef. Expected numbers follow from duration, ease and step size together,
 * so these have to be changed as a set.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/Node.h"
#include "engine/Time.h"

namespace tween_test {
namespace {

using namespace engine;

TEST_F(TweenTest, EveryKindLandsExactlyOnItsEndValue) {
    Node* n = Node::Create("n");
    auto* image = n->AddComponent<FakeImage>();
    auto* group = n->AddComponent<FakeGroup>();
    FakeMaterial material;
    auto camera = std::make_shared<FakeCamera>();
    float value = 0.1f;
    int count = 3;
    // One tween kind per entry. The tween is created by a function so that it starts only when its
    // turn comes, and landed compares with == because the final value must be the given one, not a
    // close one.
    struct Case {
        const char* name;
        std::function<TweenRef()> start;
        std::function<bool()> landed;
    };
    // Awkward values and a step that does not divide the duration, so rounding would show.
    const Case cases[] = {
        {"Move", [&] { return Tweens::Move(n, {0.1f, 0.7f, -0.3f}, 0.7f); },
         [&] { return n->position() == Vec3{0.1f, 0.7f, -0.3f}; }},
        {"LocalMove", [&] { return Tweens::LocalMove(n, {1.3f, 0.7f, 0.9f}, 0.7f); },
         [&] { return n->localPosition() == Vec3{1.3f, 0.7f, 0.9f}; }},
        {"LocalMoveX", [&] { return Tweens::LocalMoveX(n, 0.3f, 0.7f); }, [&] { return n->localPosition().x == 0.3f; }},
        {"LocalMoveY", [&] { return Tweens::LocalMoveY(n, -7.1f, 0.7f); }, [&] { return n->localPosition().y == -7.1f; }},
        {"AnchorPos", [&] { return Tweens::AnchorPos(n, {3.3f, 0.1f}, 0.7f); },
         [&] { return n->anchoredPosition() == Vec2{3.3f, 0.1f}; }},
        {"Scale", [&] { return Tweens::Scale(n, 1.1f, 0.7f); }, [&] { return n->localScale() == Vec3{1.1f, 1.1f, 1.1f}; }},
        {"ScaleVector", [&] { return Tweens::Scale(n, Vec3{0.3f, 0.6f, 0.9f}, 0.7f); },
         [&] { return n->localScale() == Vec3{0.3f, 0.6f, 0.9f}; }},
        {"LocalRotate", [&] { return Tweens::LocalRotate(n, {0, 0, 33.3f}, 0.7f); },
         [&] { return n->localEulerAngles() == Vec3{0, 0, 33.3f}; }},
        {"Rotate", [&] { return Tweens::Rotate(n, {0, 0, 123.4f}, 0.7f); },
         [&] { return n->eulerAngles() == Vec3{0, 0, 123.4f}; }},
        {"LocalRotateZ", [&] { return Tweens::LocalRotateZ(n, 270.1f, 0.7f); },
         [&] { return n->localEulerAngles().z == 270.1f; }},
        {"Size", [&] { return Tweens::Size(n, {100.3f, 40.7f}, 0.7f); }, [&] { return n->size() == Vec2{100.3f, 40.7f}; }},
        {"SizeDelta", [&] { return Tweens::SizeDelta(n, {10.1f, 4.7f}, 0.7f); },
         [&] { return n->sizeDelta() == Vec2{10.1f, 4.7f}; }},
        {"FadeGroup", [&] { return Tweens::Fade(group, 0.3f, 0.7f); }, [&] { return group->a == 0.3f; }},
        {"FadeColour", [&] { return Tweens::Fade(image, 0.7f, 0.7f); }, [&] { return image->tint.a == 0.7f; }},
        {"ColorTo", [&] { return Tweens::ColorTo(image, Color{0.1f, 0.2f, 0.3f, 0.4f}, 0.7f); },
         [&] { return image->tint == Color{0.1f, 0.2f, 0.3f, 0.4f}; }},
        {"FillAmount", [&] { return Tweens::FillAmount(image, 0.9f, 0.7f); }, [&] { return image->fill == 0.9f; }},
        {"MaterialFloat", [&] { return Tweens::MaterialFloat(&material, "_FillPhase", 0.3f, 0.7f); },
         [&] { return material.GetFloat("_FillPhase") == 0.3f; }},
        {"OrthoSize", [&] { return Tweens::OrthoSize(camera.get(), 7.3f, 0.7f); }, [&] { return camera->size == 7.3f; }},
        {"ToFloat", [&] { return Tweens::To([&] { return value; }, [&](float v) { value = v; }, 0.7f, 0.7f); },
         [&] { return value == 0.7f; }},
        {"ToInt", [&] { return Tweens::To([&] { return count; }, [&](int v) { count = v; }, 1000, 0.7f); },
         [&] { return count == 1000; }},
    };
    // The cases share one node, image and group and run one after another, each starting from what
    // the earlier ones left. A new case needs an end value that the target does not already hold,
    // or the midway check fails.
    for (const Case& c : cases) {
        int completed = 0;
        TweenRef t = c.start().SetEase(Ease::InOutSine).OnComplete([&] { ++completed; });
        Step(0.3f);
        EXPECT_FALSE(c.landed()) << c.name << " should still be on its way";
        // Four steps of 0.3 make 1.2 seconds, so the tween of 0.7 ends inside a step and not on
        // its edge.
        Step(0.3f, 3);
        EXPECT_TRUE(c.landed()) << c.name;
        EXPECT_EQ(completed, 1) << c.name;
        EXPECT_FALSE(t.IsActive()) << c.name;
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCanBeChanged) {
    Node* n = Node::Create("n");
    Tweens::LocalMoveX(n, 1, 1);
    Step(0.5f);
    // OutQuad at half time gives 1 - (1 - 0.5)² = 0.75.
    EXPECT_FLOAT_EQ(n->localPosition().x, 0.75f);

    Node* m = Node::Create("m");
    Tweens::SetDefaultEase(Ease::Linear);
    Tweens::LocalMoveX(m, 1, 1);
    // An ease set on the tween wins over the new default: InQuad at half time gives 0.5² = 0.25,
    // while the move on x follows the linear default.
    Tweens::LocalMoveY(m, 1, 1).SetEase(Ease::InQuad);
    Step(0.5f);
    EXPECT_FLOAT_EQ(m->localPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(m->localPosition().y, 0.25f);
}

TEST_F(TweenTest, DelayWaitsAndReadsTheStartValueWhenItEnds) {
    Node* n = Node::Create("n");
    n->SetLocalPosition({3, 0, 0});
    int started = 0;
    Tweens::LocalMoveX(n, 5, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] { ++started; });
    Step(0.25f);
    n->SetLocalPosition({4, 0, 0});  // moved by someone else while the tween waits
    Step(0.25f);
    // The delay is used up exactly here: the tween has started but not yet moved. From 4 to 5,
    // half a second later gives 4.5; a start value read at creation would have been 3 and given 4.
    EXPECT_EQ(started, 1);
    EXPECT_FLOAT_EQ(n->localPosition().x, 4);
    Step(0.5f);
    EXPECT_FLOAT_EQ(n->localPosition().x, 4.5f);
    Step(0.5f);
    EXPECT_EQ(n->localPosition().x, 5);
    EXPECT_EQ(started, 1);
}

TEST_F(TweenTest, LoopsEndWhereTheirTypeSays) {
    // midway is the value after one and a half loops, end the value after the last. Incremental
    // starts each loop where the previous one ended, so its second loop runs from 10 to 20, passes
    // 15 halfway, and the third ends at 30. Yoyo ends at 0 after an even number of loops and at 10
    // after an odd one.
    struct Case { LoopType type; int loops; float midway; float end; };
    const Case cases[] = {
        {LoopType::Restart, 2, 5, 10},
        {LoopType::Yoyo, 2, 5, 0},
        {LoopType::Yoyo, 3, 5, 10},
        {LoopType::Incremental, 3, 15, 30},
    };
    for (bool oneBigStep : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " x" + std::to_string(c.loops) +
                         (oneBigStep ? " big step" : ""));
            float x = 0;
            int steps = 0, completed = 0;
            Tweens::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1)
                .SetLoops(c.loops, c.type)
                .SetEase(Ease::Linear)
                .OnStepComplete([&] { ++steps; })
                .OnComplete([&] { ++completed; });
            if (oneBigStep) {
                // A single step longer than all the loops must still report each loop once and
                // land on the same end value as small steps do.
                Step(10);
            } else {
                Step(0.25f, 6);
                EXPECT_FLOAT_EQ(x, c.midway);
                // Together with the first six steps this makes 4 seconds, enough for the longest
                // case of three loops.
                Step(0.25f, 10);
            }
            EXPECT_EQ(x, c.end);
            EXPECT_EQ(steps, c.loops);
            EXPECT_EQ(completed, 1);
        }
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilCompletedOrKilled) {
    Node* n = Node::Create("n");
    int completed = 0;
    TweenRef t = Tweens::Scale(n, 1.05f, 0.6f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear).OnComplete([&] {
        ++completed;
    });
    Step(0.1f, 100);
    EXPECT_TRUE(t.IsPlaying());
    // 10 seconds at 0.6 per loop come to about 16 loops.
    EXPECT_GT(t.completedLoops(), 10);
    t.Complete();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    const Vec3 s = n->localScale();
    // An endless Yoyo has no last loop to define its end value, so either end of the swing is
    // accepted, but nothing in between.
    EXPECT_TRUE(s == Vec3::One() || s == Vec3(1.05f, 1.05f, 1.05f));
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStands) {
    Node* n = Node::Create("n");
    Tweens::LocalMoveX(n, 1, 0.5f);
    Tweens::LocalMoveY(n, 1, 0.5f).SetUpdate(true);
    // At scale 0 the move on x stands still, while SetUpdate(true) lets the one on y run on
    // unscaled time. With the scale back at 1, the frozen tween carries on and finishes.
    Time::SetTimeScale(0);
    RunFor(1);
    EXPECT_EQ(n->localPosition().x, 0);
    EXPECT_EQ(n->localPosition().y, 1);
    Time::SetTimeScale(1);
    RunFor(1);
    EXPECT_EQ(n->localPosition().x, 1);
}

TEST_F(TweenTest, DestroyedTargetsAreDroppedQuietly) {
    Node* n = Node::Create("n");
    auto* image = n->AddComponent<FakeImage>();
    Node* other = Node::Create("other");
    auto* otherImage = other->AddComponent<FakeImage>();
    int callbacks = 0;
    TweenRef move = Tweens::LocalMove(n, {5, 5, 5}, 1).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    TweenRef fade = Tweens::Fade(otherImage, 0, 1).OnComplete([&] { ++callbacks; });
    TweenRef fill = Tweens::FillAmount(image, 1, 1);
    RunFrames(2);
    // Two ways to lose a target: the whole node goes, taking its image along, or just the
    // component goes while its node stays.
    Node::Destroy(n);
    Component::Destroy(otherImage);
    RunFrames(3);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(fill.IsActive());
    // Even OnKill stays silent here: dropping a tween because its target is gone does not count as
    // killing it.
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(Tweens::Kill(n, true), 0);
    move.Complete();
    EXPECT_TRUE(logged.empty());
}

TEST_F(TweenTest, RotationTurnsTheShortWayOrBeyond) {
    Node* n = Node::Create("n");
    n->SetLocalEulerAngles({0, 0, 10});
    Tweens::LocalRotateZ(n, 350, 1).SetEase(Ease::Linear);
    Step(0.5f);
    // From 10 to 350 the short way is 20 degrees backwards, so halfway is 0; the long way would
    // pass 180. At the end the angle reads 350 as given, not -10.
    EXPECT_NEAR(n->localEulerAngles().z, 0, 1e-4f);
    Step(0.5f);
    EXPECT_EQ(n->localEulerAngles().z, 350);

    n->SetLocalEulerAngles({0, 0, 350});
    Tweens::LocalRotate(n, {0, 0, 10}, 1).SetEase(Ease::Linear);
    Step(0.5f);
    // Going forwards over the wrap, the angle runs from 350 towards 370 and is not wrapped on the
    // way, so halfway reads 360. The last step then writes the requested 10.
    EXPECT_NEAR(n->localEulerAngles().z, 360, 1e-4f);
    Step(0.5f);
    EXPECT_EQ(n->localEulerAngles().z, 10);

    n->SetLocalEulerAngles({});
    // FastBeyond360 takes the angle literally: two full turns, 180 after a quarter of the time,
    // and 720 kept at the end.
    Tweens::LocalRotate(n, {0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Step(0.25f);
    EXPECT_NEAR(n->localEulerAngles().z, 180, 1e-4f);
    Step(0.75f);
    EXPECT_EQ(n->localEulerAngles().z, 720);
}

TEST_F(TweenTest, KillRunsTheCompletionOnlyWhenAsked) {
    for (bool complete : {false, true}) {
        for (bool byTarget : {false, true}) {
            SCOPED_TRACE(std::string(complete ? "complete" : "plain") + (byTarget ? " by target" : " by ref"));
            Node* n = Node::Create("n");
            std::vector<std::string> events;
            TweenRef t = Tweens::LocalMoveX(n, 8, 1)
                             .OnComplete([&] { events.push_back("complete"); })
                             .OnKill([&] { events.push_back("kill"); });
            Step(0.5f);
            const float midway = n->localPosition().x;
            if (byTarget)
                EXPECT_EQ(Tweens::Kill(n, complete), 1);
            else
                t.Kill(complete);
            EXPECT_FALSE(t.IsActive());
            EXPECT_EQ(n->localPosition().x, complete ? 8 : midway);
            // Completion is reported before the kill, and a plain kill reports only itself.
            const std::vector<std::string> expected =
                complete ? std::vector<std::string>{"complete", "kill"} : std::vector<std::string>{"kill"};
            EXPECT_EQ(events, expected);
            // This step would carry a live tween past its end, so an unchanged value shows that
            // the killed one no longer writes.
            Step(1);
            EXPECT_EQ(n->localPosition().x, complete ? 8 : midway);
        }
    }
}

TEST_F(TweenTest, KillAndCountByTargetAndId) {
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    TweenRef a1 = Tweens::LocalMoveX(a, 1, 1);
    TweenRef a2 = Tweens::Scale(a, 2, 1).SetId(7);
    TweenRef b1 = Tweens::Scale(b, 2, 1).SetId("walk");
    TweenRef b2 = Tweens::LocalMoveY(b, 3, 1).SetId(8);
    float v = 0;
    // A getter and setter pair names no object, so SetTarget is what lets calls on b find this
    // tween.
    TweenRef value = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1).SetTarget(b);
    b2.Pause();
    EXPECT_EQ(Tweens::PlayingCount(a), 2);
    EXPECT_EQ(Tweens::PlayingCount(b), 2);  // the paused one does not count
    EXPECT_EQ(Tweens::PlayingCount(7), 1);
    EXPECT_EQ(Tweens::PlayingCount("walk"), 1);

    EXPECT_EQ(Tweens::Kill(7), 1);
    EXPECT_FALSE(a2.IsActive());
    EXPECT_TRUE(a1.IsActive());
    EXPECT_EQ(Tweens::Kill("walk"), 1);
    EXPECT_EQ(Tweens::Kill(std::string("walk")), 0);
    // The two are the paused b2 and the value tween. b1 was already killed by its id, and the
    // pause does not keep b2 from being completed.
    EXPECT_EQ(Tweens::Complete(b), 2);
    EXPECT_EQ(b->localPosition().y, 3);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(Tweens::Kill(a), 1);
    EXPECT_EQ(Tweens::KillAll(), 0);
    EXPECT_FALSE(Tweens::IsTweening(a));
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensDuringATick) {
    Node* n = Node::Create("n");
    int laterUpdates = 0, spawnedUpdates = 0;
    // Declared ahead of the tween that fills it, because the completion callback below captures it
    // by reference and needs the value assigned afterwards.
    TweenRef later;
    TweenRef self = Tweens::Scale(n, 2, 1);
    self.OnUpdate([self] { self.Kill(); });
    Tweens::LocalMoveX(n, 1, 0.1f).OnComplete([&] {
        Tweens::KillAll();
        later.Kill();
        Tweens::LocalMoveY(n, 1, 1).OnUpdate([&] { ++spawnedUpdates; });
    });
    later = Tweens::LocalMoveY(n, 5, 1).OnUpdate([&] { ++laterUpdates; });
    // One tick runs it all: self kills itself in its own update, then the short move completes and
    // kills everything. later must not update any more in this tick, and the tween started by the
    // callback has its first update in the next one.
    Step(0.2f);
    EXPECT_EQ(laterUpdates, 0);
    EXPECT_EQ(spawnedUpdates, 0);
    EXPECT_FALSE(self.IsActive());
    Step(0.2f);
    EXPECT_EQ(spawnedUpdates, 1);
}

TEST_F(TweenTest, ACallbackMayReplaceItselfWhileRunning) {
    Node* n = Node::Create("n");
    std::vector<int> runs;
    TweenRef t = Tweens::LocalMoveX(n, 1, 0.1f).SetLoops(3);
    t.OnStepComplete([t, &runs] {
        runs.push_back(1);
        // This replaces the callback that is running at the moment. The tween has to keep the old
        // closure alive until it returns, since its captures, t included, belong to it.
        t.OnStepComplete([&runs] { runs.push_back(2); });
    });
    Step(1);
    // One step covers all three loops, so the replacement must already take effect for the second
    // loop within the same tick.
    EXPECT_EQ(runs, (std::vector<int>{1, 2, 2}));
}

TEST_F(TweenTest, AFaultInOneTweenIsLoggedAndTheOthersGoOn) {
    Node* n = Node::Create("n");
    int updates = 0;
    Tweens::LocalMoveX(n, 1, 1).OnUpdate([&] {
        ++updates;
        throw std::runtime_error("callback broke");
    });
    TweenRef broken = Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("setter broke"); }, 1.0f, 1);
    Tweens::LocalMoveY(n, 1, 1);
    Step(0.5f, 2);
    EXPECT_EQ(updates, 2);  // a throwing callback does not end its tween
    EXPECT_EQ(n->localPosition().x, 1);
    EXPECT_EQ(n->localPosition().y, 1);
    // Unlike a throwing callback, a throwing setter ends its tween, as the value can no longer be
    // written.
    EXPECT_FALSE(broken.IsActive());
    // Two faults come from the update callback, one per step, and at least one from the setter.
    EXPECT_GE(logged.size(), 3u);
}

TEST_F(TweenTest, AReferenceOutlivesItsTween) {
    Node* n = Node::Create("n");
    TweenRef t = Tweens::LocalMoveX(n, 1, 0.5f);
    Step(1);
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);
    t.Complete();
    t.Restart();
    // Setters on a finished tween still return a reference, so a chain can go on without checks,
    // and its duration reads 0.
    EXPECT_EQ(t.SetEase(Ease::Linear).duration(), 0);
    EXPECT_FALSE(TweenRef().IsActive());
    // A null target gives an inactive reference instead of a crash, and the chained SetDelay has
    // no effect.
    EXPECT_FALSE(Tweens::Move(nullptr, {}, 1).SetDelay(1).IsActive());
}

TEST_F(TweenTest, PauseRestartAndKeepingAfterCompletion) {
    Node* n = Node::Create("n");
    // Without SetAutoKill(false) the tween would be gone once complete, and the Restart below
    // would do nothing.
    TweenRef t = Tweens::LocalMoveX(n, 4, 1).SetEase(Ease::Linear).SetAutoKill(false);
    Step(0.25f);
    t.Pause();
    Step(1);
    EXPECT_FLOAT_EQ(n->localPosition().x, 1);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Step(1);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_EQ(n->localPosition().x, 4);
    t.Restart();
    // Restart writes the start value at once, before any time has passed.
    EXPECT_EQ(n->localPosition().x, 0);
    Step(0.5f);
    EXPECT_FLOAT_EQ(n->localPosition().x, 2);
    EXPECT_FLOAT_EQ(t.elapsed(), 0.5f);
}

TEST_F(TweenTest, FromRelativeAndSpeedBased) {
    Node* n = Node::Create("n");
    n->SetLocalPosition({2, 0, 0});
    Tweens::LocalMoveX(n, 5, 1).From();
    EXPECT_EQ(n->localPosition().x, 5);  // jumps to the given value at once
    Step(1);
    // From swaps the ends: the tween runs from the given 5 back to 2, the value the node had when
    // the tween was made.
    EXPECT_EQ(n->localPosition().x, 2);

    Tweens::LocalMoveX(n, 3, 1).SetRelative();
    Step(1);
    // SetRelative adds the given value to the start, 2 + 3 = 5.
    EXPECT_EQ(n->localPosition().x, 5);

    int shown = 0;
    TweenRef letters = Tweens::To([&] { return shown; }, [&](int v) { shown = v; }, 120, 60).SetSpeedBased().SetEase(
        Ease::Linear);
    Step(1);
    // The 60 is a speed here, so 120 units take 2 seconds.
    EXPECT_FLOAT_EQ(letters.duration(), 2);
    EXPECT_EQ(shown, 60);
    Step(1);
    EXPECT_EQ(shown, 120);
}

TEST_F(TweenTest, ZeroDurationAndCapacityNeverFail) {
    Tweens::SetCapacity(-5, 1 << 30);
    Tweens::SetCapacity(1800, 200);
    Node* n = Node::Create("n");
    int completed = 0;
    Tweens::LocalMoveX(n, 3, 0).OnComplete([&] { ++completed; });
    // An endless loop of a tween with no length must finish at once; otherwise one tick could loop
    // forever. The KillAll below finds nothing left.
    Tweens::LocalMoveY(n, 3, -1).SetLoops(-1);
    Step(0.016f);
    EXPECT_EQ(n->localPosition().x, 3);
    EXPECT_EQ(n->localPosition().y, 3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::KillAll(), 0);
}

}  // namespace
}  // namespace tween_test
