#pragma once

#include "town/RoleBase.h"

namespace game {

// The town figure of Donkey.
class Donkey : public RoleBase {
public:
    Donkey() { RoleType = CharacterType::Donkey; }
};

}  // namespace game
