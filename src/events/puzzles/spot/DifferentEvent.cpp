/*
 * Turns touches on one of two pictures into taps, drags and pinches. Update compares each frame's
 * pointer with the points kept from earlier frames; a tap goes to Script for judging, and a drag
 * or pinch hands Script the new position or scale. HalfRange, built from the values
 * SetSizeAndScale stores, limits how far the picture can be dragged or sent to a hint. The rest
 * places and clears the marks for right and wrong taps.
 */
#include "events/puzzles/spot/DifferentEvent.h"

#include "core/ExtendTools.h"
#include "core/PoolMgr.h"
#include "core/SoundManager.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Tweens.h"
#include "events/common/EventPool.h"
#include "events/puzzles/spot/DifferentRules.h"
#include "events/puzzles/spot/SpotEvent.h"

namespace game {
namespace {

using engine::Input;
using engine::Vec3;

struct Pointer {
    bool down = false;
    int touches = 0;  // not lifted this frame
    std::array<Vec3, 2> at{};
};

Pointer Read() {
    Pointer p;
    p.down = Input::GetMouseButton(0);
    for (int i = 0; i < Input::touchCount() && p.touches < 2; ++i) {
        const Input::Touch t = Input::GetTouch(i);
        // A lifted finger is still listed as Ended for a frame; counting it would delay the
        // release.
        if (t.phase == Input::TouchPhase::Ended) continue;
        p.at[static_cast<size_t>(p.touches++)] = {t.position.x, t.position.y, 0};
    }
    if (p.touches == 0) p.at[0] = {Input::mousePosition().x, Input::mousePosition().y, 0};
    return p;
}

void Play(const char* sound) {
    if (SoundManager* s = SoundManager::getInstance()) s->PlaySound(sound);
}

}  // namespace

void DifferentEvent::Update() {
    if (!IsUpdate || !Script) return;
    const Pointer pointer = Read();
    const bool pressed = pointer.down || pointer.touches == 1 || pointer.touches == 2;
    // The release is handled first, while UpdatePosition still holds the last pressed point; the
    // idle branch below zeroes it.
    if (!pressed && IsEvent && IsRangeInRect(UpdatePosition)) {
        IsEvent = false;
        return EventFinish();
    }
    if (pressed) {
        const Vec3 p = pointer.at[0];
        // A finger that slides off the picture leaves UpdatePosition at its last point inside, so
        // lifting it out there still ends the press.
        if (!IsRangeInRect(p)) return;
        if (!IsEvent) {
            IsClick = true;
            ClickPosition = p;
        }
        IsEvent = true;
        UpdatePosition = p;
        Script->HideCirEffect();
        if (pointer.touches == 2) {
            IsClick = false;
            if (!IsDouble) {
                IsDouble = true;
                DoublePosition = pointer.at;
            }
            UpdateScale(pointer.at[0], pointer.at[1]);
            DoublePosition = pointer.at;
            // Makes the next drag start afresh from the finger that stays, so the picture doesn't
            // jump when the other one lifts.
            IsSingle = false;
            return;
        }
        // A mouse press has no touches, so it can tap but doesn't drag.
        if (pointer.touches != 1) return;
        if (!IsSingle) {
            IsSingle = true;
            SinglePosition = p;
        }
        UpdateMove(p, true);
        SinglePosition = p;
    } else {
        IsEvent = IsClick = IsSingle = false;
        UpdatePosition = ClickPosition = {};
    }
    IsDouble = false;
}

bool DifferentEvent::IsRangeInRect(Vec3 screen) const {
    if (!Rect) return false;
    const engine::Vec2 p = ExtendTools::GetPosOnUI(screen, Rect, nullptr);
    if (p.x < -shape.halfWidth || p.x > shape.halfWidth) return false;
    if (Index != 0 && Index != 1) return false;
    const auto& y = Index == 0 ? shape.upperY : shape.lowerY;
    return y[0] <= p.y && p.y <= y[1];
}

void DifferentEvent::EventFinish() {
    if (IsClick && engine::Vec3::Distance(UpdatePosition, ClickPosition) <= DifferentRules::kTapPixels) Click();
}

void DifferentEvent::Click() {
    if (!Script || !node()) return;
    const engine::Vec2 local = ExtendTools::GetPosOnUI(UpdatePosition, node(), nullptr);
    Script->CheckEventResult(Index, {local.x, local.y, 0}, UpdatePosition);
}

engine::Vec2 DifferentEvent::HalfRange() const {
    const Vec3 s = node() ? node()->localScale() : Vec3::One();
    return {Size.x * (s.x - Least) * 0.5f, Size.y * (s.y - Least) * 0.5f};
}

void DifferentEvent::UpdateMove(Vec3 p, bool isCall) {
    if (!node()) return;
    // With isCall false, p is a finished local position, set without clamping or telling Script;
    // with true, p is a screen point and its shift since SinglePosition is added.
    if (!isCall) return node()->SetLocalPosition(p);
    const Vec3 d = p - SinglePosition;
    const Vec3 at = node()->localPosition();
    const engine::Vec2 moved = DifferentRules::Clamp({at.x + d.x, at.y + d.y}, HalfRange());
    node()->SetLocalPosition({moved.x, moved.y, 0});
    if (Script) Script->UpdateIconPosition(node()->localPosition());
}

void DifferentEvent::UpdateScale(Vec3 first, Vec3 second) {
    if (!node()) return;
    // DoublePosition holds the previous frame's fingers, so the scale changes step by step; in a
    // pinch's first frame the two distances are equal.
    const float s = DifferentRules::Pinch(node()->localScale().x, Vec3::Distance(first, second),
                                          Vec3::Distance(DoublePosition[0], DoublePosition[1]), Least, Most);
    if (Script) Script->UpdateIconScale({s, s, s});
}

void DifferentEvent::UpdateScale(Vec3 scale) {
    if (!node()) return;
    node()->SetLocalScale(scale);
    // SinglePosition minus itself is a zero shift, so this just clamps again: zooming out narrows
    // the range and the picture is pulled back inside it.
    UpdateMove(SinglePosition, true);
}

void DifferentEvent::CreateRightResult(DifferentPoint position, DifferentPoint rect) {
    Play("differentRight");
    engine::Node* item = Script ? Script->RightTemplate() : nullptr;
    if (!item || !RightMarkParent) return;
    engine::Node* mark = engine::Node::Instantiate(*item, RightMarkParent);
    mark->SetActive(true);
    mark->SetLocalPosition({static_cast<float>(position.x), static_cast<float>(position.y), 0});
    mark->SetLocalEulerAngles({});
    mark->SetLocalScale(Vec3::One());
    mark->SetSizeDelta({static_cast<float>(rect.x), static_cast<float>(rect.y)});
}

void DifferentEvent::CreateErrorResult(Vec3 p, Vec3 scale) {
    if (!ErrorMarkParent || !node()) return;
    PoolMgr* pool = EventPool::Of(*node());
    engine::Node* mark = pool ? pool->GetPool(SpotEvent::kResult) : nullptr;
    if (!mark) return;
    mark->SetActive(true);
    mark->SetParent(ErrorMarkParent, false);
    mark->SetLocalPosition({p.x, p.y, 0});
    mark->SetLocalEulerAngles({});
    mark->SetLocalScale(scale);
    if (auto* figure = mark->GetComponent<engine::SkeletonAnimation>()) figure->SetAnimation(0, "h-a3", false);
    const engine::NodeHandle held = mark->handle();
    engine::Tweens::Scale(mark, scale, kErrorSeconds).OnComplete([held, pool] {
        engine::Node* m = held.get();
        if (!m) return;
        engine::Tweens::Kill(m);
        pool->PutPool(SpotEvent::kResult, m);
    });
}

void DifferentEvent::Clear() {
    if (ErrorMarkParent && node())
        if (PoolMgr* pool = EventPool::Of(*node()))
            while (ErrorMarkParent->childCount() > 0) {
                engine::Node* m = ErrorMarkParent->GetChild(0);
                // Stops the mark's timer first, so it can't act on a mark that is already back in
                // the pool.
                engine::Tweens::Kill(m);
                pool->PutPool(SpotEvent::kResult, m);
            }
    // Destroyed at once because the loop waits for childCount to fall; a deferred destroy would
    // never let it end.
    if (RightMarkParent)
        while (RightMarkParent->childCount() > 0) engine::Node::DestroyImmediate(RightMarkParent->GetChild(0));
}

void DifferentEvent::GetTipPosition(DifferentPoint position) {
    if (Tip) Tip->SetLocalPosition({static_cast<float>(position.x), static_cast<float>(position.y), 0});
    // The picture moves by -x to bring a point at x towards the centre. With a range of 250, a tip
    // at 400 asks for -400 and is held to -250.
    const engine::Vec2 target =
        DifferentRules::Clamp({-static_cast<float>(position.x), -static_cast<float>(position.y)}, HalfRange());
    if (Script) Script->EventMoveAnimation({target.x, target.y, 0});
}

void DifferentEvent::MoveAnimation(Vec3 target) {
    engine::Node* picture = node();
    if (!picture) return;
    engine::Tweens::Kill(picture);
    const engine::Handle<DifferentEvent> self = handle<DifferentEvent>();
    engine::Tweens::LocalMove(picture, target, kHintSeconds).SetEase(engine::Ease::Linear).OnComplete([self] {
        DifferentEvent* handler = self.get();
        if (!handler || !handler->node()) return;
        engine::Tweens::Kill(handler->node());
        // Index 0 alone starts the trail, so moving both pictures gives one trail.
        if (handler->Index == 0 && handler->Script && handler->Tip) handler->Script->CreateTrailingEffect(handler->Tip->position());
    });
}

void DifferentEvent::SetIsUpdate(bool value) {
    IsUpdate = value;
    // With dropPress set, the open press is forgotten, so turning updates back on doesn't finish a
    // tap begun before.
    if (!value && shape.dropPress) IsEvent = false;
}

void DifferentEvent::SetSizeAndScale(engine::Vec2 size, float scale) {
    Size = size;
    Least = scale;
}

}  // namespace game
