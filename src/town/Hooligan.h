#pragma once

#include "town/RoleBase.h"

namespace game {

// The town figure of Hooligan.
class Hooligan : public RoleBase {
public:
    Hooligan() { RoleType = CharacterType::Hooligan; }
};

}  // namespace game
