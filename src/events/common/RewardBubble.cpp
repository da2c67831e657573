/*
 * Lays out a reward bubble and animates its short life. Fill sizes the background and places the
 * goods; Pop grows the bubble in and, once grown, passes it to Hide, which waits, shrinks it and
 * deactivates it. The whole show takes 0.3 + 3 + 0.3 = 3.6 s.
 */
#include "events/common/RewardBubble.h"

#include <string>

#include "core/ExtendTools.h"
#include "core/UtilTools.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"

namespace game {
namespace {

constexpr float kBubbleSeconds = 0.3f;
constexpr float kBubbleHold = 3;
constexpr float kBubbleSlot = 80;
constexpr engine::Vec2 kSlotIcon{80, 80};

}  // namespace

void RewardBubble::ShowItem(engine::Node* slot, const CommodityItem& item, engine::Vec2 fit) {
    UtilTools& tools = UtilTools::getInstance();
    if (auto* icon = slot ? ExtendTools::GetChildByPath<engine::Image>(slot, "icon") : nullptr) {
        tools.SetSprite(icon, item);
        UtilTools::SetAdaptIconSize(icon, fit);
    }
    UtilTools::SetText(slot ? ExtendTools::GetChildByPath<engine::Text>(slot, "text") : nullptr, item, "");
}

void RewardBubble::Fill(engine::Node& bubble, const std::vector<CommodityItem>& list) {
    const int count = static_cast<int>(list.size());
    // 80 units a good plus 20 of margin: three goods give a width of 260.
    if (engine::Node* bg = bubble.Find("bg")) bg->SetSizeDelta({kBubbleSlot * static_cast<float>(count) + 20, 104});
    // The first slot's x centres the row around 0: two goods sit at -40 and 40, three at -80, 0
    // and 80, four at -120, -40, 40 and 120.
    const float x0 = count <= 1 ? 0.0f : count == 2 ? -40.0f : count == 3 ? -80.0f : -120.0f;
    for (int j = 0; j < 4; ++j) {
        engine::Node* slot = bubble.Find("item" + std::to_string(j + 1));
        if (!slot) continue;
        // Slots past the end of the list are hidden, so a bubble filled again with fewer goods
        // shows none of the old ones.
        slot->SetActive(j < count);
        if (j >= count) continue;
        slot->SetLocalPosition({x0 + kBubbleSlot * static_cast<float>(j), 0, 0});
        ShowItem(slot, list[static_cast<size_t>(j)], kSlotIcon);
    }
}

void RewardBubble::Hide(engine::Node* bubble, float delay) {
    if (!bubble) return;
    const engine::NodeHandle held = bubble->handle();
    engine::Tweens::Scale(bubble, 0.0f, kBubbleSeconds).SetDelay(delay).SetEase(engine::Ease::InBack).OnComplete([held] {
        // Deactivated once the shrink has ended; doing it sooner would cut the animation off.
        if (engine::Node* n = held.get()) n->SetActive(false);
    });
}

void RewardBubble::Pop(engine::Node* bubble) {
    if (!bubble) return;
    // Also drops a Hide still waiting from an earlier Pop, which would otherwise shrink the bubble
    // in the middle of the new show.
    engine::Tweens::Kill(bubble);
    bubble->SetActive(true);
    bubble->SetLocalScale({0, 0, 0});
    const engine::NodeHandle held = bubble->handle();
    engine::Tweens::Scale(bubble, 1.0f, kBubbleSeconds).SetEase(engine::Ease::OutBack).OnComplete([held] {
        // The handle gives null if the bubble is gone, and Hide returns at once on null.
        Hide(held.get(), kBubbleHold);
    });
}

}  // namespace game
