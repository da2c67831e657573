#pragma once

#include "town/RoleBase.h"

namespace game {

// The town figure of Queen.
class Queen : public RoleBase {
public:
    Queen() { RoleType = CharacterType::Queen; }
};

}  // namespace game
