#pragma once

#include "town/RoleBase.h"

namespace game {

// The town figure of Zoya.
class Zoya : public RoleBase {
public:
    Zoya() { RoleType = CharacterType::Zoya; }
};

}  // namespace game
