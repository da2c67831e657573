#pragma once

#include <any>

#include "engine/Component.h"

namespace game {

// A row of a recycled list; rows override Init to show their data.
class SlideItem : public engine::Behaviour {
public:
    int Index = 0;

    virtual void Init(int index, const std::any& data);
};

}  // namespace game
