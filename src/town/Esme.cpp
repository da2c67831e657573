/*
 * Looks up the guitar at Init; each Play hides it and shows it again only for the listed clips, so
 * it does not linger into another clip.
 */
#include "town/Esme.h"

#include <array>
#include <string_view>

#include "engine/Node.h"
#include "town/PropModel.h"

namespace game {

void Esme::Init() {
    // Set before the base Init, so the handle is ready if that call plays a clip.
    Guitar = PropModel::Find(*node(), "Guitar");
    RoleBase::Init();
}

void Esme::Play(const std::string& name, bool isLoop, float time, Callback call, float speed) {
    static constexpr std::array<std::string_view, 5> kGuitarClips = {"abandon", "abandon2", "sing", "playGuitar1",
                                                                     "playGuitar2"};
    BeginPlay(name);
    PropModel::Hide(Guitar);
    for (std::string_view clip : kGuitarClips)
        if (name == clip) PropModel::Show(Guitar, AniNode(), name);
    FinishPlay(name, isLoop, time, std::move(call), speed);
}

}  // namespace game
