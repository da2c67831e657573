/*
 * Draws and moves one segment of the dragon: its picture, its ice cover and the badge floating
 * above it. Init has to come first, since it binds the child nodes the other methods use. Ordinary
 * steps through StartMove and elimination steps through SpecifyEliminationMotion both end in
 * MoveTo, which keeps badge and segment together.
 */
#include "events/loong/battle/MonsterBoby.h"

#include <string>

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "events/loong/battle/LoongBundleObjects.h"
#include "events/loong/battle/Monster.h"

namespace game {

namespace {

constexpr float kIceScale = 0.6f;

}  // namespace

// Creates whichever child or component the lookup does not find, so both pointers are set
// afterwards and a repeated call returns at once.
void MonsterBoby::Bind() {
    if (Icon && EffectParent) return;
    engine::Node* icon = node()->Find("Icon");
    Icon = icon ? icon->GetComponent<engine::Image>() : nullptr;
    if (!Icon) Icon = (icon ? icon : node()->AddChild("Icon"))->AddComponent<engine::Image>();
    EffectParent = node()->Find("EffectParent");
    if (!EffectParent) EffectParent = node()->AddChild("EffectParent");
}

void MonsterBoby::Init(int color, int index, int buffIndex, Monster* script, engine::Vec3 p, engine::Vec3 angle) {
    Bind();
    FinishIceCovered();
    Color = color;
    Index = index;
    Script = script;
    Buff = nullptr;
    LoongBundleObjects::SetSprite(Icon, "monster_" + std::to_string(color));
    IsAttacked = true;
    // A tween still running would overwrite the position set next.
    StopMotion();
    node()->SetLocalPosition(p);
    node()->SetLocalScale(engine::Vec3::One());
    node()->SetLocalEulerAngles({});
    engine::Node* icon = Icon->node();
    icon->SetLocalScale(engine::Vec3::One());
    icon->SetLocalEulerAngles(angle);
    // Comes last: the badge is created through Script at the node's local position, and both are
    // set above.
    CheckBuff(buffIndex);
}

void MonsterBoby::CheckBuff(int index) {
    BuffIndex = index;
    if (index >= 1 && Script) Buff = Script->CreateBobyBuff(index, node()->localPosition());
}

void MonsterBoby::StartMove(int num, engine::Vec3 scale, engine::Vec3 angle, engine::Vec3 p, float time, bool isResume) {
    // Below 1 nothing changes, and a move already running goes on.
    if (num < 1) return;
    engine::Node* icon = Icon->node();
    // The pictures never turn: only the mirroring changes, so the angle is set, not tweened.
    if (!isResume) icon->SetLocalScale(scale);
    icon->SetLocalEulerAngles(angle);
    MoveTo(p, time);
}

// Stops the previous moves first, so that two tweens never pull at one node. The badge has its own
// tween with the same time and easing: a target of (100, 40) sends it to (100, 106).
void MonsterBoby::MoveTo(engine::Vec3 p, float time) {
    StopMotion();
    motion_ = engine::Tweens::LocalMove(node(), p, time).SetEase(engine::Ease::Linear);
    if (Buff)
        badgeMotion_ = engine::Tweens::LocalMove(Buff, p + engine::Vec3{0, kBadgeRise, 0}, time).SetEase(engine::Ease::Linear);
}

void MonsterBoby::SetColor(int color) {
    Color = color;
    LoongBundleObjects::SetSprite(Icon, "monster_" + std::to_string(color));
}

void MonsterBoby::StartIceCovered() {
    engine::Node* ice = LoongBundleObjects::Instantiate("IceCovered", EffectParent);
    if (!ice) return;
    ice->SetActive(true);
    ice->SetLocalPosition({});
    ice->SetLocalScale(engine::Vec3::One() * kIceScale);
    ice->SetLocalEulerAngles({});
    LoongBundleObjects::Play(LoongBundleObjects::Skeleton(ice, "IceCovered"), "stand1", true);
}

void MonsterBoby::FinishIceCovered() { LoongBundleObjects::DestroyChildren(EffectParent); }

void MonsterBoby::StopMotion() {
    motion_.Kill();
    badgeMotion_.Kill();
}

void MonsterBoby::PutPoolFunc() {
    if (!Buff) return;
    // The tween goes before the node it moves.
    badgeMotion_.Kill();
    engine::Node::Destroy(Buff);
    Buff = nullptr;
}

void MonsterBoby::GameDestory() {
    StopMotion();
    PutPoolFunc();
    engine::Node::Destroy(node());
}

void MonsterBoby::PlaceAt(engine::Vec3 p) {
    node()->SetLocalPosition(p);
    if (Buff) Buff->SetLocalPosition(p + engine::Vec3{0, kBadgeRise, 0});
}

engine::Vec3 MonsterBoby::Position() const { return node()->localPosition(); }

void MonsterBoby::SpecifyEliminationMotion(int index) {
    // A step number outside the list is ignored, so a segment's list may be shorter than the whole
    // elimination.
    if (index < 0 || index >= static_cast<int>(SpecifyEliminationList.size())) return;
    if (const auto& p = SpecifyEliminationList[static_cast<size_t>(index)]) MoveTo(*p, Monster::kEliminationStep);
}

}  // namespace game
