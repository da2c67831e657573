#pragma once

#include "town/RoleBase.h"

namespace game {

// The town figure of Jacob.
class Jacob : public RoleBase {
public:
    Jacob() { RoleType = CharacterType::Jacob; }
};

}  // namespace game
