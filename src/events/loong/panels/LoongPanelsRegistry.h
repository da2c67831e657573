#pragma once

#include "core/Activity.h"

namespace game {

// The Loong event's start and pick panels, and its rows of the shared lives and finish panels.
class LoongPanelsRegistry {
public:
    static constexpr const char* kLifePanel = "LoongLifePanel";
    static constexpr const char* kFinishPanel = "LoongFinishPanel";
    static constexpr const char* kReviveVideoCode = kActivityCode<Activity::Loong, 4, 1>;
    static constexpr const char* kReviveDiamondCode = kActivityCode<Activity::Loong, 4, 2>;

    static void Register();
};

}  // namespace game
