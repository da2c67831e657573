#pragma once

#include "engine/Node.h"
#include "engine/World.h"

namespace engine {

// The first component of type T in the loaded scenes, inactive nodes included; null when none.
template <class T>
T* FindInWorld() {
    for (const auto& root : World::Get().roots())
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

}  // namespace engine
