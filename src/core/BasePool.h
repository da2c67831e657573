#pragma once

#include "engine/Component.h"

namespace game {

// A pooled scene object: pieces of every board derive from it.
class BasePool : public engine::Behaviour {
public:
    // Set-up of the index-th copy made for a pool.
    virtual void CreateInit(int index);
};

}  // namespace game
