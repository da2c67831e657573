/*
 * Carries one choose bar picture through its life: hidden, flying in, sliding to new slots, then
 * vanishing and hidden again for reuse. IsMove and IsDestory mark the phases in which Move leaves
 * the picture alone. Init starts a use, SetIndex followed by Move shifts it, and DestoryCall or
 * Revert ends it.
 */
#include "events/puzzles/catchgoose/CatchGooseChooseItem.h"

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "events/puzzles/catchgoose/CatchGooseEvent.h"
#include "events/common/PuzzleWidgets.h"

namespace game {

// Slot 0 lies at x = -295, slot 3 at 3 * 95 - 295 = -10 and slot 6 at 275.
engine::Vec3 CatchGooseChooseItem::SlotPosition(int index) {
    return {static_cast<float>(index * kPitch + kFirstSlot), kY, 0};
}

void CatchGooseChooseItem::Awake() {
    if (engine::Node* icon = node()->Find("icon")) Icon = icon->GetComponent<engine::Image>();
    if (!Icon) Icon = node()->GetComponent<engine::Image>();
}

bool CatchGooseChooseItem::Showing() const { return node()->activeSelf(); }

void CatchGooseChooseItem::Init(int type, engine::Vec3 position, int index, std::function<void()> call) {
    IsMove = true;
    IsDestory = false;
    Type = type;
    if (Icon) {
        Icon->SetSprite(CatchGooseEvent::Icon(type));
        Icon->SetNativeSize();
    }
    SetIndex(index);
    const engine::Handle<CatchGooseChooseItem> self = handle<CatchGooseChooseItem>();
    PuzzleWidgets::FlyIn(node(), position, SlotPosition(index), kFlight, [self, call = std::move(call)] {
        // IsMove falls before the call, so the caller already finds this picture landed when it
        // looks for triples.
        if (CatchGooseChooseItem* item = self.get()) item->IsMove = false;
        if (call) call();
    });
}

void CatchGooseChooseItem::SetIndex(int index) {
    Index = index;
    if (index >= 0) node()->SetSiblingIndex(index);
}

void CatchGooseChooseItem::Move() {
    if (IsMove || IsDestory) return;
    PuzzleWidgets::Slide(node(), SlotPosition(Index), kFlight);
}

void CatchGooseChooseItem::DestoryCall(int index) {
    if (IsDestory) return;
    // Index -1 takes the picture out of slot look-ups at once, though it keeps showing until the
    // vanish ends.
    SetIndex(-1);
    IsDestory = true;
    engine::Vec3 end = SlotPosition(index);
    end.x -= kVanishShift;
    const engine::Handle<CatchGooseChooseItem> self = handle<CatchGooseChooseItem>();
    PuzzleWidgets::Vanish(node(), end, kFlight, [self] {
        CatchGooseChooseItem* item = self.get();
        if (!item) return;
        item->IsDestory = false;
        item->node()->SetActive(false);
    });
}

void CatchGooseChooseItem::Revert() {
    engine::Tweens::Kill(node());
    IsMove = false;
    IsDestory = false;
    Index = -1;
    node()->SetLocalScale({1, 1, 1});
    node()->SetActive(false);
}

}  // namespace game
