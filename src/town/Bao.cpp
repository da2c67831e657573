/*
 * Shows the prop that belongs to the clip being played, between the base class's BeginPlay and
 * FinishPlay.
 */
#include "town/Bao.h"

#include "engine/Node.h"
#include "town/PropModel.h"

namespace game {

void Bao::Init() {
    FeatherDuster = PropModel::Find(*node(), "FeatherDuster");
    Phone = PropModel::Find(*node(), "Phone");
    Ball = PropModel::Find(*node(), "Ball");
    RoleBase::Init();
}

// All props are hidden first, so a change of clip leaves no earlier prop in hand. Names without a
// prop simply play bare.
void Bao::Play(const std::string& name, bool isLoop, float time, Callback call, float speed) {
    BeginPlay(name);
    PropModel::Hide(FeatherDuster);
    PropModel::Hide(Ball);
    PropModel::Hide(Phone);
    if (name == "duster") PropModel::Show(FeatherDuster, AniNode(), "duster");
    else if (name == "relax") PropModel::Show(Ball, AniNode(), "ball");
    else if (name == "play1" || name == "play2") PropModel::Show(Phone, AniNode(), name);
    FinishPlay(name, isLoop, time, std::move(call), speed);
}

}  // namespace game
