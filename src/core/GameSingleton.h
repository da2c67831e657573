#pragma once

#include <string>

#include "core/SceneObjectName.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/World.h"

namespace game {

// A manager that makes its own scene object on first use and keeps it for the life of the
// process. T names itself through `static constexpr const char* kClassName`, so the object's
// name does not depend on the compiler's type names.
template <class T>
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
        engine::World::Get().DontDestroyOnLoad(node());
    }

private:
    // Weak, so a world torn down by a test leaves no dangling instance behind.
    static inline engine::Handle<T> instance_;
};

}  // namespace game
