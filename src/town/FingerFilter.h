#pragma once

#include <set>
#include <vector>

#include "engine/Input.h"

namespace game {

// The fingers a town gesture listens to: those that did not begin over a UI control.
class FingerFilter {
public:
    std::vector<engine::Input::Touch> Fingers();

private:
    std::set<int> ignored_;
};

}  // namespace game
