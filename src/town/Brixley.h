#pragma once

#include "town/RoleBase.h"

namespace game {

// The town figure of Brixley.
class Brixley : public RoleBase {
public:
    Brixley() { RoleType = CharacterType::Brixley; }
};

}  // namespace game
