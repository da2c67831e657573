#pragma once

#include "core/Activity.h"

namespace game {

// Triple's panels, and its rows of the shared lives, finish and pack panels.
class TripleRows {
public:
    static constexpr const char* kVideoCode = kActivityCode<Activity::Triple, 2, 1, 1>;
    static constexpr const char* kDiamondCode = kActivityCode<Activity::Triple, 2, 1, 2>;
    static constexpr const char* kPackVideoCode = kActivityCode<Activity::Triple, 2, 0>;

    static void Register();
};

}  // namespace game
