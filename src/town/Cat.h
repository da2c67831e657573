#pragma once

#include "town/RoleBase.h"

namespace game {

// The town figure of Cat.
class Cat : public RoleBase {
public:
    Cat() { RoleType = CharacterType::Cat; }
};

}  // namespace game
