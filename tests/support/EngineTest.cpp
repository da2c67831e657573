#include "support/EngineTest.h"

#include <random>

#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/World.h"

namespace testing_support {

void EngineTest::SetUp() {
    engine::World::Get().Clear();
    engine::Routines::Clear();
    engine::Engine::Get().ResetForTests();
    loop_ = std::make_unique<app::FrameLoop>(1767225600.0);
    std::random_device rd;
    dataDir_ = std::filesystem::temp_directory_path() / ("mergegame-test-" + std::to_string(rd()));
    std::filesystem::create_directories(dataDir_);
}

void EngineTest::TearDown() {
    engine::World::Get().Clear();
    engine::Routines::Clear();
    engine::Engine::Get().ResetForTests();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

}  // namespace testing_support
