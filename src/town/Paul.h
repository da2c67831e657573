#pragma once

#include "town/RoleBase.h"

namespace game {

// The town figure of Paul.
class Paul : public RoleBase {
public:
    Paul() { RoleType = CharacterType::Paul; }
};

}  // namespace game
