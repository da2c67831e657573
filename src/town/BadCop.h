#pragma once

#include "town/RoleBase.h"

namespace game {

// The town figure of BadCop.
class BadCop : public RoleBase {
public:
    BadCop() { RoleType = CharacterType::BadCop; }
};

}  // namespace game
