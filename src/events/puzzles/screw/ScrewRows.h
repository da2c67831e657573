#pragma once

#include "core/Activity.h"

namespace game {

// Screw's panels, its rows of the shared lives, finish and pack panels, and its top bar row and
// button.
class ScrewRows {
public:
    static constexpr const char* kVideoCode = kActivityCode<Activity::Screw, 2, 1, 2>;
    static constexpr const char* kDiamondCode = kActivityCode<Activity::Screw, 2, 1, 1>;
    static constexpr const char* kPackVideoCode = kActivityCode<Activity::Screw, 2, 0>;
    static constexpr const char* kLifeSprite = "icon/triple_life";

    static void Register();
};

}  // namespace game
