/*
 * Puts a sprite on an image node, then shrinks the node evenly to fit a box.
 */
#include "ui/IconBox.h"

#include <algorithm>

#include "engine/Image.h"
#include "engine/Node.h"

namespace game {

void IconBox::Set(engine::Node* node, const std::string& sprite, engine::Vec2 box) {
    auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    image->SetSprite(sprite);
    image->SetNativeSize();
    const engine::Vec2 size = node->size();
    if (!(size.x > 0 && size.y > 0)) return;
    // The 1 prevents enlarging: a 140 x 40 sprite in a 70 x 40 box gets 0.5 and becomes 70 x 20.
    const float s = std::min({1.0f, box.x / size.x, box.y / size.y});
    node->SetSize({size.x * s, size.y * s});
}

void IconBox::CoinOrBadge(engine::Node* node, bool peak) {
    Set(node, peak ? "icon/badge_icon" : "icon/gold", {70, 40});
}

}  // namespace game
