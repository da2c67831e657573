/*
 * Plays one AudioSource through simulated time and checks two views of it against each other: what
 * the source reports and what the NullAudioBackend recorded. Each test gets a new backend and a
 * source holding a clip of 0.8 seconds, moves the clocks with RunFor, then looks at the newest
 * voice. The volume, offset, loop and pause settings are read from that voice, so they prove what
 * reached the backend and not just what the source remembers.
 */
#include "engine/AudioSource.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/NullAudioBackend.h"
#include "support/EngineTest.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::Node;
using engine::NullAudioBackend;

class AudioSourceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Set before the source exists, so every voice a test starts is recorded in this backend.
        engine::AudioBackend::Set(backend);
        source = Node::Create("[SoundManager]")->AddComponent<AudioSource>();
        source->SetClip(clip);
    }
    void TearDown() override {
        // Engine first, backend second: the nodes go down while the backend they played on is
        // still set.
        EngineTest::TearDown();
        engine::AudioBackend::Set(nullptr);
    }
    // Needs at least one voice: back() on an empty vector is undefined, so call it only after a
    // Play that started one.
    const NullAudioBackend::Voice& last() const { return backend->voices().back(); }

    std::shared_ptr<NullAudioBackend> backend = std::make_shared<NullAudioBackend>();
    std::shared_ptr<const AudioClip> clip = std::make_shared<AudioClip>("Mergelv1", 0.8f, 2, 44100);
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, OneShotPlaysForItsLengthAndTheBackendRecordsIt) {
    source->SetVolume(0.6f);
    source->Play();
    ASSERT_EQ(backend->voices().size(), 1u);
    EXPECT_EQ(last().clip, "Mergelv1");
    EXPECT_FLOAT_EQ(last().volume, 0.6f);
    EXPECT_FALSE(last().loop);
    EXPECT_DOUBLE_EQ(last().offset, 0.0);

    RunFor(0.75);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.75f, 1e-4);
    // 0.75 + 0.1 = 0.85 seconds, past the clip's 0.8.
    RunFor(0.1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(last().playing());
    EXPECT_EQ(backend->playingCount(), 0);
}

TEST_F(AudioSourceTest, LoopWrapsAndMuteKeepsPlayingSilently) {
    source->SetLoop(true);
    source->Play();
    RunFor(2.0);
    EXPECT_TRUE(source->isPlaying());
    // Two whole passes take 1.6 of the 2.0 seconds, which leaves 0.4.
    EXPECT_NEAR(source->time(), 0.4f, 1e-3);

    source->SetMute(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(last().volume, 0.0f);
    source->SetMute(false);
    EXPECT_FLOAT_EQ(last().volume, 1.0f);
    EXPECT_EQ(backend->voices().size(), 1u);  // never restarted

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(backend->playingCount(), 0);
}

TEST_F(AudioSourceTest, StartsAtAFractionOfTheClipAndThenFromTheStartAgain) {
    // Half of 0.8 starts at 0.4 and leaves 0.4 to play: still running after 0.35, over after 0.45.
    source->SetTime(clip->length() * 0.5f);
    source->Play();
    EXPECT_NEAR(last().offset, 0.4, 1e-6);
    RunFor(0.35);
    EXPECT_TRUE(source->isPlaying());
    RunFor(0.1);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    EXPECT_DOUBLE_EQ(last().offset, 0.0);
}

TEST_F(AudioSourceTest, StandsStillWhileTheAppIsPaused) {
    source->Play();
    RunFor(0.5);
    engine::Application::Pause();
    EXPECT_TRUE(last().paused);
    RunFor(10);  // the clocks move, no frame runs
    engine::Application::Resume();
    EXPECT_FALSE(last().paused);
    EXPECT_NEAR(source->time(), 0.5f, 1e-3);
    // The ten paused seconds don't count: 0.5 + 0.2 = 0.7 still plays, and 0.15 more passes 0.8.
    RunFor(0.2);
    EXPECT_TRUE(source->isPlaying());
    RunFor(0.15);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, CopiesStartSilentAndBadInputPlaysNothing) {
    source->SetVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    source->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->Play();
    Node* copy = Node::Instantiate(*source->node());
    auto* copied = copy->GetComponent<AudioSource>();
    EXPECT_FALSE(copied->isPlaying());
    EXPECT_EQ(copied->clip(), clip);

    copied->SetClip(nullptr);
    copied->Play();
    copy->SetActive(false);
    source->SetEnabled(false);  // stops the first one too
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    // The one voice is from the first Play; a source without a clip and a disabled source add
    // none.
    EXPECT_EQ(backend->voices().size(), 1u);
    EXPECT_EQ(backend->playingCount(), 0);
}

}  // namespace
