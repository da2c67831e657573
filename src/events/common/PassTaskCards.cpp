#include "events/common/PassTaskCards.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"

namespace game {

// As wide as its shown cards: the strip's row places it after the orders and grows the band.
void PassTaskCards::Update() {
    int shown = 0;
    for (int i = 0; i < node()->childCount(); ++i) shown += node()->GetChild(i)->activeSelf() ? 1 : 0;
    const float width = static_cast<float>(shown) * kCardWidth;
    if (node()->sizeDelta().x != width) node()->SetSizeDelta({width, node()->sizeDelta().y});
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
