#pragma once

#include <string>

#include "core/SceneObjectName.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/World.h"

namespace game {

// How long a GameSingleton's object lives: the whole process, or its scene (a scene that needs
// the manager again makes a new one).
enum class SingletonScope { Process, Scene };

// A manager that makes its own scene object on first use. T names itself through
// `static constexpr const char* kClassName`, so the object's name does not depend on the
// compiler's type names.
template <class T, SingletonScope Scope = SingletonScope::Process>
class GameSingleton : public engine::Behaviour {
public:
    static T* getInstance() {
        if (T* existing = instance_.get()) return existing;
        engine::Node* node = engine::Node::Create(SceneObjectName(T::kClassName));
        // The node is active, so adding the component runs its creation hook at once.
        return node->template AddComponent<T>();
    }

    // The creation hook; subclasses that override it call this first.
    void Awake() override {
        instance_ = handle<T>();
        if constexpr (Scope == SingletonScope::Process) engine::World::Get().DontDestroyOnLoad(node());
    }

protected:
    // The instance when one lives, without making it.
    static T* current() { return instance_.get(); }

private:
    // Weak, so a world torn down by a test leaves no dangling instance behind.
    static inline engine::Handle<T> instance_;
};

}  // namespace game
