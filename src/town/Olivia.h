#pragma once

#include "town/RoleBase.h"

namespace game {

// The town figure of Olivia.
class Olivia : public RoleBase {
public:
    Olivia() { RoleType = CharacterType::Olivia; }
};

}  // namespace game
