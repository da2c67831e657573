#include "events/puzzles/triple/TripleChooseItem.h"

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "events/puzzles/triple/TripleEvent.h"

namespace game {

engine::Vec3 TripleChooseItem::SlotPosition(int index) {
    return {static_cast<float>(index * kPitch + kFirstSlot), 0, 0};
}

void TripleChooseItem::Awake() {
    if (engine::Node* icon = node()->Find("icon")) Icon = icon->GetComponent<engine::Image>();
    if (!Icon) Icon = node()->GetComponent<engine::Image>();
}

void TripleChooseItem::Init(const TriplePieceData& info, engine::Vec3 position, int index, std::function<void()> call) {
    IsMove = true;
    IsDestory = false;
    Data = info;
    node()->SetActive(true);
    engine::Tweens::Kill(node());
    node()->SetLocalPosition(position);
    node()->SetLocalScale({1, 1, 1});
    if (Icon) {
        Icon->SetSprite(TripleEvent::kIconPrefix + std::to_string(info.Type));
        Icon->SetNativeSize();
    }
    SetIndex(index);
    const engine::Handle<TripleChooseItem> self = handle<TripleChooseItem>();
    engine::Tweens::LocalMove(node(), SlotPosition(index), kFlight)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, call = std::move(call)] {
            TripleChooseItem* item = self.get();
            if (!item) return;
            engine::Tweens::Kill(item->node());
            item->IsMove = false;
            if (call) call();
        });
}

void TripleChooseItem::SetIndex(int index) {
    Index = index;
    if (index >= 0) node()->SetSiblingIndex(index);
}

void TripleChooseItem::Move() {
    if (IsMove || IsDestory) return;
    engine::Tweens::Kill(node());
    engine::Tweens::LocalMove(node(), SlotPosition(Index), kFlight).SetEase(engine::Ease::Linear);
}

void TripleChooseItem::DestoryCall(int index) {
    if (IsDestory) return;
    SetIndex(-1);
    IsDestory = true;
    engine::Tweens::Kill(node());
    engine::Tweens::Scale(node(), 0.0f, kFlight).SetEase(engine::Ease::Linear);
    engine::Vec3 end = SlotPosition(index);
    end.x -= kVanishShift;
    const engine::Handle<TripleChooseItem> self = handle<TripleChooseItem>();
    engine::Tweens::LocalMove(node(), end, kFlight).SetEase(engine::Ease::Linear).OnComplete([self] {
        TripleChooseItem* item = self.get();
        if (!item) return;
        engine::Tweens::Kill(item->node());
        item->IsDestory = false;
        item->node()->SetActive(false);
    });
}

void TripleChooseItem::Revert() {
    engine::Tweens::Kill(node());
    IsMove = false;
    IsDestory = false;
    Index = -1;
    node()->SetActive(false);
}

}  // namespace game
