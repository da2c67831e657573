#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/World.h"

namespace game {

// A manager placed in a scene. It never creates itself: getInstance is empty until a scene
// object carrying T has been activated.
template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* getInstance() { return instance_.get(); }

    // Set before the object is first activated (create it inactive, set, then activate).
    bool dontDestroyOnLoad = false;

    // The creation hook; subclasses that override it call this first.
    void Awake() override {
        instance_ = handle<T>();
        if (dontDestroyOnLoad) engine::World::Get().DontDestroyOnLoad(node());
    }

private:
    static inline engine::Handle<T> instance_;
};

}  // namespace game
