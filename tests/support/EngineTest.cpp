#include "support/EngineTest.h"

#include <random>

#include "engine/Application.h"
#include "engine/AudioBackend.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "engine/Routine.h"
#include "engine/World.h"

namespace testing_support {

namespace {
void ResetEngine() {
    engine::World::Get().Clear();
    engine::Routines::Clear();
    engine::Engine::Get().ResetForTests();
    engine::Scenes::Reset();
    engine::Application::Reset();
    engine::AudioBackend::Set(nullptr);
}
}  // namespace

void EngineTest::SetUp() {
    ResetEngine();
    loop_ = std::make_unique<app::FrameLoop>(1767225600.0);
    std::random_device rd;
    dataDir_ = std::filesystem::temp_directory_path() / ("mergegame-test-" + std::to_string(rd()));
    std::filesystem::create_directories(dataDir_);
}

void EngineTest::TearDown() {
    ResetEngine();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

}  // namespace testing_support
