/*
 * Calls the engine services' own reset functions one after another, the world first, so its nodes
 * are cleared while the physics, the routines and the engine's loop state are still as the run
 * left them.
 */
#include "app/EngineReset.h"

#include "engine/Application.h"
#include "engine/AudioBackend.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/Physics2D.h"
#include "engine/Physics3D.h"
#include "engine/Routine.h"
#include "engine/Scenes.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace app {

void ResetEngineServices() {
    engine::World::Get().Clear();
    engine::Physics2D::Get().Reset();
    engine::Routines::Clear();
    engine::Engine::Get().ResetForTests();
    engine::Scenes::Reset();
    engine::Application::Reset();
    engine::AudioBackend::Set(nullptr);
    engine::EventSystem::Get().Reset();
    engine::Tweens::Clear();
    engine::Physics3D::Get().Reset();
}

}  // namespace app
