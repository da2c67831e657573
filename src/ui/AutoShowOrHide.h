#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Node.h"

namespace game {

// Blinks an object: shown for showTime seconds, hidden for hideTime, over and over.
class AutoShowOrHide : public engine::Behaviour {
public:
    engine::NodeHandle obj;
    float showTime = 0;
    float hideTime = 0;
    bool IsUpdate = true;
    float accTime = 0;

    void Update() override;
};

}  // namespace game
