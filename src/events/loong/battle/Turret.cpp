/*
 * Runs a turret from its entry to its last shot as a chain of tweens, each step started by the
 * completion of the one before. After the entry Update looks for a target each frame; a shot then
 * passes through aiming, recoil and ShotDone, which either makes the turret ready again or frees
 * its slot. IsAttacked is the gate: it stays false for the whole shot, so shots cannot overlap.
 * Callbacks hold handles instead of pointers, because the turret or its target may be gone when
 * they run.
 */
#include "events/loong/battle/Turret.h"

#include <string>

#include "core/SoundManager.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/loong/battle/LoongAngle.h"
#include "events/loong/battle/LoongBundleObjects.h"
#include "events/loong/battle/MonsterBoby.h"
#include "events/loong/battle/TurretScript.h"

namespace game {

namespace {

const engine::Vec3 kRecoil{1.5f, 0.9f, 1};

engine::Image* ImageAt(engine::Node& root, const char* path) {
    engine::Node* node = root.Find(path);
    if (!node) node = root.AddChild(path);
    auto* image = node->GetComponent<engine::Image>();
    return image ? image : node->AddComponent<engine::Image>();
}

// Sprite names join colour and part: colour 3, part 2 gives "turret_3_2".
void SetPicture(engine::Image* image, int color, int part) {
    LoongBundleObjects::SetSprite(image, "turret_" + std::to_string(color) + "_" + std::to_string(part));
}

}  // namespace

void Turret::Bind() {
    // Bottom is the first pointer set, so once it is there the binding has already run.
    if (Bottom) return;
    engine::Node& root = *node();
    Bottom = ImageAt(root, "Bottom");
    Photo = ImageAt(root, "Photo");
    Icon = ImageAt(root, "Icon");
    Bullet = ImageAt(root, "Bullet");
    Point = Icon->node()->Find("Point");
    if (!Point) Point = Icon->node()->AddChild("Point");
    engine::Node* count = root.Find("CountText");
    if (!count) count = root.AddChild("CountText");
    CountText = count->GetComponent<engine::Text>();
    if (!CountText) CountText = count->AddComponent<engine::Text>();
    EffectParent = root.Find("EffectParent");
    if (!EffectParent) EffectParent = root.AddChild("EffectParent");
}

void Turret::Init(int index, int color, int type, TurretScript* script) {
    Bind();
    Index = index;
    Color = color;
    Script = script;
    // Type 1 gives 4 shots, type 2 gives 6 and every other value 10.
    Count = ShotCount(type);
    SetPicture(Bottom, color, 1);
    SetPicture(Photo, color, 2);
    SetPicture(Icon, color, 2);
    SetPicture(Bullet, color, 3);
    for (engine::Image* image : {Bottom, Icon, Photo}) {
        engine::Tweens::Kill(image->node());
        image->node()->SetLocalScale(engine::Vec3::One());
    }
    Icon->node()->SetLocalEulerAngles({});
    // Photo stands in for Icon during the entry. Both carry the same sprite, so the swap in
    // DisplayAnimationFinish does not show.
    Icon->node()->SetActive(false);
    Photo->node()->SetActive(true);
    ShowCount();
    DisplayAnimation();
    if (Script && Script->IsFullTimeShown()) CreateEffect();
}

void Turret::ShowCount() { CountText->SetText("x" + std::to_string(Count)); }

// The base grows for 0.1 s, then the photo rises from zero height for another 0.1 s, so the turret
// can fire about 0.2 s after Init.
void Turret::DisplayAnimation() {
    engine::Tweens::Kill(node());
    Bottom->node()->SetLocalScale({0, 0, 0});
    Photo->node()->SetLocalScale({1, 0, 1});
    engine::Tweens::Scale(Bottom->node(), engine::Vec3::One(), kEntrySeconds).SetEase(engine::Ease::Linear);
    const engine::Handle<Turret> self = handle<Turret>();
    engine::Tweens::Scale(Photo->node(), engine::Vec3::One(), kEntrySeconds)
        .SetDelay(kEntrySeconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
            if (Turret* t = self.get()) t->DisplayAnimationFinish();
        });
}

void Turret::DisplayAnimationFinish() {
    if (Script) Script->TurretLanded();
    IsAttacked = true;
    Photo->node()->SetActive(false);
    Icon->node()->SetActive(true);
}

void Turret::CreateEffect() {
    engine::Node* glow = engine::Resources::Instantiate("prefab/TurretEffect", EffectParent);
    if (!glow) return;
    glow->SetLocalPosition({});
    glow->SetLocalScale(engine::Vec3::One());
    glow->SetLocalEulerAngles({});
}

void Turret::ClearEffect() { LoongBundleObjects::DestroyChildren(EffectParent); }

void Turret::Update() {
    if (!IsAttacked || !Script || !Script->GetIsCanAttacked()) return;
    // The first segment of the right colour wins, so the order of the list sets the priority. Only
    // the colour is compared here; whether a segment is still free has to be settled by the list.
    for (MonsterBoby* boby : Script->GetAttackedList()) {
        if (boby->Color != Color) continue;
        boby->IsAttacked = false;  // at once, so that no other turret picks it this frame
        FireBulletAnimation(*boby);
        return;
    }
}

// Both points are taken into panel space so that the angle between them is measured in one system.
// An angle of 120 turns the barrel to 30. Script is used unchecked here and in the later steps;
// Update has tested it.
void Turret::FireBulletAnimation(MonsterBoby& boby) {
    const engine::Vec3 m = Script->ToPanel(Point->position());
    const engine::Vec3 t = Script->ToPanel(boby.node()->position());
    const engine::Vec3 aim{0, 0, GetLoongAngle(m, t) - 90};
    IsAttacked = false;
    engine::Tweens::Kill(node());
    const engine::Handle<Turret> self = handle<Turret>();
    const engine::Handle<MonsterBoby> target = boby.handle<MonsterBoby>();
    engine::Tweens::LocalRotate(Icon->node(), aim, kAimSeconds).SetEase(engine::Ease::Linear).OnComplete([self, aim, target] {
        if (Turret* turret = self.get()) turret->Recoil(aim, target);
    });
}

void Turret::Recoil(engine::Vec3 aim, engine::Handle<MonsterBoby> target) {
    engine::Node* barrel = Icon->node();
    engine::Tweens::Kill(barrel);
    // Sets the exact aim again, as the muzzle position below depends on the barrel's rotation.
    barrel->SetLocalEulerAngles(aim);
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("Launching");
    const engine::Handle<Turret> self = handle<Turret>();
    engine::Tweens::Scale(barrel, kRecoil, kRecoilSeconds).SetEase(engine::Ease::Linear).OnComplete([self, aim, target] {
        Turret* turret = self.get();
        if (!turret) return;
        // Read only now: Point is a child of the barrel and moves with its rotation and scale.
        const engine::Vec3 muzzle = turret->Script->ToPanel(turret->Point->position());
        turret->Script->CreateImpact(muzzle);
        // The segment may have been removed while the barrel turned. Then no bullet flies, but the
        // shot is still spent.
        if (MonsterBoby* boby = target.get()) turret->Script->CreateBullet(muzzle, aim, turret->Color, *boby);
        engine::Tweens::Scale(turret->Icon->node(), engine::Vec3::One(), kRecoilSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self] {
                if (Turret* t = self.get()) t->ShotDone();
            });
    });
}

void Turret::ShotDone() {
    engine::Tweens::Kill(Icon->node());
    Icon->node()->SetLocalScale(engine::Vec3::One());
    Count -= 1;
    ShowCount();
    if (Count < 1) {
        // Tweens and glow are cleared and the slot is freed while the node still exists; after
        // Destroy nothing here may be touched.
        GameDestory();
        Script->ReleaseTurret(Index);
        engine::Node::Destroy(node());
        return;
    }
    // A shot takes 0.1 s to aim and twice 0.05 s to recoil. With speedup the next may follow after
    // these 0.2 s, otherwise after 0.3 s with the default DelayTime.
    if (Script->GetIsSpeedup()) {
        IsAttacked = true;
        return;
    }
    const engine::Handle<Turret> self = handle<Turret>();
    // Serves as a timer: the target scale is the normal one, and only the completion matters.
    // Killing the tweens on this node during the wait would also cancel the reload.
    engine::Tweens::Scale(node(), engine::Vec3::One(), DelayTime).OnComplete([self] {
        if (Turret* t = self.get()) t->IsAttacked = true;
    });
}

void Turret::GameDestory() {
    ClearEffect();
    IsAttacked = false;
    engine::Tweens::Kill(node());
    // Bullet is left out because no tween here runs on it. The others are null until Bind has run.
    for (engine::Image* image : {Bottom, Photo, Icon})
        if (image) engine::Tweens::Kill(image->node());
}

}  // namespace game
