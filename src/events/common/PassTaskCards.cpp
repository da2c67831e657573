#include "events/common/PassTaskCards.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"

namespace game {

// The band scrolls over its own width, so it grows to take the shown cards in.
void PassTaskCards::Update() {
    engine::Node* band = node()->parent();
    const engine::Node* cards = band ? band->Find("Content") : nullptr;
    if (!cards) return;
    const engine::Vec3 at = cards->localPosition();
    const float x = at.x + cards->size().x + kGap;
    node()->SetLocalPosition({x, at.y, 0});
    int shown = 0;
    for (int i = 0; i < node()->childCount(); ++i) shown += node()->GetChild(i)->activeSelf() ? 1 : 0;
    const float width = static_cast<float>(shown) * kCardWidth;
    node()->SetSizeDelta({width, node()->sizeDelta().y});
    const engine::Vec2 size = band->sizeDelta();
    if (x + width + kGap > size.x) band->SetSizeDelta({x + width + kGap, size.y});
}

PassTaskCards* PassTaskCards::EnsureOn(engine::Node& band) {
    if (PassTaskCards* held = band.GetComponentInChildren<PassTaskCards>(true)) return held;
    engine::Node* made = engine::Resources::Instantiate(kPrefab, &band);
    PassTaskCards* holder = made ? made->GetComponent<PassTaskCards>() : nullptr;
    if (!holder) engine::Log::Error("PassTaskCards: no ", kPrefab, "; the pass cards do not show");
    // Under everything else on the band: an order card sliding out over the cards keeps its taps.
    else made->SetAsFirstSibling();
    return holder;
}

}  // namespace game
