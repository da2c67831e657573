#pragma once

#include "engine/LinearLayoutGroup.h"

namespace engine {

// Children top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace engine
