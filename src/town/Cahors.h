#pragma once

#include "town/RoleBase.h"

namespace game {

// The town figure of Cahors.
class Cahors : public RoleBase {
public:
    Cahors() { RoleType = CharacterType::Cahors; }
};

}  // namespace game
