#pragma once

#include "town/RoleBase.h"

namespace game {

// The town figure of Bailey.
class Bailey : public RoleBase {
public:
    Bailey() { RoleType = CharacterType::Bailey; }
};

}  // namespace game
