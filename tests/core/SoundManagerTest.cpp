/*
 * Drives SoundManager against a silent backend that records the voices it starts, so playback can
 * be checked without audio output. The fixture writes its own clip lengths, installs the backend
 * and feeds settings from a field. The tests then call the manager and compare three views of the
 * result: the backend's voices, the manager's playing and free source lists, and the children of
 * its node. Timed stops happen only while RunFor advances the engine.
 */
#include "core/SoundManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Timer.h"
#include "engine/AudioClips.h"
#include "engine/Engine.h"
#include "engine/NullAudioBackend.h"
#include "engine/World.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace game {
namespace {

// The clips come from a manifest of the test's own, so the timings below do not follow the
// shipped sounds: Mergelv1 0.8 s, Rain 2 s, bgm 62.5 s.
class SoundManagerTest : public testing_support::EngineTest {
protected:
    // The base setup comes first because the manifest is written under dataDir(). The temporary
    // stream closes at the end of its statement, so the file is complete before SetAssetRoot
    // points at it.
    void SetUp() override {
        EngineTest::SetUp();
        std::filesystem::create_directories(dataDir() / "sounds");
        std::ofstream(dataDir() / "sounds" / "clips.json") << R"({"Mergelv1": 0.8, "Rain": 2, "Fountain": 3, "bgm": 62.5})";
        engine::AudioClips::SetAssetRoot(dataDir());
        engine::AudioBackend::Set(backend);
        // Returns a reference to the fixture's own field, so a test can change a setting midway
        // and the manager sees it on its next read.
        SoundManager::SetSettingSource([this]() -> const SettingData& { return settings; });
    }
    // The setting source captures this fixture, so it is cleared before the fixture dies. The
    // asset root goes back to the shipped folder for later tests.
    void TearDown() override {
        SoundManager::SetSettingSource(nullptr);
        engine::AudioClips::SetAssetRoot(MG_ASSET_DIR);
        EngineTest::TearDown();
    }
    SoundManager& sounds() { return *SoundManager::getInstance(); }
    // The voice started most recently; at least one must have been started, since back() on an
    // empty vector is undefined.
    const engine::NullAudioBackend::Voice& last() const { return backend->voices().back(); }

    std::shared_ptr<engine::NullAudioBackend> backend = std::make_shared<engine::NullAudioBackend>();
    SettingData settings;
};

TEST_F(SoundManagerTest, CreatesItsPlayersUnderAPersistentObject) {
    engine::Node* root = sounds().node();
    EXPECT_EQ(root->name(), "[SoundManager]");
    EXPECT_EQ(root->sceneIndex(), engine::World::kPersistentScene);
    ASSERT_NE(root->Find("soundplayer"), nullptr);
    EXPECT_FALSE(root->Find("soundplayer")->GetComponent<engine::AudioSource>()->loop());
    EXPECT_TRUE(sounds().musicSource()->loop());
}

TEST_F(SoundManagerTest, EffectsOffPlaysAndSchedulesNothing) {
    for (const bool bySetting : {true, false}) {
        SCOPED_TRACE(bySetting);
        // The first round turns effects off through the setting. The second leaves the setting on
        // and mutes through the switch, where false means silent.
        settings.Sound = !bySetting;
        sounds().SetSoundData();
        if (!bySetting) sounds().SwitchSoundMute(false);
        sounds().PlaySound("Mergelv1");
        sounds().PlaySound("Rain", 1, -1);
        EXPECT_TRUE(backend->voices().empty());
        EXPECT_TRUE(sounds().playingSources().empty());
        // Not even the timer object exists, so no delayed stop was queued for a sound that did not
        // start.
        EXPECT_EQ(engine::World::Get().Find("[Timer]"), nullptr);
    }
}

// A count of -1 means loop. The second request finds the name already registered and starts no
// voice, and after 5 s the 2 s clip is still going.
TEST_F(SoundManagerTest, TwoLoopedPlaysOfOneNameStartOneLoopThatClosesByName) {
    sounds().PlaySound("Rain", 1, -1);
    sounds().PlaySound("Rain", 1, -1);
    EXPECT_EQ(backend->playingCount(), 1);
    EXPECT_TRUE(last().loop);
    EXPECT_TRUE(sounds().HasPlayLoopSound("Rain"));
    RunFor(5);
    EXPECT_EQ(backend->playingCount(), 1);

    sounds().CloseLoopSound("Rain");
    EXPECT_EQ(backend->playingCount(), 0);
    EXPECT_FALSE(sounds().HasPlayLoopSound("Rain"));
    ASSERT_EQ(sounds().freeSources().size(), 1u);
    EXPECT_EQ(sounds().freeSources()[0]->node()->name(), SoundManager::kFreeName);

    sounds().PlaySound("Rain", 1, -1);  // the idle source is reused
    EXPECT_TRUE(sounds().freeSources().empty());
    // Two children exist before any effect plays, and the one effect source makes three. A fourth
    // would mean the idle source was not reused.
    EXPECT_EQ(sounds().node()->childCount(), 3);
}

TEST_F(SoundManagerTest, MissingClipDoesNothingEveryTime) {
    testing_support::LogCapture log;
    sounds().PlaySound("NoSuchSound");
    sounds().PlaySound("NoSuchSound");
    EXPECT_TRUE(backend->voices().empty());
    EXPECT_TRUE(sounds().playingSources().empty());
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "sounds/NoSuchSound"));
    EXPECT_EQ(sounds().node()->childCount(), 2);
}

// The 0.8 s clip played twice is stopped after 1.6 s: still playing at 1.5 s, gone at 1.7 s. The
// last argument is a fraction of the clip, so 0.5 starts at 0.4 s and does not shorten the stop
// time.
TEST_F(SoundManagerTest, PlayedTwiceStopsAfterTwiceItsLengthAndTheSourceGoesIdle) {
    sounds().PlaySound("Mergelv1", 0.5f, 2, 0.5f);
    ASSERT_EQ(backend->voices().size(), 1u);
    EXPECT_FLOAT_EQ(last().volume, 0.5f);
    EXPECT_NEAR(last().offset, 0.4, 1e-6);
    EXPECT_EQ(sounds().playingSources()[0]->node()->name(), "Mergelv1");

    RunFor(1.5);
    EXPECT_EQ(backend->playingCount(), 1);
    RunFor(0.2);
    EXPECT_EQ(backend->playingCount(), 0);
    EXPECT_TRUE(sounds().playingSources().empty());
    EXPECT_EQ(sounds().freeSources().size(), 1u);
}

// Stopping silences a loop but keeps its name, so a repeated play is ignored and the voice count
// stays 1. Closing drops the name, and the next play is heard.
TEST_F(SoundManagerTest, StopAllKeepsLoopsRegisteredUntilClosed) {
    sounds().PlaySound("Rain", 1, -1);
    sounds().StopAllSound();
    EXPECT_EQ(backend->playingCount(), 0);
    EXPECT_TRUE(sounds().HasPlayLoopSound("Rain"));
    sounds().PlaySound("Rain", 1, -1);
    EXPECT_EQ(backend->voices().size(), 1u);

    sounds().CloseAllSound();
    EXPECT_TRUE(sounds().playingSources().empty());
    sounds().PlaySound("Rain", 1, -1);
    EXPECT_EQ(backend->playingCount(), 1);
}

TEST_F(SoundManagerTest, FountainVolumeIsClampedAndOnlyTouchesTheFountain) {
    sounds().PlaySound("Rain", 0.3f, -1);
    sounds().SetFounTainVolume(0.9f);
    EXPECT_FLOAT_EQ(last().volume, 0.3f);
    sounds().PlaySound("Fountain", 0.3f, -1);
    sounds().SetFounTainVolume(2.0f);
    EXPECT_FLOAT_EQ(last().volume, 1.0f);
}

TEST_F(SoundManagerTest, MusicMuteKeepsTheClipGoingAndComingBackRestartsIt) {
    sounds().SetBGM("bgm", 0.8f);
    EXPECT_EQ(sounds().currentMusic(), "bgm");
    RunFor(1);
    // Muting only sets the volume to 0 on the same voice, so unmuting restores 0.8 without a
    // second voice.
    sounds().SwitchBGMMute(false);
    EXPECT_FLOAT_EQ(last().volume, 0.0f);
    sounds().SwitchBGMMute(true);
    EXPECT_FLOAT_EQ(last().volume, 0.8f);
    EXPECT_EQ(backend->voices().size(), 1u);
    EXPECT_TRUE(last().playing());

    testing_support::LogCapture log;
    engine::Engine::Get().Pause();
    EXPECT_FLOAT_EQ(last().volume, 0.0f);
    // Changed while paused, so that Resume has to read the new value: it starts a second voice
    // from the beginning, running but at volume 0.
    settings.Music = false;
    engine::Engine::Get().Resume();
    EXPECT_TRUE(log.Has(engine::LogLevel::Debug, "进入前台"));
    ASSERT_EQ(backend->voices().size(), 2u);
    EXPECT_DOUBLE_EQ(last().offset, 0.0);
    EXPECT_FLOAT_EQ(last().volume, 0.0f);
    EXPECT_FALSE(last().paused);

    sounds().setBGMResume();  // music is off in the settings: stays muted
    EXPECT_FLOAT_EQ(last().volume, 0.0f);
    settings.Music = true;
    sounds().setBGMResume();
    EXPECT_FLOAT_EQ(last().volume, 0.8f);
}

}  // namespace
}  // namespace game
