/*
 * Lets the player pick up, drag and drop a floating good, and makes it bob while it rests. A press
 * stops the bobbing and turns the good upright, drags move it within the panel's range, and the
 * release tilts it back, then has the panel record it and test it against its slot. LocalPosition
 * is the resting place that the bobbing starts from.
 */
#include "events/dress/DressItem.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Tweens.h"
#include "events/dress/DressPanel.h"

namespace game {

using engine::PointerBit;
using engine::PointerEventKind;

namespace {

constexpr float kTurn = 0.4f;
constexpr float kBob = 1.2f;

}  // namespace

DressItem::DressItem()
    : PointerHandler(PointerBit(PointerEventKind::Down) | PointerBit(PointerEventKind::Up) |
                     PointerBit(PointerEventKind::BeginDrag) | PointerBit(PointerEventKind::Drag)) {}

// Copies the two bases only. Index, Script and the other fields start at their defaults, so a copy
// ignores the pointer until Init gives it a panel.
DressItem::DressItem(const DressItem& other) : Behaviour(other), PointerHandler(other) {}

void DressItem::Init(int index, DressPanel* script, engine::Vec3 position, engine::Vec3 angle) {
    Index = index;
    Script = script;
    LocalPosition = position;
    Angle = angle;
}

void DressItem::OnPointerDown(engine::PointerEvent&) {
    if (IsDestroy || !Script) return;
    Script->SetIsUpdateNodeParentPosition(false);
    Script->FinishGuide();
    node()->SetAsLastSibling();
    engine::Tweens::Kill(node());
    engine::Tweens::LocalRotate(node(), {0, 0, 0}, kTurn);
    IsTouch = true;
}

void DressItem::OnBeginDrag(engine::PointerEvent& e) {
    if (IsDestroy || !Script) return;
    IsDrag = true;
    // TargetPosition holds the pointer's last place, not a goal for the good; OnDrag moves the
    // good by the difference.
    TargetPosition = Script->GetPosition(e.position);
}

void DressItem::OnDrag(engine::PointerEvent& e) {
    if (IsDestroy || !IsDrag || !IsTouch || !Script) return;
    const engine::Vec3 p = Script->GetPosition(e.position);
    const engine::Vec2 range = Script->GetRangeSize();
    const engine::Vec3 at = node()->localPosition();
    // With a range 600 wide, x stays within -300 to 300: a good at 290 whose pointer goes from 100
    // to 130 would reach 320 and stops at 300.
    const engine::Vec3 next{std::clamp(at.x + p.x - TargetPosition.x, -range.x / 2, range.x / 2),
                            std::clamp(at.y + p.y - TargetPosition.y, -range.y / 2, range.y / 2), 0};
    node()->SetLocalPosition(next);
    TargetPosition = p;
    LocalPosition = next;
}

void DressItem::OnPointerUp(engine::PointerEvent&) {
    if (IsDestroy || !Script) return;
    IsTouch = false;
    IsDrag = false;
    engine::Tweens::Kill(node());
    // The turn can outlive the good, so the callback holds a handle and tests it before bobbing.
    const engine::Handle<DressItem> held = handle<DressItem>();
    engine::Tweens::LocalRotate(node(), Angle, kTurn).OnComplete([held] {
        if (DressItem* good = held.get(); good && !good->IsDestroy) good->LoogAnimation();
    });
    Script->ChangeAdriftData(*this);
    Script->DelayIsUpdateNodeParentPosition();
    Script->CheckCoincide(node(), node()->localPosition(), Index);
}

void DressItem::LoogAnimation() {
    engine::Tweens::Kill(node());
    const int k = engine::Random::Range(8, 12);
    // A press may have stopped the last bob midway; starting again from LocalPosition keeps the
    // good from creeping upward.
    node()->SetLocalPosition(LocalPosition);
    engine::Tweens::LocalMoveY(node(), LocalPosition.y + static_cast<float>(k), kBob)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace game
