#pragma once

#include "engine/LinearLayoutGroup.h"

namespace engine {

// Children left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace engine
