#pragma once

#include <string>

#include "engine/Handle.h"
#include "town/RoleBase.h"

namespace game {

// Esme: her guitar goes with her singing and playing clips.
class Esme : public RoleBase {
public:
    engine::Handle<engine::ClipPlayer> Guitar;

    Esme() { RoleType = CharacterType::Esme; }
    void Init() override;
    void Play(const std::string& name, bool isLoop, float time, Callback call, float speed) override;
};

}  // namespace game
