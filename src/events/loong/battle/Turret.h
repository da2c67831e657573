#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class MonsterBoby;
class TurretScript;

// A turret on a slot: fires at segments of its colour in reach, one shot at a time, until
// its shots are spent; then it frees its slot and goes.
class Turret : public engine::Behaviour {
public:
    static constexpr float kAimSeconds = 0.1f;
    static constexpr float kRecoilSeconds = 0.05f;
    static constexpr float kEntrySeconds = 0.1f;

    engine::Image* Bottom = nullptr;
    engine::Image* Photo = nullptr;
    engine::Image* Icon = nullptr;
    engine::Image* Bullet = nullptr;
    engine::Node* Point = nullptr;
    engine::Text* CountText = nullptr;
    engine::Node* EffectParent = nullptr;
    TurretScript* Script = nullptr;
    int Count = 0;
    bool IsAttacked = false;  // ready to fire
    int Color = 0;
    int Index = 0;
    float DelayTime = 0.1f;

    static int ShotCount(int type) { return type == 1 ? 4 : type == 2 ? 6 : 10; }

    void Init(int index, int color, int type, TurretScript* script);
    void DisplayAnimation();
    void DisplayAnimationFinish();
    void CreateEffect();
    void ClearEffect();
    void FireBulletAnimation(MonsterBoby& boby);
    void GameDestory();
    void Update() override;

    int GetCount() const { return Count; }
    int GetColor() const { return Color; }

private:
    void Bind();
    void Recoil(engine::Vec3 aim, engine::Handle<MonsterBoby> target);
    void ShotDone();
    void ShowCount();
};

}  // namespace game
