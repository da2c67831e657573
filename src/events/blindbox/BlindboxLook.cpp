/*
 * Puts a light back to rest and fills in prize cards for the panel and its draws.
 */
#include "events/blindbox/BlindboxLook.h"

#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/blindbox/BlindboxConfigs.h"
#include "events/blindbox/BlindboxRules.h"
#include "ui/NodeLookup.h"

namespace game {

using engine::Node;
using engine::Tweens;

void BlindboxLook::StopLight(engine::Image* light, int id) {
    // Tweens are ended by id and by target, so a blink filed under either key stops; white then
    // undoes a fade that was cut short.
    Tweens::Kill(id);
    if (!light) return;
    Tweens::Kill(light);
    light->SetColor(engine::Color::White());
}

void BlindboxLook::DressCard(Node* picture, Node* card, const BlindboxItemRewardConfigs& reward, float icon) {
    NodeLookup::SetIcon(picture, BlindboxRules::PictureOf(reward.Code));
    // The picture is set even without a card. A card lacking its icon or text child just skips
    // that part.
    if (!card) return;
    auto* image = card->Find("icon") ? card->Find("icon")->GetComponent<engine::Image>() : nullptr;
    if (image) {
        UtilTools::getInstance().SetSprite(image, reward.Item);
        UtilTools::SetAdaptIconSize(image, {icon, icon});
    }
    auto* count = card->Find("text") ? card->Find("text")->GetComponent<engine::Text>() : nullptr;
    if (count) UtilTools::SetText(count, reward.Item, "");
}

}  // namespace game
