#pragma once

#include "town/RoleBase.h"

namespace game {

// The town figure of Cooper.
class Cooper : public RoleBase {
public:
    Cooper() { RoleType = CharacterType::Cooper; }
};

}  // namespace game
