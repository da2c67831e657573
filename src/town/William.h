#pragma once

#include "town/RoleBase.h"

namespace game {

// The town figure of William.
class William : public RoleBase {
public:
    William() { RoleType = CharacterType::William; }
};

}  // namespace game
