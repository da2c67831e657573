/*
 * Drives one picture of the choose bar through its flight in, its slides and its vanishing. Init
 * holds IsMove until the flight lands, and DestoryCall holds IsDestory until the picture is
 * hidden; Move does nothing while either is set. Revert clears both and leaves the item hidden,
 * ready for another entry.
 */
#include "events/puzzles/triple/TripleChooseItem.h"

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "events/common/PuzzleWidgets.h"
#include "events/puzzles/triple/TripleEvent.h"

namespace game {

// Slots run along x from -238 in steps of 80: index 0 gives -238, index 2 gives -78.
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
    if (Icon) {
        Icon->SetSprite(TripleEvent::kIconPrefix + std::to_string(info.Type));
        Icon->SetNativeSize();
    }
    SetIndex(index);
    const engine::Handle<TripleChooseItem> self = handle<TripleChooseItem>();
    PuzzleWidgets::FlyIn(node(), position, SlotPosition(index), kFlight, [self, call = std::move(call)] {
        // The flag drops before call runs, because the panel's RefreshWait counts a slot as landed
        // only when its item no longer moves.
        if (TripleChooseItem* item = self.get()) item->IsMove = false;
        if (call) call();
    });
}

void TripleChooseItem::SetIndex(int index) {
    Index = index;
    if (index >= 0) node()->SetSiblingIndex(index);
}

void TripleChooseItem::Move() {
    if (IsMove || IsDestory) return;
    PuzzleWidgets::Slide(node(), SlotPosition(Index), kFlight);
}

void TripleChooseItem::DestoryCall(int index) {
    if (IsDestory) return;
    // Index -1 takes the item out of the slot look-ups at once, while its node is still active.
    SetIndex(-1);
    IsDestory = true;
    engine::Vec3 end = SlotPosition(index);
    end.x -= kVanishShift;
    const engine::Handle<TripleChooseItem> self = handle<TripleChooseItem>();
    PuzzleWidgets::Vanish(node(), end, kFlight, [self] {
        TripleChooseItem* item = self.get();
        if (!item) return;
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
