#pragma once

#include "town/RoleBase.h"

namespace game {

// The town figure of Chef.
class Chef : public RoleBase {
public:
    Chef() { RoleType = CharacterType::Chef; }
};

}  // namespace game
