#pragma once

#include "town/RoleBase.h"

namespace game {

// The town figure of Feier.
class Feier : public RoleBase {
public:
    Feier() { RoleType = CharacterType::Feier; }
};

}  // namespace game
