/*
 * Gives a test a headless engine in a known state: setup resets the shared services, seeds the
 * random stream, then builds a frame loop and a temporary folder. Input goes through a one-line
 * script run on that loop, and a failed step is reported as a test failure. Teardown resets the
 * services again before it deletes the folder.
 */
#include "support/EngineTest.h"

#include <random>
#include <sstream>

#include "app/EngineReset.h"
#include "app/ScriptRunner.h"
#include "app/UiProbe.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Random.h"

namespace testing_support {

namespace {
void ExpectOk(const app::ScriptRunner::Outcome& o) {
    // ADD_FAILURE is non-fatal: the test is marked failed but runs on after the tap or drag.
    if (!o.ok) ADD_FAILURE() << o.message;
}
}  // namespace

void ResetEngine() { app::ResetEngineServices(); }

int ActiveWithSprite(const engine::Node& root, const std::string& sprite) {
    int n = 0;
    const auto* image = root.GetComponent<engine::Image>();
    if (root.activeInHierarchy() && image && image->sprite() == sprite) ++n;
    // Children are visited even when this node does not count, so a match below a non-matching
    // root is still found.
    for (const auto& child : root.children()) n += ActiveWithSprite(*child, sprite);
    return n;
}

void EngineTest::SetUp() {
    ResetEngine();
    // Each test draws the stream a fresh process would, whatever ran before it in this one.
    engine::Random::InitState(std::mt19937::default_seed);
    loop_ = std::make_unique<app::FrameLoop>(1767225600.0);
    std::random_device rd;
    dataDir_ = std::filesystem::temp_directory_path() / ("mergegame-test-" + std::to_string(rd()));
    std::filesystem::create_directories(dataDir_);
}

void EngineTest::TearDown() {
    ResetEngine();
    // With an error code remove_all reports failure without throwing, so a leftover file cannot
    // break teardown.
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void EngineTest::Tap(const std::string& path) {
    std::ostringstream out;
    app::ScriptRunner runner(*loop_, out);
    const auto outcome = runner.RunLine("tap " + path, 1);
    ExpectOk(outcome);
}

void EngineTest::Drag(const std::string& from, const std::string& to) {
    std::ostringstream out;
    app::ScriptRunner runner(*loop_, out);
    const auto outcome = runner.RunLine("drag " + from + " " + to, 1);
    ExpectOk(outcome);
}

bool EngineTest::RunUntil(const std::function<bool()>& done, int maxFrames) {
    // `done` is tested before each frame and again on return, so it must give the same answer
    // twice in a row; with maxFrames 0 no frame runs.
    for (int i = 0; i < maxFrames && !done(); ++i) loop_->RunFrames(1);
    return done();
}

std::string EngineTest::Stored(const std::string& key) { return app::UiProbe::StoredText(key); }

}  // namespace testing_support
