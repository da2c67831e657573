#pragma once

#include <string>

#include "engine/Handle.h"
#include "town/RoleBase.h"

namespace game {

// Bao: a feather duster, a ball and a phone go with some of her clips.
class Bao : public RoleBase {
public:
    engine::Handle<engine::ClipPlayer> FeatherDuster, Phone, Ball;

    Bao() { RoleType = CharacterType::Bao; }
    void Init() override;
    void Play(const std::string& name, bool isLoop, float time, Callback call, float speed) override;
};

}  // namespace game
