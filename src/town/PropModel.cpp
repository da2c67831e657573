/*
 * Finds a prop by the name of its node and shows or hides it; a character without the prop gives
 * an empty handle, which Hide and Show ignore.
 */
#include "town/PropModel.h"

#include "engine/ClipPlayer.h"
#include "engine/Node.h"

namespace game {

engine::Handle<engine::ClipPlayer> PropModel::Find(const engine::Node& character, const char* name) {
    engine::Node* n = character.Find(name);
    auto* player = n ? n->GetComponent<engine::ClipPlayer>() : nullptr;
    return player ? player->handle<engine::ClipPlayer>() : engine::Handle<engine::ClipPlayer>();
}

void PropModel::Hide(const engine::Handle<engine::ClipPlayer>& prop) {
    if (prop) prop->node()->SetActive(false);
}

void PropModel::Show(const engine::Handle<engine::ClipPlayer>& prop, const engine::Node* model, const std::string& clip) {
    if (!prop) return;
    prop->node()->SetActive(true);
    // Faces the prop the way the model faces; without a model it keeps its last turn.
    if (model) prop->node()->SetLocalEulerAngles(model->localEulerAngles());
    prop->Play(clip);
}

}  // namespace game
