/*
 * Runs AnimationClips on a ClipPlayer and checks their events, cross-fades, speeds and the list of
 * clips. A test adds clips by name, registers handlers for event names, starts a clip and lets
 * RunFor move the frames, during which the events fire. Times and weights advance in whole frames,
 * so most of them are compared with a tolerance of about a frame.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "engine/ClipPlayer.h"
#include "engine/Node.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Wrap = AnimationClip::WrapMode;

class ClipPlayerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        node_ = Node::Create("Role");
        player_ = node_->AddComponent<ClipPlayer>();
    }

    // The clip is returned after the player already has it. Events added to it later still fire,
    // because the player holds this same object and not a copy.
    std::shared_ptr<AnimationClip> Clip(const char* name, float length, Wrap wrap) {
        auto clip = std::make_shared<AnimationClip>(name, length, 30, wrap);
        player_->AddClip(clip, name);
        return clip;
    }

    // Counts the calls of one event function and keeps the last int argument.
    void Count(const std::string& function, int& calls, int* lastInt = nullptr) {
        player_->OnEvent(function, [&calls, lastInt](const AnimationClip::Argument& a) {
            ++calls;
            if (lastInt && std::holds_alternative<int>(a)) *lastInt = std::get<int>(a);
        });
    }

    Node* node_ = nullptr;
    ClipPlayer* player_ = nullptr;
};

TEST_F(ClipPlayerTest, EventsFireAtTheirTimesOncePerPass) {
    struct Case { Wrap wrap; double run; int shakes; int starts; bool playing; };
    const Case cases[] = {
        {Wrap::Loop, 0.2, 0, 1, true},
        {Wrap::Loop, 0.3, 1, 1, true},
        {Wrap::Loop, 2.3, 3, 3, true},          // 0.25, 1.25, 2.25; starts at 0, 1, 2
        {Wrap::Once, 2.3, 1, 1, false},         // stops at its end
        {Wrap::ClampForever, 2.3, 1, 1, true},  // holds its last frame, still playing
        {Wrap::PingPong, 2.3, 3, 2, true},      // 0.25, back at 1.75, 2.25; start marks at 0 and 2
    };
    for (const Case& c : cases) {
        // On the first round there is no such clip yet; removing an unknown name does no harm.
        player_->RemoveClip("hit");
        auto clip = Clip("hit", 1.0f, c.wrap);
        clip->AddEvent({0.25f, "Shake", 7});
        clip->AddEvent({0.0f, "Begin", {}});
        int shakes = 0, starts = 0, arg = 0;
        // The old handlers refer to the counters of the round before, which are gone by now, so
        // they must go before a new clip plays.
        player_->RemoveEvent("Shake");
        player_->RemoveEvent("Begin");
        Count("Shake", shakes, &arg);
        Count("Begin", starts);
        ASSERT_TRUE(player_->Play("hit"));
        RunFor(c.run);
        EXPECT_EQ(shakes, c.shakes) << static_cast<int>(c.wrap) << " " << c.run;
        EXPECT_EQ(starts, c.starts) << static_cast<int>(c.wrap) << " " << c.run;
        EXPECT_EQ(player_->IsPlaying("hit"), c.playing) << static_cast<int>(c.wrap);
        // Without a Shake the argument stays at its starting 0, so there is nothing to compare.
        if (c.shakes) {
            EXPECT_EQ(arg, 7);
        }
        // Looping and clamped clips would otherwise run on into the next round.
        player_->Stop();
    }
}

TEST_F(ClipPlayerTest, MissingHandlerIsLoggedAndHandlersOfDestroyedOwnersLapse) {
    auto clip = Clip("wave", 0.5f, Wrap::Once);
    clip->AddEvent({0.1f, "Wave", std::string("hello")});
    auto* listener = node_->AddChild("Listener")->AddComponent<ClipPlayer>();  // any behaviour will do
    std::string heard;
    // The last argument names the handler's owner: once the listener is destroyed, the handler is
    // no longer called.
    player_->OnEvent("Wave", [&](const AnimationClip::Argument& a) { heard = std::get<std::string>(a); }, listener);
    player_->Play("wave");
    RunFor(0.2);
    EXPECT_EQ(heard, "hello");

    Node::Destroy(listener->node());
    RunFrames(1);
    // Emptied so that a late call would show up as "hello" again.
    heard.clear();
    testing_support::LogCapture warnings;
    // Starts the clip over, so that it passes the event at 0.1 a second time.
    player_->Stop();
    player_->Play("wave");
    RunFor(0.2);
    EXPECT_EQ(heard, "");
    EXPECT_TRUE(warnings.Saw("no handler for event 'Wave'"));
}

TEST_F(ClipPlayerTest, CrossFadeSwitchesClipsOverTheFade) {
    Clip("delay", 1.0f, Wrap::Loop);
    Clip("run", 0.6f, Wrap::Loop);
    player_->Play("delay");
    RunFor(0.5);
    ASSERT_TRUE(player_->CrossFade("run", 0.3f));
    EXPECT_EQ(player_->currentClip(), "run");
    RunFor(0.15);
    EXPECT_TRUE(player_->IsPlaying("delay"));
    EXPECT_TRUE(player_->IsPlaying("run"));
    // Halfway through the fade of 0.3 both clips play at about half weight. After 0.35 seconds in
    // all the fade is over: the old clip has stopped and the new one has exactly weight 1.
    EXPECT_NEAR(player_->GetState("run")->weight, 0.5f, 0.06f);
    RunFor(0.2);
    EXPECT_FALSE(player_->IsPlaying("delay"));
    EXPECT_FLOAT_EQ(player_->GetState("run")->weight, 1);

    // Playing what plays goes on from where it is; a stopped clip starts over.
    const float before = player_->GetState("run")->time;
    player_->CrossFade("run", 0.3f);
    EXPECT_FLOAT_EQ(player_->GetState("run")->time, before);
    player_->Stop();
    EXPECT_FALSE(player_->IsPlaying());
    // A fade of zero switches at once, and the clip starts at 0 although it had played before.
    player_->CrossFade("delay", 0);
    EXPECT_FLOAT_EQ(player_->GetState("delay")->time, 0);
}

TEST_F(ClipPlayerTest, SpeedScalesPlaybackAndZeroFreezesIt) {
    Clip("walk", 2.0f, Wrap::Loop);
    player_->Play("walk");
    player_->SetSpeed("walk", 2);
    RunFor(0.5);
    // Half a second at double speed is 1 second of a 2-second clip, so 0.5.
    EXPECT_NEAR(player_->NormalizedTime("walk"), 0.5f, 0.02f);
    player_->SetSpeed("walk", 0);
    RunFor(0.5);
    EXPECT_NEAR(player_->NormalizedTime("walk"), 0.5f, 0.02f);
    // A clip frozen at speed 0 still counts as playing; only its time stands still.
    EXPECT_TRUE(player_->IsPlaying("walk"));
    player_->SetSpeed("walk", 1.5f);
    // 2 seconds at speed 1.5 add 3 to the 1 second already played, and 4 / 2 gives 2 passes.
    RunFor(2.0);
    EXPECT_NEAR(player_->NormalizedTime("walk"), 2.0f, 0.03f);  // unwrapped: two passes
}

TEST_F(ClipPlayerTest, ControllerHoldsClipsByName) {
    auto walk = std::make_shared<AnimationClip>("walk", 1.0f);
    player_->AddClip(walk, "walk");
    player_->AddClip(walk, "stroll");  // one clip under a second name
    EXPECT_EQ(player_->clipCount(), 2);
    EXPECT_EQ(player_->GetClip("stroll"), walk.get());
    EXPECT_FLOAT_EQ(walk->frameCount(), 60);

    testing_support::LogCapture warnings;
    // A null clip is refused and doesn't enter the list; playing an unknown name fails and logs
    // that name.
    EXPECT_FALSE(player_->AddClip(nullptr, "none"));
    EXPECT_FALSE(player_->Play("jump"));
    EXPECT_FALSE(player_->CrossFade("jump"));
    EXPECT_TRUE(warnings.Saw("jump"));

    player_->Play("stroll");
    // Removing the clip that plays also stops it.
    player_->RemoveClip("stroll");
    EXPECT_FALSE(player_->IsPlaying());
    EXPECT_EQ(player_->GetClip("stroll"), nullptr);

    // A copy holds the same clips in a list of its own.
    Node* copy = Node::Instantiate(*node_);
    auto* copied = copy->GetComponent<ClipPlayer>();
    copied->RemoveClip("walk");
    // Only "walk" was left when the copy was made. The copy drops it from its own list and the
    // original keeps it.
    EXPECT_EQ(player_->clipCount(), 1);
    EXPECT_EQ(copied->clipCount(), 0);
}

}  // namespace
