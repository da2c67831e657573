#pragma once

#include "town/RoleBase.h"

namespace game {

// The town figure of Mistress.
class Mistress : public RoleBase {
public:
    Mistress() { RoleType = CharacterType::Mistress; }
};

}  // namespace game
