#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/FrameLoop.h"

namespace engine {
class Node;
}

namespace testing_support {

// Every engine service back to its start: an empty world, no routines, tweens or scenes.
void ResetEngine();

// The active images at or below `root` that show `sprite` (flying icons, lit markers).
int ActiveWithSprite(const engine::Node& root, const std::string& sprite);

// Boots the engine headless on an empty world, a manual clock and a temporary data folder.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void RunFrames(int n) { loop_->RunFrames(n); }
    // Taps and drags by node path, as the headless runner does; a failure fails the test.
    void Tap(const std::string& path);
    void Drag(const std::string& from, const std::string& to);
    // The text stored under a settings key (the store must be open).
    static std::string Stored(const std::string& key);
    void RunFor(double seconds) { loop_->RunFor(seconds); }
    // Runs frames until `done` holds, at most `maxFrames`; true when it held. Frames with
    // requests in flight wait a little for their answers, so loopback peers keep up.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000);
    engine::ManualClock& clock() { return *loop_->manualClock(); }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    std::unique_ptr<app::FrameLoop> loop_;
    std::filesystem::path dataDir_;
};

}  // namespace testing_support
