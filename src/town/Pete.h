#pragma once

#include "town/RoleBase.h"

namespace game {

// The town figure of Pete.
class Pete : public RoleBase {
public:
    Pete() { RoleType = CharacterType::Pete; }
};

}  // namespace game
