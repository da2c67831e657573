/*
 * Loads skeleton data from a file or inline JSON, plays it on a component and checks callbacks,
 * queueing, skins, poses and the picture shown. SetAnimation and AddAnimation return a shared
 * entry, on which the test sets callbacks and a time scale before any time passes. Time then moves
 * through RunFor, or through Advance where exact steps matter. Names and tracks that do not exist
 * are refused with an empty result and leave the current state as it was.
 */
#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "support/LogCapture.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class SkeletonAnimationTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data_ = SkeletonData::Load(std::string(MG_TEST_DATA_DIR) + "/anim/role.json");
        // A fatal failure here ends SetUp and keeps the test body from running, so no test meets a
        // null skeleton_.
        ASSERT_TRUE(data_);
        skeleton_ = Node::Create("Role")->AddComponent<SkeletonAnimation>();
        skeleton_->SetSkeletonData(data_);
    }

    std::shared_ptr<const SkeletonData> data_;
    SkeletonAnimation* skeleton_ = nullptr;
};

TEST_F(SkeletonAnimationTest, DataKeepsDurationsSkinsAndSlotsAndSkipsBadEntries) {
    struct Case { const char* name; float duration; size_t events; };
    // The expected durations and event counts mirror role.json and must change along with it;
    // later tests rely on these durations too.
    for (const Case c : {Case{"stand", 1.0f, 1}, Case{"walk", 0.8f, 0}, Case{"plot-stand", 2.0f, 0}, Case{"ui-1", 0.5f, 1}}) {
        const auto* a = data_->FindAnimation(c.name);
        ASSERT_TRUE(a) << c.name;
        EXPECT_FLOAT_EQ(a->duration, c.duration) << c.name;
        EXPECT_EQ(a->events.size(), c.events) << c.name;
    }
    EXPECT_EQ(data_->animations().size(), 4u);
    EXPECT_EQ(data_->skins().size(), 3u);
    EXPECT_EQ(data_->FindSlot("prop"), 2);
    EXPECT_EQ(data_->FindAnimation("stand")->events[0].stringValue, "left");
    EXPECT_EQ(data_->FindAnimation("stand")->events[0].intValue, 2);

    // Set up before the bad input, because the count at the end covers all of it.
    testing_support::LogCapture warnings;
    EXPECT_FALSE(SkeletonData::Load("/nonexistent/role.json"));
    EXPECT_FALSE(SkeletonData::Parse("{\"animations\": [", "truncated"));
    // A file that is missing, cut short or not an object at the top gives no data at all.
    EXPECT_FALSE(SkeletonData::Parse("[1, 2]", "list"));
    const auto odd = SkeletonData::Parse(R"({"animations": {"name": "x"}, "skins": [7]})", "odd");
    // Sections of the wrong type only leave their lists empty; the data itself is still usable.
    ASSERT_TRUE(odd);
    EXPECT_TRUE(odd->animations().empty());
    EXPECT_TRUE(odd->skins().empty());
    // A negative duration, a missing name and a bad event time are dropped; the rest stays.
    const auto mixed = SkeletonData::Parse(R"({"animations": [
        {"name": "broken", "duration": -1}, {"duration": 3},
        {"name": "ok", "duration": 1e39}, {"name": "fine", "duration": 2, "events": [{"name": "e", "time": "x"}, {"name": "f", "time": 1}]}]})",
                                           "mixed");
    ASSERT_TRUE(mixed);
    // 1e39 is more than a float can hold, so "ok" is dropped as well, and only "fine" with its
    // event "f" is left.
    ASSERT_EQ(mixed->animations().size(), 1u);
    EXPECT_EQ(mixed->animations()[0].events.size(), 1u);
    // One for each bad item: three loads that fail, two odd sections, three dropped animations and
    // one dropped event.
    EXPECT_GE(warnings.Problems(), 9);
}

TEST_F(SkeletonAnimationTest, CompletionFiresOnceForOneShotAndAtEachPassOfALoop) {
    // Both scales multiply the run time. Looping "stand" lasts 1 s, so 2.6 s completes at 1 and 2;
    // at double speed 1.3 s covers the same 2.6 s; at half speed 2.6 s covers 1.3 s and completes
    // once. "walk" ends at 0.8 s and must not complete again in the rest of its 2 s.
    struct Case { const char* name; bool loop; float skeletonScale; float entryScale; double run; int completions; int steps; };
    const Case cases[] = {
        {"walk", false, 1, 1, 2.0, 1, 0},
        {"stand", true, 1, 1, 2.6, 2, 3},   // steps at 0.5, 1.5, 2.5
        {"stand", true, 2, 1, 1.3, 2, 3},   // twice as fast
        {"stand", true, 1, 0.5, 2.6, 1, 1}, // the entry's own scale halves it
    };
    for (const Case& c : cases) {
        // Drops the previous case's entry, whose callbacks refer to locals that are gone by now.
        skeleton_->ClearTracks();
        skeleton_->SetTimeScale(c.skeletonScale);
        int completions = 0, heard = 0, steps = 0;
        // This listener belongs to the skeleton and hears completions of whatever entry plays, so
        // it must agree with the entry's own callback. It counts into a local and is therefore
        // removed at the end of the case.
        const int id = skeleton_->AddCompleteListener([&](TrackEntry&) { ++heard; });
        auto entry = skeleton_->SetAnimation(0, c.name, c.loop);
        ASSERT_TRUE(entry);
        entry->timeScale = c.entryScale;
        entry->complete = [&](TrackEntry& e) {
            EXPECT_EQ(&e, entry.get());
            ++completions;
        };
        entry->event = [&](TrackEntry&, const SkeletonData::Event& e) {
            EXPECT_EQ(e.name, "step");
            ++steps;
        };
        RunFor(c.run);
        EXPECT_EQ(completions, c.completions) << c.name << " x" << c.skeletonScale;
        EXPECT_EQ(heard, c.completions) << c.name;
        EXPECT_EQ(steps, c.steps) << c.name;
        EXPECT_EQ(skeleton_->GetCurrent(0), entry);  // a finished one-shot holds its last pose
        skeleton_->RemoveListener(id);
    }
}

TEST_F(SkeletonAnimationTest, QueuedAnimationStartsWhenTheFirstEnds) {
    auto first = skeleton_->SetAnimation(0, "ui-1", false);
    int appeared = 0;
    // Adds 1 for a matching event and 0 for another, since the comparison gives a bool.
    first->event = [&](TrackEntry&, const SkeletonData::Event& e) { appeared += e.name == "appear"; };
    // With a delay of 0 the queued entry waits for "ui-1" to end at 0.5 s.
    auto queued = skeleton_->AddAnimation(0, "stand", true, 0);
    ASSERT_TRUE(queued);
    RunFor(0.4);
    EXPECT_EQ(skeleton_->GetCurrent(0), first);
    EXPECT_EQ(appeared, 1);  // an event at time 0 fires on the first step
    RunFor(0.2);
    EXPECT_EQ(skeleton_->GetCurrent(0), queued);
    // 0.4 + 0.2 s is 0.1 s past the end at 0.5 s; the tolerance allows for about one frame.
    EXPECT_NEAR(queued->trackTime, 0.1f, 0.02f);  // the first's leftover time carries over
    EXPECT_EQ(appeared, 1);

    // A queue on an empty track waits out its delay.
    auto delayed = skeleton_->AddAnimation(1, "walk", false, 0.5f);
    // 0.4 s is short of the 0.5 s delay, so the entry has not moved; the next 0.2 s takes it past.
    RunFor(0.4);
    EXPECT_FLOAT_EQ(delayed->trackTime, 0);
    RunFor(0.2);
    EXPECT_GT(delayed->trackTime, 0);
}

TEST_F(SkeletonAnimationTest, CompletionMayStartTheNextAnimation) {
    std::vector<std::string> played;
    // A std::function, because the lambda has to call itself from inside the callbacks it sets.
    std::function<void(const char*)> play = [&](const char* name) {
        played.emplace_back(name);
        auto e = skeleton_->SetAnimation(0, name, false);
        // The size is read when the callback runs, not when it is set: it is 1 as "ui-1" ends and
        // 2 as "walk" ends. The third animation gets no callback, which ends the chain. Each new
        // entry is set while the skeleton is still reporting the old one's completion.
        if (played.size() < 3) e->complete = [&](TrackEntry&) { play(played.size() == 1 ? "walk" : "plot-stand"); };
    };
    play("ui-1");
    // The first two last 0.5 + 0.8 = 1.3 s, so at 1.5 s the third is playing.
    RunFor(1.5);
    EXPECT_EQ(played, (std::vector<std::string>{"ui-1", "walk", "plot-stand"}));
    EXPECT_EQ(skeleton_->GetCurrent(0)->animationName, "plot-stand");
}

TEST_F(SkeletonAnimationTest, SkinDecidesTheAttachmentsShown) {
    EXPECT_EQ(skeleton_->Attachment("hat"), "hat_default");
    // A slot that nothing fills gives an empty name, not an error.
    EXPECT_EQ(skeleton_->Attachment("prop"), "");
    ASSERT_TRUE(skeleton_->SetSkin("default1"));
    EXPECT_EQ(skeleton_->Attachment("hat"), "hat_straw");
    EXPECT_EQ(skeleton_->Attachment("body"), "body_default");  // the default skin fills the rest
    ASSERT_TRUE(skeleton_->SetSkin("new1"));
    EXPECT_EQ(skeleton_->Attachment("prop"), "wand");

    ASSERT_TRUE(skeleton_->SetAttachment("hat", "hat_party"));
    EXPECT_EQ(skeleton_->Attachment("hat"), "hat_party");
    skeleton_->SetSlotsToSetupPose();
    // The setup pose is that of the skin now worn, so the hat goes back to the one from "new1",
    // not to the default.
    EXPECT_EQ(skeleton_->Attachment("hat"), "hat_crown");

    // Re-initialising with an initial skin drops the pose and what was playing.
    skeleton_->SetAnimation(0, "stand", true);
    skeleton_->SetInitialSkinName("default1");
    skeleton_->Initialize();
    EXPECT_EQ(skeleton_->skinName(), "default1");
    EXPECT_FALSE(skeleton_->GetCurrent(0));
}

TEST_F(SkeletonAnimationTest, UnknownNamesAreLoggedAndChangeNothing) {
    skeleton_->SetSkin("new1");
    auto playing = skeleton_->SetAnimation(0, "stand", true);
    testing_support::LogCapture warnings;
    EXPECT_FALSE(skeleton_->SetAnimation(0, "dance", true));
    EXPECT_FALSE(skeleton_->AddAnimation(0, "dance", true, 0));
    EXPECT_FALSE(skeleton_->SetAnimation(-1, "stand", true));
    // Valid tracks run from 0 to kMaxTracks - 1, so this is the first one too many.
    EXPECT_FALSE(skeleton_->SetAnimation(SkeletonAnimation::kMaxTracks, "stand", true));
    EXPECT_FALSE(skeleton_->SetSkin("new9"));
    EXPECT_FALSE(skeleton_->SetAttachment("tail", "x"));
    EXPECT_TRUE(warnings.Saw("dance"));
    EXPECT_TRUE(warnings.Saw("new9"));
    // The refused calls must neither stop the running entry nor take off the skin.
    EXPECT_EQ(skeleton_->GetCurrent(0), playing);
    EXPECT_EQ(skeleton_->skinName(), "new1");
    EXPECT_EQ(skeleton_->Attachment("tail"), "");

    auto* bare = Node::Create("Bare")->AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(bare->SetAnimation(0, "stand", true));
    // A component without data must also get through its updates.
    RunFrames(2);
}

}  // namespace

TEST_F(SkeletonAnimationTest, PoseFollowsTheKeysOfTheAnimationOnTrackZero) {
    testing_support::LogCapture warnings;
    const auto keyed = SkeletonData::Parse(R"({"animations": [
        {"name": "bob", "duration": 2, "keys": [{"time": 2, "y": 0}, {"time": 0, "y": 0, "scale": 1},
                                                 {"time": 1, "y": 10, "scale": 2, "rotation": 90, "alpha": 0.5},
                                                 {"time": 1.5, "x": "left"}]},
        {"name": "still", "duration": 1}]})",
                                           "keyed");
    ASSERT_TRUE(keyed);
    // The keys are listed out of time order and still have to blend correctly below.
    EXPECT_EQ(keyed->FindAnimation("bob")->keys.size(), 3u);  // the key with a text for a number is dropped
    EXPECT_GE(warnings.Problems(), 1);

    Node* node = Node::Create("Box");
    auto* box = node->AddComponent<SkeletonAnimation>();
    box->SetSkeletonData(keyed);
    EXPECT_EQ(box->Pose(), SkeletonData::Pose{});  // nothing plays yet
    box->SetAnimation(0, "bob", true);
    // The steps add up, so the checks fall at 0.5, 1.0, 1.5 and 2.25 s. Values blend linearly
    // between keys: halfway to the key at 1 s, y is 5 and alpha 0.75. The key at 2 s names only y,
    // so its scale, rotation and alpha are the defaults 1, 0 and 1. In the 2 s loop 2.25 s is 0.25
    // s, a quarter of the way up, which gives y 2.5 and rotation 22.5.
    struct Case { float step; float y; float scale; float rotation; float alpha; };
    // Halfway up, at the top, halfway down, and past the loop's end back near the start.
    for (const Case c : {Case{0.5f, 5, 1.5f, 45, 0.75f}, Case{0.5f, 10, 2, 90, 0.5f}, Case{0.5f, 5, 1.5f, 45, 0.75f},
                         Case{0.75f, 2.5f, 1.25f, 22.5f, 0.875f}}) {
        // Moves the animation by hand, so the times do not depend on the frame length.
        box->Advance(c.step);
        const SkeletonData::Pose pose = SkeletonAnimation::PoseOf(*node);
        EXPECT_NEAR(pose.offset.y, c.y, 1e-4f);
        EXPECT_NEAR(pose.scale, c.scale, 1e-4f);
        EXPECT_NEAR(pose.rotation, c.rotation, 1e-3f);
        EXPECT_NEAR(pose.alpha, c.alpha, 1e-4f);
    }
    box->SetEnabled(false);
    // A disabled component counts as no pose, though its animation is still set.
    EXPECT_EQ(SkeletonAnimation::PoseOf(*node), SkeletonData::Pose{});
    box->SetEnabled(true);
    box->SetAnimation(0, "still", false);
    // "still" has no keys, so nothing of the pose from "bob" may remain.
    EXPECT_EQ(box->Pose(), SkeletonData::Pose{});
}

TEST_F(SkeletonAnimationTest, TheSkinsPictureGoesOnTheNodesImage) {
    const auto dressed = SkeletonData::Parse(R"({"slots": [{"name": "part", "attachment": "arm"}, {"name": "look"}],
        "skins": [{"name": "default", "attachments": {"look": "icon/plain"}},
                  {"name": "win", "attachments": {"look": "icon/cup"}},
                  {"name": "bare", "attachments": {"part": "leg"}}]})",
                                             "dressed");
    ASSERT_TRUE(dressed);
    Node* node = Node::Create("Figure");
    auto* image = node->AddComponent<Image>();
    auto* figure = node->AddComponent<SkeletonAnimation>();
    figure->SetSkeletonData(dressed);
    struct Case { const char* skin; const char* picture; };
    // Only attachment names with a folder count as pictures, so "arm" and "leg" are passed over.
    // The "bare" skin says nothing about "look", which therefore comes from the default skin.
    for (const Case c : {Case{"win", "icon/cup"}, Case{"default", "icon/plain"}, Case{"bare", "icon/plain"}}) {
        // Put back for each case, so a picture left from the previous one cannot pass the check.
        image->SetSprite("icon/before");
        figure->SetInitialSkinName(c.skin);
        // Puts the initial skin on; it has to come before ShowPicture, which takes the picture
        // from the skin worn.
        figure->Initialize();
        figure->ShowPicture();
        EXPECT_EQ(image->sprite(), c.picture) << c.skin;
    }
    // Nothing with a folder: the node keeps its own picture.
    const auto parts = SkeletonData::Parse(R"({"slots": [{"name": "body", "attachment": "body_default"}]})", "parts");
    figure->SetInitialSkinName("");
    figure->SetSkeletonData(parts);
    image->SetSprite("icon/before");
    figure->ShowPicture();
    EXPECT_EQ(figure->Picture(), "");
    EXPECT_EQ(image->sprite(), "icon/before");
}
