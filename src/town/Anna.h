#pragma once

#include "town/RoleBase.h"

namespace game {

// The town figure of Anna.
class Anna : public RoleBase {
public:
    Anna() { RoleType = CharacterType::Anna; }
};

}  // namespace game
