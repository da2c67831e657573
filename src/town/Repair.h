#pragma once

#include "engine/Component.h"
#include "town/MissionRepairData.h"

namespace game {

// A repair marker a plot puts into the town.
class Repair : public engine::Behaviour {
public:
    void Init(const MissionRepairData& data);
};

}  // namespace game
